// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SpokenMove.h"

#include "rules/Squares.h"

#include <cctype>
#include <cstdlib>

namespace mimble::rules {

namespace {

std::string pieceWord(char piece)
{
    switch (std::toupper(static_cast<unsigned char>(piece))) {
    case 'K': return "king";
    case 'Q': return "queen";
    case 'R': return "rook";
    case 'B': return "bishop";
    case 'N': return "knight";
    default: return "pawn";
    }
}

std::string capitalised(std::string word)
{
    word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

}  // namespace

std::string spokenMove(const Position& position, const Move& move)
{
    const char piece = position.pieceAt(move.from);
    const bool king = std::toupper(static_cast<unsigned char>(piece)) == 'K';
    const bool pawn = std::toupper(static_cast<unsigned char>(piece)) == 'P';
    const std::string to = squareName(move.to);

    std::string words;
    if (king && std::abs(fileOf(move.to) - fileOf(move.from)) == 2) {
        words = fileOf(move.to) > fileOf(move.from) ? "Castling on the king's side" : "Castling on the queen's side";
    } else if (pawn && move.to == position.enPassantSquare()) {
        // The pawn taken stands beside the square the capturing pawn goes to.
        const int taken = squareAt(fileOf(move.to), rankOf(move.from));
        words = "Pawn takes the pawn on " + squareName(taken) + " and goes to " + to;
    } else if (const char target = position.pieceAt(move.to)) {
        words = capitalised(pieceWord(piece)) + " takes the " + pieceWord(target) + " on " + to;
    } else {
        words = capitalised(pieceWord(piece)) + " to " + to;
    }
    if (move.promotion)
        words += ", and becomes a " + pieceWord(move.promotion);

    const Position after = position.after(move);
    if (after.isCheckmate())
        words += ", checkmate!";
    else if (after.inCheck())
        words += ", check";
    else if (after.isStalemate())
        words += ", stalemate";
    return words;
}

}  // namespace mimble::rules
