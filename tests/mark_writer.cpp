// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The play window's mark writer in a program of its own, for tests that run several
// writers at once: mark_writer BOOKFILE MARK BOOK:PUZZLE... writes MARK (one character)
// for each puzzle in turn, as the play window does when a puzzle is solved or missed.
#include "books/BookFile.h"
#include "books/BookMark.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <limits>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 || args[1].size() != 1) {
        std::fprintf(stderr, "usage: mark_writer BOOKFILE MARK BOOK:PUZZLE...\n");
        return 2;
    }
    const QString path = args[0];
    const char mark = args[1].at(0).toLatin1();
    mimble::BookFileWriter writer;
    for (const QString& place : args.mid(2)) {
        const int book = place.section(QLatin1Char(':'), 0, 0).toInt(), puzzle = place.section(QLatin1Char(':'), 1).toInt();
        // The puzzle as the play window opened it: the book's puzzle-th record, in file order.
        const mimble::BookFileContents contents = mimble::readBookFile(path, std::numeric_limits<int>::max());
        const mimble::BookRecord* opened = nullptr;
        int found = 0;
        for (const mimble::BookRecord& record : contents.records)
            if (record.bookNumber() == book && ++found == puzzle) {
                opened = &record;
                break;
            }
        QString error = contents.error;
        if (!opened || !mimble::writeMark(path, writer, book, puzzle, mark, *opened, error)) {
            std::fprintf(stderr, "mark_writer: book %d, puzzle %d: %s\n", book, puzzle, qPrintable(error));
            return 1;
        }
    }
    return 0;
}
