// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the processor time the program spends during the whole Setup Song, as a
// share of the song's wall time. The waits between beats sleep in the event loop, so
// the share should stay far under 5 per cent.
//
// Run: build/bin/show_cpu_bench [book file]   (offscreen by default; takes about 27 s)

#include "WindowBenchRig.h"
#include "app/frmMimble.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QToolButton>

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

    const QString book = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(MIMBLE_SOURCE_DIR "/data/boards.txt");
    if (!runInFolderWithBook(folder, book))
        return 1;

    WindowBenchParts parts;
    parts.settings.writeDragSpeed(0.006f);  // no calibration
    frmMimble window(parts.platform());
    window.start();
    QApplication::processEvents();

    QElapsedTimer wall;
    wall.start();
    const double before = ownProcessorSeconds();
    window.Command1->click();
    const double busy = ownProcessorSeconds() - before;
    const double seconds = double(wall.nsecsElapsed()) / 1e9;

    std::printf("Setup Song: %.2f s wall, %.3f s processor, %.2f %% busy\n", seconds, busy, 100.0 * busy / seconds);
    return busy / seconds < 0.05 ? 0 : 2;
}
