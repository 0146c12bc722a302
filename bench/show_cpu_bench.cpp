// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the processor time the program spends during the whole Setup Song, as a
// share of the song's wall time. The waits between beats sleep in the event loop, so
// the share should stay far under 5 per cent.
//
// Run: build/bin/show_cpu_bench [book file]   (offscreen by default; takes about 27 s)

#include "app/frmMimble.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramLauncher.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "platform/Speaker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>

using namespace mimble;

namespace {

class NoRegistry final : public Registry {
public:
    bool query(std::uint32_t, const QString&, const QString&, Value&) const override { return false; }
};

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    QApplication app(argc, argv);

    const QString book = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(MIMBLE_SOURCE_DIR "/data/boards.txt");
    if (!QFile::copy(book, folder.filePath(QStringLiteral("boards.txt")))) {
        std::fprintf(stderr, "cannot copy the book %s\n", qPrintable(book));
        return 1;
    }
    QDir::setCurrent(folder.path());

    SteadyClock clock;
    EventPump pump(clock);
    RecordedMessageBoxes messages;
    SettingsStore settings;
    settings.writeDragSpeed(0.006f);  // no calibration
    RecordedSoundPlayer sound;
    RecordedSpeaker speech;
    RecordedLauncher launcher;
    NoRegistry registry;
    frmMimble window(Platform{pump, messages, settings, sound, speech, launcher, registry});
    window.start();
    QApplication::processEvents();

    QElapsedTimer wall;
    wall.start();
    const double before = processorSeconds();
    window.Command1->click();
    const double busy = processorSeconds() - before;
    const double seconds = double(wall.nsecsElapsed()) / 1e9;

    std::printf("Setup Song: %.2f s wall, %.3f s processor, %.2f %% busy\n", seconds, busy, 100.0 * busy / seconds);
    return busy / seconds < 0.05 ? 0 : 2;
}
