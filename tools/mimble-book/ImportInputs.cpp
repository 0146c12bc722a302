// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportInputs.h"

#include "Checks.h"
#include "InputSource.h"

namespace mimble::booktool {

// Gathers the puzzles of all inputs into one list. The start of each input decides its path: a CSV
// is streamed through one chooser shared by all CSV inputs, and anything else is read whole and
// appended at once. The chosen CSV puzzles go in only after the last input, since the choice
// depends on all of them. A true result does not mean success: the caller must also look at
// `errors`.
bool readInputs(const Context& c, const std::vector<std::string>& inputs, const CsvOptions& csv,
                std::vector<Puzzle>& puzzles, std::vector<std::string>& errors)
{
    // Without --limit or --sample one more than a book holds is enough to say it is too many.
    const std::size_t count = csv.limit ? *csv.limit : csv.sample ? *csv.sample : std::size_t(MaxPuzzleNumber + 1);
    // A seed is passed only for --sample, and is 0 when none was given, so that a sample can be
    // repeated.
    PuzzleChooser chooser(count, csv.sample ? std::optional(csv.seed.value_or(0)) : std::nullopt);
    std::optional<std::size_t> csvPlace;
    long long bad = 0;
    for (const std::string& input : inputs) {
        InputSource source(input, c.in);
        std::string error;
        if (!source.open(error)) {
            c.fail(error);
            return false;
        }
        // These bytes are now gone from the source, so both paths below have to pass `start` on
        // ahead of the rest.
        std::string start = source.readStart(4096);
        bool header = false;
        const std::optional<CsvLayout> layout = csvLayoutOf(start, csv.forced, header);
        if (!layout) {
            if (csv.choosing()) {
                c.fail(source.name() + " is not the puzzle database's CSV: its first line is not the header "
                       "(PuzzleId,FEN,Moves,Rating,...), and --format csv was not given; the options that choose "
                       "among puzzles (--rating-min, --rating-max, --themes, --limit, --sample, --seed, --strict) "
                       "take that CSV only");
                return false;
            }
            const std::vector<Puzzle> read = readPuzzles(start + source.readRest(), source.name(), errors);
            puzzles.insert(puzzles.end(), read.begin(), read.end());
            continue;
        }
        // Only the first CSV sets the place. With three puzzles read before it, the place stays 3
        // even when a later FEN file appends two more.
        csvPlace = csvPlace.value_or(puzzles.size());
        CsvCounts counts;
        const ReadBytes bytes = [&source](char* data, std::size_t size) { return source.read(data, size); };
        if (!readCsvInput(bytes, std::move(start), source.name(), *layout, header, csv.filter, chooser, c.err, counts,
                          error)) {
            errors.push_back(error);
            continue;
        }
        bad += counts.bad;
        c.err << source.name() << ": " << counts.lines << (counts.lines == 1 ? " line" : " lines") << " read, "
              << counts.passed << " passed the filters"
              << (counts.bad ? ", " + std::to_string(counts.bad) + (counts.bad == 1 ? " bad line" : " bad lines") + " skipped"
                             : "")
              << "\n";
    }
    if (!csvPlace)
        return true;
    if (bad && csv.strict)
        errors.push_back("--strict: " + std::to_string(bad) + (bad == 1 ? " bad line" : " bad lines")
                         + " in the CSV; nothing was written");
    const std::vector<Puzzle> chosen = chooser.chosen();
    // The count covers all CSV inputs together, so two files with 15 passing puzzles each are too
    // many.
    if (!csv.limit && !csv.sample && chooser.offered() > MaxPuzzleNumber)
        errors.push_back("more than 20 puzzles pass the filters and a book holds 20: choose some with --limit N "
                         "or --sample N, or narrow the filters");
    else if (chooser.offered() == 0 && errors.empty())
        errors.push_back("no puzzle of the CSV passed the filters");
    // Later inputs only append, so the index still marks the same spot, where an iterator could
    // have gone stale.
    puzzles.insert(puzzles.begin() + std::ptrdiff_t(*csvPlace), chosen.begin(), chosen.end());
    return true;
}

}  // namespace mimble::booktool
