// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

namespace mimble {

// Monotonic time in seconds, and a way to let the event loop run until a deadline.
// Being monotonic, it never jumps back at midnight.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
    // Runs the event loop until events arrive or the deadline passes, whichever comes
    // first. Callers loop until now() reaches the deadline.
    virtual void sleepStep(double deadline) = 0;
};

// The real clock: sleeps in the event loop with a precise timer as its alarm.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double now() const override;
    void sleepStep(double deadline) override;

private:
    QElapsedTimer elapsed_;
};

}  // namespace mimble
