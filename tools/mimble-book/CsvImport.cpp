// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvImport.h"

#include "SourceText.h"

#include <ostream>

namespace mimble::booktool {

namespace {

// The database's lines are a few hundred characters; a longer line is no puzzle line,
// and only this much of it is ever held.
constexpr std::size_t LongestLine = 8192;

}  // namespace

bool CsvOptions::choosing() const
{
    return filter.ratingMin || filter.ratingMax || !filter.themes.empty() || limit || sample || seed || strict;
}

std::optional<CsvLayout> csvLayoutOf(std::string_view start, bool forced, bool& header)
{
    start = withoutByteOrderMark(start);
    std::string_view first = start.substr(0, start.find('\n'));
    if (!first.empty() && first.back() == '\r')
        first.remove_suffix(1);
    const std::optional<CsvLayout> named = csvHeader(first);
    header = named.has_value();
    if (named || forced)
        return named ? *named : CsvLayout{};
    return std::nullopt;
}

bool readCsvInput(const ReadBytes& read, std::string start, const std::string& name, const CsvLayout& layout, bool header,
                  const PuzzleFilter& filter, PuzzleChooser& chooser, std::ostream& err, CsvCounts& counts,
                  std::string& error)
{
    LineReader reader(read, std::string(withoutByteOrderMark(start)), LongestLine);
    std::string line, why;
    std::vector<std::string> fields;
    std::size_t count = 0;
    bool cut = false;
    if (header)
        reader.next(line, cut);
    bool first = !header;
    CsvCandidate candidate;
    while (chooser.wantsMore() && reader.next(line, cut)) {
        if (line.empty())
            continue;
        ++counts.lines;
        const bool fits = !cut && splitCsvLine(line, fields, count, why);
        if (cut)
            why = "the line is longer than " + std::to_string(LongestLine) + " characters";
        const bool read = fits && readCsvCandidate(fields, count, layout, candidate, why);
        // Without a header, a first line that is no puzzle line at all says that this is
        // some other file.
        if (first && (!fits || count < layout.fewest || count > layout.fields)) {
            error = name + ": this is not the puzzle database's CSV: its first line is neither the header ("
                  + "PuzzleId,FEN,Moves,Rating,...) nor a puzzle line (" + why + ")";
            return false;
        }
        first = false;
        Puzzle puzzle;
        if (read && !filter.passes(candidate.rating, candidate.themes))
            continue;
        if (read && csvPuzzle(candidate, puzzle, why)) {
            ++counts.passed;
            puzzle.where = name + ":" + std::to_string(reader.lineNumber());
            chooser.offer(std::move(puzzle));
            continue;
        }
        ++counts.bad;
        err << name << ":" << reader.lineNumber() << ": " << why << "\n";
    }
    return true;
}

}  // namespace mimble::booktool
