// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

namespace mimble::testing {

using XWindowId = unsigned long;

// A connection to an X server and the few questions the desktop tests ask it about
// the windows a window manager manages. Xlib stays inside the implementation.
class XScreen {
public:
    explicit XScreen(const QString& display);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool isOpen() const { return display_ != nullptr; }
    bool hasWindowManager() const;

    // Managed windows, bottom to top.
    QList<XWindowId> stacking() const;
    // The managed window with exactly this title, or 0.
    XWindowId find(const QString& title) const;
    QString title(XWindowId window) const;
    XWindowId activeWindow() const;
    bool isViewable(XWindowId window) const;
    // The window's own area (without the frame) on the screen.
    QRect geometry(XWindowId window) const;
    // How far the window manager's frame reaches beyond the window's own area.
    QMargins frameExtents(XWindowId window) const;
    bool isMaximised(XWindowId window) const;
    // From now on, counts the requests that ask the window manager to make a window
    // the active one (whether it grants them or not).
    void watchActivationRequests();
    int activationRequests(XWindowId window);
    void unmaximise(XWindowId window);
    // What the screen shows in `area`.
    QImage grab(const QRect& area) const;

private:
    unsigned long atom(const char* name) const;
    QList<XWindowId> windowList(const char* property, XWindowId window) const;

    void* display_ = nullptr;  // the Xlib Display
    QHash<XWindowId, int> activationRequests_;
};

}  // namespace mimble::testing
