// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzles.h"
#include "books/BookMark.h"
#include "books/BookRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// The edit of one mark byte lives in the books library, shared with the play window.
using mimble::setMark;

// One record line as the program's writer lays it out: the five fields at their full
// widths (648 characters), then CR LF.
std::string recordLine(const BookRecord& record);

// The book file with `puzzles` added after the records of `existing` (the bytes of a
// book file, or empty for a new file). Each puzzle goes to `book` when it is not 0,
// else to the book its source names, else to book 1 in a new file or the book after
// the highest one in `existing`; it gets the next puzzle number of its book. Nothing
// is made when the result would not fit the program's tables; `errors` says why.
std::optional<std::string> addPuzzles(std::string_view existing, const std::vector<Puzzle>& puzzles, int book,
                                      std::vector<std::string>& errors);

// The marks of books 1 to 5, puzzles 1 to 10 as the program's grid shows them after
// reading `records` (a blank mark shows as an empty cell, "0" where there is no record).
std::string gridText(const std::vector<BookRecord>& records);

// The record as a FEN line with the side to move of its solution's first move (White
// when the move text says none), castling and en passant "-" and clocks 0 1,
// then its book, puzzle, mark and move text as EPD operations. Position cells that are
// no piece are written as empty squares and listed in `oddCells`.
std::string exportLine(const BookRecord& record, std::vector<int>& oddCells);

}  // namespace mimble::booktool
