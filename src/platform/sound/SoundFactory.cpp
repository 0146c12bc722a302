// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundModule.h"
#include "platform/sound/QtSoundPlayer.h"
#include "platform/sound/QtSpeaker.h"

// The module's entry points, looked up by name when the module is loaded.
extern "C" Q_DECL_EXPORT mimble::SoundPlayer* mimble_create_sound_player()
{
    return new mimble::QtSoundPlayer;
}

extern "C" Q_DECL_EXPORT mimble::Speaker* mimble_create_speaker()
{
    return new mimble::QtSpeaker;
}
