// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rules speed: perft of the start position to depth 4 (target: well under a second in a
// RelWithDebInfo build) and of a position full of castling, pins and promotions; and
// reading a long solution from its move text, as the book tool does for every record.
#include "rules/Perft.h"
#include "rules/Solution.h"

#include <benchmark/benchmark.h>

using namespace mimble::rules;

namespace {

void perftStartDepth4(benchmark::State& state)
{
    const Position start = *Position::fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(perft(start, 4));
    state.SetItemsProcessed(state.iterations() * 197281);
}
BENCHMARK(perftStartDepth4)->Unit(benchmark::kMillisecond);

void perftTrickyDepth3(benchmark::State& state)
{
    const Position tricky = *Position::fromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(perft(tricky, 3));
    state.SetItemsProcessed(state.iterations() * 97862);
}
BENCHMARK(perftTrickyDepth3)->Unit(benchmark::kMillisecond);

// The longest solution of the sample book (Kasparov vs Topalov, 25 moves).
void readLongSolution(benchmark::State& state)
{
    const std::string_view cells = "*c*rr****pp****pp****ppb***P*q**kPPp****P**Q*KP*C****P*PB**R***R";
    const std::string_view text =
        "24.Rxd4 cxd4 25.Re7+ Kb6 26.Qxd4+ Kxa5 27.b4+ Ka4 28.Qc3 Qxd5 29.Ra7 Bb7 30.Rxb7 Qc4 31.Qxf6 "
        "Kxa3 32.Qxa6+ Kxb4 33.c3+ Kxc3 34.Qa1+ Kd2 35.Qb2+ Kd1 36.Bf1";
    for (auto _ : state)
        benchmark::DoNotOptimize(readSolution(cells, text));
}
BENCHMARK(readLongSolution)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
