// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "songsynth/Notation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mimble::synth {

namespace {

// Reads note lists into timed events and converts note names to MIDI numbers and frequencies.
// parseNotes walks the text with a cursor in beats, passing lengths to length and chord members to
// midiNote. Unreadable input ends in an exception built by badToken, which quotes the offending
// text.
std::invalid_argument badToken(std::string_view token, const char* why)
{
    return std::invalid_argument("cannot read note token \"" + std::string(token) + "\": " + why);
}

double number(std::string_view text, std::string_view token)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "1x" fails instead of reading as 1.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw badToken(token, "not a number");
    return value;
}

double length(std::string_view text, std::string_view token)
{
    const auto slash = text.find('/');
    const double value = slash == std::string_view::npos
        ? number(text, token)
        : number(text.substr(0, slash), token) / number(text.substr(slash + 1), token);
    // Written as a negated test so that NaN from "0/0" is rejected too; "1/0" gives infinity and
    // fails the second test.
    if (!(value > 0.0) || !std::isfinite(value))
        throw badToken(token, "the length must be more than zero");
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        // For the last part `at` is npos, and substr cuts the huge count off at the end of the
        // text. An empty part, as in "C4++E4", is kept, and midiNote then rejects it.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

}  // namespace

int midiNote(std::string_view name)
{
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G')
        throw badToken(name, "not a note name");
    int midi = steps[name.front() - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        midi += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // The size is tested first, so "C#" fails before name[2] is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9')
        throw badToken(name, "the octave must be one digit");
    // "Bb4" gives 11 - 1 + 12 * 5 = 70. The octave belongs to the letter, so "Cb4" is 59, the same
    // key as "B3".
    return midi + 12 * (name[at] - '0' + 1);
}

double midiFrequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::string repeat(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        (out += text) += ' ';
    return out;
}

Phrase parseNotes(std::string_view text)
{
    Phrase phrase;
    double cursor = 0.0;
    double lastLength = 1.0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(" \t\n", pos);
        if (start == std::string_view::npos)
            break;
        const auto end = std::min(text.find_first_of(" \t\n", start), text.size());
        const std::string_view token = text.substr(start, end - start);
        pos = end;

        if (token == "|")
            continue;
        if (token.front() == '@') {
            // The jump may go backwards, so later notes can overlap earlier ones; endBeat keeps
            // the furthest beat. The last length stays in force across a jump.
            cursor = number(token.substr(1), token);
            if (cursor < 0.0)
                throw badToken(token, "a beat cannot be negative");
            phrase.endBeat = std::max(phrase.endBeat, cursor);
            continue;
        }
        const auto colon = token.find(':');
        const std::string_view pitch = token.substr(0, colon);
        // Rests set the remembered length too: in "C5:1 r:2 E5" the E5 starts at beat 3 and lasts
        // 2 beats.
        if (colon != std::string_view::npos)
            lastLength = length(token.substr(colon + 1), token);
        if (pitch != "r") {
            for (std::string_view name : split(pitch, '+'))
                phrase.notes.push_back({cursor, lastLength, name == "x" ? 60 : midiNote(name)});
        }
        // Advanced once per token, after the whole chord is stored, so its notes share one start.
        cursor += lastLength;
        phrase.endBeat = std::max(phrase.endBeat, cursor);
    }
    return phrase;
}

}  // namespace mimble::synth
