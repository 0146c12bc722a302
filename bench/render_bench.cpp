// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Board drawing and glide frame costs, each beside a plain memcpy of as many bytes as its
// block transfers move (two full surfaces plus two sprite blocks per sprite), at device
// pixel ratio 1 and 2 (the benchmark argument is the ratio in percent). Targets at either
// ratio: a glide frame within 1.5 times its copy, a board drawing with a full front row
// within 2 times.
#include "platform/BoardPicture.h"
#include "platform/EventPump.h"
#include "platform/FakeClock.h"
#include "positions/Board.h"
#include "render/BoardRenderer.h"
#include "render/SpriteClip.h"
#include "render/SpriteStores.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace mimble;

namespace {

// The main window's drawing state with a full front row of pieces on the board.
struct Scene {
    FakeClock clock;
    EventPump pump{clock};
    Board board;
    BoardPicture picture;
    SpriteStores sprites;
    SpriteClip clip;
    std::int16_t FlatError = 200;
    BoardRenderer renderer{board, picture, sprites, pump, FlatError};

    explicit Scene(qreal ratio) : picture(ratio), sprites(ratio)
    {
        clip.setRatio(ratio);
        renderer.SetBoardSize();
        renderer.DrawRollUpBoard();
        const char frontRow[] = "rkbqcbkr";
        for (int column = 1; column <= 8; ++column)
            board.set(column, 1, frontRow[column - 1]);
        renderer.ShowCBoard();
        renderer.picWorkBoard.blt(0, 0, 745, 367, picture.surface, 0, 0, RasterOp::SrcCopy);
        clip.CopyPieceToClip(QStringLiteral("q"), QStringLiteral("Standard"), sprites);
    }
};

qreal ratioOf(const benchmark::State& state, int argument)
{
    return qreal(state.range(argument)) / 100;
}

Scene& scene(qreal ratio)
{
    static Scene plain(1), dense(2);
    return ratio == 1 ? plain : dense;
}

constexpr int FrontRowPieces = 8;

// Device bytes moved by two full-surface copies and `sprites` sprites (mask and image blocks).
std::int64_t transferBytes(int sprites, qreal ratio)
{
    const Surface& surface = scene(ratio).picture.surface;
    const QRect block = surface.deviceRect(QRect(0, 0, SpriteBlockWidth, SpriteBlockHeight));
    return 2 * surface.image().sizeInBytes() + 2 * sprites * std::int64_t(block.width()) * block.height() * 4;
}

// Arguments: sprites, ratio in percent.
void BM_Memcpy(benchmark::State& state)
{
    const size_t bytes = size_t(transferBytes(int(state.range(0)), ratioOf(state, 1)));
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}

void BM_GlideFrame(benchmark::State& state)
{
    const qreal ratio = ratioOf(state, 0);
    Scene& s = scene(ratio);
    const int width = s.picture.surface.width(), height = s.picture.surface.height();
    int x = 0;
    for (auto _ : state) {
        s.renderer.picWork.blt(0, 0, width, height, s.renderer.picWorkBoard, 0, 0, RasterOp::SrcCopy);
        s.clip.draw(s.renderer.picWork, x, 8, SpriteBlockWidth);
        s.picture.surface.blt(0, 0, width, height, s.renderer.picWork, 0, 0, RasterOp::SrcCopy);
        benchmark::DoNotOptimize(s.picture.surface.image().constBits());
        x = (x + 10) % 640;
    }
    state.SetBytesProcessed(state.iterations() * transferBytes(1, ratio));
}

void BM_ShowCBoardFrontRow(benchmark::State& state)
{
    const qreal ratio = ratioOf(state, 0);
    Scene& s = scene(ratio);
    for (auto _ : state) {
        s.renderer.ShowCBoard();
        benchmark::DoNotOptimize(s.picture.surface.image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * transferBytes(FrontRowPieces, ratio));
}

}  // namespace

// Each operation right after the copy of its byte count, at ratio 1, then at ratio 2.
BENCHMARK(BM_Memcpy)->Args({1, 100});
BENCHMARK(BM_GlideFrame)->Arg(100);
BENCHMARK(BM_Memcpy)->Args({FrontRowPieces, 100});
BENCHMARK(BM_ShowCBoardFrontRow)->Arg(100);
BENCHMARK(BM_Memcpy)->Args({1, 200});
BENCHMARK(BM_GlideFrame)->Arg(200);
BENCHMARK(BM_Memcpy)->Args({FrontRowPieces, 200});
BENCHMARK(BM_ShowCBoardFrontRow)->Arg(200);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QGuiApplication app(argc, argv);  // the artwork is rendered with Qt's painter
    scene(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
