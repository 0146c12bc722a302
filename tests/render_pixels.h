// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Surface.h"
#include "render/SpriteStores.h"

#include <QImage>
#include <QPoint>
#include <QString>

namespace mimble::testing {

inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Green = 0xFF008000;

// Paints a sprite block pixel by pixel, the way a mask (AND) and an image (XOR) combine,
// without going through Surface::blt: the reference the drawing code is checked against.
inline void paintSprite(QImage& target, QPoint corner, const SpritePair& sprite, int blockWidth = 97)
{
    for (int by = 0; by < 200; ++by) {
        for (int bx = 0; bx < blockWidth; ++bx) {
            const int x = corner.x() + bx, y = corner.y() + by;
            if (!target.rect().contains(x, y) || bx + 1 >= sprite.image.width() || by + 1 >= sprite.image.height())
                continue;
            const QRgb under = target.pixel(x, y);
            const QRgb drawn = (under & sprite.mask.pixel(bx + 1, by + 1)) ^ sprite.image.pixel(bx + 1, by + 1);
            target.setPixel(x, y, drawn | 0xFF000000);
        }
    }
}

inline void paintFrame(QImage& target)
{
    for (int x = 0; x < target.width(); ++x) {
        target.setPixel(x, 0, Black);
        target.setPixel(x, target.height() - 1, Black);
    }
    for (int y = 0; y < target.height(); ++y) {
        target.setPixel(0, y, Black);
        target.setPixel(target.width() - 1, y, Black);
    }
}

// Empty when both pictures are equal, else where and how they first differ.
inline QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(actual.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16);
    return {};
}

}  // namespace mimble::testing
