// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checks.h"

#include "BookLayout.h"
#include "SourceText.h"
#include "books/BookFile.h"
#include "rules/Solution.h"

#include <QByteArray>

#include <algorithm>
#include <map>
#include <set>

namespace mimble::booktool {

namespace {

// Checks the bytes of a book file against what the program can read, and lists each problem with
// its line and column. Checker pairs the spans from locateRecords with the records from
// parseBookFile: the spans say where to point, the records say what was read. The record checks
// run first and note the line ends they meet inside the fixed columns, so that the later pass over
// all line ends does not report them again. The list is sorted by place at the end.
// solutionProblem tests whether a move text can be played and does not need a file.
constexpr std::string_view PieceCells = "*cqrbkpCQRBKP";

std::string shown(char c)
{
    if (c == '\r')
        return "CR";
    if (c == '\n')
        return "LF";
    return "\"" + printableBookText(std::string_view(&c, 1)) + "\"";
}

constexpr std::string_view Mend = "\"mimble-book fix-line-ends\" rewrites the file with CR LF line ends";

// Holds the state of one pass over one file. The counters and the problem list are never reset, so
// each check needs a new object, and the bytes must outlive it because only a view is kept.
class Checker {
public:
    explicit Checker(std::string_view bytes) : bytes_(bytes), index_(bytes) {}

    std::vector<Problem> run()
    {
        if (bytes_.empty()) {
            add(1, 0, "the file is empty; it needs at least its header line (CR LF)");
            return problems_;
        }
        const std::vector<RecordSpan> spans = locateRecords(bytes_);
        const QByteArray data(bytes_.data(), qsizetype(bytes_.size()));
        const BookFileContents contents = parseBookFile(data, int(spans.size()) + 1);
        // Stops at the shorter of the two lists, so a difference in how many records the two
        // readers find cannot index past either one.
        for (std::size_t i = 0; i < spans.size() && i < contents.records.size(); ++i)
            checkRecord(int(i), spans[i], contents.records[i]);
        // Must come after the record loop, which fills `reported_`; run earlier, it would report
        // line ends inside records a second time.
        checkLineEnds();
        checkTail(spans);
        // Column 0 stands for the whole line, so such a problem sorts before those at a column of
        // the same line. Problems at the same place keep the order in which they were found.
        std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        return problems_;
    }

private:
    void add(int line, int column, std::string text) { problems_.push_back({line, column, std::move(text)}); }
    void addAt(std::size_t offset, std::string text) { add(index_.line(offset), index_.column(offset), std::move(text)); }

    void checkRecord(int number, const RecordSpan& span, const BookRecord& record)
    {
        const int line = index_.line(span.start);
        const int column = index_.column(span.start);
        checkFixedColumns(span);
        if (span.cut) {
            // The count is what remains from the record's start: a record starting at offset 650
            // in a file of 1000 bytes has 350 characters.
            add(line, 0, "the last record is cut short: " + std::to_string(bytes_.size() - span.start)
                             + " of its 599 characters are there");
        } else if (span.lineEnd == std::string_view::npos && bytes_.find('\n', span.start + 599) == std::string_view::npos) {
            add(line, 0, "the last line does not end with CR LF");
        }

        // Offsets within a record used below: book number at 0, puzzle number at 11, position at
        // 22, moves at 86 and mark at 598, the last character read.
        const int book = record.bookNumber();
        const int puzzle = record.puzzleNumber();
        // Book 0 has a place in the tables but no row in the grid, so its message differs from
        // that for book 6 or a negative number.
        if (book < 1 || book > GridBooks)
            add(line, column, "book number " + std::to_string(book)
                                  + (book < 0 || book > GridBooks ? " is beyond the program's tables (books 0 to 5)"
                                                                  : ": the grid shows books 1 to 5 only"));
        if (puzzle < 1 || puzzle > MaxPuzzleNumber)
            add(line, column + 11, "puzzle number " + std::to_string(puzzle)
                                       + " is outside 1 to 20, the puzzles the program can reach");
        checkOrder(line, column, book, puzzle);

        // `number` counts from 0, so 301 is the 302nd record. Testing for equality gives one
        // message instead of one for each record after it; the count per book below works the same
        // way.
        if (number == MaxRecords)
            add(line, 0, "record 302: the program holds 301 records; this one and all after it are not read");
        if (++recordsOfBook_[book] == MaxRecordsPerBook + 1)
            add(line, 0, "book " + std::to_string(book) + " has more than 300 records; the program reads 300 of a book");

        // The grid shows "0" where there is no record, so a record with that mark would look like
        // an empty place.
        if (record.mark() == '0')
            add(line, column + 598, "mark \"0\" is kept for places without a puzzle; use \"x\" (open), \"X\" (missed) or a blank (done)");
        checkPosition(span, record);
        // Added directly rather than through add() to set the last field, by which addPuzzles
        // tells solution problems from faults of the file.
        if (const auto problem = solutionProblem(record.Position.view(), record.Moves.view()))
            problems_.push_back({line, column + 86, *problem, true});
    }

