// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "songsynth/Voices.h"
#include "songsynth/Wav.h"

#include <string>
#include <vector>

namespace mimble::synth {

struct Track {
    Voice voice = Voice::Lead;
    std::string notes;   // see Notation.h
    float gain = 1.0f;
    float pan = 0.0f;    // -1 left, 0 middle, 1 right
};

struct Song {
    std::string fileName;
    double bpm = 120.0;
    std::vector<Track> tracks;
};

// The loudest sample of a rendered song, as a part of full scale.
inline constexpr double peakLevel = 0.89;

// A song lasts until its longest track ends, trailing rests included; notes still
// ringing then are faded out.
double songBeats(const Song& song);
double songSeconds(const Song& song);

// Mixes every note of every track and scales the mix so that its loudest sample is
// at peakLevel. Throws std::invalid_argument for a note list it cannot read.
Audio render(const Song& song, int rate, int channels);

}  // namespace mimble::synth
