// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundModule.h"
#include "platform/sound/QtSoundPlayer.h"

// The module's one entry point, looked up by name when the module is loaded.
extern "C" Q_DECL_EXPORT mimble::SoundPlayer* mimble_create_sound_player()
{
    return new mimble::QtSoundPlayer;
}
