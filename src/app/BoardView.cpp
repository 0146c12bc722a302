// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardView.h"

#include "render/BoardRenderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <cstdio>
#include <utility>

namespace mimble {

BoardView::BoardView(BoardPicture& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.changed = [this](const QRegion& area) {
        // The redraw a paint runs is shown by that same paint: asking for another
        // paint here would be taken for a new request and redraw the board for ever.
        if (repainting_)
            return;
        programFrame_ = true;
        update(area);
    };
}

void BoardView::paintEvent(QPaintEvent*)
{
    const qreal ratio = Surface::usableRatio(devicePixelRatioF());
    if (ratio != picture_.surface.ratio() && ratioChanged)
        ratioChanged(ratio);
    const bool askedBySystem = !std::exchange(programFrame_, false);
    if (askedBySystem && !picture_.persistent && repaintBoard) {
        const QScopedValueRollback redrawing(repainting_, true);
        repaintBoard();
    }
    // Qt clips the painting to the parts asked for: for a glide frame, the blocks it changed.
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(picture_.surface.background()));
    painter.drawImage(0, 0, picture_.surface.image());  // the image carries the surface's ratio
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
