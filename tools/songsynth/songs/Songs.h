// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: CC-BY-SA-4.0
#pragma once

#include "songsynth/Renderer.h"

#include <vector>

namespace mimble::synth {

// The format of the program's wave files.
inline constexpr int songRate = 44100;
inline constexpr int songChannels = 2;

// Steps through the puzzles: an accent on every beat of the Setup Song table.
Song setupSong();
// Plays under the piece dance.
Song mimbleSong();
// Plays under the mouse dance.
Song happySong();
// Cheers when a puzzle is solved in the play window.
Song solvedSong();
// Sounds when a piece eats a piece of cheese in the course.
Song eatSong();

std::vector<Song> allSongs();

}  // namespace mimble::synth
