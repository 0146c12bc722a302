// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mimble::booktool {

// The text of a FEN, EPD or PGN source without the UTF-8 byte-order mark that some
// editors put at its start.
std::string_view withoutByteOrderMark(std::string_view text);

// Why the text cannot be read as UTF-8 text with LF or CR LF line ends, as
// "LINE:COLUMN: reason": a NUL byte (binary data), a byte that is no UTF-8, or a line
// that ends with CR alone. Nothing when it can. The bytes themselves are never echoed.
std::optional<std::string> textProblem(std::string_view text);

// The code point of the UTF-8 character at `at`, and `at` moved past it. A byte that
// starts no valid character reads as itself and is `invalid`.
char32_t nextCharacter(std::string_view text, std::size_t& at, bool* invalid = nullptr);

// Line (from 1, counted by LF) and column (from 1, in characters) of a byte offset.
struct TextPlace {
    int line = 1;
    int column = 1;
};
TextPlace placeOf(std::string_view text, std::size_t offset);
// Offset of the start of line `line` (from 1), or the text's size when it has fewer.
std::size_t lineStart(std::string_view text, int line);

// UTF-8 text for a message: control characters written as \t, \r, \n or \xNN, and a
// long text cut after a few dozen characters.
std::string printable(std::string_view utf8);
// The same for book file bytes, decoded first.
std::string printableBookText(std::string_view bytes);

}  // namespace mimble::booktool
