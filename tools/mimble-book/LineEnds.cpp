// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineEnds.h"

#include "books/BookRecord.h"

#include <vector>

namespace mimble::booktool {

namespace {

// The file's lines without their line ends; CR LF, LF and CR each end a line.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        // substr near the end of the bytes gives what is left, so a lone CR as the last byte
        // compares unequal and moves on by 1.
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// An empty line counts as blank, and so does one holding only 0x1A, the DOS end-of-file character.
bool blank(std::string_view line) { return line.find_first_not_of(" \t\x1a") == std::string_view::npos; }

}  // namespace

std::optional<std::string> withCrLfLineEnds(std::string_view bytes, std::string& error)
{
    std::vector<std::string_view> lines = splitLines(bytes);
    // One line stays even when it is blank, so lines.back() has something to look at on each turn.
    while (lines.size() > 1 && blank(lines.back()))
        lines.pop_back();
    std::string result;
    result.reserve(bytes.size() + lines.size());
    for (const std::string_view line : lines)
        result.append(line).append("\r\n");
    // Comes before the width check: a file already in this form is returned even if it has short
    // lines.
    if (result == bytes)
        return result;
    // Index 0, the first line of the file, is not held to the record width.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].size() < BookRecord::ReadWidth) {
            error = "line " + std::to_string(i + 1) + " has " + std::to_string(lines[i].size())
                  + " characters, and a record needs 599: with CR LF the program would read on into the next line";
            return std::nullopt;
        }
    }
    return result;
}

}  // namespace mimble::booktool
