// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock beside a file that two programs may change: which locks a writer waits for,
// which it judges left behind, and that a change reads the file again once it holds it.
#include "books/BookFile.h"
#include "books/BookMark.h"
#include "platform/FileLock.h"
#include "support/BookFixture.h"
#include "support/FakeLockWait.h"
#include "support/TestPlatform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <optional>

using namespace mimble;
using namespace mimble::testing;

namespace {

enum class Process { Running, Ended };
enum class Host { This, Other, OtherWithOurMachineId, ThisBeforeRestart, StillWriting };

qint64 endedProcess()
{
    for (qint64 pid = 4'000'000; pid > 1000; --pid)
        if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
            return pid;
    return 0;
}

// A lock file as QLockFile writes it, from the holder described.
QByteArray lockContent(Process process, Host host)
{
    if (host == Host::StillWriting)
        return {};
    const qint64 pid = process == Process::Running ? QCoreApplication::applicationPid() : endedProcess();
    const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QByteArray name = QSysInfo::machineHostName().toUtf8(), machine = QSysInfo::machineUniqueId(),
               boot = QSysInfo::bootUniqueId();
    switch (host) {
    case Host::Other: name = "pc-07"; machine = "4f1c0de5a0b2c3d4e5f60718293a4b5c"; boot = "another-boot"; break;
    case Host::OtherWithOurMachineId: name = "pc-07"; boot = "another-boot"; break;
    case Host::ThisBeforeRestart: boot = "an-earlier-boot"; break;
    default: break;
    }
    return QByteArray::number(pid) + '\n' + program + '\n' + name + '\n' + machine + '\n' + boot + '\n';
}

void plantLock(const QString& lockFile, const QByteArray& content, qint64 ageSeconds)
{
    QFile file(lockFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    QVERIFY(file.flush());  // the date is set after the last write
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

}  // namespace

class FileLockTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_.emplace();
        QVERIFY(dir_->isValid());
    }

    // A lock found in place: taken at once, after it stayed the same while watched, or
    // not at all within the writer's patience. Only this machine's own processes can be
    // asked whether they still run; any other lock is judged by its age and by staying the
    // same, so that a live lock of another computer is never taken away.
    void lockFoundInPlace_data()
    {
        QTest::addColumn<Process>("process");
        QTest::addColumn<Host>("host");
        QTest::addColumn<qint64>("age");  // seconds, by the lock file's date; below 0 in the future
        QTest::addColumn<QString>("outcome");
        constexpr qint64 Hour = 3600;
        QTest::newRow("this machine, process ended") << Process::Ended << Host::This << 0LL << "at once";
        QTest::newRow("this machine, process running") << Process::Running << Host::This << 0LL << "never";
        QTest::newRow("this machine, process running for an hour") << Process::Running << Host::This << Hour << "never";
        QTest::newRow("this machine before a restart, fresh") << Process::Ended << Host::ThisBeforeRestart << 0LL
                                                              << "never";
        QTest::newRow("this machine before a restart, an hour old") << Process::Ended << Host::ThisBeforeRestart << Hour
                                                                    << "watched";
        QTest::newRow("another computer, fresh") << Process::Ended << Host::Other << 0LL << "never";
        QTest::newRow("another computer, 20 seconds old") << Process::Ended << Host::Other << 20LL << "never";
        QTest::newRow("another computer, an hour old") << Process::Ended << Host::Other << Hour << "watched";
        QTest::newRow("another computer whose clock is an hour ahead") << Process::Ended << Host::Other << -Hour
                                                                       << "watched";
        // Computers installed from one copied disk share the machine id; QLockFile alone
        // takes such a lock for this machine's from before a restart and removes it.
        QTest::newRow("another computer with this machine's id, fresh")
            << Process::Ended << Host::OtherWithOurMachineId << 0LL << "never";
        QTest::newRow("a lock still being written, fresh") << Process::Ended << Host::StillWriting << 0LL << "never";
        QTest::newRow("a lock never written, an hour old") << Process::Ended << Host::StillWriting << Hour << "watched";
    }
    void lockFoundInPlace()
    {
        QFETCH(Process, process);
        QFETCH(Host, host);
        QFETCH(qint64, age);
        QFETCH(QString, outcome);
        const QString book = dir_->filePath(QStringLiteral("boards.txt"));
        const QByteArray content = lockContent(process, host);
        plantLock(FileLock::lockFileName(book), content, age);

        FakeLockWait wait;
        QString error;
        {
            FileLock lock(book, wait);
            const bool taken = lock.lock(error);
            QCOMPARE(taken, outcome != QLatin1String("never"));
            if (outcome == QLatin1String("at once"))
                QCOMPARE(wait.waited(), 0.0);
            if (outcome == QLatin1String("watched"))
                QVERIFY2(wait.waited() >= FileLock::Watch && wait.waited() < FileLock::Patience,
                         qPrintable(QString::number(wait.waited())));
        }
        if (outcome == QLatin1String("never")) {
            QVERIFY(wait.waited() >= FileLock::Patience);
            QVERIFY2(error.contains(QLatin1String("nothing was written")), qPrintable(error));
            if (host == Host::Other)
                QVERIFY2(error.contains(QLatin1String("on the computer pc-07")), qPrintable(error));
            QCOMPARE(readFile(FileLock::lockFileName(book)), content);  // the holder's lock stays
        } else {
            QVERIFY(error.isEmpty());
            QVERIFY(!QFileInfo::exists(FileLock::lockFileName(book)));  // given back
        }
    }

