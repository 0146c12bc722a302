// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"
#include "rules/Position.h"

#include <QString>

namespace mimble {

// One diagram of a worksheet, read from a book record.
struct SheetPuzzle {
    int number = 0;            // the puzzle's number in its book
    QString name;              // what the move text calls it, without its goal
    rules::Position position;  // the start position; its side to move plays first
    QString goal;              // "Mate in 2", "Play and win", in the reader's language; empty when the text says none
    QString answer;            // the solution as the text writes it, and what follows it

    // The diagram of `record`, puzzle `number` of its book. The side to move is the one
    // whose move the solution starts with (White when the text holds no solution). The
    // goal is read from the name (books/PuzzleGoal.h): a mate, a win or a draw; a sentence
    // of the name that only states it leaves the name.
    static SheetPuzzle fromRecord(const BookRecord& record, int number);
};

}  // namespace mimble
