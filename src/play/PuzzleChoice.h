// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"
#include "books/PuzzleName.h"

#include <QString>

#include <string_view>
#include <vector>

namespace mimble {

// The puzzle that "Next puzzle" opens after puzzle `current` of a book whose records in
// file order are `records` (puzzle k is records[k - 1]): as the grid does, the next one
// that is not marked done, going on from the current one and around to puzzle 1. Only
// the puzzles the program reaches (1 to 20) count. 0 when every one of them is done.
int nextPuzzleToPlay(const std::vector<BookRecord>& records, int current);

}  // namespace mimble
