// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Surface.h"

#include <QRegion>

#include <functional>

namespace mimble {

// The picture the user sees (`PicBoard`): a surface, plus a way to have the window
// show what was drawn on it. While `persistent` is on, a repaint asked for by the
// window system shows the kept picture instead of redrawing the board.
struct BoardPicture {
    explicit BoardPicture(qreal ratio = 1) : surface(745, 367, DarkGrey, ratio) {}

    Surface surface;
    bool persistent = true;
    // Tells the widget to show these parts of the surface again (in the surface's
    // logical pixels); only they go to the window system.
    std::function<void(const QRegion&)> changed;

    void show() const { show(QRegion(0, 0, surface.width(), surface.height())); }
    void show(const QRegion& area) const
    {
        if (changed)
            changed(area);
    }
};

}  // namespace mimble
