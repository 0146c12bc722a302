// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/SheetPuzzle.h"

#include "books/BookText.h"
#include "books/PuzzleGoal.h"
#include "books/PuzzleName.h"
#include "rules/Solution.h"

#include <QCoreApplication>

namespace mimble {

namespace {

// The goal as a worksheet writes it, in the reader's language; empty for a goal it does
// not name.
QString sheetGoal(const PuzzleGoal& goal)
{
    switch (goal.kind) {
    case PuzzleGoal::Kind::Mate:
        return QCoreApplication::translate("Worksheet", "Mate in %n", "the goal of a puzzle", goal.moves);
    case PuzzleGoal::Kind::Win:
        return QCoreApplication::translate("Worksheet", "Play and win", "the goal of a puzzle");
    case PuzzleGoal::Kind::Draw:
        return QCoreApplication::translate("Worksheet", "Play and draw", "the goal of a puzzle");
    default:
        return {};
    }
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
    puzzle.goal = sheetGoal(readGoal(name));
    if (!puzzle.goal.isEmpty())
        name = nameWithoutGoal(name);  // the goal stands beside the board
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    puzzle.name = name.trimmed();
    return puzzle;
}

}  // namespace mimble
