// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mimble {

// How long the two dances last, and so where their tunes land their final chord.
//
// A dance is paced by its glides alone: one frame per ten path pixels and the stored
// pause after each frame. The first start calibrates that pause until the rook's
// glide along the top row (64 frames) takes half a second, so on every machine a
// frame with its drawing takes about 8 ms, and a dance lasts about its number of
// frames times that. The lengths below are the first dance of a run at the pause the
// calibration finds on the fake clock (8.1 ms, drawing for free): shows_test measures
// them, and the song synthesizer sets each tune's tempo so that its final chord
// strikes as its dance ends.
inline constexpr double pieceDanceSeconds = 18.52;  // "Darara r Uvire": 80 glides, 2286 frames
inline constexpr double mouseDanceSeconds = 9.47;   // "Happy Cats": 16 glides, 1169 frames

// The final chord rings on for less than this after the dance has ended.
inline constexpr double danceSongRingSeconds = 1.0;

}  // namespace mimble
