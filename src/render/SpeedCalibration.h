// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace mimble {

struct BoardPicture;
class Clock;
class EventPump;
class Glider;

// Finds the pause per glide frame at which a rook's glide along the top row takes at
// least half a second on this machine, and hands it to `saveSpeed` to be stored.
class SpeedCalibration {
public:
    // `stopwatch` times the glides; in the program it is the pump's clock.
    SpeedCalibration(Glider& glider, BoardPicture& picture, EventPump& pump, const Clock& stopwatch,
                     std::function<void(float)> saveSpeed);

    void SetGameSpeed();

private:
    Glider& glider_;
    BoardPicture& picture_;
    EventPump& pump_;
    const Clock& stopwatch_;
    std::function<void(float)> saveSpeed_;
};

}  // namespace mimble
