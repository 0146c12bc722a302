// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/PuzzleName.h"

#include "books/BookText.h"

#include <QRegularExpression>

namespace mimble {

QString puzzleName(std::string_view moveText)
{
    const QString text = decodeBookText(moveText);
    // "5.Nc6+", "5...Nc6", "5. e4": a number whose dots lead to a move, so that a year
    // in the name ("Vienna 1910. Mate in 3") is no move number.
    static const QRegularExpression moveNumber(QStringLiteral("(^|\\s)\\d+\\.(\\.\\.)?\\s*(?=[KQRBNa-hO])"));
    const QRegularExpressionMatch found = moveNumber.match(text);
    if (!found.hasMatch())
        return {};
    QString name = text.left(found.capturedStart()).trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}

}  // namespace mimble
