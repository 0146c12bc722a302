// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Perft.h"

namespace mimble::rules {

std::uint64_t perft(const Position& position, int depth)
{
    if (depth <= 0)
        return 1;
    const std::vector<Move> moves = position.legalMoves();
    if (depth == 1)
        return moves.size();
    std::uint64_t count = 0;
    for (const Move& move : moves)
        count += perft(position.after(move), depth - 1);
    return count;
}

}  // namespace mimble::rules
