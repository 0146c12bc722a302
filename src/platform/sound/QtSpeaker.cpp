// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/QtSpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTextToSpeech>

#include <map>
#include <vector>

namespace mimble {

namespace {

// A little slower and a little higher than the engine's own voice: a child follows it
// better. Both run from -1 to 1, 0 being the engine's normal.
constexpr double ChildRate = -0.25;
constexpr double FriendlyPitch = 0.2;

}  // namespace

QtSpeaker::QtSpeaker(const QString& engine, const QLocale& language) : engineName_(engine), language_(language) {}

QtSpeaker::~QtSpeaker() { stop(); }

QTextToSpeech* QtSpeaker::engine()
{
    if (speech_ || broken_)
        return speech_.get();
    const QStringList names =
        engineName_.isEmpty() ? voiceEngineOrder(QTextToSpeech::availableEngines()) : QStringList{engineName_};
    // The engines asked for their locales are kept until the choice is made.
    std::map<QString, std::unique_ptr<QTextToSpeech>> started;
    std::vector<VoiceEngine> engines;
    for (const QString& name : names)
        engines.push_back({name, [&started, name] {
                               auto speech = std::make_unique<QTextToSpeech>(name);
                               if (speech->state() == QTextToSpeech::Error
                                   && speech->errorReason() == QTextToSpeech::ErrorReason::Initialization)
                                   return QList<QLocale>();
                               const QList<QLocale> locales = speech->availableLocales();
                               started[name] = std::move(speech);
                               return locales;
                           }});
    voice_ = chooseVoice(language_, engines);
    if (!voice_) {
        broken_ = true;
        return nullptr;
    }
    speech_ = std::move(started[voice_->engine]);
    speech_->setLocale(voice_->locale);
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

bool QtSpeaker::reportedError() const { return speech_ && speech_->state() == QTextToSpeech::Error; }

bool QtSpeaker::hasAudioOutput() const { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace mimble
