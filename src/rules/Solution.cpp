// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Solution.h"

#include "rules/Notation.h"

namespace mimble::rules {

namespace {

struct WrittenMove {
    std::string_view text;  // the move without its number
    bool blackNumber = false;  // numbered "5...", a move of Black
};

// A word split into its move number ("12." or "12...") and the rest.
struct Word {
    bool numbered = false;
    bool blackNumber = false;
    std::string_view rest;
};

Word splitNumber(std::string_view word)
{
    Word w{false, false, word};
    std::size_t digits = 0;
    while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9')
        ++digits;
    std::size_t dots = digits;
    while (dots < word.size() && word[dots] == '.')
        ++dots;
    if (digits > 0 && dots > digits) {
        w.numbered = true;
        w.blackNumber = dots - digits > 1;
        w.rest = word.substr(dots);
    }
    return w;
}

std::vector<WrittenMove> firstRunOfMoves(std::string_view text)
{
    std::vector<WrittenMove> run;
    bool pendingBlackNumber = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        const std::string_view wordText = text.substr(start, end - start);
        start = end + 1;
        if (wordText.empty())
            continue;
        Word word = splitNumber(wordText);
        if (word.numbered && word.rest.empty()) {
            pendingBlackNumber = word.blackNumber;  // a number on its own, as in "5. Nc6"
            continue;
        }
        // A move that ends a sentence or a clause: "1.Kb1, the only move".
        while (!word.rest.empty() && std::string_view(".,;:").find(word.rest.back()) != std::string_view::npos)
            word.rest.remove_suffix(1);
        if (!looksLikeSan(word.rest)) {
            if (!run.empty())
                break;
            pendingBlackNumber = false;
            continue;
        }
        run.push_back({word.rest, word.numbered ? word.blackNumber : pendingBlackNumber});
        pendingBlackNumber = false;
    }
    return run;
}

struct Attempt {
    Solution line;
    std::size_t played = 0;  // moves that were legal before the first one that is not
};

Attempt play(std::string_view cells, Side first, const std::vector<WrittenMove>& written)
{
    Attempt attempt{{Position::fromBookCells(cells, first), {}}, 0};
    Position position = attempt.line.start;
    for (const WrittenMove& w : written) {
        const std::optional<Move> move = fromSan(position, w.text);
        if (!move)
            break;
        attempt.line.moves.push_back(*move);
        position = position.after(*move);
        ++attempt.played;
    }
    return attempt;
}

}  // namespace

SolutionReading readSolution(std::string_view cells, std::string_view moveText)
{
    const std::vector<WrittenMove> written = firstRunOfMoves(moveText);
    if (written.empty())
        return {};
    const Side first = written.front().blackNumber ? Side::Black : Side::White;
    const Attempt tried = play(cells, first, written);
    if (tried.played == written.size())
        return {tried.line, std::nullopt};
    const Attempt other = play(cells, opponent(first), written);
    if (other.played == written.size())
        return {other.line, std::nullopt};
    const std::size_t index = std::max(tried.played, other.played);
    return {std::nullopt, SolutionProblem{std::string(written[index].text), int(index)}};
}

}  // namespace mimble::rules
