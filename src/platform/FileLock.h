// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <memory>

class QLockFile;

namespace mimble {

// How a writer waits for a lock that another program holds: a monotonic time in seconds
// and a pause between two tries. The pause only sleeps; it delivers no events, so nothing
// else of this program runs in the middle of a change. Tests pass a fake that moves time on.
class LockWait {
public:
    virtual ~LockWait() = default;
    virtual double now() const = 0;
    virtual void pause(double seconds) = 0;
};

class SteadyLockWait final : public LockWait {
public:
    SteadyLockWait() { elapsed_.start(); }
    double now() const override;
    void pause(double seconds) override;

private:
    QElapsedTimer elapsed_;
};

// The lock file beside a file that two programs may change ("boards.txt.lock" beside
// "boards.txt"): a program, perhaps on another computer of a school's network, that holds
// it reads the file again, changes its own part and replaces the file, while the others
// wait. The lock is held for the few milliseconds of one change.
//
// The lock file holds the process number, the program's name, the host name, the machine
// id and the boot id of its holder. Whether a lock was left behind by a holder that ended
// without taking it away is judged so:
// - a lock of this machine since its last start (host name, machine id and boot id all
//   ours) is stale when its process has ended: that can be asked;
// - any other lock, another computer's above all, is stale only when its file says it is
//   older than StaleAge and it has not changed while this writer watched it for Watch
//   seconds. Its age comes from the file server's clock and is compared with this
//   computer's, so the two clocks may disagree; a live lock is held for milliseconds,
//   so one that stays the same for seconds is left behind whatever the clocks say.
// Qt alone would take a live lock of another computer for this one's after a restart when
// the two share a machine id (computers installed from one copied disk do) and remove it.
// A stale lock is removed under a second lock (".rmlock"), and only when it is still the
// one that was judged.
class FileLock {
    Q_DECLARE_TR_FUNCTIONS(FileLock)

public:
    static constexpr double Patience = 5.0;  // seconds a writer waits before it gives up
    static constexpr double StaleAge = 30.0;
    static constexpr double Watch = 2.0;

    FileLock(const QString& file, LockWait& wait);
    ~FileLock();  // gives the lock back
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting up to Patience seconds. False, with a sentence in `error`
    // that can follow "... could not be written: ", when another program still holds it
    // or the lock file cannot be made.
    bool lock(QString& error);

    static QString lockFileName(const QString& file);

private:
    struct Holder;
    Holder holder() const;
    bool removeStale(const Holder& judged) const;
    bool stale(const Holder& holder, double watchedFor) const;

    QString path_;
    LockWait& wait_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace mimble
