// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileLock.h"

#include <functional>

namespace mimble::testing {

// A lock's wait in which time moves only by the pauses: nothing sleeps. `at` runs once,
// inside the first pause that reaches its time (seconds from the start), as another
// program would act meanwhile.
class FakeLockWait final : public LockWait {
public:
    double now() const override { return now_; }
    void pause(double seconds) override
    {
        now_ += seconds;
        if (action_ && now_ >= actionTime_)
            std::exchange(action_, nullptr)();
    }
    void at(double time, std::function<void()> action)
    {
        actionTime_ = Start + time;
        action_ = std::move(action);
    }
    double waited() const { return now_ - Start; }

private:
    static constexpr double Start = 100.0;
    double now_ = Start;
    double actionTime_ = 0;
    std::function<void()> action_;
};

}  // namespace mimble::testing
