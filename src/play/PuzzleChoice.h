// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"
#include "books/PuzzleName.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace mimble {

// The puzzle that "Next puzzle" opens after puzzle `current` of a book whose records in
// file order are `records` (puzzle k is records[k - 1]): as the grid does, the next one
// that is not marked done, going on from the current one and around to puzzle 1. Only
// the puzzles the program reaches (1 to 20) count. 0 when every one of them is done.
int nextPuzzleToPlay(const std::vector<BookRecord>& records, int current);

// A puzzle by its place in the book file: puzzle `puzzle` of book `book` (the
// `puzzle`-th record of that book in file order) is records[record].
struct PuzzlePlace {
    int book = 0;
    int puzzle = 0;
    std::size_t record = 0;

    friend bool operator==(const PuzzlePlace&, const PuzzlePlace&) = default;
};

// The missed puzzle that "Missed ones" opens after puzzle `puzzle` of book `book` in a
// file whose records in file order are `records`: the next one marked missed in file
// order, whatever its book, and around to the first. Only the puzzles the program
// reaches (books 1 to 5, puzzles 1 to 20) count. None when no puzzle is marked missed.
std::optional<PuzzlePlace> nextMissedPuzzle(const std::vector<BookRecord>& records, int book, int puzzle);

// The records of book `book`, in file order (puzzle k is the k-th of them).
std::vector<BookRecord> recordsOfBook(const std::vector<BookRecord>& records, int book);

// The book that "Next puzzle" goes on to when book `book` has no open puzzle left: the
// next of the books the program reaches (1 to 5) with a puzzle not marked done, going on
// from `book` and around to book 1; never `book` itself. 0 when there is none.
int nextBookToPlay(const std::vector<BookRecord>& records, int book);

}  // namespace mimble
