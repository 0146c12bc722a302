// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <string_view>

namespace mimble {

namespace {

// Book files of a few hundred records are well under a megabyte; anything far larger
// is not a book file and is read only up to this size.
constexpr qint64 MaxBookFileBytes = 64 * 1024 * 1024;

bool onlyLineEndsLeft(std::string_view rest)
{
    return rest.find_first_not_of("\r\n \t\x1a") == std::string_view::npos;
}

// Position after the rest of the current line: up to the next CR, then the CR and a
// LF that follows it.
std::size_t skipRestOfLine(std::string_view bytes, std::size_t at)
{
    const std::size_t cr = bytes.find('\r', at);
    if (cr == std::string_view::npos)
        return bytes.size();
    std::size_t next = cr + 1;
    if (next < bytes.size() && bytes[next] == '\n')
        ++next;
    return next;
}

// True when the text between a record's mark and its CR holds another line with
// something in it: records after a switch to LF line ends hide there.
bool holdsAnotherLine(std::string_view skipped)
{
    const std::size_t lf = skipped.find('\n');
    return lf != std::string_view::npos && !onlyLineEndsLeft(skipped.substr(lf));
}

std::string_view take(std::string_view bytes, std::size_t& at, std::size_t count)
{
    const std::size_t n = at < bytes.size() ? std::min(count, bytes.size() - at) : 0;
    std::string_view field = bytes.substr(std::min(at, bytes.size()), n);
    at += count;
    return field;
}

}  // namespace

BookFileContents parseBookFile(const QByteArray& data, int limit)
{
    BookFileContents contents;
    contents.opened = true;
    const std::string_view bytes(data.constData(), std::size_t(data.size()));

    std::size_t at = skipRestOfLine(bytes, 0);
    while (at < bytes.size() && !onlyLineEndsLeft(bytes.substr(at))) {
        const std::size_t start = at;
        BookRecord record;
        record.BookNo = take(bytes, at, 11);
        record.PuzzleNo = take(bytes, at, 11);
        record.Position = take(bytes, at, 64);
        record.Moves = take(bytes, at, 512);
        record.Status = take(bytes, at, 1);
        if (at > bytes.size()) {
            contents.lastRecordCut = true;
            record.Status = std::string_view(&OpenMark, 1);
        } else {
            const std::size_t next = skipRestOfLine(bytes, at);
            contents.linesSkipped = contents.linesSkipped || holdsAnotherLine(bytes.substr(at, next - at));
            at = next;
        }
        if (contents.totalRecords < limit) {
            contents.records.push_back(record);
            contents.recordStarts.push_back(start);
        }
        ++contents.totalRecords;
    }
    contents.lineEndsHideRecords = lineEndsHideRecords(bytes, contents.totalRecords);
    return contents;
}

bool lineEndsHideRecords(std::string_view bytes, int recordsRead)
{
    const std::size_t firstEnd = bytes.find_first_of("\r\n");
    if (firstEnd == std::string_view::npos)
        return false;
    const std::string_view rest = bytes.substr(firstEnd + (bytes.substr(firstEnd, 2) == "\r\n" ? 2 : 1));
    if (rest.find('\r') != std::string_view::npos)
        return false;
    int lines = 0;
    for (std::size_t start = 0; start < rest.size();) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        if (!onlyLineEndsLeft(rest.substr(start, end - start)))
            ++lines;
        start = end + 1;
    }
    return lines > recordsRead;
}

BookFileContents readBookFile(const QString& path, int limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        BookFileContents failed;
        failed.error = file.errorString();
        return failed;
    }
    const QByteArray bytes = file.size() > MaxBookFileBytes ? file.read(MaxBookFileBytes) : file.readAll();
    if (file.error() != QFileDevice::NoError) {
        BookFileContents failed;
        failed.error = file.errorString();
        return failed;
    }
    return parseBookFile(bytes, limit);
}

QByteArray resetBookBytes(const std::vector<BookRecord>& records)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(2 + records.size() * (BookRecord::LineWidth + 2)));
    bytes.append("\r\n");
    const FixedText<50> openStatus(std::string_view("x"));
    for (const BookRecord& record : records) {
        for (std::string_view field : {record.BookNo.view(), record.PuzzleNo.view(), record.Position.view(),
                                       record.Moves.view(), openStatus.view()})
            bytes.append(field.data(), qsizetype(field.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

bool BookFileWriter::write(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // commit() does not notice a failed flush of the buffered tail, so flush first:
    // a disk that fills on the last part must not replace the book with a cut copy.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!commit(file)) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool BookFileWriter::commit(QSaveFile& file) { return file.commit(); }

bool BookFileWriter::change(const QString& path, const Edit& edit, QString& error, Missing missing)
{
    FileLock lock(path, lockWait());
    if (!lock.lock(error))
        return false;
    QByteArray bytes;
    QFile file(path);
    const bool existed = file.exists();
    if (missing == Missing::Fails || existed) {
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return false;
        }
        // Editing the first part of a file would cut off the rest when it is written back.
        if (file.size() > MaxBookFileBytes) {
            //: Why a puzzle book could not be changed; %1 is a number of bytes.
            error = tr("the file is larger than any puzzle book (%1 bytes)").arg(file.size());
            return false;
        }
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            error = file.errorString();
            return false;
        }
        file.close();
    }
    const QByteArray before = bytes;
    if (!edit(bytes, error))
        return false;
    return (existed && bytes == before) || write(path, bytes, error);
}

}  // namespace mimble
