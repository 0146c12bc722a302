// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// Which lines of the puzzle database's CSV import takes: a rating from `ratingMin` to
// `ratingMax` (both included), and every one of `themes` among the line's themes (in
// any case: "mateIn2" or "matein2").
struct PuzzleFilter {
    std::optional<int> ratingMin;
    std::optional<int> ratingMax;
    std::vector<std::string> themes;

    bool passes(int rating, std::string_view lineThemes) const;
};

// SplitMix64 (Steele, Lea and Flood, 2014): a 64-bit state that each draw advances by
// 0x9E3779B97F4A7C15, then mixed with two multiply-xorshift rounds. Any seed, 0 too,
// starts a full-period sequence, and every machine draws the same numbers from it.
class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A whole number from 0 to `bound` - 1: the high 64 bits of next() * bound, which
    // favours no number by more than bound / 2^64.
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t state_;
};

// Chooses among the puzzles that pass the filters, offered in file order: the first
// `count` of them, or with a seed a random sample of `count` from all of them, each as
// likely as any other (reservoir sampling: the k-th puzzle offered takes the place of a
// kept one with probability count / k). Memory holds `count` puzzles however many are
// offered; the chosen ones come back in the order they were offered.
class PuzzleChooser {
public:
    PuzzleChooser(std::size_t count, std::optional<std::uint64_t> sampleSeed);

    void offer(Puzzle puzzle);
    // Whether another puzzle could still change the choice (false once the first
    // `count` are there).
    bool wantsMore() const;
    long long offered() const { return offered_; }
    std::vector<Puzzle> chosen() const;

private:
    struct Kept {
        long long order;
        Puzzle puzzle;
    };
    std::size_t count_;
    std::optional<SampleRandom> random_;
    std::vector<Kept> kept_;
    long long offered_ = 0;
};

}  // namespace mimble::booktool
