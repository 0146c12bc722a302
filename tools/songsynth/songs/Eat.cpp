// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: CC-BY-SA-4.0
#include "songsynth/songs/Songs.h"

namespace mimble::synth {

// Two quick bites and a sparkle when a piece eats a piece of cheese in the course: short
// and bright, so that it can sound after every move. 3 beats at 240 beats a minute.
Song eatSong()
{
    return Song{"Eat.wav", 240.0, {
        {Voice::Pluck, "E5:.5 A5:.5", 0.5f, -0.1f},
        {Voice::Bell, "@1 E6:.5 A6:.5 r:1", 0.35f, 0.15f},
    }};
}

}  // namespace mimble::synth
