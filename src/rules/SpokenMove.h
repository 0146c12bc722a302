// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <string>

namespace mimble::rules {

// A legal move in words a child understands, for reading aloud where the notation
// would say "Nf7+": "Knight to f7, check", "Queen takes the pawn on f7, checkmate!",
// "Castling on the king's side", "Pawn to e8, and becomes a queen".
std::string spokenMove(const Position& position, const Move& move);

}  // namespace mimble::rules
