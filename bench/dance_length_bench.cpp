// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures, on this machine's real clock, how long the two dances last after a first
// start has calibrated the piece speed, beside the lengths their tunes are made for
// (src/shows/DanceSongTiming.h). The tune's final chord should come within about a
// second of the dance's end; exit status 2 says it does not.
//
// Run: build/bin/dance_length_bench   (offscreen by default; takes about 30 s)

#include "WindowBenchRig.h"
#include "app/frmMimble.h"
#include "shows/DanceSongTiming.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <cstdio>

using namespace mimble;
using namespace mimble::bench;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!runInFolderWithBook(folder))
        return 1;

    WindowBenchParts parts;  // no stored speed: the first start calibrates
    const SteadyClock& clock = parts.clock;
    frmMimble window(parts.platform());
    window.start();
    window.activateWindow();
    QApplication::processEvents();
    std::printf("calibrated pause per frame: %.4f s\n", double(window.DragSpeed));

    bool inTime = true;
    const auto measure = [&](QToolButton* button, const char* name, double expected) {
        const double start = clock.now();
        button->click();
        const double seconds = clock.now() - start;
        std::printf("%-15s %6.2f s, its tune's final chord at %6.2f s\n", name, seconds, expected);
        inTime = inTime && std::abs(seconds - expected) <= 1.0;
    };
    measure(window.cmdSong, "Darara r Uvire", pieceDanceSeconds);
    measure(window.cmdPlayHappy, "Happy Cats", mouseDanceSeconds);
    return inTime ? 0 : 2;
}
