// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

#include <functional>
#include <map>
#include <vector>

namespace mimble {

// Test clock: time moves only when a wait asks it to, or when a test advances it.
// A sleep delivers pending events once and then jumps to the deadline, so a
// 26-second show runs in milliseconds. Scheduled actions fire inside the sleep that
// passes their time, which is how a test "clicks" in the middle of a running wait.
class FakeClock final : public Clock {
public:
    double now() const override { return now_; }
    void sleepStep(double deadline) override;

    void advance(double seconds);
    // Runs `action` inside the first sleep that reaches `at` (or in advance()).
    void at(double at, std::function<void()> action);
    // Every sleep's length, in order: what the program waited for.
    const std::vector<double>& sleeps() const { return sleeps_; }
    void clearSleeps() { sleeps_.clear(); }
    // Extra time that every delivery of events costs, to model drawing work.
    void setCostPerStep(double seconds) { costPerStep_ = seconds; }

private:
    void fireDue();

    double now_ = 1000.0;
    double costPerStep_ = 0.0;
    std::vector<double> sleeps_;
    std::multimap<double, std::function<void()>> actions_;
};

}  // namespace mimble
