// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundPlayer.h"

#include <memory>

namespace mimble {

// The program's sound output. The player that plays through Qt Multimedia lives in a
// module beside the program, loaded by the first play(): a start that plays no sound
// never loads the sound libraries nor connects to a sound server. The Setup Song's
// lead-in is counted from when play() returns, so loading the module there leaves the
// first beat where it belongs.
//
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
    bool load();

    QString folder_;
    std::unique_ptr<SoundPlayer> output_;
    bool failed_ = false;
};

// The interface of the module: one function that makes its player.
using SoundPlayerFactory = SoundPlayer* (*)();
inline constexpr char SoundFactorySymbol[] = "mimble_create_sound_player";
inline constexpr char SoundModuleName[] = "mimble_sound";

}  // namespace mimble
