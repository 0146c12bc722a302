// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookTables.h"

#include "books/BookFile.h"
#include "books/BookText.h"
#include "platform/LenientNumber.h"

#include <limits>

namespace mimble {

namespace {

QString pathFor(const QString& fileName) { return fileName.trimmed() + QStringLiteral(".txt"); }

}  // namespace

void BookTables::ClearSQLArrays()
{
    // Blanks the records only and leaves NextBookSlot as it is. LoadBookArray does not blank slots
    // itself, so after a shorter book the end of a longer earlier one stays behind unless this
    // runs first.
    std::fill(BookRecords.begin(), BookRecords.end(), BookRecord{});
}

bool BookTables::LoadBookArray(const QString& /*GameToLoad*/, const QString& BookToLoad, QString& error)
{
    NextBookSlot = 1;
    lineEndsHideRecords = false;
    // readScores opens this path as it stands, so a new BookFileName has no effect there until a
    // book load has rebuilt the path.
    BookFilePath = pathFor(BookFileName);
    const BookFileContents contents = readBookFile(BookFilePath, std::numeric_limits<int>::max());
    if (!contents.opened) {
        error = contents.error;
        return false;
    }
    lineEndsHideRecords = contents.lineEndsHideRecords;
    // Both numbers are compared as read, without the rounding of bookNumber(): a field reading 1.4
    // is not book 1 here.
    const double wanted = lenientNumber(BookToLoad);
    for (const BookRecord& record : contents.records) {
        if (lenientNumber(record.BookNo.view()) != wanted)
            continue;
        if (NextBookSlot >= Slots)
            break;  // a book holds at most 300 puzzles
        BookRecord& slot = BookRecords[std::size_t(NextBookSlot)];
        // Filling starts at slot 1, and NextBookSlot ends one past the last record: three matches
        // leave it at 4.
        slot = record;
        slot.Status = record.Status.view().substr(0, 1);
        ++NextBookSlot;
    }
    return true;
}

bool BookTables::readScores(QString& error)
{
    const BookFileContents contents = readBookFile(BookFilePath, Slots);
    if (!contents.opened) {
        error = contents.error;
        return false;
    }
    for (int book = 1; book <= GridBooks; ++book)
        for (int puzzle = 1; puzzle <= GridPuzzles; ++puzzle)
            StatusGrid(puzzle, book) = std::string(1, NoRecordMark);

    FileRecordCount = 0;
    for (const BookRecord& record : contents.records) {
        // Unlike BookRecords, this table fills from slot 0. The loop checks no bound itself, so
        // contents.records must not exceed the 301 slots.
        BookRecord& slot = FileRecords[std::size_t(FileRecordCount)];
        slot = record;
        slot.Status = record.Status.view().substr(0, 1);
        ++FileRecordCount;
    }
    recordsInFile = contents.totalRecords;
    linesSkippedInFile = contents.linesSkipped;

    for (int i = 0; i < FileRecordCount; ++i) {
        const BookRecord& record = FileRecords[std::size_t(i)];
        const int puzzle = record.puzzleNumber();
        const int book = record.bookNumber();
        // This also drops the -1 that recordNumber gives for unusable numbers, which would
        // otherwise index outside the table.
        if (!StatusTable::fits(puzzle, book))
            continue;  // numbers outside the table have no place to show
        const std::string_view mark = trimBlanks(record.Status.view());
        // A done puzzle's blank mark is trimmed to nothing, so the blank is put back to keep it
        // apart from "0". When two records name the same puzzle, the later one wins.
        StatusGrid(puzzle, book) = mark.empty() ? std::string(1, DoneMark) : std::string(mark);
    }
    return true;
}

QString BookTables::gridRowText(int book) const
{
    QString row = QLatin1Char(' ') + QString::number(book);
    // When PuzzleGrid::addRowFromText splits this text at the tabs, the book number lands in
    // column 0 and puzzle n in column n.
    for (int puzzle = 1; puzzle <= GridPuzzles; ++puzzle)
        row += QLatin1Char('\t') + decodeBookText(StatusGrid(puzzle, book));
    return row;
}

}  // namespace mimble
