// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cmath>

/* TRANSLATOR FileLock
   Why a file (a puzzle book, the players' list) could not be changed because another
   program was changing it at the same time. Each sentence follows "... could not be
   written: " or "... could not be written to <file>: ". */

namespace mimble {

namespace {

constexpr double FirstPause = 0.01;
constexpr double LongestPause = 0.05;
constexpr qint64 LongestLockFile = 4096;  // a lock file holds five short lines

}  // namespace

double SteadyLockWait::now() const { return double(elapsed_.nsecsElapsed()) / 1e9; }

void SteadyLockWait::pause(double seconds)
{
    if (seconds > 0)
        QThread::usleep(static_cast<unsigned long>(std::ceil(seconds * 1e6)));
}

// What the lock file says about its holder, as QLockFile writes it: the process number,
// the program's name, the host name, the machine id and the boot id, a line each.
struct FileLock::Holder {
    bool exists = false;
    QByteArray content;
    QDateTime modified;

    QByteArray line(int n) const
    {
        const QList<QByteArray> lines = content.split('\n');
        return n < lines.size() ? lines[n].trimmed() : QByteArray();
    }
    bool operator==(const Holder& other) const
    {
        return exists == other.exists && content == other.content && modified == other.modified;
    }
    bool thisMachineSinceStart() const
    {
        return !line(2).isEmpty() && line(2) == QSysInfo::machineHostName().toUtf8()
            && line(3) == QSysInfo::machineUniqueId() && !line(4).isEmpty() && line(4) == QSysInfo::bootUniqueId();
    }
    QString describe() const
    {
        const QString program = QString::fromUtf8(line(1)), host = QString::fromUtf8(line(2));
        if (program.isEmpty() || host.isEmpty())
            return FileLock::tr("a program that has only begun to write its lock");
        //: %1 is a program's name ("mimble", "mimble-book"), %2 a computer's name, %3 a process number.
        return FileLock::tr("%1 on the computer %2, process %3").arg(program, host, QString::fromUtf8(line(0)));
    }
};

FileLock::FileLock(const QString& file, LockWait& wait)
    : path_(lockFileName(file)), wait_(wait), lock_(std::make_unique<QLockFile>(path_))
{
    // Qt's own judgement by age compares the file server's clock with this computer's;
    // this class judges the age itself (see the header).
    lock_->setStaleLockTime(0);
}

FileLock::~FileLock() = default;  // QLockFile takes its file away

QString FileLock::lockFileName(const QString& file) { return file + QStringLiteral(".lock"); }

FileLock::Holder FileLock::holder() const
{
    Holder holder;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return holder;
    holder.exists = true;
    holder.content = file.read(LongestLockFile);
    holder.modified = QFileInfo(file).lastModified().toUTC();
    return holder;
}

bool FileLock::stale(const Holder& holder, double watchedFor) const
{
    if (watchedFor < Watch || !holder.modified.isValid())
        return false;
    const qint64 age = holder.modified.msecsTo(QDateTime::currentDateTimeUtc());
    return double(std::abs(age)) / 1000.0 > StaleAge;
}

bool FileLock::removeStale(const Holder& judged) const
{
    // The same guard QLockFile takes before it removes a stale lock, so that two programs
    // never remove one after the other: the second would remove a fresh lock.
    QLockFile guard(path_ + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0) || !(holder() == judged))
        return false;
    return QLockFile(path_).removeStaleLockFile();
}

bool FileLock::lock(QString& error)
{
    const double deadline = wait_.now() + Patience;
    double pause = FirstPause;
    Holder watched;
    double watchedSince = wait_.now();
    for (;;) {
        const Holder now = holder();
        if (!now.exists || now.thisMachineSinceStart()) {
            // QLockFile itself removes a lock whose process here has ended.
            if (lock_->tryLock(0))
                return true;
            if (lock_->error() == QLockFile::PermissionError) {
                error = tr("there is no permission to make the lock file %1").arg(path_);
                return false;
            }
            if (lock_->error() == QLockFile::UnknownError) {
                error = tr("the lock file %1 could not be made (is the disk full?)").arg(path_);
                return false;
            }
        } else if (!(now == watched)) {
            watched = now;
            watchedSince = wait_.now();
        } else if (stale(now, wait_.now() - watchedSince) && removeStale(now)) {
            continue;
        }
        const double left = deadline - wait_.now();
        if (left <= 0) {
            const Holder last = holder();
            //: %1 says which program holds the lock, %2 is a number of seconds.
            error = tr("another program (%1) was changing it and did not finish within %2 seconds, so nothing was "
                       "written; try again in a moment")
                        .arg(last.exists ? last.describe() : now.describe())
                        .arg(Patience);
            return false;
        }
        wait_.pause(std::min(pause, left));
        pause = std::min(pause * 2, LongestPause);
    }
}

}  // namespace mimble
