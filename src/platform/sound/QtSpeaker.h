// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Speaker.h"
#include "platform/VoiceChoice.h"

#include <QLocale>
#include <QString>
#include <QThread>

#include <optional>

namespace mimble {

// Speaks through Qt's text-to-speech, in a friendly voice at a child's pace, in the
// language of the program's words with a voice of that language (chooseVoice): where
// no engine speaks it, nothing is said. The engine is made at the first phrase, so a
// program that never speaks never loads it. It lives on a thread of its own: starting
// speech-dispatcher's engine takes seconds, and the caller never waits for it. Without
// an audio output a phrase costs no more than that check; an engine that is missing or
// fails to start, or that reports an error while speaking, is silent without a word to
// the user.
class QtSpeaker : public Speaker {
public:
    // `engine` names the one text-to-speech plugin to use; empty lets the speaker choose
    // among those installed. `language` is the language of the words said.
    explicit QtSpeaker(const QString& engine = QString(), const QLocale& language = QLocale());
    ~QtSpeaker() override;

    void say(const QString& text) override;
    void stop() override;
    bool speaking() const override;

    // The engine reported an error for the last phrase (no audio device, for one).
    bool reportedError() const;
    // The engine and locale chosen at the first phrase; none before that has been done,
    // or when no engine speaks the language.
    std::optional<VoiceChoice> voice() const;
    // Waits until the phrases asked for so far have reached the engine (for tests).
    void settle();

protected:
    virtual bool hasAudioOutput() const;

private:
    class Voice;
    QThread thread_;
    Voice* voice_;  // lives on thread_
};

}  // namespace mimble
