// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render_rig.h"

#include "render/SpriteClip.h"

#include <QTest>

using namespace mimble;
using namespace mimble::testing;

namespace {

// A pattern that no artwork pixel is likely to repeat everywhere: each pixel tells its place.
void fillWithPattern(Surface& surface)
{
    // x goes above the low 12 bits and y into them, so neighbours differ: pixel (3, 5) becomes
    // 0xFF803005. A buffer pixel that was wrongly overwritten therefore shows up.
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            surface.image().setPixel(x, y, 0xFF000000u | quint32(x << 12) | quint32(y) | 0x800000u);
}

// Empty when `buffer` holds `source`'s 97 x 200 block at (1, 1) and the pattern elsewhere.
QString blockMismatch(const Surface& buffer, const Surface& source, const Surface& pattern)
{
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            // Columns 1 to 97 and rows 1 to 200 belong to the block. (0, 0) and (98, 1) must still
            // hold the pattern. The source is read at the same coordinates, so a block shifted by
            // one pixel is reported.
            const bool inBlock = x >= 1 && y >= 1 && x <= 97 && y <= 200;
            const QRgb expected = inBlock ? source.pixel(x, y) : pattern.pixel(x, y);
            if (buffer.pixel(x, y) != expected)
                return QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    }
    return {};
}

}  // namespace

// Fills both clip buffers with a known pattern, calls CopyPieceToClip and checks either that
// exactly the sprite block was replaced or that nothing was touched.
class RenderSpritesTest : public QObject {
    Q_OBJECT

private slots:
    void copyPieceToClip_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("pieceSet");
        QTest::addColumn<bool>("loads");
        for (const char* letter : {"c", "q", "r", "b", "k", "p"})
            QTest::addRow("%s Standard", letter) << QString::fromLatin1(letter) << "Standard" << true;
        // From here on the rows must leave the clip alone. The set name has to match in case too,
        // and the piece has to be one of the six lowercase letters.
        QTest::newRow("q other set") << "q" << "ZerozerIravuz" << false;
        QTest::newRow("q set name in lower case") << "q" << "standard" << false;
        QTest::newRow("empty text") << "" << "Standard" << false;
        QTest::newRow("BigMouse") << "BigMouse" << "Standard" << false;
        QTest::newRow("empty cell") << "*" << "Standard" << false;
        QTest::newRow("black queen") << "Q" << "Standard" << false;
    }
    void copyPieceToClip()
    {
        QFETCH(QString, piece);
        QFETCH(QString, pieceSet);
        QFETCH(bool, loads);
        SpriteClip clip;
        fillWithPattern(clip.image);
        fillWithPattern(clip.mask);
        // Taken before the call, while the buffers are still untouched. One copy serves both, as
        // both were filled by the same function.
        const Surface pattern = clip.image;

        clip.CopyPieceToClip(piece, pieceSet, sharedSprites());

        if (loads) {
            // Read only when the row loads: front() needs a non-empty string, and the pointer from
            // piece() is dereferenced without a check.
            const SpritePair& sprite = *sharedSprites().piece(piece.front().toLatin1());
            QCOMPARE(blockMismatch(clip.mask, sprite.mask, pattern), QString());
            QCOMPARE(blockMismatch(clip.image, sprite.image, pattern), QString());
        } else {
            // Whole images are compared, so a refused request may not change even the border of
            // either buffer.
            QVERIFY(clip.image.image() == pattern.image());
            QVERIFY(clip.mask.image() == pattern.image());
        }
    }
};

QTEST_MAIN(RenderSpritesTest)
#include "render_sprites_test.moc"
