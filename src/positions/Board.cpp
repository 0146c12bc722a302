// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "positions/Board.h"

#include "platform/FixedText.h"

namespace mimble {

// Turns a position text into the cells of a Board, replacing whatever the board held.
void DecodePosition(Board& board, std::string_view position)
{
    const std::string_view text = trimBlanks(position);
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            // Row 2, column 3 reads character 8 * 1 + 3 - 1 = 10.
            const std::size_t n = std::size_t(8 * (row - 1) + column - 1);
            board.set(column, row, n < text.size() ? text[n] : ' ');
        }
    }
}

}  // namespace mimble
