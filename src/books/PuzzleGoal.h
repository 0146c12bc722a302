// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace mimble {

// What a puzzle asks of the child, as its book says it in its own words: "Mate in 2" or
// "mate in two", "White to play and win", "White wins", "White to play and draw",
// "wins the queen". Who is to move is not read here: that comes from the solution.
struct PuzzleGoal {
    enum class Kind { None, Mate, Win, Draw, WinMaterial };
    Kind kind = Kind::None;
    int moves = 0;   // Mate: in how many moves
    char piece = 0;  // WinMaterial: 'q', 'r', 'b', 'n' or 'p'; 0 for "a piece"

    friend bool operator==(const PuzzleGoal&, const PuzzleGoal&) = default;
};

// The goal a puzzle's text states (its name and the comment after its moves). A mate in
// some number of moves comes first, then winning a piece, then a win, then a draw. "Mates
// in ten" in a comment tells what would follow, not what is asked, and is no goal.
PuzzleGoal readGoal(const QString& text);

// A puzzle's name without its sentences that only state the goal ("The rook ladder. Mate
// in 2" is "The rook ladder."), to be said before the goal is said in the window's own
// words; empty when the name is nothing but the goal.
QString nameWithoutGoal(const QString& name);

}  // namespace mimble
