// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "songsynth/Renderer.h"

#include "songsynth/Notation.h"

#include <algorithm>
#include <cmath>

namespace mimble::synth {

// Mixes the tracks of a song into 16-bit samples. The note lists are parsed once to find the
// song's length, which fixes the size of the mix, and again to render each note and add it at its
// start frame. Only then is the peak known, so scaling, the closing fade and interleaving come in
// a last pass.
double songBeats(const Song& song)
{
    double beats = 0.0;
    for (const Track& track : song.tracks)
        beats = std::max(beats, parseNotes(track.notes).endBeat);
    return beats;
}

double songSeconds(const Song& song)
{
    // 3 beats at 240 beats a minute last 0.75 seconds.
    return songBeats(song) * 60.0 / song.bpm;
}

Audio render(const Song& song, int rate, int channels)
{
    const double secondsPerBeat = 60.0 / song.bpm;
    const auto frames = static_cast<std::size_t>(std::llround(songSeconds(song) * rate));
    std::vector<std::vector<float>> mix(static_cast<std::size_t>(channels), std::vector<float>(frames, 0.0f));

    std::uint32_t seed = 1;
    for (const Track& track : song.tracks) {
        // Equal-power panning; a mono mix takes the track at its own gain.
        const double angle = (track.pan + 1.0) * 0.25 * 3.141592653589793;
        // The factor sqrt(2) gives a middle pan the track's own gain on both sides, since cos and
        // sin of 45 degrees are 1/sqrt(2). At pan -1 the left gets 1.41 times the gain and the
        // right none.
        const std::vector<double> gains = channels == 1
            ? std::vector<double>{track.gain}
            : std::vector<double>{track.gain * std::cos(angle) * std::sqrt(2.0), track.gain * std::sin(angle) * std::sqrt(2.0)};
        for (const NoteEvent& note : parseNotes(track.notes).notes) {
            // The seed counts on through all tracks, so inserting a note changes the noise of the
            // drum hits after it. The product wraps at 32 bits.
            const std::vector<float> sound = renderNote(track.voice, midiFrequency(note.midi),
                note.length * secondsPerBeat, rate, seed++ * 2654435761u);
            const auto start = static_cast<std::size_t>(std::llround(note.beat * secondsPerBeat * rate));
            for (std::size_t c = 0; c < mix.size(); ++c) {
                const auto gain = static_cast<float>(gains[c]);
                // A release or ring that outlasts the song is cut at the last frame.
                for (std::size_t i = 0; i < sound.size() && start + i < frames; ++i)
                    mix[c][start + i] += gain * sound[i];
            }
        }
    }

    float peak = 0.0f;
    for (const auto& channel : mix)
        for (float s : channel)
            peak = std::max(peak, std::abs(s));
    // A silent mix has no peak to divide by and stays silent.
    const double scale = peak > 0.0f ? peakLevel / peak : 0.0;
    const auto fadeFrames = static_cast<std::size_t>(0.02 * rate);

    Audio audio;
    audio.rate = rate;
    audio.channels = channels;
    audio.samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // At a rate of 44100 the fade covers 882 frames: the gain is 0.5 at 441 frames before the
        // last and 0 on the last.
        const double fade = std::min(1.0, static_cast<double>(frames - 1 - i) / static_cast<double>(fadeFrames));
        for (std::size_t c = 0; c < mix.size(); ++c) {
            const double value = std::clamp(mix[c][i] * scale * fade * 32767.0, -32767.0, 32767.0);
            audio.samples[i * mix.size() + c] = static_cast<std::int16_t>(std::lround(value));
        }
    }
    return audio;
}

}  // namespace mimble::synth
