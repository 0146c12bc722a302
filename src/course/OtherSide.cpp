// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/OtherSide.h"

#include "course/PositionEdit.h"
#include "rules/Notation.h"

namespace mimble::course {

// Chooses a reply for the side to move, looking no further than the recapture after each taking
// move. The steps are tried in order, each one a search for a hanging piece or a move read from
// notation, and a side in check falls back on a legal move. Piece values decide both whether a
// capture pays and which capture wins.
int pieceWorth(char piece)
{
    switch (kindOfPiece(piece)) {
    case 'P': return 1;
    case 'N':
    case 'B': return 3;
    case 'R': return 5;
    case 'Q': return 9;
    default: return 0;
    }
}

std::optional<rules::Move> hangingCapture(const rules::Position& position)
{
    const rules::Side mover = position.sideToMove();
    std::optional<rules::Move> best;
    int bestTaken = 0, bestTaker = 0;
    for (const rules::Move& move : position.legalMovesThat([&](const rules::Move& m) {
             const char target = position.pieceAt(m.to);
             return target && sideOfPiece(target) != mover && kindOfPiece(target) != 'K';
         })) {
        const int taken = pieceWorth(position.pieceAt(move.to));
        const int taker = pieceWorth(position.pieceAt(move.from));
        const rules::Position after = position.after(move);
        // Only legal recaptures count, so a pinned piece that may not leave its line defends
        // nothing.
        const bool defended = !after.legalMovesThat([&](const rules::Move& m) { return m.to == move.to; }).empty();
        // A pawn (1) may take a defended knight (3), but a rook (5) leaves it alone; equal trades
        // are passed over too.
        if (defended && taken <= taker)
            continue;
        if (!best || taken > bestTaken || (taken == bestTaken && taker < bestTaker)) {
            best = move;
            bestTaken = taken;
            bestTaker = taker;
        }
    }
    return best;
}

std::optional<rules::Move> answer(const rules::Position& position, const std::vector<AnswerStep>& steps)
{
    for (const AnswerStep& step : steps) {
        const std::optional<rules::Move> move =
            step.takeHanging ? hangingCapture(position) : rules::fromSan(position, step.move.toStdString());
        if (move)
            return move;
    }
    if (!position.inCheck())
        return std::nullopt;
    const std::vector<rules::Move> moves = position.legalMoves();
    if (moves.empty())
        return std::nullopt;
    return moves.front();
}

}  // namespace mimble::course
