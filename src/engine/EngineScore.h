// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace mimble::engine {

// An engine's judgement of a position from the side to move's view: a mate in so many
// of its moves (negative: it is mated in so many), or else a balance in hundredths of a
// pawn.
struct EngineScore {
    int centipawns = 0;
    int mate = 0;  // 0: no mate seen

    bool mates() const { return mate > 0; }
    bool mated() const { return mate < 0; }
    friend bool operator==(const EngineScore&, const EngineScore&) = default;
};

// Half a pawn: two moves this close are equally good.
inline constexpr int EqualMargin = 50;
// Two pawns: a better move by this much wins where the worse one may not.
inline constexpr int ThrowAwayMargin = 200;
// One and a half pawns up counts as winning.
inline constexpr int WinningCentipawns = 150;
// Five pawns up (a rook's worth) the win is beyond doubt, mate or no mate.
inline constexpr int DecisiveCentipawns = 500;

// Whether the side to move is winning: it mates, or is well ahead.
bool isWinning(const EngineScore& score);

// Whether a move scoring `move` is as good as the book's move scoring `book`: the same
// mate or a faster one, or within half a pawn of it (or better) and still winning. A
// mate is as good as any balance; in a drawn position only a winning move is.
bool asGoodAs(const EngineScore& move, const EngineScore& book);

// Whether a move scoring `move` throws away what the best move, scoring `best`, keeps:
// the best mates and this one does not, or the best is two pawns better; a move that
// keeps a decisive win (a mate, or five pawns up) throws nothing away.
bool throwsAway(const EngineScore& move, const EngineScore& best);

// "mate in 3", "mated in 2", "+1.25", "-0.40", "0.00".
std::string scoreText(const EngineScore& score);

}  // namespace mimble::engine
