// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeClock.h"

#include <QCoreApplication>

#include <algorithm>

namespace mimble {

void FakeClock::sleepStep(double deadline)
{
    QCoreApplication::processEvents();
    now_ += costPerStep_;
    // Wake up early for a scheduled action, as a real click would interrupt the wait.
    const double wake = actions_.empty() ? deadline : std::min(deadline, actions_.begin()->first);
    if (wake > now_) {
        sleeps_.push_back(wake - now_);
        now_ = wake;
    }
    fireDue();
}

void FakeClock::advance(double seconds)
{
    now_ += seconds;
    fireDue();
}

void FakeClock::at(double at, std::function<void()> action) { actions_.emplace(at, std::move(action)); }

void FakeClock::fireDue()
{
    while (!actions_.empty() && actions_.begin()->first <= now_) {
        auto action = std::move(actions_.begin()->second);
        actions_.erase(actions_.begin());
        action();
    }
}

}  // namespace mimble
