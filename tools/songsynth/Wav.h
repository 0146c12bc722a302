// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace mimble::synth {

// 16-bit PCM sound; with two channels the samples are interleaved left, right.
struct Audio {
    int rate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// The bytes of a canonical RIFF/WAVE file: a 16-byte "fmt " chunk, then "data".
std::vector<std::uint8_t> encodeWav(const Audio& audio);

// Writes the file through a temporary beside it, so a failed run leaves no half file.
// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& path, const Audio& audio);

}  // namespace mimble::synth
