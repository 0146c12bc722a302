// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forced_mate.h"

#include <vector>

namespace mimble::testing {

// Searches depth first: a candidate succeeds if it mates at once, or if the same function, with
// one move fewer, succeeds against each legal defence.
bool forcesMate(const rules::Position& position, int moves, const std::optional<rules::Move>& first)
{
    if (moves <= 0)
        return false;
    const std::vector<rules::Move> candidates = first ? std::vector<rules::Move>{*first} : position.legalMoves();
    for (const rules::Move& move : candidates) {
        const rules::Position reply = position.after(move);
        const std::vector<rules::Move> defences = reply.legalMoves();
        if (defences.empty()) {
            if (reply.inCheck())
                return true;
            continue;  // stalemate
        }
        // Without this, moves == 1 would recurse into moves == 0, which fails for any defence.
        if (moves == 1)
            continue;
        bool all = true;
        for (const rules::Move& defence : defences) {
            // `first` is not passed on, so it fixes the opening move alone.
            if (!forcesMate(reply.after(defence), moves - 1)) {
                all = false;
                break;
            }
        }
        if (all)
            return true;
    }
    return false;
}

}  // namespace mimble::testing
