// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "songsynth/Wav.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace mimble::synth {

namespace {

// Builds a WAVE file in memory and puts it on disk. encodeWav appends the header fields and
// samples in file order through put and putLE; writeWav stores those bytes under a temporary name
// and then renames it.
void put(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    // Shifting sends the low byte first whatever the machine's byte order: 0x1234 in two bytes
    // becomes 34 12.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Audio& audio)
{
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    const auto rate = static_cast<std::uint32_t>(audio.rate);
    const std::uint32_t blockAlign = channels * 2;
    const auto dataBytes = static_cast<std::uint32_t>(audio.frames() * blockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    put(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
    putLE(out, 36 + dataBytes, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    putLE(out, 16, 4);
    putLE(out, 1, 2);  // PCM
    putLE(out, channels, 2);
    putLE(out, rate, 4);
    // Bytes per second: 44100 stereo frames of 4 bytes make 176400.
    putLE(out, rate * blockAlign, 4);
    putLE(out, blockAlign, 2);
    putLE(out, 16, 2);
    put(out, "data");
    putLE(out, dataBytes, 4);
    // Counting whole frames keeps the samples written in step with dataBytes, even if the vector
    // ends in a partial frame.
    for (std::size_t i = 0; i < audio.frames() * channels; ++i)
        putLE(out, static_cast<std::uint16_t>(audio.samples[i]), 2);
    return out;
}

void writeWav(const std::filesystem::path& path, const Audio& audio)
{
    const std::vector<std::uint8_t> bytes = encodeWav(audio);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the stream before the rename, so buffered bytes are flushed
        // first.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code error;
    // The error_code overload does not throw for a failed rename, which lets the message below
    // name the target path.
    std::filesystem::rename(temporary, path, error);
    if (error)
        throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
}

}  // namespace mimble::synth
