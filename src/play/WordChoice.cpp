// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/WordChoice.h"

#include "platform/RandomSource.h"

#include <algorithm>

namespace mimble {

int WordChoice::next(int count)
{
    if (count <= 1)
        return last_ = 0;
    // Draw among the others: the last one's place is taken by the one after it.
    const bool skip = last_ >= 0 && last_ < count;
    const int others = skip ? count - 1 : count;
    int chosen = std::clamp(int(random_.next() * others), 0, others - 1);
    if (skip && chosen >= last_)
        ++chosen;
    return last_ = chosen;
}

}  // namespace mimble
