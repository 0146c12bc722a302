// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PuzzleSession.h"

#include "rules/Solution.h"

#include <algorithm>

namespace mimble {

// Keeps a board position and an index into the book's solution in step: solution_[next_] is the
// move expected from position_. play() advances both for the child and playReply() for the book,
// so after Right the caller has to play a pending reply before the child can move again. A text
// that yields no solution leaves solution_ empty, and the session then accepts any legal move.
PuzzleSession::PuzzleSession(std::string_view cells, std::string_view moveText)
{
    const rules::SolutionReading reading = rules::readSolution(cells, moveText);
    if (reading.solution) {
        start_ = reading.solution->start;
        solution_ = reading.solution->moves;
    } else {
        // Without a line to play, the side the text numbers moves first; White otherwise.
        const rules::Side first = reading.problem ? reading.problem->firstSide : rules::Side::White;
        start_ = rules::Position::fromBookCells(cells, first);
    }
    position_ = start_;
}

bool PuzzleSession::childToMove() const
{
    // Without a solution there is no book to answer, so the child moves both sides.
    if (!hasSolution())
        return true;
    return !solved() && position_.sideToMove() == childSide();
}

std::vector<rules::Move> PuzzleSession::movesFrom(int square) const
{
    std::vector<rules::Move> moves = position_.legalMoves();
    std::erase_if(moves, [square](const rules::Move& move) { return move.from != square; });
    return moves;
}

PuzzleSession::Outcome PuzzleSession::play(const rules::Move& move)
{
    const std::vector<rules::Move> legal = position_.legalMoves();
    // The turn is checked too, so a legal move also comes back Illegal while a reply is pending or
    // once the puzzle is solved. Past this point, with a solution, next_ is a valid index.
    if (!childToMove() || std::find(legal.begin(), legal.end(), move) == legal.end())
        return Outcome::Illegal;
    if (!hasSolution()) {
        position_ = position_.after(move);
        return Outcome::Moved;
    }
    const rules::Move& expected = solution_[next_];
    bool right = move == expected;
    // On the solution's last move any mate will do when the book's move mates.
    if (!right && next_ + 1 == solution_.size())
        right = position_.after(expected).isCheckmate() && position_.after(move).isCheckmate();
    if (!right) {
        ++wrongMoves_;
        return Outcome::Wrong;
    }
    // Plays the child's own move, which may be a different mate from the book's.
    position_ = position_.after(move);
    ++next_;
    return solved() ? Outcome::Solved : Outcome::Right;
}

std::optional<rules::Move> PuzzleSession::pendingReply() const
{
    // The book's turn is read from the side to move in position_, not from whether next_ is odd or
    // even.
    if (!hasSolution() || solved() || position_.sideToMove() == childSide())
        return std::nullopt;
    return solution_[next_];
}

PuzzleSession::Outcome PuzzleSession::playReply()
{
    const std::optional<rules::Move> reply = pendingReply();
    if (!reply)
        return Outcome::Illegal;
    position_ = position_.after(*reply);
    ++next_;
    return solved() ? Outcome::Solved : Outcome::Right;
}

std::optional<rules::Move> PuzzleSession::hintMove() const
{
    // childToMove() is also true without a solution, so hasSolution() is what keeps the index
    // below off an empty list.
    if (!hasSolution() || !childToMove())
        return std::nullopt;
    return solution_[next_];
}

std::optional<int> PuzzleSession::hintSquare() const
{
    const std::optional<rules::Move> move = hintMove();
    return move ? std::optional<int>(move->from) : std::nullopt;
}

void PuzzleSession::restart()
{
    // All three are reset together, since next_ only makes sense for the position it was reached
    // in; the solution itself stays.
    position_ = start_;
    next_ = 0;
    wrongMoves_ = 0;
}

}  // namespace mimble
