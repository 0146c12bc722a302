// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <cstdint>

namespace mimble::rules {

// The number of move sequences of `depth` moves from `position` (1 for depth 0): the
// standard count that checks a move generator against published figures.
std::uint64_t perft(const Position& position, int depth);

}  // namespace mimble::rules
