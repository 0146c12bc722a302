// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/SheetPuzzle.h"

#include "books/BookText.h"
#include "books/PuzzleName.h"
#include "rules/Solution.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace mimble {

namespace {

struct Goal {
    QString text;      // in the reader's language
    qsizetype at = -1;  // where its sentence starts in the name
    qsizetype length = 0;
};

// The first sentence of `name` that states a goal.
Goal goalOf(const QString& name)
{
    static const QRegularExpression mate(QStringLiteral("(?:^|\\.\\s+)(mate in (\\d+))(?=\\.|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression play(QStringLiteral("(?:^|\\.\\s+)((?:white|black) to (?:play|move) and (win|draw))(?=\\.|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch mates = mate.match(name);
    const QRegularExpressionMatch plays = play.match(name);
    const bool mateFirst = mates.hasMatch() && (!plays.hasMatch() || mates.capturedStart(1) < plays.capturedStart(1));
    if (mateFirst)
        return {QCoreApplication::translate("Worksheet", "Mate in %n", "the goal of a puzzle", mates.captured(2).toInt()), mates.capturedStart(1),
                mates.capturedLength(1)};
    if (plays.hasMatch()) {
        const bool win = plays.captured(2).compare(QLatin1String("win"), Qt::CaseInsensitive) == 0;
        return {win ? QCoreApplication::translate("Worksheet", "Play and win", "the goal of a puzzle")
                    : QCoreApplication::translate("Worksheet", "Play and draw", "the goal of a puzzle"),
                plays.capturedStart(1), plays.capturedLength(1)};
    }
    return {};
}

// The name without the goal's sentence and the full stop after it.
QString withoutGoal(QString name, const Goal& goal)
{
    if (goal.at < 0)
        return name;
    qsizetype end = goal.at + goal.length;
    while (end < name.size() && (name[end] == QLatin1Char('.') || name[end].isSpace()))
        ++end;
    name.remove(goal.at, end - goal.at);
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}

}  // namespace

SheetPuzzle SheetPuzzle::fromRecord(const BookRecord& record, int number)
{
    SheetPuzzle puzzle;
    puzzle.number = number;
    const std::string_view cells = record.Position.view(), text = record.Moves.view();
    const rules::SolutionReading reading = rules::readSolution(cells, text);
    puzzle.position = reading.solution ? reading.solution->start : rules::Position::fromBookCells(cells, rules::Side::White);
    puzzle.answer = puzzleMoves(text);
    // A text without moves is all name.
    QString name = puzzle.answer.isEmpty() ? decodeBookText(text).trimmed() : puzzleName(text);
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    const Goal goal = goalOf(name);
    puzzle.name = withoutGoal(name, goal);
    puzzle.goal = goal.text;
    return puzzle;
}

}  // namespace mimble
