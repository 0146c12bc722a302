// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandContext.h"
#include "CsvImport.h"
#include "Puzzles.h"

#include <string>
#include <vector>

namespace mimble::booktool {

// The puzzles of every input of import, in order: FEN, EPD and PGN files read whole, the
// puzzle database's CSV read as a stream and chosen as `csv` says; the chosen ones stand
// where the first CSV input stood. Problems that stop the import go to `errors`; false
// when an input cannot be read at all (its message is written).
bool readInputs(const Context& c, const std::vector<std::string>& inputs, const CsvOptions& csv,
                std::vector<Puzzle>& puzzles, std::vector<std::string>& errors);

}  // namespace mimble::booktool
