// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace mimble {

SteadyClock::SteadyClock() { elapsed_.start(); }

double SteadyClock::now() const { return double(elapsed_.nsecsElapsed()) / 1e9; }

void SteadyClock::sleepStep(double deadline)
{
    const double remaining = deadline - now();
    if (!(remaining > 0))  // also a deadline that is not a number
        return;
    // The alarm rings at least once a minute, so that no wait, however long, overflows
    // the timer's milliseconds; the caller loops until its deadline.
    constexpr double LongestAlarm = 60'000.0;
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.start(int(std::min(std::ceil(remaining * 1000.0), LongestAlarm)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace mimble
