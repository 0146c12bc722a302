// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the piece dance ("Darara r Uvire") costs in motion: the processor time of the
// program and of the X server per second of dance. The benchmark starts an X server of
// its own (Xvfb) and draws through the X11 platform, as on a desktop. A first window
// calibrates the piece speed as a first start does; then each run opens the main window
// afresh on that speed and dances once, so every run shows the same frames. The frame
// rate follows the machine's load, so the time per frame is given too: it moves less.
//
// Run: build/bin/dance_cpu_bench [runs]   (default 3; about 25 s a run)

#include "WindowBenchRig.h"
#include "app/frmMimble.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mimble;
using namespace mimble::bench;

namespace {

// An Xvfb of our own on a display it picks itself; stopped when this object goes.
class XServer {
public:
    ~XServer()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // The display name (":N"), or empty when the server did not start.
    std::string start()
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return {};
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::dup2(pipe[1], 3);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        std::string number;
        char c = 0;
        while (::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        return number.empty() ? std::string() : ":" + number;
    }

    // Processor time of the server so far, in seconds.
    double processorSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/schedstat").arg(pid_));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        return stat.readAll().split(' ').value(0).toDouble() / 1e9;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    XServer server;
    const std::string display = server.start();
    if (display.empty()) {
        std::fprintf(stderr, "Xvfb did not start (scripts/install-deps installs it)\n");
        return 1;
    }
    qputenv("DISPLAY", display.c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!runInFolderWithBook(folder))
        return 1;

    WindowBenchParts parts;  // no stored speed: the first window calibrates
    SteadyClock& clock = parts.clock;
    EventPump& pump = parts.pump;
    const Platform platform = parts.platform();
    {
        frmMimble first(platform);
        first.start();
        pump.Delay(0.5f);
    }
    std::printf("X server %s, calibrated pause per frame %.4f s\n", display.c_str(), double(parts.settings.readDragSpeed()));

    double programSum = 0, serverSum = 0, programFrames = 0, serverFrames = 0;
    for (int run = 1; run <= runs; ++run) {
        frmMimble window(platform);
        window.start();
        pump.Delay(0.5f);  // the window is up and painted
        int frames = 0;
        window.glider.frameShown = [&frames](const GlideFrame&) { ++frames; };

        const double program0 = ownProcessorSeconds(), server0 = server.processorSeconds(), start = clock.now();
        window.cmdSong->click();
        const double seconds = clock.now() - start;
        const double program = ownProcessorSeconds() - program0, xserver = server.processorSeconds() - server0;
        programSum += program / seconds;
        serverSum += xserver / seconds;
        programFrames += program / frames;
        serverFrames += xserver / frames;
        std::printf("run %d: dance %.2f s, %d frames (%.0f a second); per second of dance: program %.1f %%, "
                    "X server %.1f %%, both %.1f %% of a processor; per frame %.3f + %.3f ms\n",
                    run, seconds, frames, frames / seconds, 100 * program / seconds, 100 * xserver / seconds,
                    100 * (program + xserver) / seconds, 1000 * program / frames, 1000 * xserver / frames);
    }
    std::printf("mean per second of dance: program %.1f %%, X server %.1f %%, both %.1f %% of a processor; "
                "per frame %.3f + %.3f ms\n",
                100 * programSum / runs, 100 * serverSum / runs, 100 * (programSum + serverSum) / runs,
                1000 * programFrames / runs, 1000 * serverFrames / runs);
    return 0;
}
