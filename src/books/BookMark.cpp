// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookMark.h"

#include "books/BookFile.h"

#include <QFile>

#include <limits>

namespace mimble {

namespace {

bool samePuzzle(const BookRecord& a, const BookRecord& b)
{
    return a.BookNo == b.BookNo && a.PuzzleNo == b.PuzzleNo && a.Position == b.Position && a.Moves == b.Moves;
}

std::string puzzleName(int book, int puzzle)
{
    return "book " + std::to_string(book) + ", puzzle " + std::to_string(puzzle);
}

}  // namespace

bool setMark(std::string& bytes, int book, int puzzle, char mark, std::string& error, const BookRecord* expected)
{
    const BookFileContents contents =
        parseBookFile(QByteArray(bytes.data(), qsizetype(bytes.size())), std::numeric_limits<int>::max());
    int found = 0;
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        if (contents.records[i].bookNumber() != book || ++found != puzzle)
            continue;
        if (expected && !samePuzzle(contents.records[i], *expected)) {
            error = "the record of " + puzzleName(book, puzzle) + " is not the puzzle that was opened; "
                    "the book was changed meanwhile";
            return false;
        }
        const std::size_t at = contents.recordStarts[i] + BookRecord::ReadWidth - 1;
        if (at >= bytes.size()) {
            error = "the record of " + puzzleName(book, puzzle) + " is cut short before its mark";
            return false;
        }
        bytes[at] = mark;
        return true;
    }
    error = "book " + std::to_string(book) + " has " + std::to_string(found) + (found == 1 ? " puzzle" : " puzzles")
          + ", so there is no puzzle " + std::to_string(puzzle);
    return false;
}

bool writeMark(const QString& path, BookFileWriter& writer, int book, int puzzle, char mark,
               const BookRecord& expected, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    file.close();
    std::string bytes(read.constData(), std::size_t(read.size()));
    std::string why;
    if (!setMark(bytes, book, puzzle, mark, why, &expected)) {
        error = QString::fromStdString(why);
        return false;
    }
    if (bytes == std::string_view(read.constData(), std::size_t(read.size())))
        return true;
    return writer.write(path, QByteArray(bytes.data(), qsizetype(bytes.size())), error);
}

}  // namespace mimble
