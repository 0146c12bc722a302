// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Speaker.h"

#include <memory>

class QTextToSpeech;

namespace mimble {

// Speaks through Qt's text-to-speech, in a friendly voice at a child's pace. The
// engine is made at the first phrase, so a program that never speaks never loads it.
// Without an audio output a phrase costs no more than that check; an engine that is
// missing or fails to start, or that reports an error while speaking, is silent
// without a word to the user, and the caller never waits for it.
class QtSpeaker : public Speaker {
public:
    // `engine` names a text-to-speech plugin; empty takes the machine's default.
    explicit QtSpeaker(const QString& engine = QString());
    ~QtSpeaker() override;

    void say(const QString& text) override;
    void stop() override;
    bool speaking() const override;

    // The engine reported an error for the last phrase (no audio device, for one).
    bool reportedError() const;

protected:
    virtual bool hasAudioOutput() const;

private:
    QTextToSpeech* engine();

    QString engineName_;
    std::unique_ptr<QTextToSpeech> speech_;
    bool broken_ = false;  // the engine could not start: no further tries this run
};

}  // namespace mimble
