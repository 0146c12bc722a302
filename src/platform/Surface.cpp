// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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

// Combines `width` destination pixels with `sourceWidth` source pixels; when the
// destination is wider, the last source pixel repeats.
template <typename Combine>
void combineSpan(quint32* d, const quint32* s, int width, int sourceWidth, Combine combine)
{
    const int common = std::min(width, sourceWidth);
    combineLine(d, s, common, combine);
    for (int x = common; x < width; ++x)
        d[x] = combine(d[x], s[sourceWidth - 1]);
}

void combineSpan(quint32* d, const quint32* s, int width, int sourceWidth, RasterOp op)
{
    switch (op) {
    case RasterOp::SrcCopy:
        if (sourceWidth >= width)
            std::memcpy(d, s, size_t(width) * sizeof(quint32));
        else
            combineSpan(d, s, width, sourceWidth, [](auto, auto from) { return from; });
        break;
    case RasterOp::SrcAnd:
        combineSpan(d, s, width, sourceWidth, [](auto to, auto from) { return to & from; });
        break;
    case RasterOp::SrcInvert:
        combineSpan(d, s, width, sourceWidth, [](auto to, auto from) { return (to ^ from) | Opaque; });
        break;
    }
}

QImage blankPixels(int width, int height, qreal ratio, QRgb fill)
{
    QImage image(Surface::toDevice(std::max(width, 0), ratio), Surface::toDevice(std::max(height, 0), ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

// For each device pixel along one axis at `ratio`, the first device pixel of the same
// logical pixel at `oldRatio`.
std::vector<int> resampleTable(int logicalLength, qreal ratio, qreal oldRatio)
{
    std::vector<int> table(size_t(Surface::toDevice(logicalLength, ratio)));
    for (int logical = 0; logical < logicalLength; ++logical) {
        const int from = Surface::toDevice(logical, oldRatio);
        for (int device = Surface::toDevice(logical, ratio); device < Surface::toDevice(logical + 1, ratio); ++device)
            table[size_t(device)] = from;
    }
    return table;
}

}  // namespace

Surface::Surface(int width, int height, QRgb background, qreal ratio)
    : image_(blankPixels(width, height, usableRatio(ratio), background | Opaque)),
      width_(std::max(width, 0)), height_(std::max(height, 0)), ratio_(usableRatio(ratio)),
      background_(background | Opaque)
{
}

qreal Surface::usableRatio(qreal screenRatio)
{
    return std::max(qreal(1), screenRatio);  // a NaN ratio gives 1 as well
}

int Surface::toDevice(int logical, qreal ratio)
{
    return int(std::floor(logical * ratio + 0.5));
}

QRect Surface::deviceRect(const QRect& logical) const
{
    const int left = toDevice(logical.left()), top = toDevice(logical.top());
    return QRect(left, top, toDevice(logical.left() + logical.width()) - left,
                 toDevice(logical.top() + logical.height()) - top);
}

void Surface::resize(int width, int height)
{
    if (width == this->width() && height == this->height())
        return;
    Surface resized(width, height, background_, ratio_);
    resized.blt(0, 0, this->width(), this->height(), *this, 0, 0, RasterOp::SrcCopy);
    image_ = std::move(resized.image_);
    width_ = resized.width_;
    height_ = resized.height_;
}

void Surface::setRatio(qreal ratio)
{
    ratio = usableRatio(ratio);
    if (ratio == ratio_)
        return;
    QImage resampled = blankPixels(width_, height_, ratio, background_);
    const std::vector<int> columns = resampleTable(width_, ratio, ratio_);
    const std::vector<int> rows = resampleTable(height_, ratio, ratio_);
    for (size_t y = 0; y < rows.size(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(image_.constScanLine(rows[y]));
        auto* to = reinterpret_cast<quint32*>(resampled.scanLine(int(y)));
        for (size_t x = 0; x < columns.size(); ++x)
            to[x] = from[columns[x]];
    }
    image_ = std::move(resampled);
    ratio_ = ratio;
}

void Surface::setImage(QImage image)
{
    const qreal ratio = usableRatio(image.devicePixelRatio());
    image_ = std::move(image).convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    // Sizes read once and the pixels reached once: per-pixel calls into the image would
    // cost more than the loop's own work.
    const int deviceWidth = image_.width(), deviceHeight = image_.height();
    const qsizetype stride = image_.bytesPerLine();
    uchar* bits = image_.bits();
    for (int y = 0; y < deviceHeight; ++y) {
        auto* row = reinterpret_cast<quint32*>(bits + y * stride);
        for (int x = 0; x < deviceWidth; ++x)
            row[x] |= Opaque;
    }
    ratio_ = ratio;
    // Exact for any ratio of 1 or more: the device length is within half a pixel of
    // logical length x ratio.
    width_ = qRound(image_.width() / ratio);
    height_ = qRound(image_.height() / ratio);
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

    // The clipped logical block on both sides, in device pixels. Every length is at least
    // one device pixel, since the ratio is never below 1.
    const QRect to = deviceRect(QRect(dx, dy, w, h));
    const QRect from = source.deviceRect(QRect(sx, sy, w, h));

    const QImage* fromImage = &source.image_;
    QImage copy;
    if (&source == this) {
        copy = image_.copy();
        fromImage = &copy;
    }
    const qsizetype stride = image_.bytesPerLine();
    const qsizetype fromStride = fromImage->bytesPerLine();
    uchar* dstBits = image_.bits();  // detaches once, not per line
    const uchar* srcBits = fromImage->constBits();
    if (op == RasterOp::SrcCopy && to.x() == 0 && from.x() == 0 && to.width() == image_.width()
        && from.width() == fromImage->width() && stride == fromStride && from.height() >= to.height()) {
        // Whole lines on both sides: one contiguous copy.
        std::memcpy(dstBits + to.y() * stride, srcBits + from.y() * fromStride, size_t(to.height()) * size_t(stride));
        return;
    }
    for (int row = 0; row < to.height(); ++row) {
        const int fromRow = from.y() + std::min(row, from.height() - 1);
        auto* d = reinterpret_cast<quint32*>(dstBits + (to.y() + row) * stride) + to.x();
        const auto* s = reinterpret_cast<const quint32*>(srcBits + fromRow * fromStride) + from.x();
        combineSpan(d, s, to.width(), from.width(), op);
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
    const QRect box = deviceRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    const quint32 value = colour | Opaque;
    uchar* bits = image_.bits();  // detaches once, not per line
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* row = reinterpret_cast<quint32*>(bits + y * image_.bytesPerLine());
        std::fill(row + box.left(), row + box.right() + 1, value);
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

QRect Surface::print(const QString& text, QRgb colour, const QFont& font)
{
    if (text.isEmpty() || image_.isNull())
        return {};
    // The image carries the surface's ratio, so the painter works in logical pixels and
    // the letters are drawn at the device resolution.
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    const QFontMetrics metrics(font);
    int y = textPos_.y();
    QRect touched;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QPoint baseline(textPos_.x(), y + metrics.ascent());
        painter.drawText(baseline, line);
        // The glyphs' own bounds, and a pixel around them for the smoothed edges.
        touched |= metrics.boundingRect(line).translated(baseline).adjusted(-1, -1, 1, 1);
        y += metrics.height();
    }
    return touched;
}

}  // namespace mimble
