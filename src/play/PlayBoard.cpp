// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayBoard.h"

#include "play/PlayBoardAccessible.h"
#include "play/PlayTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

/* TRANSLATOR mimble::PlayBoard
   The play window's board, as screen readers tell it: each square is read by its name
   ("e4") and then the piece on it. */

namespace mimble {

// Holds what the board shows and turns mouse and key input into signals, without changing the
// position itself: squarePressed and pieceDropped go out, and whoever listens can answer through
// the setters, which store the new state and ask for a repaint. Squares are numbered 0 to 63 from
// a1, with the file in square % 8 and the rank in square / 8. Drawing and hit testing share one
// layout and one pair of cell conversions, so they agree whichever side is at the bottom. The
// press, move and release handlers share pressedSquare_, pressedPickedUp_ and dragging_, which
// tell a click from a drag.
PlayBoard::PlayBoard(QWidget* parent) : QWidget(parent)
{
    installPlayBoardAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    //: The board's name for screen readers.
    setAccessibleName(tr("Play board"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlayBoard::setPosition(const rules::Position& position)
{
    position_ = position;
    update();
}

void PlayBoard::setBottom(rules::Side side)
{
    bottom_ = side;
    update();
}

void PlayBoard::setPickedUp(std::optional<int> square, const std::vector<int>& targets)
{
    pickedUp_ = square;
    targets_ = square ? targets : std::vector<int>{};
    // Putting the piece down in the middle of a drag ends the drag too, so the release that
    // follows reports no drop.
    if (!square)
        dragging_ = false;
    update();
}

void PlayBoard::setHint(std::optional<int> square, std::optional<int> target)
{
    hint_ = square;
    hintTarget_ = square ? target : std::nullopt;
    update();
}

void PlayBoard::setLastMove(std::optional<rules::Move> move)
{
    lastMove_ = move;
    update();
}

void PlayBoard::setGlide(char piece, int from, int to, double progress, int hidden)
{
    glide_ = Glide{piece, from, to, hidden, progress};
    update();
}

void PlayBoard::endGlide()
{
    glide_.reset();
    update();
}

void PlayBoard::setFocusSquare(int square)
{
    // Keeps focusSquare_ within 0 to 63 for the code that uses it unchecked, and keeps screen
    // readers from hearing the same square twice.
    if (square < 0 || square > 63 || square == focusSquare_)
        return;
    focusSquare_ = square;
    update();
    announceFocus();
}

// Worked out afresh from the widget's size. At 520 x 520 the band is 25, a square is (520 - 25) /
// 8 = 61 and the extent is 25 + 488 = 513, which puts the origin at (28, 3): the band lies left of
// the squares and below them, so only x is moved by it. A square is at least 1 pixel, as
// squareAt() divides by it.
PlayBoard::Layout PlayBoard::layout() const
{
    const int side = std::min(width(), height());
    Layout l;
    l.band = std::max(14, int(std::lround(side / 8.4 * 0.4)));
    l.square = std::max(1, (side - l.band) / 8);
    const int extent = l.band + 8 * l.square;
    l.origin = QPoint((width() - extent) / 2 + l.band, (height() - extent) / 2);
    return l;
}

// With White at the bottom e4 (28: file 4, rank 3) is in cell (4, 4), with Black in cell (3, 3).
// squareOfCell() is the exact inverse, so change the two together.
QPoint PlayBoard::screenCell(int square) const
{
    const int file = square % 8, rank = square / 8;
    return bottom_ == rules::Side::White ? QPoint(file, 7 - rank) : QPoint(7 - file, rank);
}

int PlayBoard::squareOfCell(int column, int row) const
{
    if (column < 0 || column > 7 || row < 0 || row > 7)
        return -1;
    return bottom_ == rules::Side::White ? (7 - row) * 8 + column : row * 8 + (7 - column);
}

QRect PlayBoard::squareRect(int square) const
{
    const Layout l = layout();
    const QPoint cell = screenCell(square);
    return {l.origin.x() + cell.x() * l.square, l.origin.y() + cell.y() * l.square, l.square, l.square};
}

QPoint PlayBoard::squareCentre(int square) const { return squareRect(square).center(); }

int PlayBoard::squareAt(QPoint point) const
{
    const Layout l = layout();
    const QPoint local = point - l.origin;
    // Has to come before the division, which rounds towards zero: a point 5 pixels left of the
    // board would otherwise land in column 0. Points too far right or down give a cell of 8 or
    // more, which squareOfCell() turns into -1.
    if (local.x() < 0 || local.y() < 0)
        return -1;
    return squareOfCell(local.x() / l.square, local.y() / l.square);
}

QString PlayBoard::squareName(int square)
{
    return QString(QChar('a' + square % 8)) + QString::number(square / 8 + 1);
}

QString PlayBoard::pieceDescription(int square) const
{
    // Read by screen readers after the square's name ("e4"): the piece on it.
    switch (position_.pieceAt(square)) {
    case 'K': return tr("white king");
    case 'Q': return tr("white queen");
    case 'R': return tr("white rook");
    case 'B': return tr("white bishop");
    case 'N': return tr("white knight");
    case 'P': return tr("white pawn");
    case 'k': return tr("black king");
    case 'q': return tr("black queen");
    case 'r': return tr("black rook");
    case 'b': return tr("black bishop");
    case 'n': return tr("black knight");
    case 'p': return tr("black pawn");
    //: A square with no piece on it.
    default: return tr("empty");
    }
}

QString PlayBoard::squareDescription(int square) const
{
    // An empty optional equals no square, so an unset hint marks nothing. The flag tells the piece
    // to move from the square it goes to.
    if (hint_ == square || hintTarget_ == square)
        return PlayText::squareWithHint(pieceDescription(square), hint_ == square);
    return pieceDescription(square);
}

void PlayBoard::pressSquare(int square)
{
    if (square >= 0 && square <= 63)
        emit squarePressed(square);
}

void PlayBoard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int square = squareAt(event->position().toPoint());
    if (square < 0)
        return;
    pressedSquare_ = square;
    pressPoint_ = event->position().toPoint();
    dragging_ = false;
    setFocusSquare(square);
    // A press on the piece already picked up may start a drag; a click puts it down.
    pressedPickedUp_ = pickedUp_ == square;
    // pressedPickedUp_ is taken before this signal, since a handler may call setPickedUp() at
    // once. That way one press can pick a piece up and go on to drag it, and the release still
    // knows it was not a second click.
    if (!pressedPickedUp_)
        emit squarePressed(square);
}

void PlayBoard::mouseMoveEvent(QMouseEvent* event)
{
    // pressedSquare_ is tested first because two empty optionals compare equal.
    if (!(event->buttons() & Qt::LeftButton) || !pressedSquare_ || pickedUp_ != pressedSquare_)
        return;
    const QPoint point = event->position().toPoint();
    // Small shakes of the hand stay a click. Once the drag has begun the distance no longer
    // counts, even if the pointer comes back.
    if (!dragging_ && (point - pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    dragPoint_ = point;
    update();
}

void PlayBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The press is copied and cleared before any signal goes out, so a handler finds no press or
    // drag still under way.
    const std::optional<int> from = pressedSquare_;
    const bool dropped = dragging_;
    pressedSquare_.reset();
    dragging_ = false;
    if (!from)
        return;
    const int to = squareAt(event->position().toPoint());
    // Without a drag, a press on any other square was already reported when the button went down;
    // only the click on the picked-up piece is still owed.
    if (!dropped) {
        if (pressedPickedUp_ && to == *from)
            emit squarePressed(*from);
        return;
    }
    update();
    // Back on its own square the piece simply stays picked up. Off the board `to` is -1, which
    // differs from any square, so that drop is reported.
    if (to != *from)
        emit pieceDropped(*from, to);
}

void PlayBoard::keyPressEvent(QKeyEvent* event)
{
    // Arrows step through screen cells, not square numbers, so Up goes up the screen for either
    // side: from e4 with Black at the bottom it leads to e3.
    const QPoint cell = screenCell(focusSquare_);
    int column = cell.x(), row = cell.y();
    switch (event->key()) {
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pressSquare(focusSquare_);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const int square = squareOfCell(column, row);
    // At the edge the step gives -1 and the focus stays where it is.
    if (square >= 0)
        setFocusSquare(square);
}

void PlayBoard::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    announceFocus();
}

void PlayBoard::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PlayBoard::announceFocus()
{
    if (!hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    const QPoint cell = screenCell(focusSquare_);
    // The child index follows the screen, as BoardAccessible::child() expects, not the square
    // number: a1 with White at the bottom is child 56.
    focus.setChild(cell.y() * 8 + cell.x());
    QAccessible::updateAccessibility(&focus);
}

}  // namespace mimble
