// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's songs into wave files in the folder given on the command line.

#include "songsynth/songs/Songs.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
    using namespace mimble::synth;
    if (argc != 2) {
        std::fprintf(stderr, "usage: songsynth OUTPUT-FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const Song& song : allSongs()) {
            const Audio audio = render(song, songRate, songChannels);
            writeWav(folder / song.fileName, audio);
            std::printf("%s: %.3f s\n", song.fileName.c_str(), audio.seconds());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "songsynth: %s\n", error.what());
        return 1;
    }
    return 0;
}
