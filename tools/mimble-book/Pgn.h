// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// One game of a PGN file: its tag pairs and the moves of its main line, without move
// numbers, comments, variations, annotation glyphs and the result.
struct PgnGame {
    std::map<std::string, std::string> tags;
    std::map<std::string, int> tagLines;  // the line of each tag, from 1
    std::vector<std::string> moves;
    int line = 0;  // where the game starts in the file, from 1

    std::string tag(const std::string& name) const;
    int tagLine(const std::string& name) const;  // the game's first line when it has no such tag
};

// The games of a PGN text; on a problem nothing, and `error` as "LINE: text".
std::vector<PgnGame> parsePgn(std::string_view text, std::string& error);

// True when the text's first line that is not blank is a PGN tag pair.
bool looksLikePgn(std::string_view text);

}  // namespace mimble::booktool
