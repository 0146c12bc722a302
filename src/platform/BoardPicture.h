// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Surface.h"

#include <functional>

namespace mimble {

// The picture the user sees (`PicBoard`): a surface, plus a way to have the window
// show what was drawn on it. While `persistent` is on, a repaint asked for by the
// window system shows the kept picture instead of redrawing the board.
struct BoardPicture {
    explicit BoardPicture(qreal ratio = 1) : surface(745, 367, DarkGrey, ratio) {}

    Surface surface;
    bool persistent = true;
    std::function<void()> changed;  // tells the widget to show the surface again

    void show() const
    {
        if (changed)
            changed();
    }
};

}  // namespace mimble
