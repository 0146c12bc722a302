// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: CC-BY-SA-4.0
#include "songsynth/songs/Songs.h"

#include "shows/DanceSongTiming.h"
#include "songsynth/Notation.h"

#include <string>

namespace mimble::synth {

namespace {

// The beat on which the final chord strikes: the end of the piece dance.
constexpr double finalBeat = 42.0;

// Octave-jumping eighths on the chord's root: the bounce of the dance.
std::string bounce(const std::string& root, int beats = 4)
{
    return repeat(root + "2:.5 " + root + "3:.5", beats);
}

// Short chords on the off-beats.
std::string offbeats(const std::string& chord, int beats = 4)
{
    return repeat("r:.5 " + chord + ":.5", beats);
}

}  // namespace

// A bouncy dance in G: two bars of groove, the tune closing on G, a middle part that
// climbs to D, and a turn that falls back home onto the final chord. The tempo (about
// 136 beats a minute) puts that chord on the last frame of the piece dance.
Song mimbleSong()
{
    const std::string tuneA =
        "G4:.5 B4 D5:.75 B4:.25 D5:.5 G5 D5:1 | E5:.5 G5 E5:.75 C5:.25 E5:.5 G5 E5:1 | "
        "F#5:.5 A5 F#5:.75 D5:.25 E5:.5 F#5 A5:1 | ";
    const std::string tuneB =
        "B5:1 A5:.5 G5 E5:1 G5:1 | E5:.5 G5 C6:1 B5:.5 A5 G5:1 | "
        "C#5:.5 E5 A5:1 G5:.5 E5 C#5:1 | D5:.5 F#5 A5 C6 B5 A5 F#5:1 | ";
    const std::string tune = "r:8 | " + tuneA + "G5:.5 D5 B4 D5 G5:1.5 r:.5 | " + tuneB
        + "G5:.5 D5 B4 D5 | G5:1.5 r:.5";

    const std::string bass = bounce("G") + bounce("G")
        + bounce("G") + bounce("C") + bounce("D") + bounce("G")
        + bounce("E") + bounce("C") + bounce("A") + bounce("D")
        + bounce("G", 2) + "G2:1.5 r:.5";

    const std::string G = "G4+B4+D5", C = "G4+C5+E5", D = "F#4+A4+D5";
    const std::string chords = offbeats(G) + offbeats(G)
        + offbeats(G) + offbeats(C) + offbeats(D) + offbeats(G)
        + offbeats("G4+B4+E5") + offbeats(C) + offbeats("G4+C#5+E5") + offbeats("F#4+C5+D5")
        + offbeats(G, 2) + G + "+G5:1.5 r:.5";

    // A snare roll leads into the final chord, where every drum strikes together.
    const std::string kick = repeat("x:1", 42) + "x:2";
    const std::string snare = "r:4 " + repeat("r:1 x:1", 18) + "r:1 x:.5 x:.5 x:2";
    const std::string hat = repeat("r:.5 x:.5", 42) + "x:2";
    const std::string bell = "@42 G6+D7:2";

    return Song{"Mimble.wav", finalBeat * 60.0 / pieceDanceSeconds, {
        {Voice::Lead, tune, 0.45f, 0.15f},
        {Voice::Pluck, bass, 0.45f, 0.0f},
        {Voice::Stab, chords, 0.16f, -0.25f},
        {Voice::Kick, kick, 0.5f, 0.0f},
        {Voice::Snare, snare, 0.3f, 0.1f},
        {Voice::Hat, hat, 0.2f, 0.35f},
        {Voice::Bell, bell, 0.4f, -0.2f},
    }};
}

}  // namespace mimble::synth
