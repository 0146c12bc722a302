// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PuzzleChoice.h"

#include "books/BookTables.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace mimble {

// Chooses what to play next by walking over book records in file order. Books and puzzles are
// numbered from 1, which leaves 0 free to mean "none" or "start at the beginning". The search for
// another book reuses the puzzle search on that book's own records.
int nextPuzzleToPlay(const std::vector<BookRecord>& records, int current)
{
    const int count = std::min<int>(int(records.size()), StatusTable::MaxPuzzle);
    const int from = current >= 1 && current <= count ? current : 0;
    for (int step = 1; step <= count; ++step) {
        // With 5 puzzles and current 3 the steps give 4, 5, 1, 2, 3: the current puzzle comes
        // last, so it is returned only when it is the sole one not done.
        const int puzzle = (from + step - 1) % count + 1;
        if (records[std::size_t(puzzle - 1)].mark() != DoneMark)
            return puzzle;
    }
    return 0;
}

std::optional<PuzzlePlace> nextMissedPuzzle(const std::vector<BookRecord>& records, int book, int puzzle)
{
    // Slot 0 stays unused so that a book number is its own index.
    std::array<int, BookTables::GridBooks + 1> counted{};
    std::optional<PuzzlePlace> first, after;
    bool passedCurrent = false;
    for (std::size_t i = 0; i < records.size() && !after; ++i) {
        const int recordBook = records[i].bookNumber();
        if (recordBook < 1 || recordBook > BookTables::GridBooks)
            continue;
        // Counted before the mark is looked at, since a puzzle's number is its place among all
        // records of its book.
        const int recordPuzzle = ++counted[std::size_t(recordBook)];
        const PuzzlePlace place{recordBook, recordPuzzle, i};
        if (recordPuzzle <= StatusTable::MaxPuzzle && records[i].mark() == MissedMark) {
            if (passedCurrent)
                after = place;
            else if (!first)
                first = place;
        }
        // Updated after the check above, so the current puzzle can only become `first`, never
        // `after`. If it is not in the file, the first missed one is returned.
        passedCurrent = passedCurrent || (recordBook == book && recordPuzzle == puzzle);
    }
    return after ? after : first;
}

std::vector<BookRecord> recordsOfBook(const std::vector<BookRecord>& records, int book)
{
    std::vector<BookRecord> ofBook;
    std::copy_if(records.begin(), records.end(), std::back_inserter(ofBook),
                 [book](const BookRecord& record) { return record.bookNumber() == book; });
    return ofBook;
}

int nextBookToPlay(const std::vector<BookRecord>& records, int book)
{
    const int books = BookTables::GridBooks;
    const int from = book >= 1 && book <= books ? book : 0;
    for (int step = 1; step <= books; ++step) {
        const int candidate = (from + step - 1) % books + 1;
        // Starting from 0 searches the candidate from puzzle 1; a book without records gives 0 and
        // is passed over.
        if (candidate != book && nextPuzzleToPlay(recordsOfBook(records, candidate), 0) != 0)
            return candidate;
    }
    return 0;
}

}  // namespace mimble
