// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Surface.h"

#include <QImage>

#include <array>

namespace mimble {

// An image (the figure on pure black) and its mask (the silhouette in black on white).
struct SpritePair {
    Surface image;
    Surface mask;
};

// Sprite blocks are taken at (1, 1) of their pictures.
inline constexpr int SpriteBlockWidth = 97;
inline constexpr int BigMouseBlockWidth = 117;
inline constexpr int SpriteBlockHeight = 200;

// Picture sizes of the stores.
inline constexpr int PiecePictureHeight = 202;
inline constexpr int CartoonPictureWidth = 145;
inline constexpr int CartoonPictureHeight = 203;

// A rendered pixel belongs to the figure when its alpha reaches this value.
inline constexpr int FigureAlpha = 128;

// The pictures of the white-set pieces (`frmStPieces`) and of the cartoon mice
// (`frmCartoons`), loaded from the program's artwork at a device pixel ratio.
class SpriteStores {
public:
    explicit SpriteStores(qreal ratio = 1);  // loads every sprite from the artwork

    qreal ratio() const { return ratio_; }
    // Loads every sprite again at another ratio (the window went to another screen).
    // The pairs stay where they are, so references to them remain valid.
    void setRatio(qreal ratio);

    // The pair for a piece letter ("c", "q", "r", "b", "k", "p"), or nullptr.
    const SpritePair* piece(char letter) const;
    const SpritePair& mouse(int pose) const { return mice_[std::size_t(pose)]; }       // picMouse / picMouseMat 0..2
    const SpritePair& bigMouse(int pose) const { return bigMice_[std::size_t(pose)]; } // picBMouse / picBMouseMat 0..1

private:
    void load();

    qreal ratio_;
    std::array<SpritePair, 6> pieces_;  // king, queen, rook, bishop, knight, pawn
    std::array<SpritePair, 3> mice_;
    std::array<SpritePair, 2> bigMice_;
};

// Splits a rendered figure (any format with alpha) into a sprite pair: a pixel whose alpha
// reaches FigureAlpha is black in the mask and keeps its own opaque, un-premultiplied colour
// in the image; every other pixel is white in the mask and pure black in the image.
// Both surfaces hold the figure's device pixels at the figure's devicePixelRatio.
SpritePair spriteFromFigure(QImage figure);

// Draws a sprite: its mask block with SRCAND, then its image block with SRCINVERT.
void drawSprite(Surface& target, int x, int y, const SpritePair& sprite, int blockWidth = SpriteBlockWidth);

}  // namespace mimble
