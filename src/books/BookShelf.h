// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace mimble {

class BookFileWriter;

// A book on the shelf, to be given to a player.
struct ShelfBook {
    QString name;  // the text of the file's first line, or else its file name without ".txt"
    QString path;
    std::array<int, 5> puzzles{};  // the puzzles the program reaches in books 1 to 5
    QString problem;               // why it cannot be given; empty when it can

    int total() const { return puzzles[0] + puzzles[1] + puzzles[2] + puzzles[3] + puzzles[4]; }
};

// The shelf: the book files (NAME.txt) in mimble/books under the local data folder
// ($XDG_DATA_HOME, ~/.local/share) and under each of the system's data folders
// ($XDG_DATA_DIRS, /usr/local/share and /usr/share), where the package puts the sample
// and a school or a computer's owner puts books of their own. A window lists the books,
// asks before a book with marks is replaced (hasMarks) and calls give().
class BookShelf {
    Q_DECLARE_TR_FUNCTIONS(BookShelf)

public:
    static inline const QString Folder = QStringLiteral("mimble/books");

    // The shelf's folders, the local one first.
    static QStringList folders();
    // The books in `folders`, by name. A file in an earlier folder hides one of the same
    // file name in a later folder, as data folders do: a local book replaces the system's.
    static std::vector<ShelfBook> books(const QStringList& folders = BookShelf::folders());
    // The book of that name or file name (without ".txt"), the same letters first, then
    // without regard to case.
    static std::optional<ShelfBook> find(const std::vector<ShelfBook>& books, const QString& name);

    // Whether the book file at `path` holds a child's work: a puzzle marked done or missed.
    // A missing or unreadable file holds none.
    static bool hasMarks(const QString& path);

    enum class Given { Copied, HasMarks, Failed };
    // Makes `target` (a player's book file) a copy of `book`, under the target's lock and
    // judging the target as it is then. A target with marks is replaced only with
    // `replaceMarks`, else it stays as it is: HasMarks. Failed, with `error`, leaves the
    // target as it was.
    static Given give(const ShelfBook& book, const QString& target, BookFileWriter& writer, bool replaceMarks,
                      QString& error);
};

}  // namespace mimble
