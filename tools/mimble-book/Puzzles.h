// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// A puzzle read from a FEN, EPD or PGN source, ready to become a book record.
struct Puzzle {
    std::string position;  // 64 book cells, row 1 first
    std::string moves;     // the move text, book bytes
    char mark = 'x';
    int book = 0;          // 0: the source does not say
    std::string where;     // "file:line", for messages
};

// Reads every puzzle of one source: PGN games that carry a FEN tag, or one FEN or EPD
// line per puzzle (blank lines and lines starting with "#" are skipped). The source is
// UTF-8 text; a byte-order mark at its start is skipped, and its text becomes book text
// (one byte per character, see books/BookText.h). Problems are added to `errors` as
// "file:line: text" or "file:line:column: text".
std::vector<Puzzle> readPuzzles(std::string_view text, const std::string& sourceName, std::vector<std::string>& errors);

// "1.Qg7+ Kxg7 2.Nf5#" from moves without numbers; black to move starts "1...".
std::string numberedMoves(const std::vector<std::string>& moves, bool whiteToMove, int fullmove);

// The mark named by a word ("done", "open", "missed") or given as one character.
bool markFromText(std::string_view text, char& mark);

}  // namespace mimble::booktool
