// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"
#include "rules/Squares.h"

#include <QByteArray>
#include <QString>

namespace mimble::testing {

// A move written from-to as "e2e4", with a promotion letter as "e7e8q".
inline rules::Move coordinateMove(const QString& text)
{
    rules::Move move;
    move.from = *rules::squareFromName(text.left(2).toStdString());
    move.to = *rules::squareFromName(text.mid(2, 2).toStdString());
    if (text.size() > 4)
        move.promotion = text.at(4).toUpper().toLatin1();
    return move;
}

inline QString coordinateText(const rules::Move& move)
{
    QString text = QString::fromStdString(rules::squareName(move.from) + rules::squareName(move.to));
    if (move.promotion)
        text += QChar(move.promotion).toLower();
    return text;
}

// The book file's 64 cells for a FEN placement: row 1 first, lowercase the white set,
// "c" king, "k" knight, "*" empty.
inline QByteArray bookCells(const QString& fen)
{
    const rules::Position position = *rules::Position::fromFen(fen.toStdString());
    const QByteArray white = "PNBRQK", book = "pkbrqc";
    QByteArray cells;
    for (int square = 0; square < 64; ++square) {
        const char piece = position.pieceAt(square);
        if (!piece) {
            cells += '*';
            continue;
        }
        const char cell = book.at(white.indexOf(char(QChar(piece).toUpper().toLatin1())));
        cells += piece >= 'a' ? char(QChar(cell).toUpper().toLatin1()) : cell;
    }
    return cells;
}

}  // namespace mimble::testing
