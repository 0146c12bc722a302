// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayBoard.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// How the play board draws itself: the squares and their coordinates, the marks of play,
// the pieces, and the hint's arrow.
namespace mimble {

namespace {

const QColor LightSquare(0xff, 0xec, 0x82);
const QColor DarkSquare(0x3c, 0x96, 0x46);
const QColor Ink(0x2a, 0x22, 0x38);
const QColor LastMoveTint(0xff, 0x9f, 0x1c, 120);
const QColor PickedUpTint(0x4c, 0x8e, 0xe8, 140);
// Opaque and dark, so that a small finger's target stands out on both square colours
// (a contrast of more than 4:1 against the green, 12:1 against the yellow).
const QColor TargetMark(0x2a, 0x22, 0x38);
const QColor HintRing(0xff, 0x4f, 0x9a);
const QColor HintSpot(0xff, 0x4f, 0x9a, 70);
const QColor HintArrow(0xff, 0x4f, 0x9a, 190);
const QColor FocusFrame(0x1e, 0x5f, 0xd0);

// Gentle start and landing.
double eased(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

void PlayBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout l = layout();
    for (int square = 0; square < 64; ++square) {
        const bool light = (square % 8 + square / 8) % 2 == 1;
        painter.fillRect(squareRect(square), light ? LightSquare : DarkSquare);
    }
    painter.setPen(QPen(Ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(l.origin, QSize(8 * l.square, 8 * l.square)).adjusted(-1, -1, 0, 0));
    paintCoordinates(painter, l);
    paintMarks(painter, l);
    paintPieces(painter, l);
    paintHintArrow(painter, l);
}

void PlayBoard::paintCoordinates(QPainter& painter, const Layout& l)
{
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(std::max(10, l.band * 6 / 10));
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < 8; ++i) {
        const int square = squareOfCell(i, 7);  // bottom row: its file names the column
        const QRect below(l.origin.x() + i * l.square, l.origin.y() + 8 * l.square, l.square, l.band);
        painter.drawText(below, Qt::AlignCenter, QString(QChar('a' + square % 8)));
        const int rowSquare = squareOfCell(0, i);
        const QRect left(l.origin.x() - l.band, l.origin.y() + i * l.square, l.band, l.square);
        painter.drawText(left, Qt::AlignCenter, QString::number(rowSquare / 8 + 1));
    }
}

void PlayBoard::paintMarks(QPainter& painter, const Layout& l)
{
    const qreal s = l.square;
    if (lastMove_) {
        painter.fillRect(squareRect(lastMove_->from), LastMoveTint);
        painter.fillRect(squareRect(lastMove_->to), LastMoveTint);
    }
    if (pickedUp_)
        painter.fillRect(squareRect(*pickedUp_), PickedUpTint);
    if (hint_) {
        painter.setPen(QPen(HintRing, s * 0.09));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(squareRect(*hint_)).adjusted(s * 0.07, s * 0.07, -s * 0.07, -s * 0.07));
    }
    if (hintTarget_) {
        painter.setPen(QPen(HintRing, s * 0.06, Qt::DashLine));
        painter.setBrush(HintSpot);
        painter.drawEllipse(QRectF(squareRect(*hintTarget_)).adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1));
    }
    for (int target : targets_) {
        const QRectF box(squareRect(target));
        if (position_.pieceAt(target)) {
            // A capture: a ring around the piece to take.
            painter.setPen(QPen(TargetMark, s * 0.08));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(box.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06));
        } else {
            // A third of the square across and a little more.
            painter.setPen(Qt::NoPen);
            painter.setBrush(TargetMark);
            painter.drawEllipse(box.center(), s * 0.19, s * 0.19);
        }
    }
    if (hasFocus()) {
        QPen frame(FocusFrame, std::max(2.0, s * 0.05), Qt::DashLine);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(squareRect(focusSquare_)).adjusted(2, 2, -2, -2));
    }
}

void PlayBoard::paintPieces(QPainter& painter, const Layout& l)
{
    const qreal ratio = devicePixelRatioF();
    for (int square = 0; square < 64; ++square) {
        if (glide_ && square == glide_->hidden)
            continue;
        if (dragging_ && pickedUp_ && square == *pickedUp_)
            continue;
        const char piece = position_.pieceAt(square);
        if (piece)
            painter.drawPixmap(squareRect(square).topLeft(), art_.picture(piece, l.square, ratio));
    }
    const QPoint half(l.square / 2, l.square / 2);
    if (glide_) {
        const QPointF from = squareCentre(glide_->from), to = squareCentre(glide_->to);
        const QPointF at = from + (to - from) * eased(glide_->progress);
        painter.drawPixmap((at - half).toPoint(), art_.picture(glide_->piece, l.square, ratio));
    }
    if (dragging_ && pickedUp_) {
        const char piece = position_.pieceAt(*pickedUp_);
        if (piece)
            painter.drawPixmap(dragPoint_ - half, art_.picture(piece, l.square, ratio));
    }
}

// From the hinted piece to its square, over the pieces so that nothing hides it.
void PlayBoard::paintHintArrow(QPainter& painter, const Layout& l)
{
    if (!hint_ || !hintTarget_ || glide_)
        return;
    const qreal s = l.square;
    const QPointF from = squareCentre(*hint_), to = squareCentre(*hintTarget_);
    const QLineF line(from, to);
    if (line.length() < s * 0.5)
        return;
    // The shaft starts at the ring's edge and stops short of the target's middle.
    QLineF shaft = line;
    shaft.setP1(line.pointAt(s * 0.38 / line.length()));
    shaft.setLength(line.length() - s * 0.38 - s * 0.22);
    painter.setPen(QPen(HintArrow, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shaft);
    QLineF side = QLineF::fromPolar(s * 0.28, line.angle() + 150).translated(shaft.p2());
    QLineF otherSide = QLineF::fromPolar(s * 0.28, line.angle() - 150).translated(shaft.p2());
    painter.setPen(Qt::NoPen);
    painter.setBrush(HintArrow);
    painter.drawPolygon(QPolygonF({shaft.p2() + (shaft.p2() - shaft.p1()) / shaft.length() * s * 0.12, side.p2(),
                                   otherSide.p2()}));
}

}  // namespace mimble
