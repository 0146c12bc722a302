// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PuzzleChoice.h"

#include "books/BookTables.h"

#include <QRegularExpression>

#include <algorithm>

namespace mimble {

QString puzzleName(std::string_view moveText)
{
    const QString text = QString::fromLatin1(moveText.data(), qsizetype(moveText.size()));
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

int nextPuzzleToPlay(const std::vector<BookRecord>& records, int current)
{
    const int count = std::min<int>(int(records.size()), StatusTable::MaxPuzzle);
    const int from = current >= 1 && current <= count ? current : 0;
    for (int step = 1; step <= count; ++step) {
        const int puzzle = (from + step - 1) % count + 1;
        if (records[std::size_t(puzzle - 1)].mark() != DoneMark)
            return puzzle;
    }
    return 0;
}

}  // namespace mimble
