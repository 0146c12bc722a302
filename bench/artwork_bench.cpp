// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the artwork: the sprite stores, the About picture, the button pictures
// and the icons, each loaded from the embedded pictures as the program does it.
#include "render/Artwork.h"
#include "render/SpriteStores.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace mimble;

namespace {

void renderButtonsAndIcons()
{
    for (auto which : {Artwork::SetupSong, Artwork::PieceDance, Artwork::MouseDance, Artwork::Quit})
        benchmark::DoNotOptimize(Artwork::button(which));
    benchmark::DoNotOptimize(Artwork::programIcon());
    benchmark::DoNotOptimize(Artwork::aboutIcon());
    benchmark::DoNotOptimize(Artwork::viewerIcon());
}

void SpriteStoresConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        SpriteStores stores;
        benchmark::DoNotOptimize(&stores);
    }
}
BENCHMARK(SpriteStoresConstruction)->Unit(benchmark::kMillisecond);

void AboutPicture(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Artwork::aboutPicture());
}
BENCHMARK(AboutPicture)->Unit(benchmark::kMillisecond);

void ButtonsAndIcons(benchmark::State& state)
{
    for (auto _ : state)
        renderButtonsAndIcons();
}
BENCHMARK(ButtonsAndIcons)->Unit(benchmark::kMillisecond);

// Everything the program renders; the budget for this one is 30 ms.
void AllArtwork(benchmark::State& state)
{
    for (auto _ : state) {
        SpriteStores stores;
        benchmark::DoNotOptimize(&stores);
        benchmark::DoNotOptimize(Artwork::aboutPicture());
        renderButtonsAndIcons();
    }
}
BENCHMARK(AllArtwork)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
