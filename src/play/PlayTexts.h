// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the play window says to the child, in the child's language. The window shows
// every one of them through one function (frmPlay::showText), so that all its words
// pass one place.
namespace mimble::PlayText {

QString whiteToMove();
QString blackToMove();
QString tryAgain();
QString solved();
QString noSolution();
QString noPuzzle();
QString watch();
QString yourTurn();
QString choosePiece();
QString bookDone();

// "Move the white queen on d1!": `piece` is the letter of the piece on `square` ("Q" a
// white queen, "n" a black knight).
QString hint(char piece, const QString& square);

}  // namespace mimble::PlayText
