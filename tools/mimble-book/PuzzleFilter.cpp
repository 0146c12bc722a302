// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleFilter.h"

#include <algorithm>

namespace mimble::booktool {

namespace {

// Theme names compare without regard to case: "mateIn2", "matein2".
bool sameName(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only, so the result does not depend on the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

bool PuzzleFilter::passes(int rating, std::string_view lineThemes) const
{
    // A bound that is not set excludes nothing.
    if ((ratingMin && rating < *ratingMin) || (ratingMax && rating > *ratingMax))
        return false;
    for (const std::string& wanted : themes) {
        bool found = false;
        // Compares whole words between spaces, so a wanted "mate" does not match "mateIn2". With
        // no wanted themes the outer loop never runs and the line passes.
        for (std::size_t at = 0; !found && at < lineThemes.size();) {
            const std::size_t end = std::min(lineThemes.find(' ', at), lineThemes.size());
            found = sameName(lineThemes.substr(at, end - at), wanted);
            at = end + 1;
        }
        if (!found)
            return false;
    }
    return true;
}

std::uint64_t SampleRandom::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t SampleRandom::below(std::uint64_t bound)
{
    __extension__ using Wide = unsigned __int128;
    // The product needs 128 bits. With bound 4, a draw of 2^63 gives 2^65, whose high half is 2. A
    // bound of 0 gives 0.
    return std::uint64_t((Wide(next()) * bound) >> 64);
}

PuzzleChooser::PuzzleChooser(std::size_t count, std::optional<std::uint64_t> sampleSeed) : count_(count)
{
    if (sampleSeed)
        random_.emplace(*sampleSeed);
    kept_.reserve(count);
}

void PuzzleChooser::offer(Puzzle puzzle)
{
    // `order` counts from 0, while offered_ now includes this puzzle. It is counted even when it
    // is not kept.
    const long long order = offered_++;
    if (kept_.size() < count_) {
        kept_.push_back({order, std::move(puzzle)});
        return;
    }
    if (!random_)
        return;
    // With count_ 3 and the tenth puzzle, `place` is 0 to 9; 0, 1 and 2 each name a slot to
    // replace, a chance of 3 in 10. Drawing before offered_ is raised would skew this.
    const std::uint64_t place = random_->below(std::uint64_t(offered_));
    if (place < count_)
        kept_[place] = {order, std::move(puzzle)};
}

bool PuzzleChooser::wantsMore() const { return random_ || kept_.size() < count_; }

std::vector<Puzzle> PuzzleChooser::chosen() const
{
    // Sampling puts later puzzles into earlier slots, so kept_ is not in offer order. Sorting
    // pointers restores that order without changing kept_, as this const method must.
    std::vector<const Kept*> order;
    for (const Kept& kept : kept_)
        order.push_back(&kept);
    std::sort(order.begin(), order.end(), [](const Kept* a, const Kept* b) { return a->order < b->order; });
    std::vector<Puzzle> puzzles;
    for (const Kept* kept : order)
        puzzles.push_back(kept->puzzle);
    return puzzles;
}

}  // namespace mimble::booktool
