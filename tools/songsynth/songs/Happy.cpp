// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: CC-BY-SA-4.0
#include "songsynth/songs/Songs.h"

#include "shows/DanceSongTiming.h"
#include "songsynth/Notation.h"

#include <string>

namespace mimble::synth {

namespace {

// The beat on which the final chord strikes: the end of the mouse dance.
constexpr double finalBeat = 20.0;

// Bass on one and three, a light chord on two and four.
std::string oomPah(const std::string& low, const std::string& fifth)
{
    return low + ":1 r:1 " + fifth + ":1 r:1 ";
}

std::string pah(const std::string& chord)
{
    return "r:1 " + chord + ":1 r:1 " + chord + ":1 ";
}

}  // namespace

// A playful tune in F for the happy cats; the cats answer the tune with meows and
// join in on the final chord. A phrase that stops on C, a run up over C7, and home to
// F, at the tempo (about 127 beats a minute) that puts the final chord on the last
// frame of the mouse dance.
Song happySong()
{
    const std::string tune =
        "C5:.5 F5 A5 F5 C6:1 A5:1 | Bb5:.5 G5 E5 G5 C6:1 r:1 | "
        "A5:.5 C6 A5 F5 G5:.5 A5 F5:1 | E5:.5 G5 C5:1 r:2 | "
        "G5:.5 A5 Bb5 G5 E5:.5 G5 C6:1 | F5:1.5 r:.5";
    const std::string meows = "@7 G5:1 @14 C6:.5 G5:1.5 @20 F6:1.5 r:.5";

    const std::string bass = oomPah("F2", "C3") + oomPah("C2", "G2") + oomPah("F2", "C3") + oomPah("C2", "G2")
        + "C2:1 r:1 G2:1 E2:1 F2:1.5 r:.5";
    const std::string F = "A4+C5+F5", C7 = "Bb4+C5+E5", C = "G4+C5+E5";
    const std::string chords = pah(F) + pah(C7) + pah(F) + pah(C) + pah(C7) + F + "+A5:1.5 r:.5";

    const std::string kick = repeat("x:2", 10) + "x:2";
    const std::string hat = repeat("x:.5", 40) + "r:2";
    const std::string bell = "@15 C7:.5 G6:.5 @20 F6+F7:2";

    return Song{"Happy.wav", finalBeat * 60.0 / mouseDanceSeconds, {
        {Voice::Lead, tune, 0.4f, 0.15f},
        {Voice::Meow, meows, 0.5f, -0.3f},
        {Voice::Pluck, bass, 0.45f, 0.0f},
        {Voice::Stab, chords, 0.14f, 0.25f},
        {Voice::Kick, kick, 0.35f, 0.0f},
        {Voice::Hat, hat, 0.1f, 0.3f},
        {Voice::Bell, bell, 0.3f, -0.2f},
    }};
}

}  // namespace mimble::synth
