// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SpeedCalibration.h"

#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "positions/SpeechBox.h"
#include "render/Glide.h"

namespace mimble {

namespace {

// Lengthens the glider's frame pause step by step and times the same glide at each setting until
// one lasts long enough. Pausetime is a reference into the glider, so an assignment here takes
// effect in the next MovePiece. Only a measured success reaches saveSpeed_; a stop leaves the last
// trial pause in place and stores nothing.
constexpr float FirstPause = 0.0001f;
constexpr double PauseStep = 0.0005;
constexpr int MostGlides = 1001;
constexpr float LongEnough = 0.5f;     // seconds one calibration glide must take
constexpr float FallbackPause = 0.001f; // used, not stored, when every glide was too fast

}  // namespace

SpeedCalibration::SpeedCalibration(Glider& glider, BoardPicture& picture, EventPump& pump, const Clock& stopwatch,
                                   std::function<void(float)> saveSpeed)
    : glider_(glider), picture_(picture), pump_(pump), stopwatch_(stopwatch), saveSpeed_(std::move(saveSpeed))
{
}

void SpeedCalibration::SetGameSpeed()
{
    BSay(picture_, SpeechText::settingSpeed(), pump_);
    float& Pausetime = glider_.Pausetime;
    Pausetime = FirstPause;
    // The pauses tried are 0.0001, 0.0006, 0.0011 and so on. This glide shows 64 frames, so each
    // step adds about 0.032 seconds.
    for (int glide = 0; glide < MostGlides; ++glide) {
        const double t0 = stopwatch_.now();
        glider_.MovePiece(1, 1, 8, 1, QStringLiteral("r"));
        const double t1 = stopwatch_.now();
        if (pump_.stopped())
            return;
        if (float(t1 - t0) >= LongEnough) {
            if (saveSpeed_)
                saveSpeed_(Pausetime);
            return;
        }
        Pausetime = float(double(Pausetime) + PauseStep);
        pump_.yield();
    }
    Pausetime = FallbackPause;
}

}  // namespace mimble
