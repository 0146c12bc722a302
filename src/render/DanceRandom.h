// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace mimble {

// The dances' pseudo-random numbers: Marsaglia's 32-bit xorshift (x ^= x << 13,
// x ^= x >> 17, x ^= x << 5) from the fixed state 2463534242. It is never seeded, so every
// run on every machine draws the same numbers; one generator lives as long as the main
// window, so a second dance goes on where the first one stopped.
class DanceRandom {
public:
    // Uniform on [0, 1): the top 24 bits of the next state over 2^24.
    double next();

private:
    std::uint32_t state_ = 2463534242u;
};

}  // namespace mimble
