// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardView.h"

#include "render/BoardRenderer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstdio>
#include <utility>

namespace mimble {

BoardView::BoardView(BoardPicture& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.changed = [this](const QRegion& area) {
        programFrame_ = true;
        update(area);
    };
}

void BoardView::paintEvent(QPaintEvent* event)
{
    const bool askedBySystem = !programFrame_;
    programFrame_ = false;
    if (askedBySystem && !picture_.persistent && repaintBoard)
        repaintBoard();
    programFrame_ = false;
    // Only the parts asked for: a glide frame hands over just the blocks it changed.
    QPainter painter(this);
    const QImage& image = picture_.surface.image();
    const QRect pictureArea(QPoint(0, 0), image.deviceIndependentSize().toSize());
    for (const QRect& area : event->region().subtracted(pictureArea))
        painter.fillRect(area, QColor::fromRgb(picture_.surface.background()));
    const qreal ratio = image.devicePixelRatio();
    for (const QRect& area : event->region().intersected(pictureArea))
        painter.drawImage(area, image, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    static bool firstFrame = true;  // bench/startup.sh waits for this line
    if (std::exchange(firstFrame, false) && qEnvironmentVariableIsSet("MIMBLE_REPORT_STARTUP")) {
        std::fputs("mimble: first frame\n", stdout);
        std::fflush(stdout);
    }
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // a press on the board does nothing
}

}  // namespace mimble
