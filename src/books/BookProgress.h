// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"

#include <QString>

#include <array>
#include <vector>

namespace mimble {

struct MissedPuzzle {
    int puzzle = 0;
    QString name;  // empty when the move text names none
};

// How far a child has come in one book of the file.
struct BookProgress {
    int done = 0;
    int open = 0;  // also a mark the program does not know: it is not done
    std::vector<MissedPuzzle> missed;  // in puzzle order

    int puzzles() const { return done + open + int(missed.size()); }
};

// The progress in books 1 to 5 (index 0 is book 1), counting the puzzles the program
// reaches (1 to 20 of each book) as the grid marks them.
std::array<BookProgress, 5> bookProgress(const std::vector<BookRecord>& records);

}  // namespace mimble
