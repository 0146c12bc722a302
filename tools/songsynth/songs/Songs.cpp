#include "songsynth/songs/Songs.h"

namespace mimble::synth {

std::vector<Song> allSongs()
{
    return {setupSong(), mimbleSong(), happySong(), solvedSong()};
}

}  // namespace mimble::synth
