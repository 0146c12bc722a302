// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CsvLine.h"
#include "PuzzleCsv.h"
#include "PuzzleFilter.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace mimble::booktool {

// How import reads the puzzle database's CSV and chooses among its lines.
struct CsvOptions {
    bool forced = false;  // --format csv: every input is that CSV, with or without its header
    PuzzleFilter filter;
    std::optional<std::size_t> limit;        // --limit N: the first N that pass
    std::optional<std::size_t> sample;       // --sample N: N chosen at random
    std::optional<std::uint64_t> seed;       // --seed S for the sample
    bool strict = false;                     // a bad line is an error

    // Whether an option that only the CSV takes was given.
    bool choosing() const;
};

// The layout of the CSV when the first line of `start` (the first bytes of an input) is
// its header, or when `forced`; nothing when the input is some other text. `header`
// tells whether that first line is a header to pass over.
std::optional<CsvLayout> csvLayoutOf(std::string_view start, bool forced, bool& header);

// What reading the CSV inputs found, for the line import writes at the end.
struct CsvCounts {
    long long lines = 0;   // puzzle lines read (the header and blank lines not counted)
    long long bad = 0;     // lines skipped as bad, each reported
    long long passed = 0;  // good lines that passed the filters
};

// Reads one CSV input, line by line: `read` goes on after the bytes already read into
// `start`. Each bad line is reported to `err` as "NAME:LINE: why" and skipped; the lines
// that pass the filters are offered to `chooser`, and reading stops once it wants no
// more. False, with `error` as one line, when a forced input is not this CSV at all.
bool readCsvInput(const ReadBytes& read, std::string start, const std::string& name, const CsvLayout& layout, bool header,
                  const PuzzleFilter& filter, PuzzleChooser& chooser, std::ostream& err, CsvCounts& counts,
                  std::string& error);

}  // namespace mimble::booktool
