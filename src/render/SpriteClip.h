// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Surface.h"
#include "render/SpriteStores.h"

#include <QString>

namespace mimble {

// The sprite buffers (`picPieceClip` 0 and 1) that hold the image and mask of the
// sprite that glides, each as a block with its corner at (1, 1).
struct SpriteClip {
    Surface image{118, 201, DarkGrey};  // picPieceClip 0
    Surface mask{118, 201, DarkGrey};   // picPieceClip 1

    // Loads a piece's sprite block; only the "Standard" piece set has sprites, and any
    // text that names no piece leaves the buffers as they were.
    void CopyPieceToClip(const QString& chrPiece, const QString& MimbleSet, const SpriteStores& stores);
    // Loads a pose's block (image and mask) at (1, 1).
    void load(const SpritePair& pose, int blockWidth);
    // Draws the held sprite with its corner at (x, y): mask with SRCAND, then image with SRCINVERT.
    void draw(Surface& target, int x, int y, int blockWidth) const;

    // Holds both buffers at another device pixel ratio and loads the held block again from
    // the sprite pair it came from, which by then holds its sprite at that ratio.
    void setRatio(qreal ratio);

private:
    const SpritePair* held_ = nullptr;  // where the block came from, and its width
    int heldWidth_ = 0;
};

}  // namespace mimble
