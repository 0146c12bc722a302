// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SpriteClip.h"

namespace mimble {

// Keeps one sprite block, copied from a SpritePair, and stamps it onto a target. The mask goes
// first: its black silhouette cuts a black hole and its white leaves the background, so the
// inverting image then fills only the hole.
void SpriteClip::CopyPieceToClip(const QString& chrPiece, const QString& MimbleSet, const SpriteStores& stores)
{
    if (MimbleSet != QLatin1String("Standard") || chrPiece.size() != 1)
        return;
    if (const SpritePair* piece = stores.piece(chrPiece.front().toLatin1()))
        load(*piece, SpriteBlockWidth);
}

void SpriteClip::load(const SpritePair& pose, int blockWidth)
{
    // The pair is borrowed, not copied, and must outlive this clip, since setRatio reads it again.
    held_ = &pose;
    heldWidth_ = blockWidth;
    mask.blt(1, 1, blockWidth, SpriteBlockHeight, pose.mask, 1, 1, RasterOp::SrcCopy);
    image.blt(1, 1, blockWidth, SpriteBlockHeight, pose.image, 1, 1, RasterOp::SrcCopy);
}

void SpriteClip::draw(Surface& target, int x, int y, int blockWidth) const
{
    target.blt(x, y, blockWidth, SpriteBlockHeight, mask, 1, 1, RasterOp::SrcAnd);
    target.blt(x, y, blockWidth, SpriteBlockHeight, image, 1, 1, RasterOp::SrcInvert);
}

void SpriteClip::setRatio(qreal ratio)
{
    if (Surface::usableRatio(ratio) == image.ratio())
        return;
    image.setRatio(ratio);
    mask.setRatio(ratio);
    if (held_)
        load(*held_, heldWidth_);
}

}  // namespace mimble
