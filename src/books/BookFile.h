#pragma once

#include "books/BookRecord.h"

#include <QByteArray>
#include <QString>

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
};

// Parses book file bytes: line 1 is skipped up to its CR (and the LF after it); each
// record is read as 599 characters counted across line ends, then the rest of the line
// up to the next CR is ignored and the CR and a following LF consumed. Reading ends
// where only line ends (and blanks) are left. A last record cut short is kept, padded
// with blanks. At most `limit` records are kept; the rest are only counted.
BookFileContents parseBookFile(const QByteArray& bytes, int limit);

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
};

}  // namespace mimble
