// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BoardPicture.h"
#include "platform/EventPump.h"
#include "platform/FakeClock.h"
#include "positions/SpeechBox.h"
#include "speech_reference.h"

#include <QRect>
#include <QRegion>
#include <QTest>

using namespace mimble;
using namespace mimble::testing;

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb LightCyan = 0xFF00FFFF;
constexpr QRgb White = 0xFFFFFFFF;

// Scans logical pixels with both edges included, since QRect::bottom() is top + height - 1:
// QRect(121, 121, 229, 39) covers x 121 to 349 and y 121 to 159. An empty rectangle runs no loop
// and gives false.
bool anyPixel(const Surface& surface, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (surface.pixel(x, y) == colour)
                return true;
    return false;
}

}  // namespace

// Checks what BSay leaves on a BoardPicture: sampled points and a reference picture at ratio 1,
// then the text's extent and fineness on denser screens. The denser tests find the letters by
// comparing a picture with text against one made with an empty string.
class RenderSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void boxShadowAndPoint_data()
    {
        // The flag says whether black ink is expected to the right of the box and its shadow. The
        // empty row still gets a box, only without ink.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pastTheBox");
        QTest::newRow("calibration") << "Setting piece move speed..." << false;
        QTest::newRow("reset") << "Re-setting all moves. Please wait..." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("wider than the box") << "Re-setting all moves. Please wait... and wait, and wait some more." << true;
    }
    void boxShadowAndPoint()
    {
        QFETCH(QString, text);
        FakeClock clock;
        EventPump pump(clock);
        BoardPicture picture;
        int shows = 0;
        QRegion handedOver;
        // Connected before BSay so that its hand-over is counted. Only the last region is kept,
        // which is enough because shows must end at 1.
        picture.changed = [&](const QRegion& area) {
            ++shows;
            handedOver = area;
        };

        BSay(picture, text, pump);

        const Surface& shown = picture.surface;
        // The shadow is the box moved 5 right and 5 down, so it ends at (355, 165). (351, 161) is
        // the first pixel diagonally past the box's corner.
        for (QPoint shadow : {QPoint(355, 105), QPoint(355, 165), QPoint(105, 165), QPoint(351, 161)})
            QCOMPARE(shown.pixel(shadow.x(), shadow.y()), Black);
        // The four corners belong to the box, both edges included. (119, 140) lies just left of
        // where the text starts, so no letter can cover it.
        for (QPoint box : {QPoint(100, 100), QPoint(350, 100), QPoint(100, 160), QPoint(350, 160), QPoint(119, 140)})
            QCOMPARE(shown.pixel(box.x(), box.y()), LightCyan);
        QCOMPARE(shown.pixel(120, 120), White);
        // Each point is one pixel beyond an edge: (104, 161) is under the box but left of the
        // shadow, (351, 104) is beside the box but above the shadow.
        for (QPoint outside : {QPoint(99, 99), QPoint(104, 161), QPoint(351, 104), QPoint(356, 166), QPoint(356, 105)})
            QCOMPARE(shown.pixel(outside.x(), outside.y()), DarkGrey);
        QCOMPARE(shown.textPosition(), QPoint(120, 120));
        QCOMPARE(shows, 1);

        // The text is printed in black from (120, 120) on; nothing cuts it at the box.
        QCOMPARE(anyPixel(shown, QRect(121, 121, 229, 39), Black), !text.isEmpty());
        // Starts at x 356, one past the shadow's last column, so the black shadow is not taken for
        // ink; 356 + 389 = 745 reaches the picture's right edge.
        QTEST(anyPixel(shown, QRect(356, 100, 389, 60), Black), "pastTheBox");
        // Compares the whole picture, so pixels that the samples above miss count too.
        QCOMPARE(shown.image(), speechBoxOver(Surface(745, 367).image(), text));

        // The window is handed the box and the text, and nothing much beyond them.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != DarkGrey && !handedOver.contains(QPoint(x, y)))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) changed but was not handed over").arg(x).arg(y)));
        // The loop above proves the region is large enough, this that it is not too large: box and
        // shadow take rows 100 to 165, 66 in all, which leaves at most 13 spare.
        QVERIFY(handedOver.boundingRect().height() < 80);
    }

    // The program's own two texts stay inside the box at every common screen ratio:
    // no ink right of its right edge or below its bottom edge.
    void ownTextsFitTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("ratio");
        for (const char* text : {"Setting piece move speed...", "Re-setting all moves. Please wait..."})
            for (const qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %g", text, ratio) << QString::fromLatin1(text) << ratio;
    }
    void ownTextsFitTheBox()
    {
        QFETCH(QString, text);
        QFETCH(qreal, ratio);
        FakeClock clock;
        EventPump pump(clock);
        // Both pictures get the same box, shadow and point at the same ratio, so the pixels that
        // differ between them are the text's ink.
        BoardPicture empty(ratio), spoken(ratio);
        BSay(empty, QString(), pump);
        BSay(spoken, text, pump);
        const QImage& before = empty.surface.image();
        const QImage& after = spoken.surface.image();
        // The two-point QRect includes both corners, so this is 251 x 61 logical pixels, converted
        // because the loops below walk device pixels.
        const QRect inside = spoken.surface.deviceRect(QRect(QPoint(100, 100), QPoint(350, 160)));
        int inked = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                ++inked;
                if (!inside.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("ink outside the box at device pixel (%1, %2)").arg(x).arg(y)));
            }
        }
        // Without this the test would pass if no text were drawn at all.
        QVERIFY(inked > 100);
    }

    // On a high-density screen the box, its shadow and the point cover whole logical
    // pixels, exactly as at ratio 1, and the letters are drawn at the device resolution:
    // many logical pixels of the text hold device pixels of different shades.
    void boxAndTextAtDeviceRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void boxAndTextAtDeviceRatio()
    {
        QFETCH(qreal, ratio);
        FakeClock clock;
        EventPump pump(clock);
        BoardPicture plain, empty(ratio), spoken(ratio);
        BSay(plain, QString(), pump);
        BSay(empty, QString(), pump);
        BSay(spoken, QStringLiteral("Setting piece move speed..."), pump);

        // The plain box is drawn at ratio 1 and only then brought to the tested ratio. Setting the
        // ratio before BSay would compare two drawings made the same way.
        plain.surface.setRatio(ratio);
        QVERIFY(empty.surface.image() == plain.surface.image());

        const Surface& shown = spoken.surface;
        int inked = 0, finerThanALogicalPixel = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The device pixels that make up one logical pixel, a 2 x 2 block at ratio 2.
                const QRect cell = shown.deviceRect(QRect(x, y, 1, 1));
                bool ink = false, mixed = false;
                for (int dy = cell.top(); dy <= cell.bottom(); ++dy) {
                    for (int dx = cell.left(); dx <= cell.right(); ++dx) {
                        const QRgb pixel = shown.image().pixel(dx, dy);
                        ink |= pixel != empty.surface.image().pixel(dx, dy);
                        // One device pixel unlike the cell's top left one is enough to show detail
                        // finer than a logical pixel.
                        mixed |= pixel != shown.image().pixel(cell.topLeft());
                    }
                }
                if (ink && !QRect(120, 120, 230, 40).contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("text outside its place at (%1, %2)").arg(x).arg(y)));
                inked += ink;
                // Counts a cell only when it holds ink and more than one shade.
                finerThanALogicalPixel += ink && mixed;
            }
        }
        QVERIFY2(inked > 300, qPrintable(QString::number(inked)));
        // Text drawn at ratio 1 and enlarged would leave every cell in one shade and count 0. With
        // 301 inked cells, at least 101 must be mixed.
        QVERIFY2(finerThanALogicalPixel > inked / 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(finerThanALogicalPixel).arg(inked)));
    }
};

QTEST_MAIN(RenderSpeechTest)
#include "render_speech_test.moc"
