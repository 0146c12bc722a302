// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/PuzzleGoal.h"

#include <QCoreApplication>
#include <QString>

#include <iterator>

// What the play window says to the child, in the child's language. The window shows
// every one of them through one function (frmPlay::showText), so that all its words
// pass one place.
namespace mimble::PlayText {

// The translators' context of the play window's words, the window's own: "mimble::frmPlay".
class Words {
    Q_DECLARE_TR_FUNCTIONS(mimble::frmPlay)
};

QString whiteToMove();
QString blackToMove();
QString noSolution();
QString noPuzzle();
QString watch();
QString yourTurn();
QString choosePiece();
QString bookDone();

// The first hint, "Move the white queen on d1!": `piece` is the letter of the piece on
// `square` ("Q" a white queen, "n" a black knight). One sentence a piece, so that each
// language puts its own article, gender and case.
QString hint(char piece, const QString& square);

// --- The line above the board once the child has no move to make ----------------------

inline QString checkmate()
{
    //: The line above the board when the puzzle is solved with a checkmate (chess).
    return Words::tr("Checkmate!");
}
inline QString solvedLine()
{
    //: The line above the board when the puzzle is solved and its last move is no checkmate.
    return Words::tr("Solved!");
}
inline QString watching()
{
    //: The line above the board while the window plays the solution by itself.
    return Words::tr("Watch...");
}

// --- Words that change: one of a list, never the same twice in a row (WordChoice) ------

// A text to translate, with the words that tell translators what it is for.
struct SourceText {
    const char* source;
    const char* comment;
};

inline constexpr SourceText Cheers[] = {
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Hooray! You solved the puzzle!", "said when the child has solved a puzzle"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Well done! That was the solution!", "said when the child has solved a puzzle"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Great! You found it!", "said when the child has solved a puzzle"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Super! You solved it all by yourself!", "said when the child has solved a puzzle"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Bravo! What a clever move!", "said when the child has solved a puzzle"),
};
inline constexpr SourceText TryAgains[] = {
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Try again!", "said as a wrong move goes back"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Not this one. Try again!", "said as a wrong move goes back"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Almost! Have another go!", "said as a wrong move goes back"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Look again: there is a better move!", "said as a wrong move goes back"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Oops! Try once more!", "said as a wrong move goes back"),
};
inline constexpr SourceText GoodMoves[] = {
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Good move! Now the next one.",
                       "said after a right move when the puzzle needs more moves of the child"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Yes! Now find the next move.",
                       "said after a right move when the puzzle needs more moves of the child"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Right! What comes next?",
                       "said after a right move when the puzzle needs more moves of the child"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Nice one! Keep going!",
                       "said after a right move when the puzzle needs more moves of the child"),
};
inline constexpr int CheerCount = int(std::size(Cheers));
inline constexpr int GoodMoveCount = int(std::size(GoodMoves));
inline constexpr int TryAgainCount = int(std::size(TryAgains));

inline QString translated(const SourceText& text) { return Words::tr(text.source, text.comment); }
inline QString cheer(int index) { return translated(Cheers[index]); }
inline QString tryAgain(int index) { return translated(TryAgains[index]); }
inline QString goodMove(int index) { return translated(GoodMoves[index]); }

// A click on a piece of the side that does not move now; `whiteMoves`: the child plays white.
inline QString notYourPiece(bool whiteMoves)
{
    if (whiteMoves)
        //: Said when the child, playing white, clicks on a black piece.
        return Words::tr("That piece belongs to Black. Move a white one!");
    //: Said when the child, playing black, clicks on a white piece.
    return Words::tr("That piece belongs to White. Move a black one!");
}
// A click on a square that the piece in the hand cannot reach; it stays in the hand.
inline QString cannotGoThere()
{
    //: Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.
    return Words::tr("It cannot go there. Pick a marked square!");
}

// The first of each list, as the English source has it.
inline const QString Solved = QString::fromLatin1(Cheers[0].source);
inline const QString TryAgain = QString::fromLatin1(TryAgains[0].source);

// --- The goal of the puzzle, said after who is to move ---------------------------------

inline constexpr SourceText MateInWords[] = {
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in one!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in two!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in three!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in four!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in five!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in six!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in seven!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in eight!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in nine!", "the goal of a puzzle: checkmate (chess)"),
    QT_TRANSLATE_NOOP3("mimble::frmPlay", "Mate in ten!", "the goal of a puzzle: checkmate (chess)"),
};

