// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookShelf.h"

#include "books/BookFile.h"
#include "books/BookProgress.h"
#include "books/BookTables.h"
#include "books/BookText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

/* TRANSLATOR BookShelf
   The shelf of puzzle books that a parent or teacher can give to a player. These sentences
   say why a book on the shelf cannot be given, or why a player's book could not be
   replaced. */

namespace mimble {

namespace {

constexpr int AnyNumber = std::numeric_limits<int>::max();
constexpr qint64 LargestBook = 1024 * 1024;  // a full book is 200 kB; more is no book

bool marksIn(const std::vector<BookRecord>& records)
{
    const std::array<BookProgress, 5> books = bookProgress(records);
    return std::any_of(books.begin(), books.end(), [](const BookProgress& b) { return b.done > 0 || !b.missed.empty(); });
}

// The text of the first line, which readers skip, as the book's name.
QString headerName(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    const QByteArray line = end < 0 ? bytes : bytes.left(end);
    return decodeBookText(std::string_view(line.constData(), std::size_t(line.size()))).simplified();
}

ShelfBook shelfBook(const QFileInfo& file)
{
    ShelfBook book;
    book.path = file.absoluteFilePath();
    book.name = file.completeBaseName();
    QFile reading(book.path);
    const QByteArray bytes = reading.open(QIODevice::ReadOnly) ? reading.read(LargestBook) : QByteArray();
    if (reading.error() != QFileDevice::NoError) {
        book.problem = BookShelf::tr("it cannot be read: %1").arg(reading.errorString());
        return book;
    }
    if (reading.size() > LargestBook) {
        book.problem = BookShelf::tr("it is larger than any puzzle book");
        return book;
    }
    const BookFileContents contents = parseBookFile(bytes, AnyNumber);
    if (const QString name = headerName(bytes); !name.isEmpty())
        book.name = name;
    const std::array<BookProgress, 5> books = bookProgress(contents.records);
    for (std::size_t i = 0; i < books.size(); ++i)
        book.puzzles[i] = books[i].puzzles();
    if (contents.linesSkipped || contents.lineEndsHideRecords)
        book.problem = BookShelf::tr("its lines do not all end in CR LF, so the program would not find all its puzzles");
    else if (contents.totalRecords > BookTables::Slots)
        //: %1 is the number of puzzles in the file, %2 how many the program holds (301).
        book.problem = BookShelf::tr("it holds %1 puzzles, more than the %2 the program holds")
                           .arg(contents.totalRecords)
                           .arg(BookTables::Slots);
    else if (book.total() == 0)
        book.problem = BookShelf::tr("it holds no puzzle of books 1 to 5");
    return book;
}

}  // namespace

QStringList BookShelf::folders()
{
    QStringList folders;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(QDir(data).filePath(Folder));
    return folders;
}

std::vector<ShelfBook> BookShelf::books(const QStringList& folders)
{
    std::vector<ShelfBook> books;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            if (seen.contains(file.fileName()))
                continue;
            seen.insert(file.fileName());
            books.push_back(shelfBook(file));
        }
    }
    std::stable_sort(books.begin(), books.end(), [](const ShelfBook& a, const ShelfBook& b) {
        return QString::localeAwareCompare(a.name.toCaseFolded(), b.name.toCaseFolded()) < 0;
    });
    return books;
}

std::optional<ShelfBook> BookShelf::find(const std::vector<ShelfBook>& books, const QString& name)
{
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (const ShelfBook& book : books)
            if (book.name.compare(name, sensitivity) == 0
                || QFileInfo(book.path).completeBaseName().compare(name, sensitivity) == 0)
                return book;
    return std::nullopt;
}

bool BookShelf::hasMarks(const QString& path)
{
    const BookFileContents contents = readBookFile(path, AnyNumber);
    return contents.opened && marksIn(contents.records);
}

BookShelf::Given BookShelf::give(const ShelfBook& book, const QString& target, BookFileWriter& writer, bool replaceMarks,
                                 QString& error)
{
    if (!book.problem.isEmpty()) {
        //: %1 is the book's name, %2 why it cannot be given.
        error = tr("The book \"%1\" cannot be given: %2.").arg(book.name, book.problem);
        return Given::Failed;
    }
    QFile file(book.path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("The book \"%1\" cannot be given: %2.").arg(book.name, tr("it cannot be read: %1").arg(file.errorString()));
        return Given::Failed;
    }
    const QByteArray copy = file.readAll();
    bool marked = false;
    QString why;
    const bool copied = writer.change(target, [&](QByteArray& bytes, QString&) {
        marked = !replaceMarks && marksIn(parseBookFile(bytes, AnyNumber).records);
        if (!marked)
            bytes = copy;
        return !marked;
    }, why, BookFileWriter::Missing::ReadsEmpty);
    if (copied)
        return Given::Copied;
    if (marked)
        return Given::HasMarks;
    //: %1 is the player's book file, %2 the system's or the lock's reason.
    error = tr("The book %1 could not be written: %2").arg(target, why);
    return Given::Failed;
}

}  // namespace mimble
