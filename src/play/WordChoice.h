// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mimble {

class RandomSource;

// Chooses which of a list of sayings comes next: one at random, never the one chosen
// last, so that a child who hears it again and again hears a change each time.
class WordChoice {
public:
    explicit WordChoice(RandomSource& random) : random_(random) {}

    // An index from 0 to `count` - 1; the same one twice in a row only when `count` is 1.
    int next(int count);

private:
    RandomSource& random_;
    int last_ = -1;
};

}  // namespace mimble
