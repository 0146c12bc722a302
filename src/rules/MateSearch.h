// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// A search for forced mates of the side to move, a few moves deep: the shortest mate, the
// moves that force one, and the defence that holds out longest against it. "Mate in N"
// counts the mating side's moves, the mating move included.
namespace mimble::rules {

inline constexpr int MaxMateMoves = 4;

// How far one search may go. The stop flag is read as the search goes, so another
// thread can end it; the deadline is read every few thousand positions.
struct SearchLimits {
    std::uint64_t maxNodes = 20'000'000;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    const std::atomic<bool>* stop = nullptr;
};

enum class SearchEnd {
    Finished,   // the answer is proven
    NodeLimit,  // ran out of positions: the answer is unknown
    TimeLimit,  // ran out of time: the answer is unknown
    Stopped,    // the stop flag was set: the answer is unknown
};

struct MateAnswer {
    SearchEnd end = SearchEnd::Finished;
    int moves = 0;            // the mating side's moves up to mate; 0: no mate within the moves asked
    std::vector<Move> line;   // the mate: each mating move the fastest, each defence the longest
    std::uint64_t nodes = 0;  // positions looked at

    bool finished() const { return end == SearchEnd::Finished; }
    bool mates() const { return finished() && moves > 0; }
};

struct MatingMove {
    Move move;
    int moves = 0;  // the mate's length with this first move
};

struct MatingMoves {
    SearchEnd end = SearchEnd::Finished;
    std::vector<MatingMove> moves;  // in the order of Position::legalMoves()
    std::uint64_t nodes = 0;
};

// One search keeps what it proved about each position, so asking again after a move of
// the same game is cheap. Not for two threads at once; a search per thread.
class MateSearch {
public:
    explicit MateSearch(SearchLimits limits = {}) : limits_(limits) {}

    // The shortest forced mate of the side to move within `maxMoves` (at most
    // MaxMateMoves), with its line.
    MateAnswer shortestMate(const Position& position, int maxMoves);

    // Whether `move` forces mate within `maxMoves` of the side to move's moves, this one
    // included; the answer's line starts with `move`, its second move is the longest
    // defence. This is how an answer that differs from the book's is judged: a move
    // that still mates within the moves left is as good as the book's.
    MateAnswer tryMove(const Position& position, const Move& move, int maxMoves);

    // The longest defence of the side to move against a mate the other side has within
    // `maxMoves`: the answer's line starts with the defence and goes on to the mate; its
    // `moves` counts the mating side's moves from here. No mate (or stalemate): moves 0.
    MateAnswer longestDefence(const Position& position, int maxMoves);

    // Every move of the side to move that forces mate within `maxMoves`.
    MatingMoves matingMoves(const Position& position, int maxMoves);

    // The limits of the next questions; what was proven before is kept.
    void setLimits(const SearchLimits& limits) { limits_ = limits; }
    const SearchLimits& limits() const { return limits_; }

private:
    struct Known {  // what is proven about a position with the mating side to move
        std::int8_t matesWithin = 127;  // a mate of at most this many moves
        std::int8_t noMateWithin = 0;   // no mate of this many moves or fewer
    };
    struct Stop {
        SearchEnd why;
    };

    bool mates(const Position& position, int moves);
    bool defenceFails(const Position& position, int moves);
    int mateLength(const Position& position, int maxMoves);
    int mateLengthAgainst(const Position& position, int maxMoves);
    void finishLine(Position position, int moves, std::vector<Move>& line);
    void bestDefence(const Position& position, int moves, std::vector<Move>& line);
    void count();
    template <typename Job>
    SearchEnd guarded(Job job);
    template <typename Job>
    MateAnswer answered(Job job);

    SearchLimits limits_;
    std::uint64_t nodes_ = 0;
    std::unordered_map<std::uint64_t, Known> known_;
    std::vector<std::optional<Move>> refutations_ = std::vector<std::optional<Move>>(2 * MaxMateMoves + 2);
};

}  // namespace mimble::rules
