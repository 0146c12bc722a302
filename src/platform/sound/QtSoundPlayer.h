// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundPlayer.h"

#include <QMediaDevices>
#include <QSoundEffect>

namespace mimble {

// Plays wave files through Qt Multimedia. Make one after the application object and
// keep it for the whole run; the sound stops when it is destroyed. The program makes it
// in the sound module at its first sound (platform/SoundModule.h).
//
// A file that is missing or is no wave file sounds the alert instead. Without any
// audio output nothing plays, and play() costs no more than the file check.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();

    void play(const QString& path) override;
    void stop() override;

protected:
    // Sounds in place of a file that cannot be played.
    virtual void alert();

private:
    QMediaDevices devices_;
    QSoundEffect effect_;
    // A play() is waiting for its file to load: a load error then sounds the alert.
    bool alertOnError_ = false;
};

}  // namespace mimble
