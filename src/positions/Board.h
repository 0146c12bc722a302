// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace mimble {

// The 8 x 8 picture model of a position, addressed Board(column, row) from 1.
// Column 1 is leftmost, row 1 the front row. Each cell is exactly one character:
// "*" empty, lowercase the white set, uppercase the black set, "c" king, "k" knight.
class Board {
public:
    Board() { cells_.fill('*'); }

    char operator()(int column, int row) const { return cells_[index(column, row)]; }
    // Keeps the first character of `text`; an empty text stores a blank.
    void set(int column, int row, std::string_view text) { cells_[index(column, row)] = text.empty() ? ' ' : text.front(); }
    void set(int column, int row, char cell) { cells_[index(column, row)] = cell; }

    friend bool operator==(const Board&, const Board&) = default;

private:
    static int index(int column, int row) { return (row - 1) * 8 + (column - 1); }
    std::array<char, 64> cells_;
};

// Fills all 64 cells from a position text: blanks trimmed at both ends, then 8
// characters per row from row 1; missing characters become blanks, extra ones are
// ignored, nothing is validated or translated.
void DecodePosition(Board& board, std::string_view position);

}  // namespace mimble
