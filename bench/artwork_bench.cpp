// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the artwork: the sprite stores, the About picture, the button pictures
// and the icons, each loaded as the program does it, at device pixel ratio 1, at ratios
// rendered at build time (1.5, 2) and at a ratio painted from the SVG sources (1.75). The
// benchmark argument is the ratio in percent.
#include "render/Artwork.h"
#include "render/SpriteStores.h"
#include "render/painting/ArtFolder.h"
#include "render/painting/Scenes.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace mimble;

namespace {

qreal ratioOf(const benchmark::State& state)
{
    return qreal(state.range(0)) / 100;
}

void renderButtonsAndIcons(qreal ratio)
{
    for (auto which : {Artwork::SetupSong, Artwork::PieceDance, Artwork::MouseDance, Artwork::Quit})
        benchmark::DoNotOptimize(Artwork::button(which, ratio));
    for (const char* icon : {"icon-program", "icon-about", "icon-viewer"})
        benchmark::DoNotOptimize(Artwork::picture(QLatin1String(icon), ratio));
}

void addRatios(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100)->Arg(150)->Arg(200)->Arg(175)->Unit(benchmark::kMillisecond);
}

void SpriteStoresConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        SpriteStores stores(ratioOf(state));
        benchmark::DoNotOptimize(&stores);
    }
}
BENCHMARK(SpriteStoresConstruction)->Apply(addRatios);

// What the sprite stores and the About picture would cost if every ratio were painted from
// the SVG sources at start-up instead of decoded: the figures only, without the split into
// image and mask.
void SpritesPaintedFromSvg(benchmark::State& state)
{
    const ArtFolder art(QStringLiteral(":/art/svg"));
    const char* const names[] = {"piece-king", "piece-queen", "piece-rook", "piece-bishop", "piece-knight",
                                 "piece-pawn", "mouse-0", "mouse-1", "mouse-2", "big-mouse-0", "big-mouse-1"};
    for (auto _ : state)
        for (const char* name : names)
            benchmark::DoNotOptimize(art.render(QLatin1String(name), ratioOf(state)));
}
BENCHMARK(SpritesPaintedFromSvg)->Apply(addRatios);

void AboutPicturePaintedFromSvg(benchmark::State& state)
{
    const ArtFolder art(QStringLiteral(":/art/svg"));
    for (auto _ : state)
        benchmark::DoNotOptimize(composedPicture(art, QStringLiteral("about"), ratioOf(state)));
}
BENCHMARK(AboutPicturePaintedFromSvg)->Apply(addRatios);

void AboutPicture(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Artwork::aboutPicture(ratioOf(state)));
}
BENCHMARK(AboutPicture)->Apply(addRatios);

void ButtonsAndIcons(benchmark::State& state)
{
    for (auto _ : state)
        renderButtonsAndIcons(ratioOf(state));
}
BENCHMARK(ButtonsAndIcons)->Apply(addRatios);

// Everything the program renders; the budget for this one is 30 ms at ratio 1.
void AllArtwork(benchmark::State& state)
{
    for (auto _ : state) {
        SpriteStores stores(ratioOf(state));
        benchmark::DoNotOptimize(&stores);
        benchmark::DoNotOptimize(Artwork::aboutPicture(ratioOf(state)));
        renderButtonsAndIcons(ratioOf(state));
    }
}
BENCHMARK(AllArtwork)->Apply(addRatios);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Artwork::picture(QStringLiteral("piece-king"));  // registers the embedded pictures and sources
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
