// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A proof search: the mating side needs one move that works, the defending side one
// defence that holds. Checks are tried first, then captures, and at each depth the
// defence that held last time is tried first, so most lines are settled by their first
// move. What is proven about a position is kept (a mate within so many moves, or none
// within so many), so deepening the search one move at a time costs little.
#include "rules/MateSearch.h"

#include <algorithm>

namespace mimble::rules {

namespace {

constexpr std::size_t MaxKnownPositions = std::size_t(1) << 20;  // about 40 MB of proofs at most
constexpr std::uint64_t ClockCheckEvery = 1024;

struct Successor {
    Move move;
    Position next;
};

std::vector<Successor> successors(const Position& position)
{
    std::vector<Successor> list;
    list.reserve(48);
    position.forEachLegalMove([&list](const Move& move, const Position& next) { list.push_back({move, next}); });
    return list;
}

}  // namespace

void MateSearch::count()
{
    ++nodes_;
    if (nodes_ > limits_.maxNodes)
        throw Stop{SearchEnd::NodeLimit};
    // The first position already looks, so a search asked to stop never starts.
    if (nodes_ % ClockCheckEvery == 1) {
        if (limits_.stop && limits_.stop->load(std::memory_order_relaxed))
            throw Stop{SearchEnd::Stopped};
        if (limits_.deadline && std::chrono::steady_clock::now() >= *limits_.deadline)
            throw Stop{SearchEnd::TimeLimit};
    }
}

template <typename Job>
SearchEnd MateSearch::guarded(Job job)
{
    nodes_ = 0;
    try {
        job();
        return SearchEnd::Finished;
    } catch (const Stop& stop) {
        return stop.why;
    }
}

// The side to move mates within `moves` moves.
bool MateSearch::mates(const Position& position, int moves)
{
    if (moves <= 0)
        return false;
    count();
    const std::uint64_t key = position.key();
    if (const auto it = known_.find(key); it != known_.end()) {
        if (it->second.matesWithin <= moves)
            return true;
        if (it->second.noMateWithin >= moves)
            return false;
    }

    struct Option {
        Successor successor;
        int rank;  // 0 check, 1 capture, 2 any other move
    };
    std::vector<Option> options;
    options.reserve(48);
    // The last move must give check, which is cheaper to see than whether it is legal.
    const auto mayMate = [moves](const Move&, const Position& next) { return moves > 1 || next.inCheck(); };
    position.forEachLegalMoveThat(mayMate, [&](const Move& move, const Position& next) {
        options.push_back({{move, next}, next.inCheck() ? 0 : position.pieceAt(move.to) ? 1 : 2});
    });
    std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) { return a.rank < b.rank; });

    bool found = false;
    for (const Option& option : options) {
        found = moves == 1 ? option.successor.next.isCheckmate() : defenceFails(option.successor.next, moves - 1);
        if (found)
            break;
    }

    if (known_.size() >= MaxKnownPositions)
        known_.clear();
    Known& known = known_[key];
    if (found)
        known.matesWithin = std::min<std::int8_t>(known.matesWithin, std::int8_t(moves));
    else
        known.noMateWithin = std::max<std::int8_t>(known.noMateWithin, std::int8_t(moves));
    return found;
}

// The side to move cannot stop the other side from mating within `moves` moves; a
// checkmate has failed already, a stalemate holds.
bool MateSearch::defenceFails(const Position& position, int moves)
{
    count();
    std::vector<Successor> defences = successors(position);
    if (defences.empty())
        return position.inCheck();
    if (moves <= 0)
        return false;
    std::optional<Move>& refutation = refutations_[std::size_t(moves)];
    if (refutation) {
        const auto held = std::find_if(defences.begin(), defences.end(),
                                       [&](const Successor& s) { return s.move == *refutation; });
        if (held != defences.end())
            std::rotate(defences.begin(), held, held + 1);
    }
    for (const Successor& defence : defences) {
        if (!mates(defence.next, moves)) {
            refutation = defence.move;
            return false;
        }
    }
    return true;
}

