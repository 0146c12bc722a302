// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookWrite.h"

#include "Checks.h"
#include "Fen.h"
#include "SourceText.h"
#include "books/BookFile.h"
#include "books/BookText.h"
#include "positions/Board.h"
#include "rules/Solution.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace mimble::booktool {

namespace {

// Turns puzzles and records into text: book file lines, the grid of marks, and FEN lines for
// export. addPuzzles parses the existing bytes to count the records of each book, appends a
// recordLine for each puzzle, then runs checkBook over the whole result before handing it back.
// Its failures go into the caller's `errors`, and no bytes are returned with them. gridText and
// exportLine work on records that are already parsed.
std::vector<BookRecord> recordsOf(std::string_view bytes)
{
    const QByteArray data(bytes.data(), qsizetype(bytes.size()));
    return parseBookFile(data, std::numeric_limits<int>::max()).records;
}

}  // namespace

std::string recordLine(const BookRecord& record)
{
    std::string line;
    // The 2 extra characters are the CR LF added at the end.
    line.reserve(BookRecord::LineWidth + 2);
    for (std::string_view field : {record.BookNo.view(), record.PuzzleNo.view(), record.Position.view(),
                                   record.Moves.view(), record.Status.view()})
        line += field;
    return line + "\r\n";
}

std::optional<std::string> addPuzzles(std::string_view existing, const std::vector<Puzzle>& puzzles, int book,
                                      std::vector<std::string>& errors)
{
    const bool newFile = existing.empty();
    // The reader skips everything up to the first CR, so a new file starts with an empty header
    // line; without it the first record would be taken for the header.
    std::string bytes = newFile ? std::string("\r\n") : std::string(existing);
    const std::vector<BookRecord> records = newFile ? std::vector<BookRecord>{} : recordsOf(existing);

    std::map<int, int> count;
    int highest = 0;
    for (const BookRecord& record : records) {
        ++count[record.bookNumber()];
        highest = std::max(highest, record.bookNumber());
    }
    // Worked out once, before the loop, so the puzzles that name no book all share one target. If
    // the highest book is 2 it is 3; if the highest is 5 it is 6, which the range check below
    // refuses.
    const int fallback = newFile ? 1 : highest + 1;
    int total = int(records.size());
    for (const Puzzle& puzzle : puzzles) {
        const int target = book ? book : puzzle.book ? puzzle.book : fallback;
        if (target < 1 || target > GridBooks) {
            errors.push_back(puzzle.where + ": the file already has book " + std::to_string(highest)
                             + "; give --book 1 to 5 to add to one of the grid's books");
            return std::nullopt;
        }
        // The number comes from how many records the book has, not from its highest puzzle number:
        // a book with 4 records gets puzzle 5, and one with 20 would get 21 and is refused.
        const int number = ++count[target];
        if (number > MaxPuzzleNumber) {
            errors.push_back(puzzle.where + ": this would be puzzle " + std::to_string(number) + " of book "
                             + std::to_string(target) + "; the program reaches puzzles 1 to 20 of a book");
            return std::nullopt;
        }
        // The total runs over all books together and includes the records already in the file, so
        // record 301 still fits and record 302 does not.
        if (++total > MaxRecords) {
            errors.push_back(puzzle.where + ": this would be record " + std::to_string(total)
                             + "; the program holds 301 records");
            return std::nullopt;
        }
        BookRecord record;
        record.BookNo = std::to_string(target);
        record.PuzzleNo = std::to_string(number);
        record.Position = puzzle.position;
        record.Moves = puzzle.moves;
        // The mark is a single char with no terminator after it, so the length has to be given.
        record.Status = std::string_view(&puzzle.mark, 1);
        bytes += recordLine(record);
    }
    // Whatever was added, the result must read back as a clean book (a solution that
    // cannot be played is the caller's warning, not a fault of the file).
    for (const Problem& problem : checkBook(bytes))
        if (!problem.solution)
            errors.push_back(formatProblem("result", problem));
    // `errors` must be empty on entry, since an older message in it would also make the result
    // nullopt.
    if (!errors.empty())
        return std::nullopt;
    return bytes;
}

std::string gridText(const std::vector<BookRecord>& records)
{
    // Indexed [book][puzzle] over the program's status table: books 0..5, puzzles 0..20.
    std::array<std::array<std::string, MaxPuzzleNumber + 1>, GridBooks + 1> status;
    for (int b = 1; b <= GridBooks; ++b)
        for (int p = 1; p <= 10; ++p)
            status[std::size_t(b)][std::size_t(p)] = "0";
    for (const BookRecord& record : records) {
        const int b = record.bookNumber(), p = record.puzzleNumber();
        // This has to come before the casts below: a negative number cast to size_t would index
        // far outside the table. Book 0 and puzzles 11 to 20 pass and are stored, but the text has
        // no row or column for them.
        if (b < 0 || b > GridBooks || p < 0 || p > MaxPuzzleNumber)
            continue;
        const std::string_view mark = trimBlanks(record.Status.view());
        // When two records name the same place, the later one wins.
        status[std::size_t(b)][std::size_t(p)] = mark.empty() ? " " : printableBookText(mark);
    }
    std::string text = "On 1 2 3 4 5 6 7 8 9 10\n";
    for (int b = 1; b <= GridBooks; ++b) {
        text += " " + std::to_string(b);
        for (int p = 1; p <= 10; ++p)
            text += " " + status[std::size_t(b)][std::size_t(p)];
        text += "\n";
    }
    return text;
}

std::string exportLine(const BookRecord& record, std::vector<int>& oddCells)
{
    // The cells as the program decodes them (leading blanks shift the whole position).
    Board board;
    DecodePosition(board, record.Position.view());
    std::string cells;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            cells += board(column, row);
    // The side to move is the one the play window starts with, so the FEN tells any
    // other program the same ("20...Nf5" is Black's move).
    const rules::Side side = rules::startingSide(rules::readSolution(record.Position.view(), record.Moves.view()));
    // White to move in book 2, puzzle 7 gives the placement followed by " w - - 0 1 book 2; puzzle
    // 7;".
    std::string line = placementFromPosition(cells, &oddCells) + (side == rules::Side::White ? " w" : " b") + " - - 0 1";
    line += " book " + std::to_string(record.bookNumber()) + ";";
    line += " puzzle " + std::to_string(record.puzzleNumber()) + ";";
    line += " mark " + quoted(decodeBookText(record.Status.view().substr(0, 1)).toStdString()) + ";";
    std::string_view moves = record.Moves.view();
    // Only the spaces that fill the field at its end are dropped; a field of nothing but spaces
    // leaves no moves operation at all.
    while (!moves.empty() && moves.back() == ' ')
        moves.remove_suffix(1);
    if (!moves.empty())
        line += " moves " + quoted(decodeBookText(moves).toStdString()) + ";";
    return line;
}

}  // namespace mimble::booktool
