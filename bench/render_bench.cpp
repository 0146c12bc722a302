// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Board drawing and glide frame costs, each beside a plain memcpy of as many bytes as its
// block transfers move (two full surfaces plus two sprite blocks per sprite). Targets: a
// glide frame within 1.5 times its copy, a board drawing with a full front row within 2 times.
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

    Scene()
    {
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

Scene& scene()
{
    static Scene theScene;
    return theScene;
}

constexpr int FrontRowPieces = 8;

// Bytes moved by two full-surface copies and `sprites` sprites (mask and image blocks).
std::int64_t transferBytes(int sprites)
{
    const std::int64_t surface = scene().picture.surface.image().sizeInBytes();
    const std::int64_t block = std::int64_t(SpriteBlockWidth) * SpriteBlockHeight * 4;
    return 2 * surface + 2 * sprites * block;
}

void BM_Memcpy(benchmark::State& state)
{
    const size_t bytes = size_t(transferBytes(int(state.range(0))));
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
    Scene& s = scene();
    const int width = s.picture.surface.width(), height = s.picture.surface.height();
    int x = 0;
    for (auto _ : state) {
        s.renderer.picWork.blt(0, 0, width, height, s.renderer.picWorkBoard, 0, 0, RasterOp::SrcCopy);
        s.clip.draw(s.renderer.picWork, x, 8, SpriteBlockWidth);
        s.picture.surface.blt(0, 0, width, height, s.renderer.picWork, 0, 0, RasterOp::SrcCopy);
        benchmark::DoNotOptimize(s.picture.surface.image().constBits());
        x = (x + 10) % 640;
    }
    state.SetBytesProcessed(state.iterations() * transferBytes(1));
}

void BM_ShowCBoardFrontRow(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.renderer.ShowCBoard();
        benchmark::DoNotOptimize(s.picture.surface.image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * transferBytes(FrontRowPieces));
}

}  // namespace

// Each operation right after the copy of its byte count.
BENCHMARK(BM_Memcpy)->Arg(1);
BENCHMARK(BM_GlideFrame);
BENCHMARK(BM_Memcpy)->Arg(FrontRowPieces);
BENCHMARK(BM_ShowCBoardFrontRow);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QGuiApplication app(argc, argv);  // the artwork is rendered with Qt's painter
    scene();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
