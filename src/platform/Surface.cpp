// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Surface.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace mimble {

namespace {
constexpr quint32 Opaque = 0xFF000000u;

// Four pixels in one vector register (a GCC and Clang extension); the operators work on
// all four at once.
using FourPixels = quint32 __attribute__((vector_size(16)));

// Combines one scan line into another, four pixels at a time, then the rest one by one.
template <typename Combine>
void combineLine(quint32* d, const quint32* s, int w, Combine combine)
{
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        FourPixels to, from;
        std::memcpy(&to, d + x, sizeof to);
        std::memcpy(&from, s + x, sizeof from);
        to = combine(to, from);
        std::memcpy(d + x, &to, sizeof to);
    }
    for (; x < w; ++x)
        d[x] = combine(d[x], s[x]);
}

}  // namespace

Surface::Surface(int width, int height, QRgb background)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32), background_(background | Opaque)
{
    image_.fill(background_);
}

void Surface::resize(int width, int height)
{
    if (width == this->width() && height == this->height())
        return;
    Surface resized(width, height, background_);
    resized.blt(0, 0, this->width(), this->height(), *this, 0, 0, RasterOp::SrcCopy);
    image_ = std::move(resized.image_);
}

void Surface::setImage(const QImage& image)
{
    image_ = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image_.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            row[x] |= Opaque;
    }
}

void Surface::blt(int dx, int dy, int w, int h, const Surface& source, int sx, int sy, RasterOp op)
{
    // Clip against the source, then against the destination, moving both origins together.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, source.width() - sx, width() - dx});
    h = std::min({h, source.height() - sy, height() - dy});
    if (w <= 0 || h <= 0)
        return;

    const QImage* from = &source.image_;
    QImage copy;
    if (&source == this) {
        copy = image_.copy();
        from = &copy;
    }
    const qsizetype stride = image_.bytesPerLine();
    const qsizetype fromStride = from->bytesPerLine();
    uchar* dstBits = image_.bits();  // detaches once, not per line
    const uchar* srcBits = from->constBits();
    if (op == RasterOp::SrcCopy && w == width() && w == from->width() && stride == fromStride) {
        // Whole lines on both sides: one contiguous copy.
        std::memcpy(dstBits + dy * stride, srcBits + sy * fromStride, size_t(h) * size_t(stride));
        return;
    }
    for (int row = 0; row < h; ++row) {
        auto* d = reinterpret_cast<quint32*>(dstBits + (dy + row) * stride) + dx;
        const auto* s = reinterpret_cast<const quint32*>(srcBits + (sy + row) * fromStride) + sx;
        switch (op) {
        case RasterOp::SrcCopy:
            std::memcpy(d, s, size_t(w) * sizeof(quint32));
            break;
        case RasterOp::SrcAnd:
            combineLine(d, s, w, [](auto to, auto from) { return to & from; });
            break;
        case RasterOp::SrcInvert:
            combineLine(d, s, w, [](auto to, auto from) { return (to ^ from) | Opaque; });
            break;
        }
    }
}

void Surface::fillBox(int x1, int y1, int x2, int y2, QRgb colour)
{
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), width() - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), height() - 1);
    if (left > right || top > bottom)
        return;
    const quint32 value = colour | Opaque;
    uchar* bits = image_.bits();  // detaches once, not per line
    for (int y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<quint32*>(bits + y * image_.bytesPerLine());
        std::fill(row + left, row + right + 1, value);
    }
}

void Surface::boxOutline(int x1, int y1, int x2, int y2, QRgb colour)
{
    fillBox(x1, y1, x2, y1, colour);
    fillBox(x1, y2, x2, y2, colour);
    fillBox(x1, y1, x1, y2, colour);
    fillBox(x2, y1, x2, y2, colour);
}

void Surface::point(int x, int y, QRgb colour)
{
    fillBox(x, y, x, y, colour);
    textPos_ = QPoint(x, y);
}

void Surface::print(const QString& text, QRgb colour, const QFont& font)
{
    if (text.isEmpty() || image_.isNull())
        return;
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    const QFontMetrics metrics(font);
    int y = textPos_.y();
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        painter.drawText(textPos_.x(), y + metrics.ascent(), line);
        y += metrics.height();
    }
}

}  // namespace mimble
