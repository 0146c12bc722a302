// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace mimble {

struct BookRecord;
class BookFileWriter;

// Sets the mark of the `puzzle`-th record of `book` in file order (the record that puzzle
// setup shows) in the bytes of a book file, changing that one byte and no other. With
// `expected`, the record found must still hold the same book number, puzzle number,
// position and move text as `expected`; otherwise nothing changes and `error` says so.
bool setMark(std::string& bytes, int book, int puzzle, char mark, std::string& error,
             const BookRecord* expected = nullptr);

// Sets the mark as setMark does in the book file at `path`, read again under its lock,
// and replaces the file through `writer` (BookFileWriter::change). A mark that is
// already there leaves the file untouched. On any failure, a lock that another program
// keeps among them, the file stays as it was and `error` says why.
bool writeMark(const QString& path, BookFileWriter& writer, int book, int puzzle, char mark,
               const BookRecord& expected, QString& error);

}  // namespace mimble
