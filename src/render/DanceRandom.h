// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RandomSource.h"

namespace mimble {

// The dances' pseudo-random numbers: the program's xorshift generator from the fixed
// state 2463534242. It is never seeded, so every run on every machine draws the same
// numbers; one generator lives as long as the main window, so a second dance goes on
// where the first one stopped.
class DanceRandom final : public XorshiftRandom {
public:
    DanceRandom() : XorshiftRandom(2463534242u) {}
};

}  // namespace mimble
