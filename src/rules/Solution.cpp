// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Solution.h"

#include "rules/Notation.h"

#include <optional>

namespace mimble::rules {

namespace {

struct WrittenMove {
    std::string_view text;          // the move without its number
    std::optional<Side> numberedFor;  // "5." White, "5..." Black; nothing without a number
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
    std::optional<Side> pendingNumber;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        const std::string_view wordText = text.substr(start, end - start);
        start = end + 1;
        if (wordText.empty())
            continue;
        Word word = splitNumber(wordText);
        const std::optional<Side> number =
            word.numbered ? std::optional(word.blackNumber ? Side::Black : Side::White) : std::nullopt;
        if (number && word.rest.empty()) {
            pendingNumber = number;  // a number on its own, as in "5. Nc6"
            continue;
        }
        // A move that ends a sentence or a clause: "1.Kb1, the only move".
        while (!word.rest.empty() && std::string_view(".,;:").find(word.rest.back()) != std::string_view::npos)
            word.rest.remove_suffix(1);
        if (!looksLikeSan(word.rest)) {
            if (!run.empty())
                break;
            pendingNumber.reset();
            continue;
        }
        run.push_back({word.rest, number ? number : pendingNumber});
        pendingNumber.reset();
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
    // A numbered first move says whose it is; only a bare one may be either side's.
    const std::optional<Side> numbered = written.front().numberedFor;
    const Attempt tried = play(cells, numbered.value_or(Side::White), written);
    if (tried.played == written.size())
        return {tried.line, std::nullopt};
    const auto problem = [&](const Attempt& attempt) {
        return SolutionProblem{std::string(written[attempt.played].text), int(attempt.played),
                               numbered.value_or(Side::White)};
    };
    if (numbered)
        return {std::nullopt, problem(tried)};
    const Attempt other = play(cells, Side::Black, written);
    if (other.played == written.size())
        return {other.line, std::nullopt};
    return {std::nullopt, problem(other.played > tried.played ? other : tried)};
}

Side startingSide(const SolutionReading& reading)
{
    if (reading.solution)
        return reading.solution->start.sideToMove();
    return reading.problem ? reading.problem->firstSide : Side::White;
}

}  // namespace mimble::rules
