// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: CC-BY-SA-4.0
#include "songsynth/songs/Songs.h"

#include "shows/SetupSongTiming.h"
#include "songsynth/Notation.h"

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace mimble::synth {

namespace {

constexpr double bpm = 120.0;

// One row per beat of the show, lasting until the next beat. The chord and the chime
// are struck on the beat itself; the tune and the bass fill the time until the next.
struct Bar {
    const char* chord;
    const char* chime;
    const char* tune;
    const char* bass;
};

const Bar bars[] = {
    {"C4+E4+G4", "C6+G6", "C5:.5 E5 G5:1 E5:.5 G5 C6:1", "C3:1 G2 C3 G2"},
    {"F4+A4+C5", "A5+F6", "A5:.5 G5 F5:1 A5:.5 F5 C5:1", "F2:1 C3 F2 C3"},
    {"G4+B4+D5", "B5+G6", "B4:.5 D5 G5:1 F5:.5 E5 D5:1", "G2:1 D3 G2 D3"},
    {"C4+E4+G4", "E6+C7", "E5:.5 D5 C5:1 G4:1 r:1", "C3:1 G2 C3 E3"},
    {"A3+C4+E4", "A5+E6", "A4:.5 C5 E5:1 A5:.5 G5 E5:1", "A2:1 E3 A2 E3"},
    {"F4+A4+C5", "C6+F6", "F5:.5 A5 C6:1 A5:.5 F5 D5:1", "F2:1 C3 F2 A2"},
    {"G4+B4+D5", "D6+G6", "D5:.5 E5 F5 G5 A5 B5 G5:1", "G2:1 D3 G2 B2"},
    {"C4+E4+G4+C5", "C6+G6", "C6:1 G5:1", "C3:1 G2"},
    {"F4+A4+C5", "F6+A6", "A5:.5 G5 F5 E5 D5:1 C5:1", "F2:1 C3 F2 C3"},
    {"G4+B4+D5", "G6+B6", "B4:1 D5:1", "G2:1 B2"},
    {"C4+E4+G4", "E6+G6", "E5:.5 G5 C6:1 B5:.5 A5 G5:1", "C3:1 G2 C3 G2"},
    {"F4+A4+C5", "F6+C7", "F5:.5 A5 G5 F5 E5:1 D5:1", "F2:1 C3 F2 C3"},
    // The last three beats climb through the cadence and land on the home chord.
    {"F4+A4+C5", "A6", "F5:1 A5:1", "F2:1 A2"},
    {"G4+B4+D5", "B6", "G5:.5 A5 B5:1", "G2:1 B2"},
    {"C4+E4+G4+C5", "C7+E7", "C6:2", "C3:2"},
};
static_assert(std::size(bars) == setupSongBeats, "one bar for every beat of the show");

std::string at(double beat)
{
    return " @" + std::to_string(beat) + " ";
}

// A phrase that does not fill its bar exactly would shift every beat after it.
std::string fitted(const char* phrase, double beats)
{
    if (std::abs(parseNotes(phrase).endBeat - beats) > 1e-9)
        throw std::logic_error(std::string("phrase does not fill its bar: ") + phrase);
    return phrase;
}

}  // namespace

Song setupSong()
{
    // Lead-in: a soft tick on each beat and a two-note pickup into the first accent.
    std::string chord, chime, kick, tune = "@1 G4:.5 B4", bass, hat = "x:1 x:1";
    double end = 0.0;
    for (std::size_t i = 0; i < setupSongBeats; ++i) {
        const double beat = setupSongBeatTime(i) * bpm / 60.0;
        const double beats = setupSongWaits[i] * bpm / 60.0;
        chord += at(beat) + bars[i].chord + ":1";
        chime += at(beat) + bars[i].chime + ":1";
        kick += at(beat) + "x:1";
        tune += at(beat) + fitted(bars[i].tune, beats);
        bass += at(beat) + fitted(bars[i].bass, beats);
        for (double b = beat; b < beat + beats; b += 1.0)
            hat += at(b + 0.5) + "x:.5";
        end = beat + beats;
    }
    // After the show's last beat: a low note and a quiet twinkle to close.
    bass += at(end) + "C2:3";
    const std::string twinkle = at(end) + "E6:.5 G6 C7:2";

    return Song{"SetupSong.wav", bpm, {
        {Voice::Stab, chord, 0.55f, 0.0f},
        {Voice::Bell, chime, 0.45f, -0.2f},
        {Voice::Kick, kick, 0.7f, 0.0f},
        {Voice::Lead, tune, 0.3f, 0.2f},
        {Voice::Pluck, bass, 0.35f, 0.0f},
        {Voice::Hat, hat, 0.15f, 0.3f},
        {Voice::Bell, twinkle, 0.25f, 0.2f},
    }};
}

}  // namespace mimble::synth
