// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The course's share of opening it: reading and checking the whole course file (every
// level's solution played through), reading a player's stars and building the map of
// stages; and judging one move of a child with Black's answer.
#include "course/Course.h"
#include "course/CourseStars.h"
#include "course/LevelPlay.h"
#include "course/StageMap.h"
#include "rules/Notation.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace mimble;
using namespace mimble::course;

namespace {

void loadAndCheckCourse(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadCourse(QString()).course.levelCount());
}
BENCHMARK(loadAndCheckCourse)->Unit(benchmark::kMillisecond);

void starsAndMap(benchmark::State& state)
{
    const Course course = loadCourse(QString()).course;
    QTemporaryDir folder;
    QString problem;
    CourseStars written(folder.path());
    for (const Stage& stage : course.stages)
        written.record(stage.levels.front().id, 3, problem);
    for (auto _ : state) {
        const CourseStars stars(folder.path());
        benchmark::DoNotOptimize(StageMap::build(course, stars.all()).stars());
    }
}
BENCHMARK(starsAndMap)->Unit(benchmark::kMicrosecond);

// A move that leaves the queen hanging on the rook's row: judged, answered and started again.
void judgeMoveWithAnswer(benchmark::State& state)
{
    const Course course = loadCourse(QString()).course;
    const Level& level = *course.level(QStringLiteral("safe-5"));
    LevelPlay play(level);
    const rules::Move move = *rules::fromSan(level.start, "Qd6");
    for (auto _ : state)
        benchmark::DoNotOptimize(play.play(move).kind);
}
BENCHMARK(judgeMoveWithAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
