// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/art/PieceArt.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cctype>
#include <cmath>
#include <cstring>

namespace mimble {

namespace {

// Turns a piece letter into a picture in two stages. The constructor reads six SVG drawings and
// derives a dark twin of each by replacing text; picture() later renders one of the twelve and
// keeps the pixmap. Both picture() and svg() find their slot through indexOf(), which must agree
// with the order the constructor fills.
constexpr char Letters[] = "KQRBNP";
// In the order of Letters, since a letter's position there is also its drawing's slot.
const char* const Names[] = {"king", "queen", "rook", "bishop", "knight", "pawn"};

// The dark set: the skin gradient's stops and the faint brick lines take these colours;
// outlines, eyes, mouths and the coloured trims stay as drawn.
struct Recolour {
    const char* light;
    const char* dark;
};
// Matched byte for byte, so a drawing that spells a colour differently keeps its light one.
const Recolour DarkSet[] = {
    {"stop-color=\"#ffffff\"", "stop-color=\"#6f6596\""},
    {"stop-color=\"#fffaf0\"", "stop-color=\"#564c7c\""},
    {"stop-color=\"#e8dcc0\"", "stop-color=\"#3a3257\""},
    {"stroke=\"#d9ccb0\"", "stroke=\"#8a80b0\""},
};

int indexOf(char piece)
{
    // strchr also finds the terminating null, so a zero `piece` would otherwise pass as kind 6.
    const char* at = piece ? std::strchr(Letters, std::toupper(static_cast<unsigned char>(piece))) : nullptr;
    if (!at)
        return -1;
    const int kind = int(at - Letters);
    // 'N' gives 4 and 'n' gives 10.
    return std::isupper(static_cast<unsigned char>(piece)) ? kind : kind + 6;
}

}  // namespace

PieceArt::PieceArt()
{
    for (int kind = 0; kind < 6; ++kind) {
        QFile file(QStringLiteral(":/play-art/%1.svg").arg(QLatin1String(Names[kind])));
        // A drawing that cannot be opened leaves both its slots empty.
        const QByteArray light = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QByteArray dark = light;
        for (const Recolour& recolour : DarkSet)
            dark.replace(recolour.light, recolour.dark);
        svgs_[std::size_t(kind)] = light;
        svgs_[std::size_t(kind + 6)] = dark;
    }
}

QByteArray PieceArt::svg(char piece) const
{
    const int index = indexOf(piece);
    return index < 0 ? QByteArray() : svgs_[std::size_t(index)];
}

QPixmap PieceArt::picture(char piece, int size, qreal ratio)
{
    const int index = indexOf(piece);
    if (index < 0 || size <= 0)
        return {};
    // 45 at a ratio of 1.5 is 67.5, rounded to 68.
    const int pixels = int(std::lround(size * ratio));
    if (pixels != cachedPixels_) {
        cache_.clear();
        cachedPixels_ = pixels;
    }
    auto found = cache_.find(piece);
    if (found != cache_.end())
        return found->second;

    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svgs_[std::size_t(index)]);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    cache_.emplace(piece, pixmap);
    return pixmap;
}

}  // namespace mimble