    // A line end among the 599 characters: a short line, or a CR or LF typed into a field.
    void checkFixedColumns(const RecordSpan& span)
    {
        // A cut record ends with the file, so the range is limited to the bytes that exist.
        const std::size_t end = std::min(bytes_.size(), span.start + 599);
        const std::size_t p = bytes_.find_first_of("\r\n", span.start);
        // Each CR and LF in the range is noted, though only the first one gets a message.
        for (std::size_t i = p; i < end; i = bytes_.find_first_of("\r\n", i + 1))
            reported_.insert(i);
        if (p >= end)
            return;
        const bool crLf = bytes_[p] == '\r' && p + 1 < bytes_.size() && bytes_[p + 1] == '\n';
        // A record that starts at column 1 and meets CR LF too early is a short line: starting at
        // offset 2 with the CR at 502, it has 500 characters. An empty line between records is
        // reported here with 0. Otherwise the message points at the character itself.
        if (index_.column(span.start) == 1 && crLf)
            add(index_.line(span.start), 0, "short record line: " + std::to_string(p - span.start)
                                                + " characters before CR LF, a record needs 599; the program reads on into the next line");
        else
            addAt(p, shown(bytes_[p]) + " inside the 599 fixed columns of a record; the program reads it as part of the record");
    }

    void checkOrder(int line, int column, int book, int puzzle)
    {
        if (book < 1 || book > GridBooks)
            return;
        // A book not seen before starts at 0, so its first puzzle must be 1.
        int& previous = lastPuzzle_[book];
        const std::string prefix = "book " + std::to_string(book) + ", puzzle " + std::to_string(puzzle);
        if (puzzle <= previous)
            add(line, column + 11, prefix + " comes after puzzle " + std::to_string(previous)
                                       + "; a book's puzzles must come in order, as the program sets up the k-th record as puzzle k");
        else if (puzzle > previous + 1)
            add(line, column + 11, prefix + " follows puzzle " + std::to_string(previous) + ": "
                                       + (puzzle == previous + 2 ? "puzzle " + std::to_string(previous + 1) + " is missing"
                                                                 : "puzzles " + std::to_string(previous + 1) + " to "
                                                                       + std::to_string(puzzle - 1) + " are missing"));
        // Updated even after a problem, so one gap gives one message: for puzzles 1, 2, 5, 6 the 5
        // reports that 3 to 4 are missing and the 6 passes.
        previous = puzzle;
    }

    void checkPosition(const RecordSpan& span, const BookRecord& record)
    {
        const std::string_view position = record.Position.view();
        const std::size_t odd = position.find_first_not_of(PieceCells);
        // In a cut record the first odd cell can lie past the end of the file, where there is no
        // byte to point at; the cut itself is already reported.
        if (odd == std::string_view::npos || span.start + 22 + odd >= bytes_.size())
            return;
        // Counting starts after the first odd cell, so 3 odd cells read as one shown "and 2 more".
        const auto more = std::count_if(position.begin() + std::ptrdiff_t(odd) + 1, position.end(),
                                        [](char c) { return PieceCells.find(c) == std::string_view::npos; });
        addAt(span.start + 22 + odd, "position cell " + shown(position[odd]) + " is neither \"*\" nor a piece letter"
                                         + (more ? " (and " + std::to_string(more) + " more in this position)" : std::string()));
    }

