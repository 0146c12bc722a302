// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/XScreen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace mimble::testing {

// Everything a desktop test starts ends with the test program, also when it crashes.
inline void endWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Stops a process the test started: asks first, then makes sure.
inline void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

// Delivers events until `condition` holds; false when `ms` milliseconds pass first.
// The deadlines are generous: a busy two-core machine can be slow to answer.
template <typename Condition>
bool waitFor(Condition condition, int ms = 30000)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// An X server of the test's own, on a display no one else uses, with a real window
// manager. Stops both, and only them, when it goes.
class DesktopSession {
public:
    ~DesktopSession()
    {
        stopProcess(windowManager_);
        screen_.reset();
        stopProcess(server_);
    }

    // Empty when the desktop is up, else what went wrong.
    QString start()
    {
        // The server picks a free display itself and writes its number once it takes
        // connections, so two test runs never race for one display.
        server_.setStandardErrorFile(QProcess::nullDevice());
        endWithTheTest(server_);
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted(30000))
            return QStringLiteral("Xvfb did not start (scripts/install-deps installs it)");
        if (!waitFor([this] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; }))
            return QStringLiteral("Xvfb named no display");
        display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
        screen_ = std::make_unique<XScreen>(display_);
        if (!screen_->isOpen())
            return QStringLiteral("no connection to the X server on ") + display_;

        windowManager_.setProcessEnvironment(environment());
        windowManager_.setStandardOutputFile(QProcess::nullDevice());
        windowManager_.setStandardErrorFile(QProcess::nullDevice());
        endWithTheTest(windowManager_);
        windowManager_.start(QStringLiteral("metacity"), {QStringLiteral("--sm-disable"), QStringLiteral("--no-composite")});
        if (!windowManager_.waitForStarted(30000))
            return QStringLiteral("metacity did not start (scripts/install-deps installs it)");
        if (!waitFor([this] { return screen_->hasWindowManager(); }))
            return QStringLiteral("metacity did not take the screen");
        return {};
    }

    XScreen& screen() { return *screen_; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return environment;
    }

    // Runs a tool on this display (xdotool) to its end; true when it succeeded.
    bool run(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        endWithTheTest(tool);
        tool.start(program, arguments);
        if (!tool.waitForFinished(30000)) {
            stopProcess(tool);
            return false;
        }
        return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    bool xdotool(const QStringList& arguments) { return run(QStringLiteral("xdotool"), arguments); }

private:
    QProcess server_;
    QProcess windowManager_;
    QString display_;
    std::unique_ptr<XScreen> screen_;
};

// The real program on the test's desktop, in a fresh home of its own with a book file
// and, unless the calibration is the point, a stored speed. It reports each run of its
// activation step on its output.
class MimbleRun {
public:
    MimbleRun(DesktopSession& desktop, const QByteArray& book, const QByteArray& storedSpeed = "0.0046")
    {
        QDir(home.path()).mkpath(QStringLiteral("config"));
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(bookPath(), book);
        if (!storedSpeed.isEmpty())
            write(path(QStringLiteral("config/Mimble.conf")), "[Startup]\nspeed=" + storedSpeed + "\n");

        QProcessEnvironment environment = desktop.environment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("MIMBLE_REPORT_ACTIVATION"), QStringLiteral("1"));
        // The web engine refuses to run as root with its sandbox; tests may run as root.
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.setStandardErrorFile(path(QStringLiteral("mimble.log")));
        endWithTheTest(process);
    }
    ~MimbleRun() { stopProcess(process); }

    bool start()
    {
        process.start(QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble"), {});
        return process.waitForStarted(30000);
    }

    QString path(const QString& name) const { return QDir(home.path()).filePath(name); }
    QString bookPath() const { return path(QStringLiteral("boards.txt")); }

    // How often the activation step has run so far.
    int activations()
    {
        output_ += process.readAllStandardOutput();
        return int(output_.count("mimble: activation step\n"));
    }

    // Processor time used so far, user and system, from /proc.
    double processorSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        // The fields after the program's name: state is the first, utime the 12th, stime the 13th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
    }

    QByteArray book() const
    {
        QFile file(bookPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString log() const
    {
        QFile file(path(QStringLiteral("mimble.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QTemporaryDir home;
    QProcess process;

private:
    static void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QByteArray output_;
};

}  // namespace mimble::testing
