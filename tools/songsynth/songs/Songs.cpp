// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: CC-BY-SA-4.0
#include "songsynth/songs/Songs.h"

namespace mimble::synth {

std::vector<Song> allSongs()
{
    return {setupSong(), mimbleSong(), happySong(), solvedSong(), eatSong()};
}

}  // namespace mimble::synth
