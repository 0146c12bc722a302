// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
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
class Surface {
public:
    explicit Surface(int width = 0, int height = 0, QRgb background = DarkGrey);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRgb background() const { return background_; }

    // Keeps what is drawn inside the new size; new area shows the background.
    void resize(int width, int height);

    void blt(int dx, int dy, int w, int h, const Surface& source, int sx, int sy, RasterOp op);
    // Filled box and outline, corners included.
    void fillBox(int x1, int y1, int x2, int y2, QRgb colour);
    void boxOutline(int x1, int y1, int x2, int y2, QRgb colour);
    // Plots one pixel and moves the text position there.
    void point(int x, int y, QRgb colour);
    // Prints at the text position, without a background of its own.
    void print(const QString& text, QRgb colour, const QFont& font);

    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }
    QPoint textPosition() const { return textPos_; }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    // Replaces the whole picture (forced to RGB32 and opaque).
    void setImage(const QImage& image);

private:
    QImage image_;
    QRgb background_;
    QPoint textPos_;
};

}  // namespace mimble
