// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mimble::synth {

// Note lists are written as text, one token per note, separated by blanks:
//
//   C5:1      the note C5 (middle C is C4) held for one beat
//   F#4:.5    sharps with '#', flats with 'b'; lengths in beats, decimal or "1/3"
//   E5        no length: as long as the token before
//   C4+E4+G4  a chord, all notes of the same length
//   x:1       a hit of a drum voice, which has no pitch
//   r:2       a rest
//   @16       go to beat 16, counted from the start of the song
//   |         a bar line, for the reader only
struct NoteEvent {
    double beat = 0.0;
    double length = 0.0;
    int midi = 60;
};

struct Phrase {
    std::vector<NoteEvent> notes;
    double endBeat = 0.0;  // the furthest beat any token reaches, rests included
};

// Throws std::invalid_argument that names the token it could not read.
Phrase parseNotes(std::string_view text);

// "A4" is 69, "C4" is 60; throws std::invalid_argument for anything else.
int midiNote(std::string_view name);

double midiFrequency(int midi);

// `text` written `times` times over, each time followed by a blank.
std::string repeat(std::string_view text, int times);

}  // namespace mimble::synth
