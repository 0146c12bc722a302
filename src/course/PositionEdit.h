// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <functional>
#include <string>

// Small changes to a position that the rules never make but the course needs: a side
// that lets its turn pass, a board with pieces taken off or put on, to ask the rules
// what a move would be without them.
namespace mimble::course {

inline bool isWhitePiece(char piece) { return piece >= 'A' && piece <= 'Z'; }
inline rules::Side sideOfPiece(char piece) { return isWhitePiece(piece) ? rules::Side::White : rules::Side::Black; }
// 'K', 'Q', 'R', 'B', 'N' or 'P' whatever the side.
inline char kindOfPiece(char piece) { return isWhitePiece(piece) ? piece : char(piece - 'a' + 'A'); }

// The pieces `keep` keeps, with the side to move, the castling rights (where king and rook
// still stand) and the en passant square as they were.
rules::Position keepOnly(const rules::Position& position, const std::function<bool(int square, char piece)>& keep);

// The same board with the other side to move and no en passant square.
rules::Position passTurn(const rules::Position& position);

// The board with `piece` put on `square`.
rules::Position withPiece(const rules::Position& position, int square, char piece);

// The castling rights as the position writes them: "KQkq", "Q", "-".
std::string castlingRights(const rules::Position& position);

}  // namespace mimble::course
