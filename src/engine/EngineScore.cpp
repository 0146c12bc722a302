// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineScore.h"

#include <cstdio>
#include <cstdlib>

namespace mimble::engine {

// Compares engine scores, where a mate outranks any balance, so the functions settle mates first
// and compare centipawns only when neither side of the comparison has one.
bool isWinning(const EngineScore& score)
{
    return score.mates() || (!score.mated() && score.centipawns >= WinningCentipawns);
}

bool asGoodAs(const EngineScore& move, const EngineScore& book)
{
    if (book.mates())
        return move.mates() && move.mate <= book.mate;
    if (move.mates())
        return true;
    if (move.mated())
        return false;
    // Against a book score of 300, 250 passes and 249 does not; against 160, 120 is close enough
    // but fails as not winning.
    return isWinning(move) && (book.mated() || move.centipawns >= book.centipawns - EqualMargin);
}

bool throwsAway(const EngineScore& move, const EngineScore& best)
{
    if (move.mates() || (!move.mated() && move.centipawns >= DecisiveCentipawns))
        return false;
    if (best.mates())
        return true;
    if (best.mated())
        return false;
    return move.mated() || best.centipawns - move.centipawns >= ThrowAwayMargin;
}

std::string scoreText(const EngineScore& score)
{
    if (score.mates())
        return "mate in " + std::to_string(score.mate);
    if (score.mated())
        return "mated in " + std::to_string(-score.mate);
    char text[16];
    // The sign is written apart from the digits: -40 divided by 100 is 0, which would lose its
    // minus and print 0.40.
    std::snprintf(text, sizeof text, "%s%d.%02d", score.centipawns > 0 ? "+" : score.centipawns < 0 ? "-" : "",
                  std::abs(score.centipawns) / 100, std::abs(score.centipawns) % 100);
    return text;
}

}  // namespace mimble::engine
