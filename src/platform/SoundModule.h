// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundPlayer.h"
#include "platform/Speaker.h"

#include <QString>

#include <memory>
#include <utility>

namespace mimble {

// The program's sound output and voice. The players that work through Qt Multimedia and
// Qt's text-to-speech live in a module beside the program, loaded by the first sound or
// phrase: a run that stays silent never loads those libraries nor connects to a sound
// server. The Setup Song's lead-in is counted from when play() returns, so loading the
// module there leaves the first beat where it belongs.

// One object made by the module, made when first needed; after a failed load it stays
// missing, with no second try.
template <typename Made>
class ModuleObject {
public:
    ModuleObject(QString folder, const char* factorySymbol) : folder_(std::move(folder)), symbol_(factorySymbol) {}

    Made* get();                              // loads the module if need be; null when it fails
    Made* made() const { return made_.get(); }  // null until get() succeeded

private:
    QString folder_;
    const char* symbol_;
    std::unique_ptr<Made> made_;
    bool failed_ = false;
};

// When the module cannot be loaded, every play() sounds the alert, as for a missing
// wave file, and the program goes on without sound.
class ModuleSoundPlayer : public SoundPlayer {
public:
    // `folder` holds the module; empty means the program's own folder.
    explicit ModuleSoundPlayer(QString folder = {});
    ~ModuleSoundPlayer() override;

    void play(const QString& path) override;
    void stop() override;

protected:
    // Sounds in place of a sound that has no output to play through.
    virtual void alert();

private:
    ModuleObject<SoundPlayer> output_;
};

// When the module cannot be loaded, nothing is said and nothing is reported.
class ModuleSpeaker : public Speaker {
public:
    explicit ModuleSpeaker(QString folder = {});
    ~ModuleSpeaker() override;

    void say(const QString& text) override;
    void stop() override;
    bool speaking() const override;

private:
    ModuleObject<Speaker> voice_;
};

// The interface of the module: a function that makes its sound player, one that makes
// its voice.
using SoundPlayerFactory = SoundPlayer* (*)();
using SpeakerFactory = Speaker* (*)();
inline constexpr char SoundFactorySymbol[] = "mimble_create_sound_player";
inline constexpr char SpeakerFactorySymbol[] = "mimble_create_speaker";
inline constexpr char SoundModuleName[] = "mimble_sound";

}  // namespace mimble
