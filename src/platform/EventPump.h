// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

#include <functional>

namespace mimble {

// The program's one way to let the window system work while an operation runs:
// `yield` delivers pending events once, `waitUntil` sleeps in the event loop until a
// deadline. Once the program is ending (`stop`), both return at once, so every running
// wait, glide and show unwinds within one turn.
class EventPump {
public:
    explicit EventPump(Clock& clock) : clock_(clock) {}

    Clock& clock() { return clock_; }
    double now() const { return clock_.now(); }

    void yield();
    void waitUntil(double deadline);
    // Waits at least `WaitTime` seconds while events are delivered; 0 or less returns
    // at once without yielding.
    void Delay(float WaitTime);

    // Runs at every yield before events are delivered; tests use it to act in the
    // middle of a running operation.
    std::function<void()> onYield;

    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    Clock& clock_;
    bool stopped_ = false;
};

}  // namespace mimble
