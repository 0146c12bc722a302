// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Surface.h"

#include <QImage>

#include <array>
#include <optional>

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
// (`frmCartoons`), loaded from the program's artwork at a device pixel ratio, each when
// it is first asked for and then kept: the first board needs only the pieces it shows,
// and no mouse.
class SpriteStores {
public:
    explicit SpriteStores(qreal ratio = 1);

    qreal ratio() const { return ratio_; }
    // Loads the sprites loaded so far again at another ratio (the window went to another
    // screen), the others load at it when first asked for. The pairs stay where they
    // are, so references to them remain valid.
    void setRatio(qreal ratio);

    // The pair for a piece letter ("c", "q", "r", "b", "k", "p"), or nullptr.
    const SpritePair* piece(char letter) const;
    const SpritePair& mouse(int pose) const;     // picMouse / picMouseMat 0..2
    const SpritePair& bigMouse(int pose) const;  // picBMouse / picBMouseMat 0..1

private:
    using Slot = std::optional<SpritePair>;
    const SpritePair& loaded(Slot& slot, const QString& name) const;
    // Calls `visit` with every slot and the name of its picture.
    template <typename Visit>
    void forEachSlot(Visit visit);

    qreal ratio_;
    mutable std::array<Slot, 6> pieces_;  // king, queen, rook, bishop, knight, pawn
    mutable std::array<Slot, 3> mice_;
    mutable std::array<Slot, 2> bigMice_;
};

// Splits a rendered figure (any format with alpha) into a sprite pair: a pixel whose alpha
// reaches FigureAlpha is black in the mask and keeps its own opaque, un-premultiplied colour
// in the image; every other pixel is white in the mask and pure black in the image.
// Both surfaces hold the figure's device pixels at the figure's devicePixelRatio.
SpritePair spriteFromFigure(QImage figure);

// Draws a sprite: its mask block with SRCAND, then its image block with SRCINVERT.
void drawSprite(Surface& target, int x, int y, const SpritePair& sprite, int blockWidth = SpriteBlockWidth);

}  // namespace mimble
