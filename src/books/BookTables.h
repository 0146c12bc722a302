// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mimble {

// Status marks by puzzle (0 to 20) and book (0 to 5): a mark, "0" where the file has
// no record, or the empty text before the first status load.
class StatusTable {
public:
    static constexpr int MaxPuzzle = 20;
    static constexpr int MaxBook = 5;

    static bool fits(int puzzle, int book) { return puzzle >= 0 && puzzle <= MaxPuzzle && book >= 0 && book <= MaxBook; }
    const std::string& operator()(int puzzle, int book) const { return marks_[std::size_t(book)][std::size_t(puzzle)]; }
    std::string& operator()(int puzzle, int book) { return marks_[std::size_t(book)][std::size_t(puzzle)]; }

private:
    std::array<std::array<std::string, MaxPuzzle + 1>, MaxBook + 1> marks_{};
};

// The in-memory tables of the book file: the current book's records, every record of
// the file as of the last status load, and the status marks.
struct BookTables {
    static constexpr int Slots = 301;             // slots 0 to 300
    static constexpr int GridBooks = 5;
    static constexpr int GridPuzzles = 10;

    std::vector<BookRecord> BookRecords = std::vector<BookRecord>(Slots);
    std::int16_t NextBookSlot = 1;
    std::vector<BookRecord> FileRecords = std::vector<BookRecord>(Slots);
    std::int16_t FileRecordCount = 0;
    int recordsInFile = 0;                        // the last status load's count, also beyond the tables
    bool linesSkippedInFile = false;              // the last status load skipped lines it could not read
    bool lineEndsHideRecords = false;             // the last book load found LF line ends, see BookFile.h
    StatusTable StatusGrid;
    std::int16_t CurrentBook = 1;
    std::int16_t CurrentPuzzle = 1;
    QString BookFileName = QStringLiteral("boards");
    QString BookFilePath;

    // Fills all slots of BookRecords with blanks.
    void ClearSQLArrays();
    // Reads the file and keeps the records of book `BookToLoad` in slots 1, 2, ...
    // `GameToLoad` is not used: the name always comes from BookFileName. False, with
    // the failure's description, when the file cannot be read.
    bool LoadBookArray(const QString& GameToLoad, const QString& BookToLoad, QString& error);
    // Reads every record into FileRecords and rebuilds StatusGrid. On failure nothing changes.
    bool readScores(QString& error);

    const std::string& status(int puzzle, int book) const { return StatusGrid(puzzle, book); }
    // The grid row of a book: the book number with one leading blank, then its ten marks.
    QString gridRowText(int book) const;
};

}  // namespace mimble
