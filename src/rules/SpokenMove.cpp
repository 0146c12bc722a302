// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SpokenMove.h"

#include "rules/Squares.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

/* TRANSLATOR SpokenMove
   A chess move said aloud to a child by the play window, while the solution plays
   itself: "Knight to f7, check". Each sentence names its pieces itself, so that every
   language can put articles, gender and case where they belong; %1 and %2 are squares
   ("f7"), or in the sentences that add to a move, the move's words so far. Use the
   piece names of children's chess books. */

namespace mimble::rules {

namespace {

QString translated(const char* text) { return QCoreApplication::translate("SpokenMove", text); }

char kind(char piece) { return char(std::toupper(static_cast<unsigned char>(piece))); }

// A piece's place in the tables below: king, queen, rook, bishop, knight, pawn.
std::size_t row(char piece) { return std::min(std::string_view("KQRBNP").find(kind(piece)), std::size_t(5)); }

// "Knight to f7".
const char* const MoveWords[6] = {
    QT_TRANSLATE_NOOP("SpokenMove", "King to %1"),   QT_TRANSLATE_NOOP("SpokenMove", "Queen to %1"),
    QT_TRANSLATE_NOOP("SpokenMove", "Rook to %1"),   QT_TRANSLATE_NOOP("SpokenMove", "Bishop to %1"),
    QT_TRANSLATE_NOOP("SpokenMove", "Knight to %1"), QT_TRANSLATE_NOOP("SpokenMove", "Pawn to %1"),
};

// "Queen takes the pawn on f7": a sentence for each piece that takes (the row) and each
// piece taken (the column: queen, rook, bishop, knight, pawn; a king is never taken).
const char* const CaptureWords[6][5] = {
    {QT_TRANSLATE_NOOP("SpokenMove", "King takes the queen on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "King takes the rook on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "King takes the bishop on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "King takes the knight on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "King takes the pawn on %1")},
    {QT_TRANSLATE_NOOP("SpokenMove", "Queen takes the queen on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Queen takes the rook on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Queen takes the bishop on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Queen takes the knight on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Queen takes the pawn on %1")},
    {QT_TRANSLATE_NOOP("SpokenMove", "Rook takes the queen on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Rook takes the rook on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Rook takes the bishop on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Rook takes the knight on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Rook takes the pawn on %1")},
    {QT_TRANSLATE_NOOP("SpokenMove", "Bishop takes the queen on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Bishop takes the rook on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Bishop takes the bishop on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Bishop takes the knight on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Bishop takes the pawn on %1")},
    {QT_TRANSLATE_NOOP("SpokenMove", "Knight takes the queen on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Knight takes the rook on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Knight takes the bishop on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Knight takes the knight on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Knight takes the pawn on %1")},
    {QT_TRANSLATE_NOOP("SpokenMove", "Pawn takes the queen on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Pawn takes the rook on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Pawn takes the bishop on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Pawn takes the knight on %1"),
     QT_TRANSLATE_NOOP("SpokenMove", "Pawn takes the pawn on %1")},
};

// ", and becomes a queen" after the move's words (%1); the rows of the queen to the knight.
const char* const PromotionWords[4] = {
    QT_TRANSLATE_NOOP("SpokenMove", "%1, and becomes a queen"),
    QT_TRANSLATE_NOOP("SpokenMove", "%1, and becomes a rook"),
    QT_TRANSLATE_NOOP("SpokenMove", "%1, and becomes a bishop"),
    QT_TRANSLATE_NOOP("SpokenMove", "%1, and becomes a knight"),
};

}  // namespace

std::string spokenMove(const Position& position, const Move& move)
{
    const char piece = position.pieceAt(move.from);
    const QString to = QString::fromStdString(squareName(move.to));

    QString words;
    if (kind(piece) == 'K' && std::abs(fileOf(move.to) - fileOf(move.from)) == 2) {
        words = fileOf(move.to) > fileOf(move.from)
                    ? QCoreApplication::translate("SpokenMove", "Castling on the king's side")
                    : QCoreApplication::translate("SpokenMove", "Castling on the queen's side");
    } else if (kind(piece) == 'P' && move.to == position.enPassantSquare()) {
        // The pawn taken stands beside the square the capturing pawn goes to.
        const QString taken = QString::fromStdString(squareName(squareAt(fileOf(move.to), rankOf(move.from))));
        //: En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.
        words = QCoreApplication::translate("SpokenMove", "Pawn takes the pawn on %1 and goes to %2").arg(taken, to);
    } else if (const char target = position.pieceAt(move.to)) {
        words = translated(CaptureWords[row(piece)][std::max<std::size_t>(row(target), 1) - 1]).arg(to);
    } else {
        words = translated(MoveWords[row(piece)]).arg(to);
    }
    if (move.promotion)
        words = translated(PromotionWords[std::clamp<std::size_t>(row(move.promotion), 1, 4) - 1]).arg(words);

    const Position after = position.after(move);
    if (after.isCheckmate())
        words = QCoreApplication::translate("SpokenMove", "%1, checkmate!").arg(words);
    else if (after.inCheck())
        words = QCoreApplication::translate("SpokenMove", "%1, check").arg(words);
    else if (after.isStalemate())
        words = QCoreApplication::translate("SpokenMove", "%1, stalemate").arg(words);
    return words.toStdString();
}

}  // namespace mimble::rules