    // Bare LF and CR alone anywhere outside the fixed columns already reported. Many of
    // one kind are one problem, at the first: a file saved with other line ends.
    void checkLineEnds()
    {
        std::vector<std::size_t> bareLineFeeds, loneReturns;
        for (std::size_t i = bytes_.find_first_of("\r\n"); i != std::string_view::npos; i = bytes_.find_first_of("\r\n", i + 1)) {
            if (reported_.count(i))
                continue;
            // The test for i == 0 keeps the look at the byte before inside the file; a LF as the
            // very first byte counts as bare.
            if (bytes_[i] == '\n' && (i == 0 || bytes_[i - 1] != '\r'))
                bareLineFeeds.push_back(i);
            else if (bytes_[i] == '\r' && (i + 1 >= bytes_.size() || bytes_[i + 1] != '\n'))
                loneReturns.push_back(i);
        }
        // With 40 such lines the message stands at the first and says "39 more". Only the messages
        // for several line ends name the command that rewrites the file.
        if (bareLineFeeds.size() == 1)
            add(index_.line(bareLineFeeds[0]), 0, "the line ends with LF alone; the program needs CR LF and reads on to the next CR");
        else if (!bareLineFeeds.empty())
            add(index_.line(bareLineFeeds[0]), 0, "this line and " + std::to_string(bareLineFeeds.size() - 1)
                                                      + " more end with LF alone: the program needs CR LF and reads on to "
                                                        "the next CR, so it does not see the records of these lines; "
                                                      + std::string(Mend));
        if (loneReturns.size() == 1)
            addAt(loneReturns[0], "CR without LF; the program ends the line here and starts the next record right after it");
        else if (!loneReturns.empty())
            addAt(loneReturns[0], "CR alone ends a line here and " + std::to_string(loneReturns.size() - 1)
                                      + " more times (CR-only line ends); a book file's lines end with CR LF; "
                                      + std::string(Mend));
    }

    void checkTail(const std::vector<RecordSpan>& spans)
    {
        std::size_t end = 0;
        if (!spans.empty()) {
            const RecordSpan& last = spans.back();
            // Without a CR after the last record there is no tail to measure, and checkRecord or
            // checkLineEnds has dealt with that end.
            if (last.cut || last.lineEnd == std::string_view::npos)
                return;
            end = last.lineEnd;
        } else {
            // With no records, the header line's CR is where the content ends.
            end = bytes_.find('\r');
            if (end == std::string_view::npos)
                return;
        }
        // Steps over the line end as locateRecords does. With the last CR at 700 and its LF at
        // 701, `end` is 702, so a file of 702 bytes passes and one of 704 has two bytes too many.
        end += end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1;
        if (end < bytes_.size())
            add(index_.line(end), 0, "extra line ends or blanks after the last record; the file should end with the last record's CR LF");
    }

    std::string_view bytes_;
    LineIndex index_;
    std::vector<Problem> problems_;
    // Offsets of the CRs and LFs found inside the fixed columns, written by checkFixedColumns and
    // read by checkLineEnds.
    std::set<std::size_t> reported_;
    std::map<int, int> lastPuzzle_;
    std::map<int, int> recordsOfBook_;
};

}  // namespace

std::vector<Problem> checkBook(std::string_view bytes) { return Checker(bytes).run(); }

std::string formatProblem(const std::string& fileName, const Problem& problem)
{
    std::string text = fileName + ":" + std::to_string(problem.line) + ":";
    if (problem.column > 0)
        text += std::to_string(problem.column) + ":";
    return text + " " + problem.text;
}

std::optional<std::string> solutionProblem(std::string_view position, std::string_view moves)
{
    const rules::SolutionReading reading = rules::readSolution(position, moves);
    if (!reading.problem)
        return std::nullopt;
    // The index counts from 0, so 1 is added for the reader: index 0 is shown as move 1.
    return "the solution in the move text is not legal in this position: its move " + std::to_string(reading.problem->index + 1)
         + ", \"" + printableBookText(reading.problem->move) + "\", cannot be played";
}

}  // namespace mimble::booktool
