// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookMark.h"

#include "books/BookFile.h"

#include <QCoreApplication>

#include <limits>

/* TRANSLATOR BookMark
   Why a puzzle's mark (done, missed) could not be written into the puzzle book. The
   sentence follows "The mark of this puzzle could not be written to ...: ". */

namespace mimble {

namespace {

bool samePuzzle(const BookRecord& a, const BookRecord& b)
{
    return a.BookNo == b.BookNo && a.PuzzleNo == b.PuzzleNo && a.Position == b.Position && a.Moves == b.Moves;
}

// The words are the program's, in the user's language; the book tool, which installs no
// catalogue, reports them in English.
std::string words(const char* text, int a, int b, int n = -1)
{
    return QCoreApplication::translate("BookMark", text, nullptr, n).arg(a).arg(b).toStdString();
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
            error = words(QT_TRANSLATE_NOOP("BookMark", "the record of book %1, puzzle %2 is not the puzzle that was "
                                                        "opened; the book was changed meanwhile"),
                          book, puzzle);
            return false;
        }
        const std::size_t at = contents.recordStarts[i] + BookRecord::ReadWidth - 1;
        if (at >= bytes.size()) {
            error = words(QT_TRANSLATE_NOOP("BookMark", "the record of book %1, puzzle %2 is cut short before its mark"),
                          book, puzzle);
            return false;
        }
        bytes[at] = mark;
        return true;
    }
    if (found == 1) {
        error = words(QT_TRANSLATE_NOOP("BookMark", "book %1 has 1 puzzle, so there is no puzzle %2"), book, puzzle);
    } else {
        //: %1 is a book's number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.
        error = words(QT_TRANSLATE_N_NOOP("BookMark", "book %1 has %n puzzles, so there is no puzzle %2"), book, puzzle,
                      found);
    }
    return false;
}

bool writeMark(const QString& path, BookFileWriter& writer, int book, int puzzle, char mark,
               const BookRecord& expected, QString& error)
{
    return writer.change(path, [&](QByteArray& read, QString& why) {
        std::string bytes(read.constData(), std::size_t(read.size()));
        std::string reason;
        if (!setMark(bytes, book, puzzle, mark, reason, &expected)) {
            why = QString::fromStdString(reason);
            return false;
        }
        read = QByteArray(bytes.data(), qsizetype(bytes.size()));
        return true;
    }, error);
}

}  // namespace mimble
