// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EventPump.h"

#include <QCoreApplication>

namespace mimble {

void EventPump::yield()
{
    if (stopped_)
        return;
    if (onYield)
        onYield();
    QCoreApplication::processEvents();
}

void EventPump::waitUntil(double deadline)
{
    // An event delivered during a step may call stop(), so the flag is tested again before each
    // sleep.
    while (!stopped_ && clock_.now() < deadline)
        clock_.sleepStep(deadline);
}

void EventPump::Delay(float WaitTime)
{
    if (WaitTime <= 0)
        return;
    // The deadline is fixed once, so early wake-ups do not lengthen the wait.
    waitUntil(clock_.now() + double(WaitTime));
}

}  // namespace mimble
