// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace mimble {

// Block transfer raster operations.
enum class RasterOp {
    SrcCopy,    // destination takes the source pixels
    SrcAnd,     // destination AND source, bit by bit
    SrcInvert,  // destination XOR source
};

inline constexpr QRgb DarkGrey = 0xFF404040;

// A pixel surface (RGB32, alpha byte always 0xFF) with the few drawing operations the
// board needs. Block transfers clip at every edge of source and destination.
//
// Sizes and coordinates are logical pixels; the surface holds its pixels at a device
// pixel ratio (1 on an ordinary screen, 2 on a high-density one), so pictures stay
// crisp. Every operation fills the device pixels its logical rectangle covers: the edge
// at logical x lies at device x' = toDevice(x), the one rule used everywhere, so that
// shapes drawn side by side meet without a gap or an overlap. At ratio 1 a logical
// pixel is a device pixel.
class Surface {
public:
    explicit Surface(int width = 0, int height = 0, QRgb background = DarkGrey, qreal ratio = 1);

    int width() const { return width_; }
    int height() const { return height_; }
    QRgb background() const { return background_; }
    qreal ratio() const { return ratio_; }

    // The ratio a surface is held at for a screen of `screenRatio`: below 1 the surface
    // stays at 1 (a logical pixel must cover at least one device pixel).
    static qreal usableRatio(qreal screenRatio);
    // The device edge of logical edge `logical` at `ratio`.
    static int toDevice(int logical, qreal ratio);
    int toDevice(int logical) const { return toDevice(logical, ratio_); }
    // The device pixels a logical rectangle covers.
    QRect deviceRect(const QRect& logical) const;

    // Keeps what is drawn inside the new size; new area shows the background.
    void resize(int width, int height);
    // Holds the pixels at another ratio, keeping the picture: each new device pixel takes
    // the colour of its logical pixel, so boxes come out exactly as if drawn anew.
    void setRatio(qreal ratio);

    // A block at (sx, sy) of `source` to (dx, dy). At a ratio that is not whole, the same
    // logical block can cover one device pixel more or less at the destination than at
    // the source; the source's last device column or row then repeats or is left out, so
    // the block fills exactly its destination rectangle and never reads past its source
    // rectangle.
    void blt(int dx, int dy, int w, int h, const Surface& source, int sx, int sy, RasterOp op);
    // Filled box and outline, corners included.
    void fillBox(int x1, int y1, int x2, int y2, QRgb colour);
    void boxOutline(int x1, int y1, int x2, int y2, QRgb colour);
    // Plots one pixel and moves the text position there.
    void point(int x, int y, QRgb colour);
    // Prints at the text position, without a background of its own, at the device
    // resolution; returns the area (in logical pixels) the text may have touched.
    QRect print(const QString& text, QRgb colour, const QFont& font);

    // The colour of a logical pixel (its first device pixel).
    QRgb pixel(int x, int y) const { return image_.pixel(toDevice(x), toDevice(y)); }
    QPoint textPosition() const { return textPos_; }
    // The device pixels; the image's devicePixelRatio is the surface's ratio.
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    // Replaces the whole picture (forced to RGB32 and opaque) with the image's device pixels
    // at the image's devicePixelRatio; the logical size follows from both.
    void setImage(QImage image);

private:
    QImage image_;
    int width_ = 0;
    int height_ = 0;
    qreal ratio_ = 1;
    QRgb background_;
    QPoint textPos_;
};

}  // namespace mimble
