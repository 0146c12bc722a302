// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PuzzleChoice.h"

#include "books/BookTables.h"

#include <algorithm>

namespace mimble {

int nextPuzzleToPlay(const std::vector<BookRecord>& records, int current)
{
    const int count = std::min<int>(int(records.size()), StatusTable::MaxPuzzle);
    const int from = current >= 1 && current <= count ? current : 0;
    for (int step = 1; step <= count; ++step) {
        const int puzzle = (from + step - 1) % count + 1;
        if (records[std::size_t(puzzle - 1)].mark() != DoneMark)
            return puzzle;
    }
    return 0;
}

}  // namespace mimble
