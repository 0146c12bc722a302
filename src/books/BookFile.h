// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"
#include "platform/FileLock.h"

#include <QByteArray>
#include <QString>

class QSaveFile;

#include <functional>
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
    Q_DECLARE_TR_FUNCTIONS(BookFileWriter)

public:
    BookFileWriter() = default;
    // Waits for a lock that another program holds through `wait`.
    explicit BookFileWriter(LockWait& wait) : wait_(&wait) {}
    virtual ~BookFileWriter() = default;
    BookFileWriter(const BookFileWriter&) = delete;
    BookFileWriter& operator=(const BookFileWriter&) = delete;

    virtual bool write(const QString& path, const QByteArray& bytes, QString& error);

    // What a change does to the file's bytes as they are read under the lock: false, with
    // the reason in `error`, leaves the file as it is.
    using Edit = std::function<bool(QByteArray& bytes, QString& error)>;
    enum class Missing { Fails, ReadsEmpty };
    // Every change of a file that another program may change too: takes the lock beside
    // the file (FileLock), reads the file again, lets `edit` change the bytes and, when
    // they differ, replaces the file through write(). A missing file fails as unreadable,
    // or with ReadsEmpty is edited from no bytes (and made). False, with `error`, when
    // nothing was written for any reason but that the edit changed nothing.
    bool change(const QString& path, const Edit& edit, QString& error, Missing missing = Missing::Fails);

    LockWait& lockWait() { return wait_ ? *wait_ : steady_; }

protected:
    // The last step: the new file, written in full, takes the old one's place. False when
    // the system refuses that; the new file is then gone.
    virtual bool commit(QSaveFile& file);

private:
    SteadyLockWait steady_;
    LockWait* wait_ = nullptr;
};

}  // namespace mimble
