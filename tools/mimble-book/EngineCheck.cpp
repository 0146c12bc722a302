// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineCheck.h"

#include "engine/UciEngine.h"
#include "rules/Notation.h"

namespace mimble::booktool {

using namespace std::chrono_literals;

namespace {

// Bounds for one position: far beyond what the depth needs, so that only an engine
// that hangs meets them.
constexpr auto EngineTimeBound = 60s;
// How much deeper a move that seems to throw the win away is weighed again.
constexpr int ConfirmDeeper = 6;

}  // namespace

void EngineCheck::add(std::string text, bool problem)
{
    findings_.push_back({puzzle_.line, puzzle_.book, puzzle_.puzzle, std::move(text), problem});
}

// Follows the book's line and weighs each of the solver's moves in turn. If the engine cannot
// weigh a position, that is added as a problem and the rest of the puzzle is left, so the result
// counts only the moves weighed until then.
int EngineCheck::run()
{
    const std::vector<rules::Move>& moves = puzzle_.solution.moves;
    const std::string side = sideName(puzzle_.solution.start.sideToMove());
    rules::Position position = puzzle_.solution.start;
    int weighed = 0;
    for (std::size_t i = 0; i < moves.size(); i += 2) {
        const rules::Move& bookMove = moves[i];
        const std::string book = rules::toSan(position, bookMove);
        const std::string which = side + "'s move " + std::to_string(i / 2 + 1) + ", " + book;
        if (const auto unfit = engine::unfitForEngine(position)) {
            add("the engine cannot weigh " + which + ": " + *unfit);
            return weighed;
        }
        engine::AnalysisLimits limits{depth_.depth, 0ms, depth_.lines, {}, EngineTimeBound};
        const auto lines = engine_.analyse(position, limits);
        std::optional<engine::EngineScore> bookScore;
        if (lines)
            for (const engine::EngineLine& line : *lines)
                if (line.move == bookMove)
                    bookScore = line.score;
        // The book's move may rank below the lines asked for, say fifth when three were wanted. It
        // is then weighed alone, with the search restricted to it, to get a score to compare.
        if (lines && !lines->empty() && !bookScore) {
            limits.lines = 1;
            limits.only = {bookMove};
            if (const auto alone = engine_.analyse(position, limits); alone && !alone->empty())
                bookScore = alone->front().score;
        }
        if (!lines || lines->empty() || !bookScore) {
            const std::string why = engine_.error().empty() ? "it gave no score" : engine_.error();
            add("the engine could not weigh " + which + ": " + why);
            return weighed;
        }
        // Counted as soon as there is a first score, so the move still counts if the deeper search
        // below fails.
        ++weighed;

        // The first line is taken as the engine's best move.
        const engine::EngineLine& best = lines->front();
        if (best.move != bookMove && engine::throwsAway(*bookScore, best.score)) {
            // A search this shallow misjudges a quiet winning move now and then: the two
            // moves are weighed again, deeper, before the book is blamed.
            engine::AnalysisLimits deeper{depth_.depth + ConfirmDeeper, 0ms, 1, {}, EngineTimeBound};
            const auto both = engine::compareWithBook(engine_, position, best.move, bookMove, deeper);
            if (!both) {
                add("the engine could not weigh " + which + " again: "
                    + (engine_.error().empty() ? std::string("it gave no score") : engine_.error()));
                return weighed;
            }
            // Only the two deeper scores decide here; the first ones merely raised the suspicion.
            // With a depth of 14, the second look is at 20.
            if (engine::throwsAway(both->book, both->move))
                add(which + ", throws the win away: the engine's " + rules::toSan(position, best.move) + " gives "
                    + engine::scoreText(both->move) + ", " + book + " " + engine::scoreText(both->book));
        }
        // Adds notes only, and compares the scores of the first search even when the move was
        // weighed again. A move outside the lines asked for is not noted.
        for (const engine::EngineLine& line : *lines)
            if (line.move != bookMove && engine::asGoodAs(line.score, *bookScore))
                add(side + "'s move " + std::to_string(i / 2 + 1) + ": " + rules::toSan(position, line.move) + " ("
                        + engine::scoreText(line.score) + ") is as good as the book's " + book + " ("
                        + engine::scoreText(*bookScore) + ")",
                    false);

        // The next solver's move is weighed after the book's own move and reply, whatever the
        // engine preferred.
        position = position.after(bookMove);
        if (i + 1 < moves.size())
            position = position.after(moves[i + 1]);
    }
    return weighed;
}

}  // namespace mimble::booktool
