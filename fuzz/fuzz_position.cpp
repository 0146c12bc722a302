// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Position decoding: any text fills all 64 cells, whatever the board held before.
#include "FuzzCheck.h"

#include "platform/FixedText.h"
#include "positions/Board.h"

#include <cstdint>
#include <string_view>

using namespace mimble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Board fresh;
    Board used;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            used.set(column, row, char(0x80 + row * 8 + column));
    DecodePosition(fresh, text);
    DecodePosition(used, text);
    FUZZ_CHECK(fresh == used);

    const std::string_view trimmed = trimBlanks(text);
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            const std::size_t n = std::size_t(8 * (row - 1) + column - 1);
            FUZZ_CHECK(fresh(column, row) == (n < trimmed.size() ? trimmed[n] : ' '));
        }
    return 0;
}
