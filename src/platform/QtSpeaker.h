// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Speaker.h"

#include <memory>

class QTextToSpeech;

namespace mimble {

// Speaks through Qt's text-to-speech, in a friendly voice at a child's pace. The
// engine is made at the first phrase, so a program that never speaks never loads it.
// No engine, an engine that fails to start or no audio output: every phrase is
// dropped quietly, and the caller never waits.
class QtSpeaker final : public Speaker {
public:
    // `engine` names a text-to-speech plugin; empty takes the machine's default.
    explicit QtSpeaker(const QString& engine = QString());
    ~QtSpeaker() override;

    void say(const QString& text) override;
    void stop() override;

    // Whether an engine is there to speak (false also before the first phrase).
    bool ready() const;

private:
    QTextToSpeech* engine();

    QString engineName_;
    std::unique_ptr<QTextToSpeech> speech_;
    bool broken_ = false;  // the engine could not start: no further tries this run
};

}  // namespace mimble
