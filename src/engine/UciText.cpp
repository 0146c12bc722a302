// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UciText.h"

#include <charconv>

namespace mimble::engine {

namespace {

// Splits at runs of blanks and tabs into views of the caller's text, so both readers below copy
// whatever has to outlive the line.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t start = line.find_first_not_of(" \t");
    while (start != std::string_view::npos) {
        // The last word has no blank after it: npos is cut to the line's size, and the next search
        // from there ends the loop.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        result.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(" \t", end);
    }
    return result;
}

bool readNumber(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number: "12x" stops at the x and fails, though `value` then already
    // holds 12.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<InfoLine> readInfoLine(std::string_view line)
{
    const std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0] != "info")
        return std::nullopt;
    InfoLine info;
    bool scored = false;
    for (std::size_t i = 1; i < w.size(); ++i) {
        // A keyword too close to the end to have its value matches no branch and is passed over,
        // as unknown words are.
        const bool hasValue = i + 1 < w.size();
        if (w[i] == "depth" && hasValue) {
            if (!readNumber(w[++i], info.depth))
                return std::nullopt;
        } else if (w[i] == "multipv" && hasValue) {
            if (!readNumber(w[++i], info.multipv) || info.multipv < 1)
                return std::nullopt;
        } else if (w[i] == "score" && i + 2 < w.size()) {
            int value = 0;
            if (!readNumber(w[i + 2], value) || (w[i + 1] != "cp" && w[i + 1] != "mate"))
                return std::nullopt;
            info.score = w[i + 1] == "cp" ? EngineScore{value, 0} : EngineScore{0, value};
            // "mate 0" is stored as {0, 0}, just like "cp 0", so it does not count as a score.
            scored = w[i + 1] == "cp" || value != 0;
            i += 2;
        } else if (w[i] == "lowerbound" || w[i] == "upperbound") {
            return std::nullopt;
        } else if (w[i] == "pv") {
            // Takes every remaining word as a move, so a keyword after "pv" is no longer
            // recognised.
            for (++i; i < w.size(); ++i)
                info.pv.emplace_back(w[i]);
        } else if (w[i] == "string") {
            return std::nullopt;  // free text to the end of the line
        }
    }
    if (!scored || info.pv.empty())
        return std::nullopt;
    return info;
}

std::optional<std::string> readBestMove(std::string_view line)
{
    const std::vector<std::string_view> w = words(line);
    if (w.size() < 2 || w[0] != "bestmove")
        return std::nullopt;
    return std::string(w[1]);
}

}  // namespace mimble::engine
