// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/PuzzleName.h"

#include "books/BookText.h"

#include <QRegularExpression>

namespace mimble {

namespace {

struct Parts {
    QString text;
    qsizetype moves = -1;  // where the first move number starts; -1 for none
};

Parts split(std::string_view moveText)
{
    Parts parts{decodeBookText(moveText)};
    // "5.Nc6+", "5...Nc6", "5. e4", "5.O-O": a number whose dots lead to a move (a piece
    // letter, a file or rank, a capture, the target square), so that a year in the name
    // ("Vienna 1910. Mate in 3") or a goal before a word ("Mate in 1. Back rank") is no
    // move number.
    static const QRegularExpression moveNumber(
        QStringLiteral("(^|\\s)(\\d+\\.(\\.\\.)?\\s*(?=[KQRBN]?[a-h]?[1-8]?x?[a-h][1-8]|O-O|0-0))"));
    const QRegularExpressionMatch found = moveNumber.match(parts.text);
    if (found.hasMatch())
        parts.moves = found.capturedStart(2);
    return parts;
}

}  // namespace

QString puzzleName(std::string_view moveText)
{
    const Parts parts = split(moveText);
    if (parts.moves < 0)
        return {};
    QString name = parts.text.left(parts.moves).trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}

QString puzzleMoves(std::string_view moveText)
{
    const Parts parts = split(moveText);
    return parts.moves < 0 ? QString() : parts.text.mid(parts.moves).trimmed();
}

}  // namespace mimble
