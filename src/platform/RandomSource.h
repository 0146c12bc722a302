// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <cstdint>

namespace mimble {

// Numbers drawn uniformly on [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The program's own generator: Marsaglia's 32-bit xorshift (x ^= x << 13, x ^= x >> 17,
// x ^= x << 5); each number is the top 24 bits of the next state over 2^24. The same
// start state gives the same numbers on every machine. A state of 0 would stay 0, so it
// is taken as 1.
class XorshiftRandom : public RandomSource {
public:
    explicit XorshiftRandom(std::uint32_t state) : state_(state ? state : 1u) {}
    double next() override;

private:
    std::uint32_t state_;
};

// Test double: gives the numbers of `script` in turn, then 0 for ever.
class ScriptedRandom final : public RandomSource {
public:
    double next() override
    {
        const qsizetype at = drawn++;
        return at < script.size() ? script.at(at) : 0.0;
    }
    QList<double> script;
    qsizetype drawn = 0;
};

}  // namespace mimble
