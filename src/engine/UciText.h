// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EngineScore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading what a UCI engine writes: its "info" lines and its "bestmove".
namespace mimble::engine {

struct InfoLine {
    int depth = 0;
    int multipv = 1;                // which of the engine's best lines, from 1
    EngineScore score;
    std::vector<std::string> pv;    // the line's moves in coordinate notation
};

// An "info" line with an exact score and a line of moves; nothing for any other line,
// for a score that is only a bound, and for numbers that do not read.
std::optional<InfoLine> readInfoLine(std::string_view line);

// The move of a "bestmove" line ("bestmove e2e4 ponder e7e5" gives "e2e4", and
// "(none)" when the side to move has no move); nothing for any other line.
std::optional<std::string> readBestMove(std::string_view line);

}  // namespace mimble::engine
