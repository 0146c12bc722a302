// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mate search speed: the shortest mate of each "Mate in N" puzzle of the sample book (as
// `mimble-book check --deep` proves them), every mating first move of the sample's
// middle-game mate in 3, and a mate in 4 from a game (the king hunt of Lasker vs
// Thomas, 1912). Each reports the positions searched.
#include "rules/MateSearch.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <regex>
#include <string>

using namespace mimble::rules;

namespace {

struct Claim {
    Position position;
    int moves = 0;
};

std::vector<Claim> sampleMates()
{
    std::vector<Claim> claims;
    std::ifstream file(MIMBLE_SAMPLE_EPD);
    const std::regex mate("Mate in (\\d)");
    for (std::string line; std::getline(file, line);) {
        std::smatch found;
        if (line.empty() || line[0] == '#' || !std::regex_search(line, found, mate))
            continue;
        const std::size_t fields = line.find(" book ");
        if (const auto position = Position::fromFen(line.substr(0, fields)))
            claims.push_back({*position, std::stoi(found[1])});
    }
    return claims;
}

void sampleShortestMates(benchmark::State& state)
{
    const std::vector<Claim> claims = sampleMates();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const Claim& claim : claims) {
            MateSearch search;
            nodes += search.shortestMate(claim.position, claim.moves).nodes;
        }
    }
    state.counters["puzzles"] = double(claims.size());
    state.counters["nodes"] = benchmark::Counter(double(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(sampleShortestMates)->Unit(benchmark::kMillisecond);

void run(benchmark::State& state, const char* fen, int moves, bool everyMove)
{
    const Position position = *Position::fromFen(fen);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        MateSearch search;
        nodes += everyMove ? search.matingMoves(position, moves).nodes : search.shortestMate(position, moves).nodes;
    }
    state.counters["nodes"] = benchmark::Counter(double(nodes), benchmark::Counter::kAvgIterations);
}

void immortalEveryMateInThree(benchmark::State& state)
{
    run(state, "r1b1k1nr/p2p1ppp/n2B4/1p1NPN1P/6P1/3P1Q2/P1P1K3/q5b1 w kq - 0 21", 3, true);
}
BENCHMARK(immortalEveryMateInThree)->Unit(benchmark::kMillisecond);

void kingHuntMateInFour(benchmark::State& state)
{
    run(state, "rn3r2/pbppq1p1/1p2pN2/6k1/3P2N1/3B4/PPP2PPP/R3K2R w KQ - 3 14", 4, false);
}
BENCHMARK(kingHuntMateInFour)->Unit(benchmark::kMillisecond);

void kingHuntEveryMateInFour(benchmark::State& state)
{
    run(state, "rn3r2/pbppq1p1/1p2pN2/6k1/3P2N1/3B4/PPP2PPP/R3K2R w KQ - 3 14", 4, true);
}
BENCHMARK(kingHuntEveryMateInFour)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
