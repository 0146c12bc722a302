// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"

#include <QByteArray>
#include <QString>

class QSaveFile;

#include <string_view>
#include <vector>

namespace mimble {

// What a read of the book file found.
struct BookFileContents {
    bool opened = false;           // false: missing or unreadable; see `error`
    QString error;                 // the failure's description
    std::vector<BookRecord> records;
    std::vector<std::size_t> recordStarts;  // where each kept record begins in the bytes
    int totalRecords = 0;          // records in the file, also those beyond the limit
    bool lastRecordCut = false;    // the file ended inside the last record
    bool lineEndsHideRecords = false;  // see lineEndsHideRecords below
    bool linesSkipped = false;     // the rest of a record's line held further lines (LF line
                                   // ends part-way), so records may be there unseen
};

// Parses book file bytes: line 1 is skipped up to its CR (and the LF after it); each
// record is read as 599 characters counted across line ends, then the rest of the line
// up to the next CR is ignored and the CR and a following LF consumed. Reading ends
// where only line ends (and blanks) are left. A last record cut short is kept, padded
// with blanks, and reads as open: the file never gave it a mark. At most `limit`
// records are kept; the rest are only counted.
BookFileContents parseBookFile(const QByteArray& bytes, int limit);

// True when the file's line ends keep the reader from its records: after the first
// line there is no CR at all (LF line ends, as most editors here save them), while
// more lines follow than records were read. A header line alone is an empty book.
bool lineEndsHideRecords(std::string_view bytes, int recordsRead);

// Reads the file at `path` (no more than the largest file the tables can describe
// plus a generous margin is ever loaded into memory).
BookFileContents readBookFile(const QString& path, int limit);

// Writes the file for a reset: an empty header line, then every record with its
// fields as read and the mark "x" followed by 49 blanks, CR LF after each line.
QByteArray resetBookBytes(const std::vector<BookRecord>& records);

// Replaces the file atomically: on any failure the old file stays as it was and
// `error` describes the failure.
class BookFileWriter {
public:
    virtual ~BookFileWriter() = default;
    virtual bool write(const QString& path, const QByteArray& bytes, QString& error);

protected:
    // The last step: the new file, written in full, takes the old one's place. False when
    // the system refuses that; the new file is then gone.
    virtual bool commit(QSaveFile& file);
};

}  // namespace mimble
