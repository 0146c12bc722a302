// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace mimble {

// The book file holds one byte per character in the Windows-1252 encoding, the one
// byte code page in which move text was written on the desktops these books come
// from. Bytes 0x00 to 0x7F are ASCII and 0xA0 to 0xFF are the Latin-1 letters; 0x80
// to 0x9F hold the euro sign, typographic quotes, dashes and a few more letters. The
// five bytes that code page leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, so every byte has one character and back.

// Move text, puzzle names and marks as they read.
QString decodeBookText(std::string_view bytes);
QChar decodeBookChar(char byte);

// The byte that holds `character` (a Unicode code point), or nothing when the book
// file cannot hold it.
std::optional<char> bookByte(char32_t character);

}  // namespace mimble
