// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/MoveRefusal.h"

#include "course/PositionEdit.h"
#include "rules/Squares.h"

#include <cstdlib>

namespace mimble::course {

namespace {

// The king moving two files along its home row: castling, allowed or not.
bool triesCastling(const rules::Position& position, const rules::Move& move, char piece)
{
    const int homeRank = isWhitePiece(piece) ? 0 : 7;
    return kindOfPiece(piece) == 'K' && move.from == rules::squareAt(4, homeRank)
        && rules::rankOf(move.to) == homeRank && std::abs(move.to - move.from) == 2
        && position.sideToMove() == sideOfPiece(piece);
}

Refusal whyCastlingRefused(const rules::Position& position, const rules::Move& move, char king)
{
    const bool white = isWhitePiece(king);
    const bool kingSide = move.to > move.from;
    const char right = kingSide ? (white ? 'K' : 'k') : (white ? 'Q' : 'q');
    if (castlingRights(position).find(right) == std::string::npos)
        return Refusal::CastleMoved;
    const int rook = kingSide ? move.from + 3 : move.from - 4;
    for (int square = std::min(move.from, rook) + 1; square < std::max(move.from, rook); ++square)
        if (position.pieceAt(square))
            return Refusal::InTheWay;
    return Refusal::CastleThroughCheck;
}

}  // namespace

Refusal whyRefused(const rules::Position& position, const rules::Move& move)
{
    const char piece = position.pieceAt(move.from);
    if (!piece || sideOfPiece(piece) != position.sideToMove())
        return Refusal::NotYours;
    const char target = position.pieceAt(move.to);
    if (target && sideOfPiece(target) == sideOfPiece(piece))
        return Refusal::OwnPiece;
    if (triesCastling(position, move, piece))
        return whyCastlingRefused(position, move, piece);

    // Without the mover's king nothing can be in check: a move allowed then is refused
    // for the king's sake.
    const char ownKing = isWhitePiece(piece) ? 'K' : 'k';
    if (kindOfPiece(piece) == 'K') {
        const int files = std::abs(rules::fileOf(move.to) - rules::fileOf(move.from));
        const int ranks = std::abs(rules::rankOf(move.to) - rules::rankOf(move.from));
        if (files <= 1 && ranks <= 1)
            return Refusal::KingWouldBeInCheck;
        return Refusal::MovesOtherwise;
    }
    const rules::Position kingless = keepOnly(position, [&](int, char p) { return p != ownKing; });
    if (kingless.isLegal(move))
        return position.inCheck() ? Refusal::KingInCheck : Refusal::KingWouldBeInCheck;
    // Alone with what stands on the second square (a pawn takes only where there is a
    // piece), the piece shows whether it moves like that at all.
    const rules::Position alone =
        keepOnly(position, [&](int square, char) { return square == move.from || square == move.to; });
    return alone.isLegal(move) ? Refusal::InTheWay : Refusal::MovesOtherwise;
}

}  // namespace mimble::course
