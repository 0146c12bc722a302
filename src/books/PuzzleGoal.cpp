// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/PuzzleGoal.h"

#include <QRegularExpression>
#include <QStringList>

namespace mimble {

namespace {

// The book's words are English, whatever language the window speaks.
const QStringList NumberWords{QStringLiteral("one"), QStringLiteral("two"),   QStringLiteral("three"),
                              QStringLiteral("four"), QStringLiteral("five"), QStringLiteral("six"),
                              QStringLiteral("seven"), QStringLiteral("eight"), QStringLiteral("nine"),
                              QStringLiteral("ten")};

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
}

const QRegularExpression& mate()
{
    // Group 1 captures digits or one of the number words, for mateMoves to turn into a number. The
    // pattern is built once, on the first call.
    static const QRegularExpression p =
        pattern(QStringLiteral("\\bmate\\s+in\\s+(\\d+|%1)\\b").arg(NumberWords.join(QLatin1Char('|'))));
    return p;
}

const QRegularExpression& material()
{
    // Group 1 captures the piece alone: "wins the black queen" gives "queen". The closing word
    // boundary keeps plurals such as "wins pawns" out.
    static const QRegularExpression p = pattern(QStringLiteral(
        "\\bwins?\\s+(?:the\\s+|a\\s+|an\\s+)?(?:(?:white|black|enemy|other)\\s+)?(queen|rook|bishop|knight|pawn|piece)\\b"));
    return p;
}

const QRegularExpression& win()
{
    // A bare "wins" is not enough: a side must stand before it, or "and" or "to" before "win" or
    // "wins".
    static const QRegularExpression p = pattern(QStringLiteral("\\b(?:(?:white|black)\\s+wins|(?:and|to)\\s+wins?)\\b"));
    return p;
}

const QRegularExpression& draw()
{
    static const QRegularExpression p =
        pattern(QStringLiteral("\\b(?:(?:white|black)\\s+draws|(?:and|to)\\s+draws?)\\b"));
    return p;
}

int mateMoves(const QString& number)
{
    bool digits = false;
    const int value = number.toInt(&digits);
    // The word's place in the list plus one is its value: "two" is at 1 and gives 2. Digits too
    // large for an int fail toInt, are not found in the list either (-1) and so give 0, which
    // readGoal refuses.
    return digits ? value : int(NumberWords.indexOf(number.toLower())) + 1;
}

char pieceLetter(const QString& word)
{
    static const QStringList words{QStringLiteral("queen"), QStringLiteral("rook"), QStringLiteral("bishop"),
                                   QStringLiteral("knight"), QStringLiteral("pawn")};
    const qsizetype at = words.indexOf(word.toLower());
    // The letters follow the order of the word list, so both must change together. "piece" is not
    // in the list and gives 0.
    return at < 0 ? 0 : "qrbnp"[at];
}

}  // namespace

PuzzleGoal readGoal(const QString& text)
{
    // The order of the tests decides when a text matches several patterns: "White to play and win,
    // mate in 2" is a mate in 2. "Mate in 0" is passed over, and the later tests still get their
    // turn.
    if (const QRegularExpressionMatch found = mate().match(text); found.hasMatch()) {
        const int moves = mateMoves(found.captured(1));
        if (moves >= 1)
            return {PuzzleGoal::Kind::Mate, moves, 0};
    }
    // Must come before win(), which would also match "White wins the queen" and lose the piece.
    if (const QRegularExpressionMatch found = material().match(text); found.hasMatch())
        return {PuzzleGoal::Kind::WinMaterial, 0, pieceLetter(found.captured(1))};
    if (win().match(text).hasMatch())
        return {PuzzleGoal::Kind::Win, 0, 0};
    if (draw().match(text).hasMatch())
        return {PuzzleGoal::Kind::Draw, 0, 0};
    return {};
}

QString nameWithoutGoal(const QString& name)
{
    // Words that only say whose goal it is: "White to play and", "Black to move:".
    static const QRegularExpression sideWords =
        pattern(QStringLiteral("\\b(?:white|black|to|play|move|and)\\b|[\\s.,:;!]"));
    // The lookbehind leaves the full stop with its sentence, and only the blanks after it are lost
    // in the split.
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    QStringList kept;
    for (const QString& sentence : name.split(sentenceEnd, Qt::SkipEmptyParts)) {
        QString rest = sentence;
        bool statesGoal = false;
        for (const QRegularExpression* goal : {&mate(), &material(), &win(), &draw()}) {
            // Goals are cut out one after another, so the order matters here too. In "White wins
            // the queen", material() takes "wins the queen" and leaves "White". Were win() first,
            // "the queen" would be left over and the sentence kept.
            statesGoal = statesGoal || goal->match(rest).hasMatch();
            rest.remove(*goal);
        }
        // A sentence goes only if it states a goal and nothing but side words and punctuation is
        // left. "White to play and win" leaves nothing; "A quiet mate in 3" leaves "Aquiet" and is
        // kept whole, goal included.
        if (!statesGoal || !rest.remove(sideWords).isEmpty())
            kept << sentence;
    }
    return kept.join(QLatin1Char(' '));
}

}  // namespace mimble
