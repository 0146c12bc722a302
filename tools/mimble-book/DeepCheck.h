// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/PuzzleGoal.h"
#include "rules/Solution.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// A puzzle whose solution plays, with where it stands in the book file.
struct CheckedPuzzle {
    int line = 0;
    int book = 0;
    int puzzle = 0;
    rules::Solution solution;
    PuzzleGoal goal;
};

// What the deep check says of a puzzle: a problem (the puzzle does not hold what it
// claims), or a note (another move as good as the book's).
struct Finding {
    int line = 0;
    int book = 0;
    int puzzle = 0;
    std::string text;
    bool problem = true;
};

struct DeepCheckOptions {
    QString engine;  // the engine's program; empty: the mate search alone
    int engineDepth = 14;
    int engineLines = 3;  // the engine's best lines weighed at each of the solver's moves
    int threads = 2;      // engines that work at once
};

struct DeepCheckReport {
    std::vector<Finding> findings;  // by line, then by move
    int matesProven = 0;            // claims of a mate that the mate search proved
    int movesWeighed = 0;           // solver's moves the engine weighed
    std::string engineName;
    std::optional<std::string> engineFailure;  // the engine could not be started
};

// The puzzles of a book file whose solutions play, as the play window reads them.
std::vector<CheckedPuzzle> checkedPuzzles(std::string_view bytes);

// Every puzzle that names a mate in N of up to four moves: whether the shortest mate is
// exactly N, whether each of the solver's moves of the book keeps a mate within the
// moves left, and which other moves do too (notes). With an engine, every other
// puzzle: whether a solver's move throws the win away (the engine's best is a mate or
// two pawns better), and which other moves are as good as the book's (notes).
DeepCheckReport deepCheck(const std::vector<CheckedPuzzle>& puzzles, const DeepCheckOptions& options);

std::string formatFinding(const std::string& fileName, const Finding& finding);
// What the deep check did, for the last line of "check": "; 61 mates proven, ...".
std::string deepCheckSummary(const DeepCheckReport& report, int notes);

// The words of the findings: "White", "2 moves", "Qxh7+ Kxh7 Rh3#".
std::string sideName(rules::Side side);
std::string movesText(int moves);
std::string lineText(rules::Position position, const std::vector<rules::Move>& line);

}  // namespace mimble::booktool
