#include "platform/FakeClock.h"

#include <QCoreApplication>

namespace mimble {

void FakeClock::sleepStep(double deadline)
{
    QCoreApplication::processEvents();
    now_ += costPerStep_;
    if (deadline > now_) {
        sleeps_.push_back(deadline - now_);
        now_ = deadline;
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