    // A writer that finds the book locked waits, by its clock, until the holder is done,
    // then writes its own mark into the book as the holder left it: both marks are there.
    void markWaitsAndReadsTheBookAgain()
    {
        const QString book = dir_->filePath(QStringLiteral("boards.txt"));
        const QByteArray before = bookFile({{1, 1, 'x'}, {1, 2, 'x'}});
        writeFile(book, before);
        const BookRecord second = parseBookFile(before, 10).records.at(1);

        const qsizetype firstMark = before.indexOf("\r\n") + 2 + BookRecord::ReadWidth - 1;
        const qsizetype secondMark = firstMark + BookRecord::LineWidth + 2;

        QLockFile holder(FileLock::lockFileName(book));  // another writer, in the middle of its change
        QVERIFY(holder.tryLock(0));
        FakeLockWait wait;
        wait.at(1.0, [&] {
            QByteArray marked = before;
            marked[firstMark] = ' ';  // its mark: puzzle 1 done
            writeFile(book, marked);
            holder.unlock();
        });
        BookFileWriter writer(wait);
        QString error;
        QVERIFY2(writeMark(book, writer, 1, 2, 'X', second, error), qPrintable(error));
        QVERIFY2(wait.waited() >= 1.0 && wait.waited() < 2.0, qPrintable(QString::number(wait.waited())));

        QByteArray expected = before;
        expected[firstMark] = ' ';
        expected[secondMark] = 'X';
        QCOMPARE(readFile(book), expected);
    }

    // A holder that does not finish: the writer gives up within its patience, writes
    // nothing and says so.
    void markGivesUpOnABusyBook()
    {
        const QString book = dir_->filePath(QStringLiteral("boards.txt"));
        const QByteArray before = bookFile({{1, 1, 'x'}});
        writeFile(book, before);
        QLockFile holder(FileLock::lockFileName(book));
        QVERIFY(holder.tryLock(0));
        FakeLockWait wait;
        BookFileWriter writer(wait);
        QString error;
        QVERIFY(!writeMark(book, writer, 1, 1, ' ', parseBookFile(before, 10).records.at(0), error));
        QVERIFY2(error.contains(QLatin1String("nothing was written")), qPrintable(error));
        QCOMPARE(wait.waited(), FileLock::Patience);
        QCOMPARE(readFile(book), before);
    }

private:
    std::optional<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(FileLockTest)
#include "file_lock_test.moc"
