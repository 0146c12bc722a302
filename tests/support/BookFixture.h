// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace mimble::testing {

// One record line of a book file, built field by field.
struct FixtureRecord {
    int book;
    int puzzle;
    char mark = 'x';
    QByteArray position = QByteArray(64, '*');
    QByteArray moves = "1.e4";
};

inline QByteArray padded(QByteArray text, int width)
{
    text = text.left(width);
    return text + QByteArray(width - text.size(), ' ');
}

inline QByteArray recordLine(const FixtureRecord& r, int statusWidth = 50)
{
    return padded(QByteArray::number(r.book), 11) + padded(QByteArray::number(r.puzzle), 11) + padded(r.position, 64)
        + padded(r.moves, 512) + padded(QByteArray(1, r.mark), statusWidth) + "\r\n";
}

inline QByteArray bookFile(std::initializer_list<FixtureRecord> records, const QByteArray& header = "Mimble book")
{
    QByteArray bytes = header + "\r\n";
    for (const FixtureRecord& r : records)
        bytes += recordLine(r);
    return bytes;
}

// A position whose row 1 holds `row1` (8 characters) and row 2 holds `row2`.
inline QByteArray frontRows(const QByteArray& row1, const QByteArray& row2 = "********")
{
    return padded(row1, 8) + padded(row2, 8) + QByteArray(48, '*');
}

}  // namespace mimble::testing
