#include "render/SpriteStores.h"

namespace mimble {

namespace {

// Stand-in figures until the artwork is rendered: a filled box on black, and its mask.
SpritePair placeholder(int width, int height, QRgb colour)
{
    SpritePair pair{Surface(width, height, 0xFF000000), Surface(width, height, 0xFFFFFFFF)};
    pair.image.fillBox(10, 20, width - 12, height - 4, colour);
    pair.mask.fillBox(10, 20, width - 12, height - 4, 0xFF000000);
    return pair;
}

constexpr const char PieceLetters[] = "cqrbkp";

}  // namespace

SpriteStores::SpriteStores()
{
    const int widths[6] = {106, 99, 99, 102, 99, 99};
    for (int i = 0; i < 6; ++i)
        pieces_[std::size_t(i)] = placeholder(widths[i], 202, 0xFFF0F0E0);
    for (auto& mouse : mice_)
        mouse = placeholder(145, 203, 0xFFA0A0A0);
    for (auto& mouse : bigMice_)
        mouse = placeholder(145, 203, 0xFF909090);
}

const SpritePair* SpriteStores::piece(char letter) const
{
    for (int i = 0; i < 6; ++i)
        if (PieceLetters[i] == letter)
            return &pieces_[std::size_t(i)];
    return nullptr;
}

void drawSprite(Surface& target, int x, int y, const SpritePair& sprite, int blockWidth)
{
    target.blt(x, y, blockWidth, SpriteBlockHeight, sprite.mask, 1, 1, RasterOp::SrcAnd);
    target.blt(x, y, blockWidth, SpriteBlockHeight, sprite.image, 1, 1, RasterOp::SrcInvert);
}

}  // namespace mimble
