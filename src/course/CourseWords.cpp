// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/CourseWords.h"

#include "course/PositionEdit.h"

#include <iterator>

/* TRANSLATOR mimble::CourseWords
   What the course "First steps" says to a child of four to eight after a move: shown and
   said aloud. Friendly and short, never blaming; the child plays the white pieces. */

namespace mimble::course {

namespace {

QString howItMoves(char kind)
{
    switch (kind) {
    case 'R': return CourseWords::tr("The rook moves straight ahead, back or to the side, as far as it likes.");
    case 'B': return CourseWords::tr("The bishop moves diagonally, as far as it likes.");
    case 'Q': return CourseWords::tr("The queen moves straight or diagonally, as far as she likes.");
    case 'K': return CourseWords::tr("The king moves just one square, in any direction.");
    case 'N': return CourseWords::tr("The knight jumps: two squares one way, then one square to the side.");
    default:
        //: How a pawn moves (chess).
        return CourseWords::tr("The pawn walks straight ahead and takes diagonally forward.");
    }
}

QString lost(char kind)
{
    switch (kind) {
    case 'Q': return CourseWords::tr("Oh no, Black took your queen! Let's start again and keep her safe.");
    case 'R': return CourseWords::tr("Oh no, Black took your rook! Let's start again and keep it safe.");
    case 'B': return CourseWords::tr("Oh no, Black took your bishop! Let's start again and keep it safe.");
    case 'N': return CourseWords::tr("Oh no, Black took your knight! Let's start again and keep it safe.");
    default: return CourseWords::tr("Oh no, Black took your pawn! Let's start again and keep it safe.");
    }
}

QString whereItStands(char kind)
{
    //: Setting up the chess board: the child put a piece on a square where it does not start.
    switch (kind) {
    case 'R': return CourseWords::tr("The rooks stand in the corners.");
    case 'N': return CourseWords::tr("The knights stand next to the rooks.");
    case 'B': return CourseWords::tr("The bishops stand next to the knights.");
    case 'Q': return CourseWords::tr("The queen stands on the middle square of her own colour.");
    case 'K': return CourseWords::tr("The king stands in the middle, next to the queen.");
    default: return CourseWords::tr("The pawns stand in the row in front of the other pieces.");
    }
}

constexpr const char* Cheers[][2] = {
    QT_TRANSLATE_NOOP3("mimble::CourseWords", "Well done!", "said when a level of the course is done"),
    QT_TRANSLATE_NOOP3("mimble::CourseWords", "Hooray, you did it!", "said when a level of the course is done"),
    QT_TRANSLATE_NOOP3("mimble::CourseWords", "Super!", "said when a level of the course is done"),
    QT_TRANSLATE_NOOP3("mimble::CourseWords", "Great, that's it!", "said when a level of the course is done"),
};

}  // namespace

QString CourseWords::text(Word word, char piece)
{
    const char kind = piece ? kindOfPiece(piece) : 0;
    switch (word) {
    case Word::None: return {};
    //: Said when a piece eats a piece of cheese.
    case Word::Yum: return tr("Yum!");
    //: The child tried to move a black piece or an empty square.
    case Word::NotYours: return tr("You play the white pieces. Move one of them!");
    //: The child tried to move a piece onto a square where another white piece stands.
    case Word::OwnPiece: return tr("One of your own pieces stands there already.");
    case Word::MovesOtherwise: return howItMoves(kind);
    case Word::InTheWay: return tr("Another piece is in the way.");
    //: Check (chess): the child's king is attacked and the move does not help it.
    case Word::KingInCheck: return tr("Your king is in check! First get it out of check.");
    case Word::KingWouldBeInCheck: return tr("Not there: your king would be in check!");
    //: Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.
    case Word::CastleThroughCheck: return tr("The king may not castle out of check, through check or into check.");
    case Word::CastleMoved: return tr("This king and rook cannot castle any more: one of them has moved already.");
    case Word::MissCheck: return tr("That is not check yet. Attack the black king!");
    case Word::MissMate: return tr("That is not checkmate yet. Look again!");
    case Word::MissMateEscapes: return tr("Check! But the king can still get away. Look again!");
    case Word::MissCapture: return tr("Your king is safe now, but can you take the piece that gives check?");
    case Word::MissBlock: return tr("Your king is safe now, but can you put a piece in the way?");
    case Word::MissCastle: return tr("To castle, move the king two squares towards a rook.");
    //: En passant (chess): the pawn that takes goes to the square the black pawn jumped over.
    case Word::MissEnPassant: return tr("Take the black pawn en passant: your pawn goes to the square it jumped over.");
    case Word::MissStalemate: return tr("Black can still move. Look for a move that leaves it none, without check!");
    //: Stalemate (chess): the side to move has no move and is not in check; the game is a draw.
    case Word::MadeStalemate: return tr("Stalemate! Black cannot move, so the game would be a draw. Try another move!");
    case Word::MissOther: return tr("Good try! Look again.");
    case Word::TooManyMoves: return tr("That was a long way round. Let's start this level again!");
    case Word::LostPiece: return lost(kind);
    case Word::StalemateAgain: return tr("Stalemate! Black cannot move, and the game is a draw. Let's start again!");
    case Word::MateNotGoal: return tr("Checkmate! But this time the goal is another one. Let's start again!");
    case Word::NoMovesLeft: return tr("You have no move left. Let's start again!");
    case Word::WrongSquare: return whereItStands(kind);
    //: Setting up the chess board: the child put a piece on a square where another piece stands.
    case Word::SquareTaken: return tr("Another piece stands there already.");
    }
    return {};
}

int CourseWords::cheerCount() { return int(std::size(Cheers)); }

QString CourseWords::cheer(int index)
{
    const auto& words = Cheers[index >= 0 && index < cheerCount() ? index : 0];
    return tr(words[0], words[1]);
}

QString CourseWords::stars(int stars)
{
    switch (stars) {
    //: A level of the course is done in the fewest moves: three stars, the most there are.
    case 3: return tr("Three stars! Perfect!");
    //: A level done with a few moves more than the fewest.
    case 2: return tr("Two stars! Can you do it in fewer moves?");
    //: A level done with many moves more than the fewest.
    case 1: return tr("One star! Play it again with fewer moves for more stars.");
    default: return {};
    }
}

}  // namespace mimble::course
