// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the play window says to the child. The window shows every one of them through
// one function (frmPlay::showText), so that all its words pass one place.
namespace mimble::PlayText {

inline const QString WhiteToMove = QStringLiteral("White to move");
inline const QString BlackToMove = QStringLiteral("Black to move");
inline const QString TryAgain = QStringLiteral("Try again!");
inline const QString Solved = QStringLiteral("Hooray! You solved the puzzle!");
inline const QString NoSolution = QStringLiteral("This puzzle has no solution to check. Move the pieces as you like.");
inline const QString NoPuzzle = QStringLiteral("There is no puzzle here. Press Next puzzle.");
inline const QString Watch = QStringLiteral("Watch the solution.");
inline const QString YourTurn = QStringLiteral("Now you try!");
inline const QString ChoosePiece = QStringLiteral("Choose what your pawn becomes.");
inline const QString BookDone = QStringLiteral("Every puzzle of this book is solved!");

// "Move the white queen on d1!"
inline QString hint(const QString& piece, const QString& square)
{
    return QStringLiteral("Move the %1 on %2!").arg(piece, square);
}

}  // namespace mimble::PlayText
