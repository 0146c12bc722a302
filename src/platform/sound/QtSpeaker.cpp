// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/QtSpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMutex>
#include <QTextToSpeech>
#include <QVoice>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace mimble {

namespace {

// A little slower and a little higher than the engine's own voice: a child follows it
// better. Both run from -1 to 1, 0 being the engine's normal.
constexpr double ChildRate = -0.25;
constexpr double FriendlyPitch = 0.2;

}  // namespace

// The engine and everything that touches it, on the speaker's own thread.
class QtSpeaker::Voice final : public QObject {
public:
    Voice(const QString& engine, const QLocale& language) : engineName_(engine), language_(language) {}
    ~Voice() override { stop(); }

    void say(const QString& text)
    {
        QTextToSpeech* speech = engine();
        if (speech) {
            // A playback error leaves the engine usable: the next phrase tries again, in
            // case the device has come back meanwhile.
            speech->stop(QTextToSpeech::BoundaryHint::Immediate);
            if (!text.isEmpty()) {
                speaking_ = true;  // until the engine tells otherwise
                speech->say(text);
            }
        }
        --waiting_;
    }

    // Called on the caller's thread as a phrase is sent: from then on it counts as heard
    // until the engine has it and tells whether it speaks.
    void phraseSent() { ++waiting_; }
    bool speaking() const { return waiting_ > 0 || speaking_; }

    void stop()
    {
        if (speech_)
            speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    bool reportedError() const { return error_; }

    std::optional<VoiceChoice> chosen() const
    {
        const QMutexLocker lock(&mutex_);
        return chosen_;
    }

private:
    QTextToSpeech* engine();

    QString engineName_;
    QLocale language_;
    std::unique_ptr<QTextToSpeech> speech_;
    bool broken_ = false;  // no engine for the language, or it could not start: no further tries
    std::atomic<bool> error_ = false;
    std::atomic<bool> speaking_ = false;
    std::atomic<int> waiting_ = 0;  // phrases sent that have not reached the engine yet
    mutable QMutex mutex_;
    std::optional<VoiceChoice> chosen_;
};

QTextToSpeech* QtSpeaker::Voice::engine()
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
    const std::optional<VoiceChoice> choice = chooseVoice(language_, engines);
    {
        const QMutexLocker lock(&mutex_);
        chosen_ = choice;
    }
    if (!choice) {
        broken_ = true;
        return nullptr;
    }
    speech_ = std::move(started[choice->engine]);
    speech_->setLocale(choice->locale);
    const QList<QVoice> voices = speech_->availableVoices();
    QStringList voiceNames;
    for (const QVoice& voice : voices)
        voiceNames.append(voice.name());
    if (const qsizetype regional = regionalVoice(voiceNames, choice->locale); regional >= 0)
        speech_->setVoice(voices[regional]);
    speech_->setRate(ChildRate);
    speech_->setPitch(FriendlyPitch);
    QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, this,
                     [this](QTextToSpeech::State state) {
                         error_ = state == QTextToSpeech::Error;
                         speaking_ = state == QTextToSpeech::Speaking;
                     });
    return speech_.get();
}

QtSpeaker::QtSpeaker(const QString& engine, const QLocale& language) : voice_(new Voice(engine, language))
{
    thread_.setObjectName(QStringLiteral("voice"));
    voice_->moveToThread(&thread_);
    thread_.start();
}

QtSpeaker::~QtSpeaker()
{
    QMetaObject::invokeMethod(voice_, [voice = voice_] { delete voice; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void QtSpeaker::say(const QString& text)
{
    // Without an output the engine would only fail, after opening the audio system.
    if (!hasAudioOutput())
        return;
    voice_->phraseSent();
    QMetaObject::invokeMethod(voice_, [voice = voice_, text] { voice->say(text); }, Qt::QueuedConnection);
}

void QtSpeaker::stop()
{
    QMetaObject::invokeMethod(voice_, [voice = voice_] { voice->stop(); }, Qt::QueuedConnection);
}

bool QtSpeaker::speaking() const { return voice_->speaking(); }

bool QtSpeaker::reportedError() const { return voice_->reportedError(); }

std::optional<VoiceChoice> QtSpeaker::voice() const { return voice_->chosen(); }

void QtSpeaker::settle()
{
    QMetaObject::invokeMethod(voice_, [] {}, Qt::BlockingQueuedConnection);
}

bool QtSpeaker::hasAudioOutput() const { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace mimble
