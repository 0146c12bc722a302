// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle database's CSV as import reads it: any bytes, handed over in pieces of
// changing size, come back as lines no longer than the reader keeps, one for each line
// end; each line splits into fields that a line without quotes joins back to, and that
// quoted again split the same; a line that makes a book puzzle gives a move text that
// fits its field and a solution that plays from the record's position.
#include "FuzzCheck.h"

#include "CsvLine.h"
#include "PuzzleCsv.h"
#include "rules/Solution.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace mimble::booktool;

namespace {

constexpr std::size_t Longest = 300;

std::string quotedLine(const std::vector<std::string>& fields, std::size_t count)
{
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        line += i ? ",\"" : "\"";
        for (const char c : fields[i])
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line;
}

void checkLine(const std::string& line)
{
    std::vector<std::string> fields, again;
    std::size_t count = 0, countAgain = 0;
    std::string error;
    if (!splitCsvLine(line, fields, count, error)) {
        FUZZ_CHECK(line.find('"') != std::string::npos && !error.empty());
        return;
    }
    if (line.find('"') == std::string::npos) {
        std::string joined;
        for (std::size_t i = 0; i < count; ++i)
            joined += (i ? "," : "") + fields[i];
        FUZZ_CHECK(joined == line);
    }
    FUZZ_CHECK(splitCsvLine(quotedLine(fields, count), again, countAgain, error));
    FUZZ_CHECK(countAgain == count);
    FUZZ_CHECK(std::equal(fields.begin(), fields.begin() + std::ptrdiff_t(count), again.begin()));

    CsvCandidate candidate;
    Puzzle puzzle;
    if (!readCsvCandidate(fields, count, CsvLayout{}, candidate, error) || !csvPuzzle(candidate, puzzle, error))
        return;
    FUZZ_CHECK(puzzle.position.size() == 64);
    FUZZ_CHECK(puzzle.moves.size() <= 512);
    FUZZ_CHECK(mimble::rules::readSolution(puzzle.position, puzzle.moves).solution.has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    std::size_t at = 0, piece = 1;
    LineReader reader(
        [&](char* out, std::size_t room) {
            const std::size_t n = std::min({room, size - at, piece});
            std::memcpy(out, bytes + at, n);
            at += n;
            piece = piece * 3 % 101 + 1;
            return n;
        },
        {}, Longest);
    std::string line;
    bool cut = false;
    long long lines = 0;
    while (reader.next(line, cut)) {
        ++lines;
        FUZZ_CHECK(reader.lineNumber() == lines);
        FUZZ_CHECK(line.size() <= Longest && line.find('\n') == std::string::npos);
        if (!cut)
            checkLine(line);
    }
    const long long lineEnds = std::count(bytes, bytes + size, '\n');
    FUZZ_CHECK(lines == lineEnds + (size > 0 && bytes[size - 1] != '\n' ? 1 : 0));
    return 0;
}
