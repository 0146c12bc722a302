// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render_rig.h"

#include "render/Artwork.h"
#include "render/SpriteStores.h"
#include "render/painting/ArtFolder.h"
#include "render/painting/PixelFile.h"
#include "render/painting/Scenes.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cstring>

#include <functional>

using namespace mimble;

namespace {

// These carry full alpha because the tests compare whole QRgb values, alpha included.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Green = 0xFF008000;

using SpriteSelector = std::function<const SpritePair&(const SpriteStores&)>;

// One sprite under test. It holds a selector instead of a sprite, so that the same row can be
// looked up in the stores of ratio 1 and in those of other device pixel ratios.
struct SpriteCase {
    const char* name;
    SpriteSelector select;
    QSize picture;
    int blockWidth;
};

// The return type is spelled out because a lambda would otherwise return a copy, and the
// selector's reference would point to a temporary. The letter is captured by value, since the
// selector outlives this call.
SpriteSelector piece(char letter)
{
    return [letter](const SpriteStores& stores) -> const SpritePair& { return *stores.piece(letter); };
}

// Piece pictures are 202 pixels high, cartoon pictures 145 x 203; the block shown is 97
// pixels wide (117 for the big mouse) and 200 high.
const SpriteCase SpriteCases[] = {
    {"king", piece('c'), {106, 202}, 97},
    {"queen", piece('q'), {99, 202}, 97},
    {"rook", piece('r'), {99, 202}, 97},
    {"bishop", piece('b'), {102, 202}, 97},
    {"knight", piece('k'), {99, 202}, 97},
    {"pawn", piece('p'), {99, 202}, 97},
    {"mouse 0", [](const SpriteStores& s) -> const SpritePair& { return s.mouse(0); },
     {145, 203}, 97},
    {"mouse 1", [](const SpriteStores& s) -> const SpritePair& { return s.mouse(1); },
     {145, 203}, 97},
    {"mouse 2", [](const SpriteStores& s) -> const SpritePair& { return s.mouse(2); },
     {145, 203}, 97},
    {"big mouse 0", [](const SpriteStores& s) -> const SpritePair& { return s.bigMouse(0); },
     {145, 203}, 117},
    {"big mouse 1", [](const SpriteStores& s) -> const SpritePair& { return s.bigMouse(1); },
     {145, 203}, 117},
};

// Black in the mask is the figure. Coordinates are those of the picture and must lie inside it.
bool inFigure(const SpritePair& sprite, int x, int y)
{
    return sprite.mask.pixel(x, y) == Black;
}

// The block starts at (1, 1), so with width 97 it covers columns 1 to 97 and rows 1 to 200. Row 0
// and column 0 are never part of it.
QRect blockOf(int blockWidth)
{
    return QRect(1, 1, blockWidth, 200);
}

}  // namespace

// Checks sprites, pictures, icons and pixel files by their pixels. The sprite tests share one
// table: addSpriteRows() puts indices into the test data and spriteCase() turns the current one
// back into its SpriteCase. The stores at ratio 1 are built once with the test object and only
// read; other ratios come from the shared stores.
class RenderArtTest : public QObject {
    Q_OBJECT
    const SpriteStores stores_;

    // Works only while a data row with an "index" column is running, so a test that calls it needs
    // a _data function that adds that column.
    const SpriteCase& spriteCase()
    {
        QFETCH(int, index);
        return SpriteCases[index];
    }

    // Passes indices, not the cases themselves, so that SpriteCase needs no metatype to travel
    // through the test data.
    void addSpriteRows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(SpriteCases)); ++i)
            QTest::newRow(SpriteCases[i].name) << i;
    }

