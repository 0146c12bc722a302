// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: CC-BY-SA-4.0
#include "songsynth/songs/Songs.h"

#include <string>

namespace mimble::synth {

// A little fanfare when the child solves a puzzle: a run up to the top of the home
// chord, a sparkle of bells and a warm chord to land on. 7 beats at 150 beats a minute.
Song solvedSong()
{
    const std::string tune = "C5:.5 E5 G5 C6:1 r:.5 G5:.5 C6:2 r:1.5";
    const std::string bells = "@1.5 E6:.5 G6 C7:1 @4 C7+E7:1.5";
    const std::string bass = "C3:1 G2:1 r:1 C3:2 r:2";
    const std::string chord = "@4 C4+E4+G4+C5:2";
    return Song{"Solved.wav", 150.0, {
        {Voice::Lead, tune, 0.45f, 0.1f},
        {Voice::Bell, bells, 0.3f, -0.25f},
        {Voice::Pluck, bass, 0.4f, 0.0f},
        {Voice::Stab, chord, 0.16f, 0.2f},
    }};
}

}  // namespace mimble::synth
