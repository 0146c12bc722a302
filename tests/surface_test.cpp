// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Surface.h"

#include <QRegion>
#include <QTest>

using namespace mimble;

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Red = 0xFFE02020;

// Where a drawing changed a surface, as device pixels.
QRegion changedPixels(const QImage& before, const QImage& after)
{
    QRegion changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed += QRect(x, y, 1, 1);
    return changed;
}

// The device pixels outside `region` whose colour is not `colour`, as text ("" when none).
QString strayPixels(const QImage& image, const QRegion& region, QRgb colour, bool inside)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (region.contains(QPoint(x, y)) == inside && image.pixel(x, y) != colour)
                return QStringLiteral("device pixel (%1, %2) is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16);
    return {};
}

void addRatioColumn()
{
    QTest::addColumn<qreal>("ratio");
}

// A sprite fixture: a figure of `colour` whose silhouette is the block less a one-pixel
// frame, on a picture one pixel larger than its block all round, as the stores hold them.
struct FixtureSprite {
    Surface image, mask;
    FixtureSprite(int blockWidth, int blockHeight, QRgb colour, qreal ratio)
        : image(blockWidth + 2, blockHeight + 2, Black, ratio), mask(blockWidth + 2, blockHeight + 2, White, ratio)
    {
        image.fillBox(2, 2, blockWidth - 1, blockHeight - 1, colour);
        mask.fillBox(2, 2, blockWidth - 1, blockHeight - 1, Black);
    }
    void draw(Surface& target, int x, int y, int blockWidth, int blockHeight) const
    {
        target.blt(x, y, blockWidth, blockHeight, mask, 1, 1, RasterOp::SrcAnd);
        target.blt(x, y, blockWidth, blockHeight, image, 1, 1, RasterOp::SrcInvert);
    }
};

}  // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void deviceSizeFollowsTheRatio_data()
    {
        addRatioColumn();
        QTest::addColumn<QSize>("device");
        QTest::newRow("1") << 1.0 << QSize(745, 367);
        QTest::newRow("1.25") << 1.25 << QSize(931, 459);
        QTest::newRow("1.5") << 1.5 << QSize(1118, 551);
        QTest::newRow("2") << 2.0 << QSize(1490, 734);
        QTest::newRow("3") << 3.0 << QSize(2235, 1101);
        QTest::newRow("below 1 stays at 1") << 0.5 << QSize(745, 367);
    }
    void deviceSizeFollowsTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, device);
        const Surface surface(745, 367, DarkGrey, ratio);
        QCOMPARE(surface.width(), 745);
        QCOMPARE(surface.height(), 367);
        QCOMPARE(surface.image().size(), device);
        QCOMPARE(surface.image().devicePixelRatio(), surface.ratio());
        QCOMPARE(surface.deviceRect(QRect(0, 0, 745, 367)), QRect(QPoint(0, 0), device));
    }

    // A block fills exactly the device pixels of its logical rectangle, clipped by the
    // surface, whatever the raster operation and wherever it lands.
    void blockCoversExactlyItsDeviceRectangle_data()
    {
        addRatioColumn();
        QTest::addColumn<QRect>("block");
        for (qreal ratio : {1.0, 1.5, 2.0, 1.25, 3.0}) {
            const QByteArray name = QByteArray::number(ratio);
            QTest::addRow("%s inside, odd corner", name.constData()) << ratio << QRect(3, 5, 11, 7);
            QTest::addRow("%s inside, even corner", name.constData()) << ratio << QRect(4, 2, 10, 9);
            QTest::addRow("%s one pixel", name.constData()) << ratio << QRect(7, 7, 1, 1);
            QTest::addRow("%s over the top left", name.constData()) << ratio << QRect(-3, -2, 9, 8);
            QTest::addRow("%s over the bottom right", name.constData()) << ratio << QRect(25, 17, 9, 8);
        }
    }
    void blockCoversExactlyItsDeviceRectangle()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRect, block);
        const Surface source(40, 30, Red, ratio);
        const QRect clipped = block & QRect(0, 0, 31, 21);
        for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcInvert}) {
            Surface target(31, 21, Yellow, ratio);
            const QImage before = target.image().copy();
            // Taken from an odd place of the source, so source and destination differ in phase.
            target.blt(block.x(), block.y(), block.width(), block.height(), source, 1, 3, op);
            QCOMPARE(changedPixels(before, target.image()), QRegion(target.deviceRect(clipped)));
        }
    }

    // The sprite method (mask with SRCAND, then image with SRCINVERT) at any place: every
    // pixel shows the figure's colour or the untouched background, and the figure stays
    // inside its block, within a device pixel of its logical place. A mask and an image
    // that fell one device pixel apart would leave a black or a mixed seam at its edge.
    void maskAndImageStayAligned_data()
    {
        addRatioColumn();
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void maskAndImageStayAligned()
    {
        QFETCH(qreal, ratio);
        const FixtureSprite sprite(13, 9, Red, ratio);
        const QRect surfaceRect(0, 0, 24, 16);
        for (int y = -4; y <= 3; ++y) {
            for (int x = -5; x <= 4; ++x) {
                Surface target(24, 16, Yellow, ratio);
                sprite.draw(target, x, y, 13, 9);
                QRegion red;
                for (int dy = 0; dy < target.image().height(); ++dy) {
                    for (int dx = 0; dx < target.image().width(); ++dx) {
                        const QRgb pixel = target.image().pixel(dx, dy);
                        if (pixel != Red && pixel != Yellow)
                            QFAIL(qPrintable(QStringLiteral("at (%1, %2): device pixel (%3, %4) is %5")
                                                 .arg(x).arg(y).arg(dx).arg(dy).arg(pixel, 8, 16)));
                        if (pixel == Red)
                            red += QRect(dx, dy, 1, 1);
                    }
                }
                const QRect block = target.deviceRect(QRect(x, y, 13, 9) & surfaceRect);
                const QRect figureCore = target.deviceRect(QRect(x + 2, y + 2, 9, 5) & surfaceRect);
                QVERIFY((red - block).isEmpty());
                QVERIFY((QRegion(figureCore) - red).isEmpty());
            }
        }
    }

    // A block is never taken from beyond its source rectangle, however its ends fall on
    // the device pixels: what lies beside it in the source (here, another figure) stays out.
    void blockReadsNothingBesideItsSource_data() { maskAndImageStayAligned_data(); }
    void blockReadsNothingBesideItsSource()
    {
        QFETCH(qreal, ratio);
        // An empty sprite block (white mask, black image) at (1, 1), inside a solid figure.
        Surface mask(20, 14, Black, ratio), image(20, 14, Red, ratio);
        mask.fillBox(1, 1, 9, 7, White);
        image.fillBox(1, 1, 9, 7, Black);
        for (int x = -3; x <= 5; ++x) {
            Surface target(16, 12, Yellow, ratio);
            target.blt(x, 2, 9, 7, mask, 1, 1, RasterOp::SrcAnd);
            target.blt(x, 2, 9, 7, image, 1, 1, RasterOp::SrcInvert);
            QCOMPARE(strayPixels(target.image(), QRegion(), Yellow, false), QString());
        }
    }

    // Boxes, outlines and points fill whole logical pixels; boxes side by side meet
    // without a gap or an overlap.
    void boxesFillWholeLogicalPixels_data() { maskAndImageStayAligned_data(); }
    void boxesFillWholeLogicalPixels()
    {
        QFETCH(qreal, ratio);
        Surface surface(20, 12, Yellow, ratio);
        surface.fillBox(8, 6, 3, 1, Red);  // corners in either order
        surface.fillBox(9, 1, 14, 6, Black);
        surface.boxOutline(0, 8, 19, 11, White);
        surface.point(17, 3, White);
        QCOMPARE(surface.textPosition(), QPoint(17, 3));

        const QRegion red = surface.deviceRect(QRect(3, 1, 6, 6));
        const QRegion black = surface.deviceRect(QRect(9, 1, 6, 6));
        const QRegion white = QRegion(surface.deviceRect(QRect(0, 8, 20, 4))) - surface.deviceRect(QRect(1, 9, 18, 2))
                              + surface.deviceRect(QRect(17, 3, 1, 1));
        QCOMPARE(strayPixels(surface.image(), red, Red, true), QString());
        QCOMPARE(strayPixels(surface.image(), black, Black, true), QString());
        QCOMPARE(strayPixels(surface.image(), white, White, true), QString());
        QCOMPARE(strayPixels(surface.image(), red + black + white, Yellow, false), QString());
        QCOMPARE(red.boundingRect().right() + 1, black.boundingRect().left());
    }

    // Going to another ratio keeps the picture; boxes come out as if drawn at the new one.
    void newRatioKeepsBoxesExact_data()
    {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::newRow("1 to 1.5") << 1.0 << 1.5;
        QTest::newRow("1.5 to 2") << 1.5 << 2.0;
        QTest::newRow("2 to 1") << 2.0 << 1.0;
        QTest::newRow("1.25 to 3") << 1.25 << 3.0;
    }
    void newRatioKeepsBoxesExact()
    {
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        auto draw = [](Surface& surface) {
            surface.fillBox(0, 0, 91, 91, Yellow);
            surface.fillBox(92, 0, 183, 91, 0xFF008000);
            surface.boxOutline(0, 0, 199, 99, Black);
            surface.point(120, 20, White);
        };
        Surface kept(200, 100, DarkGrey, from), fresh(200, 100, DarkGrey, to);
        draw(kept);
        draw(fresh);
        kept.setRatio(to);
        QCOMPARE(kept.ratio(), to);
        QCOMPARE(kept.width(), 200);
        QVERIFY(kept.image() == fresh.image());
        QCOMPARE(kept.textPosition(), QPoint(120, 20));
    }
};

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
