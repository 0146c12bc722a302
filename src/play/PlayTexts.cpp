// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayTexts.h"

namespace mimble::PlayText {

// Looks up the play window's sentences through Words::tr, so each call gives the text in the
// language installed at that moment and nothing is kept between calls. The plain functions return
// one fixed sentence. The hint functions choose a whole sentence by the piece's letter, upper case
// for white and lower case for black, and only then put in the squares, which are used as the
// caller wrote them.
QString whiteToMove() { return Words::tr("White to move"); }
QString blackToMove() { return Words::tr("Black to move"); }
QString noSolution() { return Words::tr("This puzzle has no solution to check. Move the pieces as you like."); }
QString noPuzzle()
{
    //: "Next puzzle" is the caption of the window's button "&Next puzzle", without its "&".
    return Words::tr("There is no puzzle here. Press Next puzzle.");
}
QString watch() { return Words::tr("Watch the solution."); }
QString yourTurn() { return Words::tr("Now you try!"); }
QString choosePiece()
{
    //: A pawn has reached the last row; buttons with the four pieces it may become appear.
    return Words::tr("Choose what your pawn becomes.");
}
QString bookDone() { return Words::tr("Every puzzle of this book is solved!"); }

// An unknown letter, such as one for an empty square, gives an empty string rather than a sentence
// without a piece.
QString hint(char piece, const QString& square)
{
    // Each sentence is written out as a literal because Qt's lupdate collects only literal
    // arguments of tr(); a sentence joined together at run time would never reach the translators.
    switch (piece) {
    case 'K': return Words::tr("Move the white king on %1!").arg(square);
    case 'Q': return Words::tr("Move the white queen on %1!").arg(square);
    case 'R': return Words::tr("Move the white rook on %1!").arg(square);
    case 'B': return Words::tr("Move the white bishop on %1!").arg(square);
    case 'N': return Words::tr("Move the white knight on %1!").arg(square);
    case 'P': return Words::tr("Move the white pawn on %1!").arg(square);
    case 'k': return Words::tr("Move the black king on %1!").arg(square);
    case 'q': return Words::tr("Move the black queen on %1!").arg(square);
    case 'r': return Words::tr("Move the black rook on %1!").arg(square);
    case 'b': return Words::tr("Move the black bishop on %1!").arg(square);
    case 'n': return Words::tr("Move the black knight on %1!").arg(square);
    case 'p': return Words::tr("Move the black pawn on %1!").arg(square);
    default: return {};
    }
}

// hintTarget('R', "g1", "g7") gives "Move the white rook from g1 to g7!". An unknown letter gives
// an empty string, as in hint().
QString hintTarget(char piece, const QString& from, const QString& to)
{
    // The two-argument arg() replaces both markers in one pass, so a translation may put %2 before
    // %1 and the squares still land correctly.
    switch (piece) {
    //: The second hint: %1 is the square the piece stands on, %2 the square it goes to.
    case 'K': return Words::tr("Move the white king from %1 to %2!").arg(from, to);
    case 'Q': return Words::tr("Move the white queen from %1 to %2!").arg(from, to);
    case 'R': return Words::tr("Move the white rook from %1 to %2!").arg(from, to);
    case 'B': return Words::tr("Move the white bishop from %1 to %2!").arg(from, to);
    case 'N': return Words::tr("Move the white knight from %1 to %2!").arg(from, to);
    case 'P': return Words::tr("Move the white pawn from %1 to %2!").arg(from, to);
    case 'k': return Words::tr("Move the black king from %1 to %2!").arg(from, to);
    case 'q': return Words::tr("Move the black queen from %1 to %2!").arg(from, to);
    case 'r': return Words::tr("Move the black rook from %1 to %2!").arg(from, to);
    case 'b': return Words::tr("Move the black bishop from %1 to %2!").arg(from, to);
    case 'n': return Words::tr("Move the black knight from %1 to %2!").arg(from, to);
    case 'p': return Words::tr("Move the black pawn from %1 to %2!").arg(from, to);
    default: return {};
    }
}

// Unlike the other two hints this one never returns empty: each switch has a default sentence.
// `becomes` is compared in upper case for both colours, so a black promotion to a rook is 'p' with
// 'R'; a lower-case 'r' would end up as a queen.
QString hintPromotion(char piece, const QString& from, const QString& to, char becomes)
{
    if (piece == 'P') {
        switch (becomes) {
        //: The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.
        case 'R': return Words::tr("Move the white pawn from %1 to %2, and make it a rook!").arg(from, to);
        case 'B': return Words::tr("Move the white pawn from %1 to %2, and make it a bishop!").arg(from, to);
        case 'N': return Words::tr("Move the white pawn from %1 to %2, and make it a knight!").arg(from, to);
        // 'Q' has no case of its own and arrives here.
        default: return Words::tr("Move the white pawn from %1 to %2, and make it a queen!").arg(from, to);
        }
    }
    // Reached for 'p', and for any other letter that is not 'P'.
    switch (becomes) {
    case 'R': return Words::tr("Move the black pawn from %1 to %2, and make it a rook!").arg(from, to);
    case 'B': return Words::tr("Move the black pawn from %1 to %2, and make it a bishop!").arg(from, to);
    case 'N': return Words::tr("Move the black pawn from %1 to %2, and make it a knight!").arg(from, to);
    default: return Words::tr("Move the black pawn from %1 to %2, and make it a queen!").arg(from, to);
    }
}

}  // namespace mimble::PlayText
