// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayTexts.h"

#include <QCoreApplication>

/* TRANSLATOR PlayText
   What the play window shows in the line under the board and above it, and says aloud:
   words for a child of four to eight who plays a chess puzzle. Keep them short and warm.
   The line under the board holds two lines of big letters. */

namespace mimble::PlayText {

QString whiteToMove() { return QCoreApplication::translate("PlayText", "White to move"); }
QString blackToMove() { return QCoreApplication::translate("PlayText", "Black to move"); }
QString tryAgain() { return QCoreApplication::translate("PlayText", "Try again!"); }
QString solved() { return QCoreApplication::translate("PlayText", "Hooray! You solved the puzzle!"); }
QString noSolution()
{
    return QCoreApplication::translate("PlayText", "This puzzle has no solution to check. Move the pieces as you like.");
}
QString noPuzzle()
{
    //: "Next puzzle" is the caption of the window's button "&Next puzzle", without its "&".
    return QCoreApplication::translate("PlayText", "There is no puzzle here. Press Next puzzle.");
}
QString watch() { return QCoreApplication::translate("PlayText", "Watch the solution."); }
QString yourTurn() { return QCoreApplication::translate("PlayText", "Now you try!"); }
QString choosePiece()
{
    //: A pawn has reached the last row; buttons with the four pieces it may become appear.
    return QCoreApplication::translate("PlayText", "Choose what your pawn becomes.");
}
QString bookDone() { return QCoreApplication::translate("PlayText", "Every puzzle of this book is solved!"); }

// One sentence per piece, so that each language puts its article, gender and case right.
QString hint(char piece, const QString& square)
{
    switch (piece) {
    case 'K': return QCoreApplication::translate("PlayText", "Move the white king on %1!").arg(square);
    case 'Q': return QCoreApplication::translate("PlayText", "Move the white queen on %1!").arg(square);
    case 'R': return QCoreApplication::translate("PlayText", "Move the white rook on %1!").arg(square);
    case 'B': return QCoreApplication::translate("PlayText", "Move the white bishop on %1!").arg(square);
    case 'N': return QCoreApplication::translate("PlayText", "Move the white knight on %1!").arg(square);
    case 'P': return QCoreApplication::translate("PlayText", "Move the white pawn on %1!").arg(square);
    case 'k': return QCoreApplication::translate("PlayText", "Move the black king on %1!").arg(square);
    case 'q': return QCoreApplication::translate("PlayText", "Move the black queen on %1!").arg(square);
    case 'r': return QCoreApplication::translate("PlayText", "Move the black rook on %1!").arg(square);
    case 'b': return QCoreApplication::translate("PlayText", "Move the black bishop on %1!").arg(square);
    case 'n': return QCoreApplication::translate("PlayText", "Move the black knight on %1!").arg(square);
    case 'p': return QCoreApplication::translate("PlayText", "Move the black pawn on %1!").arg(square);
    default: return {};
    }
}

}  // namespace mimble::PlayText
