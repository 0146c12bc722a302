// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render_rig.h"

#include "render/Glide.h"
#include "render/SpriteClip.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace mimble::testing {

inline constexpr QRgb Magenta = 0xFFFF00FF;

// The board rig plus the glide state of the main window; every frame shown is recorded.
struct GlideRig : RenderRig {
    SpriteClip clip;
    float Pausetime = 0;
    QString MimbleSet = QStringLiteral("Standard");
    Glider glider{{board, picture, renderer, sharedSprites(picture.surface.ratio()), clip, pump, FlatError, Pausetime,
                   MimbleSet}};
    std::vector<GlideFrame> frames;

    explicit GlideRig(qreal ratio = 1, QSize pictureSize = QSize(745, 367)) : RenderRig(ratio, pictureSize)
    {
        clip.setRatio(ratio);
        glider.frameShown = [this](const GlideFrame& frame) { frames.push_back(frame); };
    }

    // A sprite that is a solid magenta block of whatever width is drawn: its mask is
    // black and its image magenta everywhere.
    void loadTestPattern()
    {
        clip.mask.fillBox(0, 0, clip.mask.width() - 1, clip.mask.height() - 1, 0xFF000000);
        clip.image.fillBox(0, 0, clip.image.width() - 1, clip.image.height() - 1, Magenta);
    }

    // The glide's background with the test pattern's block at `corner`.
    QImage backgroundWithBlock(QPoint corner, int blockWidth) const
    {
        QImage expected = renderer.picWorkBoard.image().copy();
        const QRect block = QRect(corner, QSize(blockWidth, 200)) & expected.rect();
        for (int y = block.top(); y <= block.bottom(); ++y)
            for (int x = block.left(); x <= block.right(); ++x)
                expected.setPixel(x, y, Magenta);
        return expected;
    }
};

}  // namespace mimble::testing
