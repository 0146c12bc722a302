// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <optional>
#include <string>
#include <string_view>

namespace mimble::rules {

// The move in standard algebraic notation, with "+" or "#" when it checks or mates:
// "Nf7+", "O-O", "exd6", "e8=Q#". Files or ranks are added only where another piece of
// the same kind could reach the square.
std::string toSan(const Position& position, const Move& move);

// The legal move that `text` names, read tolerantly: "!" and "?" suffixes, missing or
// extra "+" and "#", castling with zeros ("0-0"), a promotion without "=" ("e8Q"), a
// capture without "x" and more file or rank than needed. A pawn's capture must name the
// file the pawn comes from: "c4" is never "dxc4". Nothing when no legal move or more than
// one fits.
std::optional<Move> fromSan(const Position& position, std::string_view text);

// Whether `text` is written like a move (whatever the position): a piece letter or a
// pawn's file, a target square, castling; with the signs fromSan accepts.
bool looksLikeSan(std::string_view text);

}  // namespace mimble::rules