// "Mate in two!", "Play to win!", "Win the queen!"; empty when the puzzle names no goal.
inline QString goal(const PuzzleGoal& goal)
{
    switch (goal.kind) {
    case PuzzleGoal::Kind::None:
        return {};
    case PuzzleGoal::Kind::Mate:
        if (goal.moves >= 1 && goal.moves <= int(std::size(MateInWords)))
            return translated(MateInWords[goal.moves - 1]);
        //: The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.
        return Words::tr("Mate in %n moves!", nullptr, goal.moves);
    case PuzzleGoal::Kind::Win:
        //: The goal of a puzzle whose book says "White to play and win".
        return Words::tr("Play to win!");
    case PuzzleGoal::Kind::Draw:
        //: The goal of a puzzle whose book says "White to play and draw".
        return Words::tr("Play for a draw!");
    case PuzzleGoal::Kind::WinMaterial:
        break;
    }
    switch (goal.piece) {
    //: The goal of a puzzle: take the other side's queen (the chess piece).
    case 'q': return Words::tr("Win the queen!");
    //: The goal of a puzzle: take a rook (the chess piece).
    case 'r': return Words::tr("Win a rook!");
    //: The goal of a puzzle: take a bishop (the chess piece).
    case 'b': return Words::tr("Win a bishop!");
    //: The goal of a puzzle: take a knight (the chess piece, the horse).
    case 'n': return Words::tr("Win a knight!");
    //: The goal of a puzzle: take a pawn (the chess piece).
    case 'p': return Words::tr("Win a pawn!");
    //: The goal of a puzzle: take one of the other side's pieces.
    default: return Words::tr("Win a piece!");
    }
}

// The line above the board before the first move: "White to move. Mate in two!"
inline QString sideAndGoal(const QString& side, const QString& goal)
{
    //: Who is to move, then the goal of the puzzle: "White to move. Mate in two!"
    return Words::tr("%1. %2").arg(side, goal);
}

// --- Hints in three steps: the piece, then also its square, then the move played -------

// The second step: "Move the white rook from g1 to g7!", one sentence a piece as hint().
QString hintTarget(char piece, const QString& from, const QString& to);
// The second step when the move is a promotion, naming what the pawn becomes ('Q', 'R',
// 'B' or 'N'): "Move the white pawn from a7 to a8, and make it a rook!". `piece` is the
// pawn's letter, 'P' or 'p'; one sentence a side and a piece, as hint().
QString hintPromotion(char piece, const QString& from, const QString& to, char becomes);
// The third step, as the window plays the move: "Watch this move: Rook to g7, check"
inline QString hintPlays(const QString& move)
{
    //: The third hint: the window plays the move for the child. %1 is the move in words ("Rook to g7, check").
    return Words::tr("Watch this move: %1").arg(move);
}
// When the line ends with a move that a hint played: it counts as shown, not solved,
// and the child tries again from the start.
inline QString solvedWithHint()
{
    //: The line was played to its end, but a hint played one of its moves.
    return Words::tr("You got there with a hint!");
}
// A square's description for screen readers with what the hint says of it:
// "white rook, hint: move this piece".
inline QString squareWithHint(const QString& description, bool pieceToMove)
{
    QString hint;
    if (pieceToMove)
        //: Said by screen readers of the square whose piece the hint marks.
        hint = Words::tr("hint: move this piece");
    else
        //: Said by screen readers of the square the hint's piece goes to.
        hint = Words::tr("hint: to this square");
    //: A square's description for screen readers: %1 its piece ("white rook" or "empty"), %2 what the hint says of it.
    return Words::tr("%1, %2").arg(description, hint);
}

// --- The missed puzzles ------------------------------------------------------------------

inline QString missedOnes()
{
    //: Button: goes through the puzzles marked missed (X), one after the other.
    return Words::tr("&Missed ones");
}
inline QString noMissedOnes()
{
    //: The same button, disabled, when no puzzle of the book is marked missed.
    return Words::tr("No missed ones");
}
// When "Next puzzle" finds every puzzle of the book solved and others are missed.
inline QString tryTheMissedOnes()
{
    //: Said as the window opens the first of the puzzles the child missed.
    return Words::tr("Let's try the ones you missed!");
}

// When "Next puzzle" finds every puzzle of the book solved and goes on to another book.
inline QString onToBook(int book)
{
    //: Said as the window opens a puzzle of the next book. %1 is the book's number.
    return Words::tr("On to book %1!").arg(book);
}

}  // namespace mimble::PlayText
