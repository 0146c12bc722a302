// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// What the course says to the child after a move, in the child's language. A wrong move
// gets a friendly word that tells how the pieces move, never blame.
namespace mimble::course {

enum class Word {
    None,
    Yum,                 // a piece of cheese eaten
    // A move the rules do not allow (Refused)
    NotYours,
    OwnPiece,
    MovesOtherwise,      // about the piece: how it moves
    InTheWay,
    KingInCheck,
    KingWouldBeInCheck,
    CastleThroughCheck,
    CastleMoved,
    // A move that misses the goal of a one-move level (TakenBack)
    MissCheck,
    MissMate,            // no check at all
    MissMateEscapes,     // check, but the king gets away
    MissCapture,
    MissBlock,
    MissCastle,
    MissEnPassant,
    MissStalemate,
    MadeStalemate,
    MissOther,
    // The level starts again (StartAgain)
    TooManyMoves,
    LostPiece,           // about the piece Black took
    StalemateAgain,
    MateNotGoal,
    NoMovesLeft,
    // Placing pieces
    WrongSquare,         // about the piece: where it stands
    SquareTaken,
};

class CourseWords {
    Q_DECLARE_TR_FUNCTIONS(mimble::CourseWords)

public:
    // The word's sentence; `piece` (a FEN letter) for the words about a piece. Empty for None.
    static QString text(Word word, char piece = 0);

    // Said as a level ends: one of a few cheers (the window chooses which), then its stars.
    static int cheerCount();
    static QString cheer(int index);
    static QString stars(int stars);
};

}  // namespace mimble::course