private slots:
    void spriteHasItsPictureSize_data() { addSpriteRows(); }
    void spriteHasItsPictureSize()
    {
        const SpriteCase& c = spriteCase();
        const SpritePair& sprite = c.select(stores_);
        QCOMPARE(sprite.image.image().size(), c.picture);
        QCOMPARE(sprite.mask.image().size(), c.picture);
    }

    // The mask holds only pure black and pure white, and the image is pure black exactly
    // where the mask is white: SRCAND then SRCINVERT must leave the background untouched.
    void imageIsBlackExactlyOutsideTheSilhouette_data() { addSpriteRows(); }
    void imageIsBlackExactlyOutsideTheSilhouette()
    {
        const SpritePair& sprite = spriteCase().select(stores_);
        for (int y = 0; y < sprite.mask.height(); ++y) {
            for (int x = 0; x < sprite.mask.width(); ++x) {
                const QRgb mask = sprite.mask.pixel(x, y);
                if (mask != Black && mask != White)
                    QFAIL(qPrintable(QStringLiteral("mask pixel (%1, %2) is %3").arg(x).arg(y).arg(mask, 8, 16)));
                // Drawing ANDs the background with the mask and then XORs the image over it. Where
                // the mask is white the background survives the first step, and only a black image
                // pixel leaves it alone in the second. Black inside the figure is allowed, for
                // outlines.
                if (mask == White && sprite.image.pixel(x, y) != Black)
                    QFAIL(qPrintable(QStringLiteral("image pixel (%1, %2) outside the figure is %3")
                                         .arg(x).arg(y).arg(sprite.image.pixel(x, y), 8, 16)));
            }
        }
    }

    // Only the block at (1, 1) is ever shown: the whole figure has to lie inside it, and
    // it has to be a real figure that fills a good part of it, top to bottom.
    void figureLiesInsideAndFillsItsBlock_data() { addSpriteRows(); }
    void figureLiesInsideAndFillsItsBlock()
    {
        const SpriteCase& c = spriteCase();
        const SpritePair& sprite = c.select(stores_);
        const QRect block = blockOf(c.blockWidth);
        QRect extent;
        int figurePixels = 0;
        for (int y = 0; y < sprite.mask.height(); ++y) {
            for (int x = 0; x < sprite.mask.width(); ++x) {
                if (!inFigure(sprite, x, y))
                    continue;
                if (!block.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("figure pixel (%1, %2) outside the block").arg(x).arg(y)));
                // Grows the bounding box of the figure. The first union is with an empty rectangle
                // and gives that single pixel.
                extent |= QRect(x, y, 1, 1);
                ++figurePixels;
            }
        }
        // A quarter of the block: 4850 pixels at width 97 and 5850 at width 117. A blank or nearly
        // blank picture would pass the checks above but fails here.
        QVERIFY2(figurePixels >= block.width() * block.height() / 4,
                 qPrintable(QStringLiteral("only %1 figure pixels").arg(figurePixels)));
        // Three fifths of the block: the figure must span at least 120 rows, and 58 columns at
        // width 97 or 70 at width 117. A compact blob could reach the pixel count without this.
        QVERIFY2(extent.height() >= block.height() * 3 / 5, qPrintable(QStringLiteral("figure only %1 high").arg(extent.height())));
        QVERIFY2(extent.width() >= block.width() * 3 / 5, qPrintable(QStringLiteral("figure only %1 wide").arg(extent.width())));
    }

    // Drawn over any background, the figure shows its own colours inside the silhouette
    // and the background stays untouched around it.
    void drawnSpriteNeverMixesWithTheBackground_data() { addSpriteRows(); }
    void drawnSpriteNeverMixesWithTheBackground()
    {
        const SpriteCase& c = spriteCase();
        const SpritePair& sprite = c.select(stores_);
        // Different offsets in x and y, so that swapping them or ignoring them moves the figure
        // and fails.
        const QPoint corner(5, 7);
        // White shows up a mask that is not black in the figure, which a black background would
        // hide, since black ANDed with anything stays black. The two colours catch errors in
        // single channels.
        for (const QRgb background : {White, Black, Yellow, Green}) {
            // The extra 12 columns and 14 rows leave a margin on every side: 5 left, 7 right, 7
            // above and 7 below. Anything drawn outside the block is seen there.
            Surface target(c.blockWidth + 12, 200 + 14, background);
            drawSprite(target, corner.x(), corner.y(), sprite, c.blockWidth);
            for (int y = 0; y < target.height(); ++y) {
                for (int x = 0; x < target.width(); ++x) {
                    // Maps a target pixel back to the sprite: the corner (5, 7) shows the block's
                    // first pixel (1, 1).
                    const QPoint source = QPoint(x, y) - corner + QPoint(1, 1);
                    // The block test has to come first. Target pixel (0, 0) maps to (-4, -6),
                    // which is no pixel of the mask.
                    const bool figure = blockOf(c.blockWidth).contains(source) && inFigure(sprite, source.x(), source.y());
                    const QRgb expected = figure ? sprite.image.pixel(source.x(), source.y()) : background;
                    if (target.pixel(x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("over %1: pixel (%2, %3) is %4, expected %5")
                                             .arg(background, 8, 16).arg(x).arg(y)
                                             .arg(target.pixel(x, y), 8, 16).arg(expected, 8, 16)));
                }
            }
        }
    }

    // Poses shown one after the other must differ, or the mouse would not walk.
    void walkingPosesDiffer_data()
    {
        // The masks are compared, not the images, so poses must differ in outline and not just in
        // colour.
        QTest::addColumn<QImage>("pose");
        QTest::addColumn<QImage>("next");
        QTest::newRow("mouse 1 then 0") << stores_.mouse(1).mask.image() << stores_.mouse(0).mask.image();
        QTest::newRow("mouse 0 then 2") << stores_.mouse(0).mask.image() << stores_.mouse(2).mask.image();
        QTest::newRow("mouse 2 then 1") << stores_.mouse(2).mask.image() << stores_.mouse(1).mask.image();
        QTest::newRow("big mouse 0 then 1") << stores_.bigMouse(0).mask.image() << stores_.bigMouse(1).mask.image();
    }
    void walkingPosesDiffer()
    {
        QFETCH(QImage, pose);
        QFETCH(QImage, next);
        QVERIFY(pose != next);
    }

    // A pixel belongs to the figure from alpha 128 on; its colour is the straight
    // (un-premultiplied) colour, made opaque.
    void figureSplitsIntoImageAndMask_data()
    {
        QTest::addColumn<QRgb>("figurePixel");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QRgb>("image");
        QTest::addColumn<QRgb>("mask");
        using F = QImage::Format;
        QTest::newRow("transparent") << qRgba(0, 0, 0, 0) << F::Format_ARGB32 << Black << White;
        // Alpha 127 is one below the limit, so the colour is dropped; the next row has 128 and
        // keeps it.
        QTest::newRow("faint colour") << qRgba(250, 10, 10, 127) << F::Format_ARGB32 << Black << White;
        QTest::newRow("half colour") << qRgba(200, 100, 0, 128) << F::Format_ARGB32 << qRgb(200, 100, 0) << Black;
        QTest::newRow("opaque colour") << qRgba(12, 34, 56, 255) << F::Format_ARGB32 << qRgb(12, 34, 56) << Black;
        QTest::newRow("opaque black outline") << qRgba(0, 0, 0, 255) << F::Format_ARGB32 << Black << Black;
        QTest::newRow("premultiplied half white")
            << qPremultiply(qRgba(255, 255, 255, 255)) << F::Format_ARGB32_Premultiplied << White << Black;
        // Premultiplied by alpha 204, the stored red and blue are 204. Expecting 255 proves that
        // the split restores the straight colour.
        QTest::newRow("premultiplied half colour")
            << qPremultiply(qRgba(255, 0, 255, 204)) << F::Format_ARGB32_Premultiplied << qRgb(255, 0, 255) << Black;
    }
    void figureSplitsIntoImageAndMask()
    {
        QFETCH(QRgb, figurePixel);
        QFETCH(QImage::Format, format);
        QFETCH(QRgb, image);
        QFETCH(QRgb, mask);
        QImage figure(3, 2, format);
        figure.fill(Qt::transparent);
        // For the 32-bit formats setPixel stores the value as it is, so the rows for the
        // premultiplied format have to supply premultiplied values.
        figure.setPixel(1, 1, figurePixel);
        const SpritePair sprite = spriteFromFigure(figure);
        QCOMPARE(sprite.image.pixel(1, 1), image);
        QCOMPARE(sprite.mask.pixel(1, 1), mask);
        // The neighbours stay transparent and so must be outside the figure, whatever the tested
        // pixel becomes.
        QCOMPARE(sprite.image.pixel(0, 0), Black);
        QCOMPARE(sprite.mask.pixel(2, 1), White);
    }

    void picturesHaveTheirSizes_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Setup Song") << Artwork::button(Artwork::SetupSong).toImage() << QSize(112, 89);
        QTest::newRow("Darara r Uvire") << Artwork::button(Artwork::PieceDance).toImage() << QSize(92, 89);
        QTest::newRow("Happy Cats") << Artwork::button(Artwork::MouseDance).toImage() << QSize(67, 93);
        QTest::newRow("Quit") << Artwork::button(Artwork::Quit).toImage() << QSize(47, 66);
        QTest::newRow("Play") << Artwork::button(Artwork::Play).toImage() << QSize(92, 89);
        QTest::newRow("About") << Artwork::aboutPicture() << QSize(635, 434);
    }
    void picturesHaveTheirSizes()
    {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
        // An alpha channel would matter even if every pixel were opaque, because the picture's
        // format is part of what is promised.
        QVERIFY2(!picture.hasAlphaChannel(), "the button and About pictures are 24-bit pictures");
    }

    void iconsHaveTheirSizes_data()
    {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QSize>("size");
        QTest::newRow("program") << Artwork::programIcon() << QSize(24, 24);
        QTest::newRow("About box") << Artwork::aboutIcon() << QSize(32, 32);
        QTest::newRow("web viewer") << Artwork::viewerIcon() << QSize(32, 32);
    }
    void iconsHaveTheirSizes()
    {
        QFETCH(QIcon, icon);
        QFETCH(QSize, size);
        // The whole list is compared, so an icon that offers a further size fails too.
        QCOMPARE(icon.availableSizes(), QList<QSize>{size});
    }

    // The program reads the pixel files the build embeds; they must show exactly what the
    // PNG pictures rendered beside them show, in the format a PNG decodes to.
    void embeddedPicturesAreTheRenderedPngs()
    {
        const QDir built(QStringLiteral(MIMBLE_ART_BUILD_DIR));
        const QStringList pngs = built.entryList({QStringLiteral("*.png")});
        // Twenty pictures at four ratios. Without this a wrong or empty folder would let the loop
        // below pass without comparing anything.
        QVERIFY(pngs.size() >= 20 * 4);
        for (const QString& png : pngs) {
            const QString base = QFileInfo(png).completeBaseName();
            const qsizetype at = base.indexOf(QLatin1Char('@'));
            // Takes what follows the '@' without its last character: "1.5x" gives 1.5. A name
            // without '@' is the picture at ratio 1.
            const qreal ratio = at < 0 ? 1 : base.mid(at + 1).chopped(1).toDouble();
            QImage expected(built.filePath(png));
            expected.setDevicePixelRatio(ratio);
            // Without an '@' the position is -1, and left() with a negative length returns the
            // whole name.
            const QImage embedded = Artwork::picture(base.left(at), ratio);
            QVERIFY2(embedded.format() == expected.format() && embedded == expected, qPrintable(png));
        }
    }

    void pixelFileKeepsEveryValue()
    {
        QImage picture(3, 2, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        picture.setPixel(0, 0, qRgba(10, 20, 30, 40));  // half-transparent edges of a figure
        // In premultiplied form this is white at half alpha. Read back as straight colour it
        // becomes 255, 255, 255 with alpha 128.
        picture.setPixel(1, 0, qRgba(128, 128, 128, 128));
        picture.setPixel(2, 1, Yellow);
        const QImage read = fromPixelFile(pixelFile(picture));
        // Pixel files keep straight alpha, so a premultiplied picture comes back as ARGB32 and is
        // compared after the same conversion.
        QCOMPARE(read.format(), QImage::Format_ARGB32);
        QCOMPARE(read, picture.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(pixelFileSize(pixelFile(picture)), QSize(3, 2));

        QImage opaque(2, 2, QImage::Format_RGB32);
        opaque.fill(Green);
        // A picture without alpha must come back without an alpha channel, not as ARGB32 with
        // every pixel opaque.
        QCOMPARE(fromPixelFile(pixelFile(opaque)).format(), QImage::Format_RGB32);
        QCOMPARE(fromPixelFile(pixelFile(opaque)), opaque);
    }

    void brokenPixelFileIsNull_data()
    {
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Yellow);
        // A valid file from which the rows below start, so that each damaged one fails for the
        // reason its row names.
        const QByteArray good = pixelFile(picture);
        // Overwrites one 32-bit word of the header in a copy; data() detaches it, so `good` stays
        // intact. memcpy needs no alignment at the offset. The width is at 4, the other side at 8
        // and the pixel format at 12.
        auto withWord = [&good](int offset, quint32 value) {
            QByteArray changed = good;
            std::memcpy(changed.data() + offset, &value, sizeof value);
            return changed;
        };
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("half a header") << good.left(7);
        // Only the first eight bytes change, to the PNG signature. The length stays right, so the
        // file has to be refused for its beginning.
        QTest::newRow("another kind of file") << QByteArray("\x89PNG\r\n\x1a\n").append(good.mid(8));
        // A pixel takes four bytes, so the header promises one more than the data holds.
        QTest::newRow("a pixel short") << good.chopped(4);
        QTest::newRow("a byte too many") << good + QByteArray(1, 0);
        QTest::newRow("no width") << withWord(4, 0);
        // With four columns of four bytes, 2^30 rows need 2^34 bytes, which wraps to 0 in 32 bits.
        // The size check must not be fooled by that.
        QTest::newRow("a side beyond any picture") << withWord(8, 1u << 30);
        QTest::newRow("an unknown pixel format") << withWord(12, quint32(QImage::Format_Indexed8));
    }
    void brokenPixelFileIsNull()
    {
        QFETCH(QByteArray, data);
        QVERIFY(fromPixelFile(data).isNull());
        // The size reader has to refuse the same data, or a caller could get a size for a picture
        // that then fails to load.
        QVERIFY(!pixelFileSize(data).isValid());
    }

    void unknownPictureIsNull()
    {
        QVERIFY(Artwork::picture(QStringLiteral("no-such-picture")).isNull());
        // 1.75 is not rendered at build time, so this request goes the way of painting while the
        // program runs, which has to end in a null picture as well.
        QVERIFY(Artwork::picture(QStringLiteral("no-such-picture"), 1.75).isNull());
    }

    // At the ratios rendered at build time (1.25, 1.5, 2) and at those painted while the
    // program runs (1.75, 3), every sprite holds the device pixels of its picture size,
    // its mask stays pure black and white, its image is black outside the silhouette, and
    // the figure lies inside the block. A drawn edge may lie a fraction of a pixel beyond
    // the block, where ratio 1 leaves it out as too faint; finer pixels can catch it, so
    // within one logical pixel of the block a figure pixel is allowed (the block cuts it).
    void spritesAtDeviceRatios_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("ratio");
        // Five ratios for eleven sprites give 55 rows; the ratio is part of the row name so that
        // names stay distinct.
        for (qreal ratio : {1.25, 1.5, 1.75, 2.0, 3.0})
            for (int i = 0; i < int(std::size(SpriteCases)); ++i)
                QTest::addRow("%s at %g", SpriteCases[i].name, ratio) << i << ratio;
    }
    void spritesAtDeviceRatios()
    {
        const SpriteCase& c = spriteCase();
        QFETCH(qreal, ratio);
        const SpritePair& sprite = c.select(testing::sharedSprites(ratio));
        // The king, 106 x 202, needs 159 x 303 device pixels at ratio 1.5. Going through toDevice
        // uses the surfaces' own rounding where the product is not whole.
        const QSize device(Surface::toDevice(c.picture.width(), ratio), Surface::toDevice(c.picture.height(), ratio));
        QCOMPARE(sprite.image.image().size(), device);
        QCOMPARE(sprite.mask.image().size(), device);
        // width() and height() stay in logical pixels at every ratio, while image() has the device
        // pixels.
        QCOMPARE(QSize(sprite.image.width(), sprite.image.height()), c.picture);
        QCOMPARE(sprite.mask.ratio(), ratio);

        const QImage& mask = sprite.mask.image();
        const QRect block = sprite.mask.deviceRect(blockOf(c.blockWidth));
        // Widened by one logical pixel on each side before the conversion, so the allowance grows
        // with the ratio: a block of columns 1 to 97 becomes 0 to 98.
        const QRect nearBlock = sprite.mask.deviceRect(blockOf(c.blockWidth).adjusted(-1, -1, 1, 1));
        int figurePixels = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb pixel = mask.pixel(x, y);
                if (pixel != Black && pixel != White)
                    QFAIL(qPrintable(QStringLiteral("mask device pixel (%1, %2) is %3").arg(x).arg(y).arg(pixel, 8, 16)));
                if (pixel == White && sprite.image.image().pixel(x, y) != Black)
                    QFAIL(qPrintable(QStringLiteral("image device pixel (%1, %2) outside the figure").arg(x).arg(y)));
                if (pixel == Black && !nearBlock.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("figure device pixel (%1, %2) outside the block").arg(x).arg(y)));
                // Adds 0 or 1. Figure pixels in the allowed ring around the block do not count,
                // because the block cuts them off.
                figurePixels += pixel == Black && block.contains(x, y);
            }
        }
        QVERIFY(figurePixels >= block.width() * block.height() / 4);
    }

    // The pictures rendered at build time are the ones the program paints from the
    // embedded SVG sources: both ways give the same pixels for the same ratio.
    void buildPicturesMatchPaintedOnes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("king at 2") << "piece-king" << 2.0;
        QTest::newRow("big mouse at 1.5") << "big-mouse-1" << 1.5;
        QTest::newRow("Quit button at 1.25") << "button-quit" << 1.25;
        QTest::newRow("About picture at 1.5") << "about" << 1.5;
        QTest::newRow("program icon at 2") << "icon-program" << 2.0;
    }
    void buildPicturesMatchPaintedOnes()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const QImage built = Artwork::picture(name, ratio);
        const ArtFolder art(QStringLiteral(":/art/svg"));
        // Composed pictures come first; a name that is not one gives a null image, and then its
        // SVG is rendered alone.
        QImage painted = composedPicture(art, name, ratio);
        if (painted.isNull())
            painted = art.render(name, ratio);
        QCOMPARE(built.devicePixelRatio(), ratio);
        QCOMPARE(built.size(), painted.size());
        // Both sides are brought to one format, so that the pixels decide and not the way each
        // picture is stored.
        QVERIFY(built.convertToFormat(QImage::Format_ARGB32) == painted.convertToFormat(QImage::Format_ARGB32));
    }

    // What the build renders, seen apart from the code that renders it: the program's
    // picture against the SVG source drawn here by the SVG renderer itself, at the
    // device pixel ratio, alone on a clear picture or, for a button without figures, as
    // the whole picture on white.
    void builtPicturesShowTheirSources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("buttonSize");  // invalid: a picture on a clear background
        QTest::newRow("king") << "piece-king" << 1.0 << QSize();
        QTest::newRow("knight at 1.5") << "piece-knight" << 1.5 << QSize();
        QTest::newRow("pawn at 2") << "piece-pawn" << 2.0 << QSize();
        QTest::newRow("mouse 1 at 1.25") << "mouse-1" << 1.25 << QSize();
        QTest::newRow("big mouse 0 at 2") << "big-mouse-0" << 2.0 << QSize();
        QTest::newRow("viewer icon at 1.5") << "icon-viewer" << 1.5 << QSize();
        QTest::newRow("Quit button") << "button-quit" << 1.0 << QSize(47, 66);
        QTest::newRow("Happy Cats button at 2") << "button-happy-cats" << 2.0 << QSize(67, 93);
    }
    void builtPicturesShowTheirSources()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QSize, buttonSize);
        // Reads the SVG from the source folder, not from the embedded resources, so the check does
        // not lean on what the build packed.
        QSvgRenderer source(QStringLiteral(MIMBLE_ART_SOURCE_DIR "/") + name + QStringLiteral(".svg"));
        QVERIFY(source.isValid());
        const QImage built = Artwork::picture(name, ratio);
        QVERIFY(!built.isNull());
        // A button has a fixed size; other pictures take the default size of their SVG.
        const QSize size = buttonSize.isValid() ? buttonSize : source.defaultSize();
        QCOMPARE(built.size(), (QSizeF(size) * ratio).toSize());

        QImage expected(built.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(buttonSize.isValid() ? Qt::white : Qt::transparent);
        QPainter painter(&expected);
        // Edge pixels depend on this setting, and the comparison below allows no difference at
        // all.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        // The rectangle is in logical pixels, and the painter's scale turns it into device pixels:
        // the Happy Cats button, 67 x 93, fills 134 x 186 at ratio 2.
        source.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        // Painting must be finished before the image is read for the comparison.
        painter.end();
        QVERIFY(built.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32));
    }

    // Buttons, icons and the About picture hand out, at each ratio, exactly that ratio's
    // picture: the device size of their logical size, never a stretched copy.
    void picturesAtDeviceRatios_data()
    {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Setup Song") << Artwork::buttonIcon(Artwork::SetupSong) << "button-setup-song" << QSize(112, 89);
        QTest::newRow("Happy Cats") << Artwork::buttonIcon(Artwork::MouseDance) << "button-happy-cats" << QSize(67, 93);
        QTest::newRow("About picture") << Artwork::aboutPictureIcon() << "about" << QSize(635, 434);
        QTest::newRow("program icon") << Artwork::programIcon() << "icon-program" << QSize(24, 24);
        QTest::newRow("viewer icon") << Artwork::viewerIcon() << "icon-viewer" << QSize(32, 32);
    }
    void picturesAtDeviceRatios()
    {
        QFETCH(QIcon, icon);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(icon.availableSizes(), QList<QSize>{size});
        // 1.75 stands for the ratios painted while the program runs; the other three are rendered
        // at build time.
        for (qreal ratio : {1.0, 1.5, 2.0, 1.75}) {
            // The size asked for is logical, so the pixmap must come back larger by the ratio and
            // carry that ratio itself.
            const QPixmap pixmap = icon.pixmap(size, ratio);
            QCOMPARE(pixmap.size(), QSize(Surface::toDevice(size.width(), ratio), Surface::toDevice(size.height(), ratio)));
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            const QImage expected = Artwork::picture(name, ratio);
            QCOMPARE(pixmap.hasAlphaChannel(), expected.hasAlphaChannel());
            QVERIFY(pixmap.toImage().convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32));
        }
        QVERIFY(!Artwork::aboutPicture(2).hasAlphaChannel());
        // Twice 47 x 66, in device pixels.
        QCOMPARE(Artwork::button(Artwork::Quit, 2).size(), QSize(94, 132));
    }
};

// QPixmap and QIcon need an application object, which this macro creates before the test object
// and its sprite stores.
QTEST_MAIN(RenderArtTest)
#include "render_art_test.moc"
