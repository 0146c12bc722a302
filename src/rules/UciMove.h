// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <optional>
#include <string_view>

namespace mimble::rules {

// Whether `text` is written as a move in coordinate notation: the from and to squares,
// and for a promotion the new piece's letter ("e2e4", "e1g1" for castling, "e7e8q").
bool looksLikeUci(std::string_view text);

// The legal move that `text` names in coordinate notation; nothing when the text is not
// written that way or names no legal move.
std::optional<Move> fromUci(const Position& position, std::string_view text);

}  // namespace mimble::rules