// The shortest mate of the side to move within `maxMoves`; 0 for none.
int MateSearch::mateLength(const Position& position, int maxMoves)
{
    for (int moves = 1; moves <= maxMoves; ++moves)
        if (mates(position, moves))
            return moves;
    return 0;
}

// The moves the other side needs to mate, whatever the side to move does: 0 when it is
// mated already, -1 when it holds out beyond `maxMoves`.
int MateSearch::mateLengthAgainst(const Position& position, int maxMoves)
{
    for (int moves = 0; moves <= maxMoves; ++moves)
        if (defenceFails(position, moves))
            return moves;
    return -1;
}

// Appends a mate of exactly `moves` moves of the side to move, which has one and none
// shorter: its first mating move in the order of the legal moves, then the longest
// defence, and so on.
void MateSearch::finishLine(Position position, int moves, std::vector<Move>& line)
{
    for (const Successor& option : successors(position)) {
        const bool works = moves == 1 ? option.next.isCheckmate() : defenceFails(option.next, moves - 1);
        if (works) {
            line.push_back(option.move);
            bestDefence(option.next, moves - 1, line);
            return;
        }
    }
}

// Appends the defence that holds out longest against a mate within `moves`, and the mate
// after it.
void MateSearch::bestDefence(const Position& position, int moves, std::vector<Move>& line)
{
    std::optional<Successor> longest;
    int length = 0;
    for (const Successor& defence : successors(position)) {
        const int needed = mateLength(defence.next, moves);
        if (!longest || needed > length) {
            longest = defence;
            length = needed;
        }
    }
    if (!longest)
        return;  // mated
    line.push_back(longest->move);
    finishLine(longest->next, length, line);
}

template <typename Job>
MateAnswer MateSearch::answered(Job job)
{
    MateAnswer answer;
    answer.end = guarded([&] { job(answer); });
    if (!answer.finished()) {
        answer.moves = 0;
        answer.line.clear();
    }
    answer.nodes = nodes_;
    return answer;
}

MateAnswer MateSearch::shortestMate(const Position& position, int maxMoves)
{
    return answered([&](MateAnswer& answer) {
        answer.moves = mateLength(position, std::min(maxMoves, MaxMateMoves));
        if (answer.moves)
            finishLine(position, answer.moves, answer.line);
    });
}

MateAnswer MateSearch::tryMove(const Position& position, const Move& move, int maxMoves)
{
    if (!position.isLegal(move))
        return {};
    return answered([&](MateAnswer& answer) {
        const Position next = position.after(move);
        const int against = mateLengthAgainst(next, std::min(maxMoves, MaxMateMoves) - 1);
        if (against < 0)
            return;
        answer.moves = against + 1;
        answer.line.push_back(move);
        bestDefence(next, against, answer.line);
    });
}

MateAnswer MateSearch::longestDefence(const Position& position, int maxMoves)
{
    return answered([&](MateAnswer& answer) {
        const int against = mateLengthAgainst(position, std::min(maxMoves, MaxMateMoves));
        if (against <= 0)
            return;  // holds, or is mated already
        answer.moves = against;
        bestDefence(position, against, answer.line);
    });
}

MatingMoves MateSearch::matingMoves(const Position& position, int maxMoves)
{
    MatingMoves answer;
    answer.end = guarded([&] {
        for (const Successor& option : successors(position)) {
            const int against = mateLengthAgainst(option.next, std::min(maxMoves, MaxMateMoves) - 1);
            if (against >= 0)
                answer.moves.push_back({option.move, against + 1});
        }
    });
    if (answer.end != SearchEnd::Finished)
        answer.moves.clear();
    answer.nodes = nodes_;
    return answer;
}

}  // namespace mimble::rules
