// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookText.h"

#include <array>

namespace mimble {

namespace {

// Characters of bytes 0x80 to 0x9F; the unused bytes keep their own number.
constexpr std::array<char16_t, 32> HighControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QChar decodeBookChar(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value <= 0x9F)
        return QChar(HighControlRow[value - 0x80]);
    return QChar(value);
}

QString decodeBookText(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes)
        text += decodeBookChar(byte);
    return text;
}

std::optional<char> bookByte(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    for (std::size_t i = 0; i < HighControlRow.size(); ++i)
        if (HighControlRow[i] == character)
            return char(0x80 + i);
    return std::nullopt;
}

}  // namespace mimble
