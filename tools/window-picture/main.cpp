// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// window_picture DISPLAY TITLE FILE.png
// Waits for the window titled TITLE on the X server DISPLAY, then until what it shows
// has stopped changing, and saves it with its window frame as a PNG picture.
#include "support/XScreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>

using mimble::testing::XScreen;
using mimble::testing::XWindowId;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: window_picture DISPLAY TITLE FILE.png\n", stderr);
        return 2;
    }
    XScreen screen(arguments[1]);
    if (!screen.isOpen()) {
        std::fprintf(stderr, "window_picture: no X server on %s\n", qPrintable(arguments[1]));
        return 1;
    }
    const QDeadlineTimer deadline(60000);
    XWindowId window = 0;
    while (!(window = screen.find(arguments[2])) || !screen.isViewable(window)) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "window_picture: no window \"%s\"\n", qPrintable(arguments[2]));
            return 1;
        }
        QThread::msleep(100);
    }
    // Settled: two pictures a second apart are the same (a page that loads, a glide that ends).
    QImage shown;
    for (QImage previous; !deadline.hasExpired(); previous = shown) {
        shown = screen.grab(screen.geometry(window).marginsAdded(screen.frameExtents(window)));
        if (!shown.isNull() && shown == previous)
            break;
        QThread::msleep(1000);
    }
    if (shown.isNull() || !shown.save(arguments[3])) {
        std::fprintf(stderr, "window_picture: could not save %s\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
