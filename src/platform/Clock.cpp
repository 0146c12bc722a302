// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace mimble {

SteadyClock::SteadyClock() { elapsed_.start(); }

double SteadyClock::now() const { return double(elapsed_.nsecsElapsed()) / 1e9; }

void SteadyClock::sleepStep(double deadline)
{
    const double remaining = deadline - now();
    if (remaining <= 0)
        return;
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.start(int(std::ceil(remaining * 1000.0)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace mimble
