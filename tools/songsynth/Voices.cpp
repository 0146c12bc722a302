// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "songsynth/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mimble::synth {

namespace {

constexpr double twoPi = 6.283185307179586;

// xorshift32: white noise in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Linear attack, decay to the sustain level while the key is held, linear release after.
struct Envelope {
    double attack, decay, sustain, release;

    double held(double t) const
    {
        if (t < attack)
            return t / attack;
        if (t < attack + decay)
            return 1.0 - (1.0 - sustain) * (t - attack) / decay;
        return sustain;
    }
    double at(double t, double gate) const
    {
        if (t < gate)
            return held(t);
        return held(gate) * std::max(0.0, 1.0 - (t - gate) / release);
    }
};

std::vector<float> buffer(double seconds, int rate)
{
    return std::vector<float>(static_cast<std::size_t>(std::ceil(seconds * rate)), 0.0f);
}

double wrap(double phase)
{
    return phase - std::floor(phase);
}

// Odd harmonics falling faster than a square wave's: round, like a recorder.
std::vector<float> lead(double f, double held, int rate)
{
    const Envelope env{0.012, 0.12, 0.6, 0.09};
    const double gate = held * 0.9;  // a small gap, so repeated notes are heard apart
    auto out = buffer(gate + env.release, rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double vibrato = t < 0.15 ? 0.0 : 0.004 * std::min(1.0, (t - 0.15) / 0.2) * std::sin(twoPi * 5.5 * t);
        phase = wrap(phase + f * (1.0 + vibrato) / rate);
        double s = 0.0;
        for (int k = 1; k <= 9 && k * f < 0.45 * rate; k += 2)
            s += std::sin(twoPi * k * phase) / std::pow(k, 1.6);
        out[i] = static_cast<float>(0.85 * s * env.at(t, gate));
    }
    return out;
}

// Each harmonic dies away on its own, the high ones first, as on a plucked string.
std::vector<float> pluck(double f, double held, int rate)
{
    const double release = 0.08;
    auto out = buffer(held + release, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = 0.0;
        for (int k = 1; k <= 6 && k * f < 0.45 * rate; ++k)
            s += std::exp(-t * k / 0.8) * std::sin(twoPi * k * f * t) / k;
        const double gain = std::min(1.0, t / 0.003) * (t < held ? 1.0 : std::max(0.0, 1.0 - (t - held) / release));
        out[i] = static_cast<float>(0.7 * s * gain);
    }
    return out;
}

// Inharmonic partials of a small metal bar; it rings on whatever the note's length.
std::vector<float> bell(double f, int rate)
{
    static constexpr std::array<double, 4> ratio{1.0, 2.76, 5.40, 8.93};
    static constexpr std::array<double, 4> amp{1.0, 0.5, 0.28, 0.15};
    static constexpr std::array<double, 4> tau{0.6, 0.3, 0.15, 0.08};
    const double ring = 1.6;
    const double fade = 0.2;
    auto out = buffer(ring, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = 0.0;
        for (std::size_t p = 0; p < ratio.size(); ++p) {
            if (ratio[p] * f < 0.45 * rate)
                s += amp[p] * std::exp(-t / tau[p]) * std::sin(twoPi * ratio[p] * f * t);
        }
        const double gain = std::min(1.0, t / 0.001) * std::min(1.0, (ring - t) / fade);
        out[i] = static_cast<float>(0.6 * s * gain);
    }
    return out;
}

// A sawtooth whose upper harmonics fade within a tenth of a second.
std::vector<float> stab(double f, double held, int rate)
{
    const Envelope env{0.003, 0.15, 0.35, 0.1};
    const double gate = held * 0.9;
    auto out = buffer(gate + env.release, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = 0.0;
        for (int k = 1; k <= 10 && k * f < 0.45 * rate; ++k)
            s += std::exp(-(k - 1) * t * 8.0) * std::sin(twoPi * k * f * t) / k;
        out[i] = static_cast<float>(0.6 * s * env.at(t, gate));
    }
    return out;
}

// Starts a little flat and slides up into the note, then droops at its end.
std::vector<float> meow(double f, double held, int rate)
{
    const Envelope env{0.03, 0.1, 0.8, 0.1};
    const double gate = held * 0.95;
    auto out = buffer(gate + env.release, rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double bend = 0.82 + 0.18 * std::min(1.0, t / 0.09);
        if (t > 0.6 * gate)
            bend *= 1.0 - 0.12 * std::min(1.0, (t - 0.6 * gate) / (0.4 * gate));
        bend *= 1.0 + 0.006 * std::sin(twoPi * 6.0 * t);
        phase = wrap(phase + f * bend / rate);
        double s = 0.3 * std::sin(twoPi * 2.0 * phase);
        for (int k = 1, sign = 1; k <= 7 && k * f < 0.45 * rate; k += 2, sign = -sign)
            s += sign * std::sin(twoPi * k * phase) / (k * k);
        out[i] = static_cast<float>(0.8 * s * env.at(t, gate));
    }
    return out;
}

// A sine that drops from 160 Hz to 50 Hz, with a tick of noise on top.
std::vector<float> kick(int rate, Noise& noise)
{
    auto out = buffer(0.35, rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        phase = wrap(phase + (50.0 + 110.0 * std::exp(-t / 0.03)) / rate);
        double s = std::sin(twoPi * phase) * std::exp(-t / 0.15);
        if (t < 0.002)
            s += 0.3 * noise.next();
        out[i] = static_cast<float>(s * std::min(1.0, (0.35 - t) / 0.05));
    }
    return out;
}

// Bright noise over a short drum tone.
std::vector<float> snare(int rate, Noise& noise)
{
    auto out = buffer(0.25, rate);
    double previous = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double white = noise.next();
        const double bright = white - previous;
        previous = white;
        const double s = 0.35 * bright * std::exp(-t / 0.07) + 0.5 * std::sin(twoPi * 185.0 * t) * std::exp(-t / 0.04);
        out[i] = static_cast<float>(s * std::min(1.0, t / 0.0005) * std::min(1.0, (0.25 - t) / 0.03));
    }
    return out;
}

// Noise with its low half taken away twice, over in a few hundredths of a second.
std::vector<float> hat(int rate, Noise& noise)
{
    auto out = buffer(0.08, rate);
    double previous = 0.0;
    double previousBright = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double white = noise.next();
        const double bright = white - previous;
        const double brighter = bright - previousBright;
        previous = white;
        previousBright = bright;
        out[i] = static_cast<float>(0.25 * brighter * std::exp(-t / 0.02));
    }
    return out;
}

}  // namespace

std::vector<float> renderNote(Voice voice, double frequency, double held, int rate, std::uint32_t seed)
{
    Noise noise(seed);
    switch (voice) {
    case Voice::Lead:
        return lead(frequency, held, rate);
    case Voice::Pluck:
        return pluck(frequency, held, rate);
    case Voice::Bell:
        return bell(frequency, rate);
    case Voice::Stab:
        return stab(frequency, held, rate);
    case Voice::Meow:
        return meow(frequency, held, rate);
    case Voice::Kick:
        return kick(rate, noise);
    case Voice::Snare:
        return snare(rate, noise);
    case Voice::Hat:
        return hat(rate, noise);
    }
    return {};
}

}  // namespace mimble::synth
