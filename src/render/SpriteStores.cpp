// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SpriteStores.h"

#include "render/Artwork.h"

#include <utility>

namespace mimble {

namespace {

// Turns artwork figures into image and mask pairs and caches each pair in a slot. The lookups go
// through loaded(), which renders a picture on first request and returns the kept pair afterwards.
// A ratio change walks the same slots through forEachSlot and renders again those already filled.
// drawSprite combines a pair with a background by AND, then XOR.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

// Same order as `pieces_`.
constexpr char PieceLetters[] = "cqrbkp";

// Index for index with PieceLetters and `pieces_`: a letter's position selects both its slot and
// its picture.
constexpr const char* PiecePictures[] = {"piece-king", "piece-queen", "piece-rook",
                                         "piece-bishop", "piece-knight", "piece-pawn"};

QString mouseName(std::size_t pose) { return QStringLiteral("mouse-%1").arg(pose); }
QString bigMouseName(std::size_t pose) { return QStringLiteral("big-mouse-%1").arg(pose); }

}  // namespace

SpriteStores::SpriteStores(qreal ratio) : ratio_(Surface::usableRatio(ratio)) {}

void SpriteStores::setRatio(qreal ratio)
{
    ratio = Surface::usableRatio(ratio);
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    forEachSlot([this](Slot& slot, const QString& name) {
        // Assigns to the pair inside the slot instead of replacing the slot, which keeps the
        // pair's address for SpriteClip's held pointer. Empty slots stay empty.
        if (slot)
            *slot = spriteFromFigure(Artwork::picture(name, ratio_));
    });
}

template <typename Visit>
void SpriteStores::forEachSlot(Visit visit)
{
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        visit(pieces_[i], QLatin1String(PiecePictures[i]));
    for (std::size_t pose = 0; pose < mice_.size(); ++pose)
        visit(mice_[pose], mouseName(pose));
    for (std::size_t pose = 0; pose < bigMice_.size(); ++pose)
        visit(bigMice_[pose], bigMouseName(pose));
}

const SpritePair& SpriteStores::loaded(Slot& slot, const QString& name) const
{
    if (!slot)
        slot = spriteFromFigure(Artwork::picture(name, ratio_));
    return *slot;
}

const SpritePair* SpriteStores::piece(char letter) const
{
    // Bounded by the six slots, so the terminating zero of PieceLetters is never compared.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (PieceLetters[i] == letter)
            return &loaded(pieces_[i], QLatin1String(PiecePictures[i]));
    return nullptr;
}

const SpritePair& SpriteStores::mouse(int pose) const
{
    // at() throws std::out_of_range for a pose outside 0 to 2; a negative one becomes a huge index
    // and throws too.
    return loaded(mice_.at(std::size_t(pose)), mouseName(std::size_t(pose)));
}

const SpritePair& SpriteStores::bigMouse(int pose) const
{
    return loaded(bigMice_.at(std::size_t(pose)), bigMouseName(std::size_t(pose)));
}

SpritePair spriteFromFigure(QImage figure)
{
    // The colours are set in place, so the decoded picture becomes the image itself.
    QImage colours = std::move(figure).convertToFormat(QImage::Format_ARGB32);
    QImage mask(colours.size(), QImage::Format_RGB32);
    mask.setDevicePixelRatio(colours.devicePixelRatio());
    mask.fill(White);
    const int width = colours.width();
    const int height = colours.height();
    for (int y = 0; y < height; ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(colours.scanLine(y));
        auto* maskPixel = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(pixel[x]) >= FigureAlpha) {
                // Only the alpha bits are raised: 0x80402010 becomes 0xFF402010.
                pixel[x] |= Black;
                maskPixel[x] = Black;
            } else {
                // Black is zero in the colour bits, so the XOR leaves the background unchanged
                // here.
                pixel[x] = Black;
            }
        }
    }
    // Relabels the pixels without converting them, which works because every alpha is 0xFF by now.
    colours.reinterpretAsFormat(QImage::Format_RGB32);
    SpritePair pair{Surface(0, 0, Black), Surface(0, 0, White)};
    pair.image.setImage(std::move(colours));
    pair.mask.setImage(std::move(mask));
    return pair;
}

void drawSprite(Surface& target, int x, int y, const SpritePair& sprite, int blockWidth)
{
    target.blt(x, y, blockWidth, SpriteBlockHeight, sprite.mask, 1, 1, RasterOp::SrcAnd);
    target.blt(x, y, blockWidth, SpriteBlockHeight, sprite.image, 1, 1, RasterOp::SrcInvert);
}

}  // namespace mimble
