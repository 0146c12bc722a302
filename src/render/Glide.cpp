// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Glide.h"

#include "platform/BoardPicture.h"
#include "platform/EventPump.h"
#include "positions/Board.h"
#include "render/BoardRenderer.h"
#include "render/SpriteClip.h"
#include "render/SpriteStores.h"

#include <QRegion>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace mimble {

namespace {

constexpr int SquareSize = 92;
constexpr int CellInset = 28;      // a cell's reference point inside its square
constexpr int SpriteOffset = 20;   // from a path point to the sprite's corner
constexpr int FrameStep = 10;      // every tenth path point is shown
constexpr double CloseEnough = 10; // the walk stops this near to its target

// Which pose each frame loads: the small mouse walks 1, 0, 2, 1, ..., the big mouse 0, 1, 0, ...
// Any other combination (MouseFrame 0, or 3 with the big mouse) loads nothing.
struct PoseStep {
    int bigMouseMode, before, after, pose;
};
constexpr PoseStep PoseSteps[] = {
    {0, 1, 2, 1}, {0, 2, 3, 0}, {0, 3, 1, 2},
    {1, 1, 2, 0}, {1, 2, 1, 1},
};

int sign(int value) { return (value > 0) - (value < 0); }

void copyArea(Surface& to, const Surface& from, const QRect& area)
{
    to.blt(area.x(), area.y(), area.width(), area.height(), from, area.x(), area.y(), RasterOp::SrcCopy);
}

// Where a glide frame put its sprite, and the keys of the surfaces it left behind. A
// QImage's key changes whenever its pixels may have changed, so while the keys hold,
// nothing else has drawn on them since: `picWork` and the shown picture still hold the
// background with this one sprite block, and the next frame needs to mend and hand over
// only the old block and the new one.
struct FrameTrail {
    QRect block;
    qint64 work = 0, background = 0, shown = 0;

    FrameTrail(const QRect& block, const Surface& work, const Surface& background, const Surface& shown)
        : block(block), work(work.image().cacheKey()), background(background.image().cacheKey()),
          shown(shown.image().cacheKey())
    {
    }

    bool holds(const Surface& work, const Surface& background, const Surface& shown) const
    {
        return this->work == work.image().cacheKey() && this->background == background.image().cacheKey()
            && this->shown == shown.image().cacheKey();
    }
};

}  // namespace

Glider::Glider(const Parts& parts) : Pausetime(parts.Pausetime), parts_(parts) {}

QPoint Glider::cellPoint(int X, int Y)
{
    return {SquareSize * (X - 1) + CellInset, SquareSize * (Y - 1) + CellInset};
}

void Glider::MovePiece(std::int16_t StartX, std::int16_t StartY, std::int16_t endx, std::int16_t endy,
                       const QString& mPiece)
{
    // The start cell is emptied in the Board's own numbering; callers only start glides
    // from cells that exist there.
    if (StartX >= 1 && StartX <= 8 && StartY >= 1 && StartY <= 8)
        parts_.board.set(StartX, StartY, '*');
    PathX.fill(0);
    PathY.fill(0);
    PathCount = 0;
    PathIndex = 0;

    const QPoint target = cellPoint(endx, endy), start = cellPoint(StartX, StartY);
    const auto x2 = std::int16_t(target.x()), y2 = std::int16_t(target.y());
    auto x1 = std::int16_t(start.x()), y1 = std::int16_t(start.y());
    double distance = 0;
    do {
        getnew(x1, y1, x2, y2);
        PathX[std::size_t(PathCount)] = x1;
        PathY[std::size_t(PathCount)] = y1;
        ++PathCount;
        distance = std::sqrt(double(x2 - x1) * (x2 - x1) + double(y2 - y1) * (y2 - y1));
    } while (distance >= CloseEnough && PathCount < PathSize);

    parts_.clip.CopyPieceToClip(mPiece, parts_.MimbleSet, parts_.sprites);
    FloatPiece();
}

void Glider::getnew(std::int16_t& X1, std::int16_t& Y1, std::int16_t X2, std::int16_t Y2)
{
    const int dx = X2 - X1, dy = Y2 - Y1;
    const int adx = std::abs(dx), ady = std::abs(dy);
    if (adx >= ady) {
        parts_.FlatError += ady;
        if (parts_.FlatError >= adx) {
            parts_.FlatError -= adx;
            Y1 += sign(dy);
        }
        X1 += sign(dx);
    } else {
        SteepError += adx;
        if (SteepError > ady) {
            SteepError -= ady;
            X1 += sign(dx);
        }
        Y1 += sign(dy);
    }
}

void Glider::FloatPiece()
{
    BoardRenderer& renderer = parts_.renderer;
    Surface& shown = parts_.picture.surface;
    const int width = shown.width(), height = shown.height();
    const QRect whole(0, 0, width, height);

    renderer.ShowCBoard();
    parts_.pump.yield();
    renderer.picWorkBoard.blt(0, 0, width, height, shown, 0, 0, RasterOp::SrcCopy);

    // Each frame shows the glide's background with the sprite at its new place. The first
    // frame, and any frame after something else has drawn, composes the whole picture;
    // the others mend only the last sprite's block and hand over that and the new one.
    std::optional<FrameTrail> trail;
    for (PathIndex = 0; PathIndex <= PathCount - 1 && !parts_.pump.stopped(); PathIndex += FrameStep) {
        GlideFrame frame = loadMousePose();
        frame.pathIndex = PathIndex;
        frame.corner = QPoint(PathX[std::size_t(PathIndex)] - SpriteOffset, PathY[std::size_t(PathIndex)] - SpriteOffset);
        const QRect block = QRect(frame.corner, QSize(frame.blockWidth, SpriteBlockHeight)) & whole;
        QRegion changed(whole);
        if (trail && trail->holds(renderer.picWork, renderer.picWorkBoard, shown)) {
            copyArea(renderer.picWork, renderer.picWorkBoard, trail->block);
            changed = QRegion(trail->block) | block;
        } else {
            renderer.picWork.blt(0, 0, width, height, renderer.picWorkBoard, 0, 0, RasterOp::SrcCopy);
        }
        parts_.clip.draw(renderer.picWork, frame.corner.x(), frame.corner.y(), frame.blockWidth);
        for (const QRect& area : changed)
            copyArea(shown, renderer.picWork, area);
        trail.emplace(block, renderer.picWork, renderer.picWorkBoard, shown);
        parts_.picture.show(changed);
        if (frameShown)
            frameShown(frame);
        parts_.pump.yield();
        parts_.pump.waitUntil(parts_.pump.now() + double(Pausetime));
    }
}

GlideFrame Glider::loadMousePose()
{
    GlideFrame frame;
    frame.blockWidth = BigMouseMode == 1 ? BigMouseBlockWidth : SpriteBlockWidth;
    for (const PoseStep& step : PoseSteps) {
        if (step.bigMouseMode != BigMouseMode || step.before != MouseFrame)
            continue;
        MouseFrame = std::int16_t(step.after);
        if (BigMouseMode == 1) {
            parts_.clip.load(parts_.sprites.bigMouse(step.pose), BigMouseBlockWidth);
            frame.bigMousePose = step.pose;
        } else {
            parts_.clip.load(parts_.sprites.mouse(step.pose), SpriteBlockWidth);
            frame.mousePose = step.pose;
        }
        break;
    }
    return frame;
}

}  // namespace mimble
