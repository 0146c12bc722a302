// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/QtSpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTextToSpeech>

namespace mimble {

namespace {

// A little slower and a little higher than the engine's own voice: a child follows it
// better. Both run from -1 to 1, 0 being the engine's normal.
constexpr double ChildRate = -0.25;
constexpr double FriendlyPitch = 0.2;

}  // namespace

QtSpeaker::QtSpeaker(const QString& engine) : engineName_(engine) {}

QtSpeaker::~QtSpeaker() { stop(); }

QTextToSpeech* QtSpeaker::engine()
{
    if (speech_ || broken_)
        return speech_.get();
    if (QTextToSpeech::availableEngines().isEmpty()) {
        broken_ = true;
        return nullptr;
    }
    speech_ = engineName_.isEmpty() ? std::make_unique<QTextToSpeech>() : std::make_unique<QTextToSpeech>(engineName_);
    if (speech_->state() == QTextToSpeech::Error && speech_->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
        speech_.reset();
        broken_ = true;
        return nullptr;
    }
    speech_->setRate(ChildRate);
    speech_->setPitch(FriendlyPitch);
    return speech_.get();
}

void QtSpeaker::say(const QString& text)
{
    // Without an output the engine would only fail, after opening the audio system.
    if (!hasAudioOutput())
        return;
    QTextToSpeech* speech = engine();
    if (!speech)
        return;
    // A playback error leaves the engine usable: the next phrase tries again, in case
    // the device has come back meanwhile.
    speech->stop(QTextToSpeech::BoundaryHint::Immediate);
    if (!text.isEmpty())
        speech->say(text);
}

void QtSpeaker::stop()
{
    if (speech_)
        speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
}

bool QtSpeaker::speaking() const { return speech_ && speech_->state() == QTextToSpeech::Speaking; }

bool QtSpeaker::reportedError() const { return speech_ && speech_->state() == QTextToSpeech::Error; }

bool QtSpeaker::hasAudioOutput() const { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace mimble
