// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace mimble {

// When the Setup Song's beats come, in seconds. The show moves to the next puzzle on
// each beat, and the song synthesizer puts an accent on each beat's time, so both
// read this one table.
inline constexpr float setupSongLeadIn = 1.0f;
inline constexpr std::array<float, 15> setupSongWaits = {
    2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 2.0f, 1.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.0f,
};
inline constexpr std::size_t setupSongBeats = setupSongWaits.size();

// Time of beat `index` (0 is the first beat) from the start of the song. The show's
// own beats come a little later than this, by the time it takes to draw the puzzles.
constexpr float setupSongBeatTime(std::size_t index)
{
    float time = setupSongLeadIn;
    for (std::size_t i = 0; i < index && i < setupSongBeats; ++i)
        time += setupSongWaits[i];
    return time;
}

}  // namespace mimble
