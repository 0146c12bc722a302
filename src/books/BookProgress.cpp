// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookProgress.h"

#include "books/BookTables.h"
#include "books/PuzzleName.h"

#include <algorithm>

namespace mimble {

// Tallies each book's puzzles by their mark: done and open ones are only counted, missed ones are
// listed with number and name in puzzle order.
std::array<BookProgress, 5> bookProgress(const std::vector<BookRecord>& records)
{
    std::vector<const BookRecord*> ordered;
    for (const BookRecord& record : records) {
        const int book = record.bookNumber(), puzzle = record.puzzleNumber();
        // Book 0 would wrap round as the array index below, so it must be dropped here.
        if (book >= 1 && book <= BookTables::GridBooks && puzzle >= 1 && puzzle <= StatusTable::MaxPuzzle)
            ordered.push_back(&record);
    }
    // One sort serves all books; records sharing a puzzle number stay in file order, and each
    // still counts.
    std::stable_sort(ordered.begin(), ordered.end(), [](const BookRecord* a, const BookRecord* b) {
        return a->puzzleNumber() < b->puzzleNumber();
    });

    std::array<BookProgress, 5> books;
    for (const BookRecord* record : ordered) {
        BookProgress& book = books[std::size_t(record->bookNumber() - 1)];
        switch (record->mark()) {
        case DoneMark:
            ++book.done;
            break;
        case MissedMark:
            book.missed.push_back({record->puzzleNumber(), puzzleName(record->Moves.view())});
            break;
        // Whatever is neither done nor missed counts as open.
        default:
            ++book.open;
        }
    }
    return books;
}

}  // namespace mimble
