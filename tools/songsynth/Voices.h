// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace mimble::synth {

enum class Voice {
    Lead,   // soft square wave with a little vibrato, for tunes
    Pluck,  // plucked string, for bass lines
    Bell,   // bright chime that rings on after the note
    Stab,   // brassy chord tone that starts bright and mellows
    Meow,   // slides up into the note and droops at its end
    Kick,   // bass drum
    Snare,  // snare drum
    Hat,    // short click
};

// One note of a voice, `held` seconds long. The samples include what sounds after
// the note is let go (release, ringing), so they may last longer than `held`.
// Peaks stay near 1; the noise of the drums comes from `seed`, so a render always
// gives the same samples.
std::vector<float> renderNote(Voice voice, double frequency, double held, int rate, std::uint32_t seed);

}  // namespace mimble::synth
