// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mimble {

// One puzzle being played, without any window: the position on the board, the book's
// solution and how far the child has come in it. The child plays the moves of the side
// that starts; the book answers with the other side's moves of the solution.
class PuzzleSession {
public:
    enum class Outcome {
        Illegal,  // not a move of the rules: nothing changes
        Wrong,    // legal, but not the solution's move: nothing changes
        Right,    // the solution's move: played; the book's reply may follow
        Solved,   // the solution is played out (a reply that ends it counts too)
        Moved,    // a puzzle without a solution to check: any legal move is played
    };

    PuzzleSession() = default;
    // A record's position cells and its move text.
    PuzzleSession(std::string_view cells, std::string_view moveText);

    bool hasSolution() const { return !solution_.empty(); }
    const rules::Position& position() const { return position_; }
    // The side the child plays, shown at the bottom of the board.
    rules::Side childSide() const { return start_.sideToMove(); }
    const std::vector<rules::Move>& solution() const { return solution_; }
    const rules::Position& start() const { return start_; }

    // Whether the child may move now (a puzzle to solve that is waiting for the child).
    bool childToMove() const;
    // The legal moves from a square of the side to move (with every promotion choice).
    std::vector<rules::Move> movesFrom(int square) const;

    Outcome play(const rules::Move& move);
    // The book's next move when it is the book's turn.
    std::optional<rules::Move> pendingReply() const;
    // Plays the pending reply; Solved when it ends the solution, else Right.
    Outcome playReply();

    bool solved() const { return hasSolution() && next_ == solution_.size(); }
    int wrongMoves() const { return wrongMoves_; }
    // The solution's next move, when it is the child's to make.
    std::optional<rules::Move> hintMove() const;
    // The square of the piece that makes that move.
    std::optional<int> hintSquare() const;
    // Back to the start position, with no wrong moves counted.
    void restart();

private:
    rules::Position start_;
    rules::Position position_;
    std::vector<rules::Move> solution_;
    std::size_t next_ = 0;  // the solution's move to be played next
    int wrongMoves_ = 0;
};

}  // namespace mimble
