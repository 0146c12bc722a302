// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceText.h"

#include "books/BookText.h"

#include <cstdio>

namespace mimble::booktool {

namespace {

// Decodes and checks the UTF-8 text of a puzzle source and makes text fit for messages.
// textProblem, placeOf and printable all walk their text with nextCharacter, so they agree on what
// one character is, and an invalid byte counts as one. Offsets are in bytes, while columns and the
// echo limit count characters. No state is kept between calls.
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
constexpr std::size_t LongestEcho = 40;

std::string escaped(char32_t c)
{
    switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    default: break;
    }
    // Room for the four characters of \xNN and the NUL; printable passes only control characters
    // and single invalid bytes here, all below 0x100.
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", unsigned(c));
    return text;
}

// Splits the code point into groups of six bits, lowest last: U+00E9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string_view withoutByteOrderMark(std::string_view text)
{
    return text.substr(0, ByteOrderMark.size()) == ByteOrderMark ? text.substr(ByteOrderMark.size()) : text;
}

// The offset has to lie inside the text, as the lead byte is read without a check.
char32_t nextCharacter(std::string_view text, std::size_t& at, bool* invalid)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    // smallest is the lowest code point that needs this length. It rejects overlong forms: E0 80
    // 80 decodes to 0, which is below 0x800.
    char32_t c = 0, smallest = 0;
    if (lead < 0x80) {
        length = 1, c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    }
    // Length 0 means the byte cannot start a character. A character cut off by the end of the text
    // is bad too, and the loop then reads none of it.
    bool bad = length == 0 || at + std::size_t(length) > text.size();
    for (int i = 1; !bad && i < length; ++i) {
        const unsigned char next = byte(at + std::size_t(i));
        bad = (next & 0xC0) != 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    bad = bad || c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF);
    if (invalid)
        *invalid = bad;
    if (bad) {
        // Moves on by one byte only, so a valid character right after the bad byte is still found
        // and callers' loops keep advancing.
        ++at;
        return lead;
    }
    at += std::size_t(length);
    return c;
}

std::optional<std::string> textProblem(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t here = at;
        bool invalid = false;
        const char32_t c = nextCharacter(text, at, &invalid);
        std::string why;
        if (invalid) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", unsigned(c));
            why = std::string("byte ") + hex + " is no UTF-8 text; give FEN, EPD or PGN text in UTF-8";
        } else if (c == 0) {
            // The offset is already past the CR here, so text[at] is the character after it.
            why = "a NUL byte: this is binary data, not FEN, EPD or PGN text";
        } else if (c == '\r' && (at >= text.size() || text[at] != '\n')) {
            why = "this line ends with CR alone; save the text with LF or CR LF line ends";
        } else {
            continue;
        }
        const TextPlace place = placeOf(text, here);
        return std::to_string(place.line) + ":" + std::to_string(place.column) + ": " + why;
    }
    return std::nullopt;
}

TextPlace placeOf(std::string_view text, std::size_t offset)
{
    TextPlace place;
    std::size_t lineBegin = 0;
    for (std::size_t i = text.find('\n'); i != std::string_view::npos && i < offset; i = text.find('\n', i + 1)) {
        ++place.line;
        lineBegin = i + 1;
    }
    for (std::size_t at = lineBegin; at < offset && at < text.size(); ++place.column)
        nextCharacter(text, at);
    return place;
}

std::size_t lineStart(std::string_view text, int line)
{
    std::size_t at = 0;
    for (int i = 1; i < line && at < text.size(); ++i) {
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    return at;
}

std::string printable(std::string_view utf8)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) {
        // Tested before the next character is read, so a text of exactly 40 characters is not cut.
        if (count == LongestEcho) {
            out += "...";
            break;
        }
        bool invalid = false;
        const char32_t c = nextCharacter(utf8, at, &invalid);
        if (invalid || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            out += escaped(c);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string printableBookText(std::string_view bytes)
{
    return printable(decodeBookText(bytes).toStdString());
}

}  // namespace mimble::booktool
