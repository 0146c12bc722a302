// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::rules {

struct Solution {
    Position start;             // side to move: the side that plays the first move
    std::vector<Move> moves;    // the whole line, both sides' moves in turn
};

struct SolutionProblem {        // the move text names moves but they are not legal in the position
    std::string move;           // the first illegal move as written
    int index = 0;              // its place in the line, 0 for the first move
    Side firstSide = Side::White;  // whose the text says the first move is: its numbered
};                                 // side, White when it has no number

struct SolutionReading {
    std::optional<Solution> solution;          // set when the line is legal
    std::optional<SolutionProblem> problem;    // set when the text holds moves that are not legal
};                                              // neither set: the text holds no moves

// The run of moves in standard algebraic notation in a record's move text as
// `mimble-book import` writes it ("<name>. 5.Nc6+ <comment>"): move numbers such as "5."
// and "5..." and check/mate signs, "!" and "?" ignored, the text around it ignored.
// The run is the first stretch of words that are moves or move numbers; the first word
// that is neither ends it. A first move numbered "5." is White's and one numbered "5..."
// Black's, and only that side's line counts; a first move without a number is tried for
// White, then for Black.
SolutionReading readSolution(std::string_view cells, std::string_view moveText);

// The side to move at the puzzle's start: the side of the line that plays, else the
// side the text's first move is numbered for, else White.
Side startingSide(const SolutionReading& reading);

}  // namespace mimble::rules
