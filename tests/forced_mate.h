// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <optional>

namespace mimble::testing {

// The side to move mates in at most `moves` moves whatever the other side does,
// starting with `first` when it is given. A search for checking puzzles in tests only.
bool forcesMate(const rules::Position& position, int moves, const std::optional<rules::Move>& first = std::nullopt);

}  // namespace mimble::testing
