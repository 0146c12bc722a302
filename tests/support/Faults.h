// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

// Faults a test makes on purpose: a full disk, a file that cannot be made or replaced.

// A row whose fault this machine cannot make is skipped with the reason. Under CI (the
// CI environment variable set) every fault row has to run, so there the skip fails.
#define MIMBLE_SKIP_FAULT(reason)                                                             \
    do {                                                                                      \
        if (qEnvironmentVariableIsSet("CI"))                                                  \
            QFAIL(qPrintable(QStringLiteral("fault row not run under CI: ") + QStringLiteral(reason))); \
        QSKIP(reason);                                                                        \
    } while (false)

namespace mimble::testing {

// Writes past `bytes` into a file fail with "file too large" instead of stopping the
// process; the limit holds for the whole process while this object lives, and for any
// file the process writes (not for pipes).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// True in a child process that runs one row for its parent test (see runRowInChild).
inline bool inChildRun() { return qEnvironmentVariableIsSet("MIMBLE_CHILD_RUN"); }

// Runs the current row of the current test function once more, in a child process of
// this test program: a fault it makes to its whole process (a file-size limit, settings
// the store keeps in memory after a failed write) ends with it, and its output reaches
// the parent through a pipe, which no file-size limit stops. The row passes when it
// passed in the child; a skip there is a skip here.
#define MIMBLE_RUN_ROW_IN_CHILD()                                                              \
    do {                                                                                       \
        QProcess child;                                                                        \
        child.setProcessChannelMode(QProcess::MergedChannels);                                 \
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();            \
        environment.insert(QStringLiteral("MIMBLE_CHILD_RUN"), QStringLiteral("1"));           \
        child.setProcessEnvironment(environment);                                              \
        child.start(QCoreApplication::applicationFilePath(),                                   \
                    {QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':')      \
                     + QString::fromLatin1(QTest::currentDataTag())});                         \
        QVERIFY2(child.waitForFinished(300000), "the child run did not end");                  \
        const QString output = QString::fromLocal8Bit(child.readAll());                        \
        if (output.contains(QLatin1String("SKIP   : ")))                                       \
            MIMBLE_SKIP_FAULT("skipped in the child run");                                     \
        const QString row = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('(') \
                          + QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char(')');      \
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0             \
                     && output.contains(QLatin1String("PASS   : ")) && output.contains(row),     \
                 qPrintable(output));                                                             \
    } while (false)

}  // namespace mimble::testing
