// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "glide_rig.h"
#include "render_pixels.h"
#include "speech_reference.h"

#include "positions/SpeechBox.h"
#include "render/SpeedCalibration.h"

#include <QRegion>
#include <QTest>

#include <cmath>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Runs glides on a rig with a fake clock and checks the stored path, the frames drawn on the
// picture and the time the pauses take. A glide fills PathX, PathY and PathCount and calls
// frameShown for every tenth point; the checks read the rig's recorded frames afterwards, or
// replace that callback to inspect the picture while the glide is under way. Speed calibration is
// driven through the same glider, since it works by timing whole glides. The error terms,
// MouseFrame and the board outlast a single glide, so the checks build their own rigs.
double distance(QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); }

// The index is cast to std::size_t unchecked, so asking for the last point needs a PathCount of at
// least 1.
QPoint pathPoint(const Glider& glider, int index)
{
    return {glider.PathX[std::size_t(index)], glider.PathY[std::size_t(index)]};
}

// Empty when every stored point is one pixel step from the one before (the start point
// for the first) and the walk stopped at the first point closer than 10 to the target.
QString walkFault(const Glider& glider, QPoint start, QPoint target)
{
    QPoint previous = start;
    for (int i = 0; i < glider.PathCount; ++i) {
        const QPoint point = pathPoint(glider, i);
        const QPoint step = point - previous;
        const int longer = std::max(std::abs(step.x()), std::abs(step.y()));
        // A glide within one cell stores its start point itself, a step of 0, so the step check is
        // left out there.
        if (start != target && longer != 1)
            return QStringLiteral("point %1 is not one step from the one before").arg(i);
        // Catches a walk that went on too long as well as one that stopped too soon. Along the top
        // row x = 662 is exactly 10 from the target 672 and must not end the walk; 663 is 9 away
        // and must.
        if ((distance(point, target) < 10) != (i == glider.PathCount - 1))
            return QStringLiteral("point %1 is on the wrong side of the stopping distance").arg(i);
        previous = point;
    }
    return {};
}

}  // namespace

// Qt calls a slot once per row of its `_data` partner, and QFETCH reads that row's columns by
// name. The rigs are locals of the slots, so a row starts with fresh error terms and an unused
// clock.
class GlideTest : public QObject {
    Q_OBJECT

private slots:
    // Single steps worked out by hand; the boundary rows tell >= (flat) from > (steep).
    void getnewStep_data()
    {
        // In the flat rows the shorter distance is added to FlatError, and the step turns diagonal
        // once the sum reaches the longer one: 5 + 4 = 9 stays below 10 and gives (1, 0), while 6
        // + 4 = 10 gives (1, 1) and leaves 0. Going left and up, 8 + 4 = 12 leaves 2.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("flatError");
        QTest::addColumn<int>("steepError");
        QTest::addColumn<QPoint>("next");
        QTest::addColumn<int>("flatAfter");
        QTest::addColumn<int>("steepAfter");
        QTest::newRow("flat, accumulator short") << QPoint(0, 0) << QPoint(10, 4) << 5 << 0 << QPoint(1, 0) << 9 << 0;
        QTest::newRow("flat, accumulator reaches") << QPoint(0, 0) << QPoint(10, 4) << 6 << 0 << QPoint(1, 1) << 0 << 0;
        QTest::newRow("flat, left and up") << QPoint(0, 0) << QPoint(-10, -4) << 8 << 0 << QPoint(-1, -1) << 2 << 0;
        QTest::newRow("exact diagonal") << QPoint(0, 0) << QPoint(5, 5) << 0 << 0 << QPoint(1, 1) << 0 << 0;
        QTest::newRow("at the target") << QPoint(3, 3) << QPoint(3, 3) << 7 << 9 << QPoint(3, 3) << 7 << 9;
        // The steep rows need the sum to pass the longer distance: 6 + 4 = 10 still goes straight
        // and keeps 10, 7 + 4 = 11 goes diagonally and leaves 1. FlatError has to come through
        // untouched.
        QTest::newRow("steep, accumulator reaches") << QPoint(0, 0) << QPoint(4, 10) << 0 << 6 << QPoint(0, 1) << 0 << 10;
        QTest::newRow("steep, accumulator passes") << QPoint(0, 0) << QPoint(4, 10) << 0 << 7 << QPoint(1, 1) << 0 << 1;
        QTest::newRow("steep, left and down") << QPoint(0, 0) << QPoint(-4, 10) << 0 << 7 << QPoint(-1, 1) << 0 << 1;
        QTest::newRow("straight down") << QPoint(0, 0) << QPoint(0, 10) << 200 << 3 << QPoint(0, 1) << 200 << 3;
    }
    void getnewStep()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, flatError);
        QFETCH(int, steepError);
        QFETCH(QPoint, next);
        QFETCH(int, flatAfter);
        QFETCH(int, steepAfter);
        GlideRig rig;
        // FlatError lives in the rig and is shared with the glider, while SteepError is the
        // glider's own member, so the two are set and read in different places.
        rig.FlatError = std::int16_t(flatError);
        rig.glider.SteepError = std::int16_t(steepError);
        auto x = std::int16_t(from.x()), y = std::int16_t(from.y());

        rig.glider.getnew(x, y, std::int16_t(to.x()), std::int16_t(to.y()));

        QCOMPARE(QPoint(x, y), next);
        QCOMPARE(int(rig.FlatError), flatAfter);
        QCOMPARE(int(rig.glider.SteepError), steepAfter);
    }

    void glidePath_data()
    {
        // Cells lie 92 apart with (1, 1) at (28, 28). Along the top row the target is 28 + 7 x 92
        // = 672; the walk ends at 663 after 663 - 28 = 635 points. The last frame belongs to point
        // 630, x = 659, and the block's corner lies 20 to the left and above: (639, 8).
        QTest::addColumn<QPoint>("startCell");
        QTest::addColumn<QPoint>("endCell");
        QTest::addColumn<int>("points");         // -1: not fixed
        QTest::addColumn<QPoint>("firstPoint");  // null: not fixed
        QTest::addColumn<QPoint>("lastPoint");
        QTest::addColumn<QPoint>("lastCorner");
        QTest::newRow("same cell") << QPoint(3, 2) << QPoint(3, 2) << 1 << QPoint(212, 120) << QPoint(212, 120)
                                   << QPoint(192, 100);
        QTest::newRow("along the top row") << QPoint(1, 1) << QPoint(8, 1) << 635 << QPoint(29, 28)
                                           << QPoint(663, 28) << QPoint(639, 8);
        // On the diagonal, 7 pixels off both ways is 9.9 from the target and 8 off is 11.3, so the
        // walk ends at 665: two points more than along the row, yet the same 64 frames.
        QTest::newRow("exact diagonal") << QPoint(1, 1) << QPoint(8, 8) << 637 << QPoint(29, 29) << QPoint(665, 665)
                                        << QPoint(639, 639);
        QTest::newRow("flat, up and off the picture") << QPoint(1, 4) << QPoint(10, 1) << 819 << QPoint(29, 304)
                                                      << QPoint() << QPoint();
        QTest::newRow("steep, right to left") << QPoint(3, 1) << QPoint(2, 8) << -1 << QPoint() << QPoint()
                                              << QPoint();
    }
    void glidePath()
    {
        QFETCH(QPoint, startCell);
        QFETCH(QPoint, endCell);
        QFETCH(int, points);
        QFETCH(QPoint, firstPoint);
        QFETCH(QPoint, lastPoint);
        QFETCH(QPoint, lastCorner);
        GlideRig rig;
        rig.loadTestPattern();
        Glider& glider = rig.glider;

        glider.MovePiece(std::int16_t(startCell.x()), std::int16_t(startCell.y()), std::int16_t(endCell.x()),
                         std::int16_t(endCell.y()), QString());

        const QPoint start = Glider::cellPoint(startCell.x(), startCell.y());
        const QPoint target = Glider::cellPoint(endCell.x(), endCell.y());
        // walkFault returns a text because a QCOMPARE inside it would leave the helper and not the
        // test.
        QCOMPARE(walkFault(glider, start, target), QString());
        if (points >= 0)
            QCOMPARE(int(glider.PathCount), points);
        if (!firstPoint.isNull())
            QCOMPARE(pathPoint(glider, 0), firstPoint);
        if (!lastPoint.isNull())
            QCOMPARE(pathPoint(glider, glider.PathCount - 1), lastPoint);

        // One frame per ten points, at every tenth point; the last one stays on the picture.
        QCOMPARE(int(rig.frames.size()), (glider.PathCount + 9) / 10);
        for (std::size_t i = 0; i < rig.frames.size(); ++i)
            QCOMPARE(rig.frames[i].corner, pathPoint(glider, int(10 * i)) - QPoint(20, 20));
        if (!lastCorner.isNull())
            QCOMPARE(rig.frames.back().corner, lastCorner);
        // The diagonal's last corner (639, 639) lies below a picture 367 high. The block is cut to
        // the picture and nothing of it remains, so the bare background is expected.
        QCOMPARE(firstDifference(rig.picture.surface.image(),
                                 rig.backgroundWithBlock(rig.frames.back().corner, 97)),
                 QString());
    }

    // At any device pixel ratio, every frame shows the glide's background with the held
    // block over exactly the device pixels of the block's logical rectangle. A diagonal
    // glide puts the block's corner on odd and even places alike.
    void framesCoverTheBlocksDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        // Half pixels arise here: the first corner's x is 28 + 1 - 20 = 9, which is 13.5 device
        // pixels.
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void framesCoverTheBlocksDevicePixels()
    {
        QFETCH(qreal, ratio);
        GlideRig rig(ratio);
        rig.loadTestPattern();
        // Faults are collected and compared after the glide, because a QCOMPARE inside the
        // callback would leave the callback alone and let the glide go on.
        QStringList faults;
        rig.glider.frameShown = [&](const GlideFrame& frame) {
            const Surface& shown = rig.picture.surface;
            const QRect block = shown.deviceRect(QRect(frame.corner, QSize(frame.blockWidth, 200))
                                                 & QRect(0, 0, shown.width(), shown.height()));
            const QImage& background = rig.renderer.picWorkBoard.image();
            // The list lives for the whole glide and a faulty row adds one entry, so at most three
            // reach the message and later frames are skipped once it is full.
            for (int y = 0; y < shown.image().height() && faults.size() < 3; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(shown.image().constScanLine(y));
                const auto* under = reinterpret_cast<const QRgb*>(background.constScanLine(y));
                for (int x = 0; x < shown.image().width(); ++x) {
                    if (row[x] != (block.contains(x, y) ? Magenta : under[x])) {
                        faults << QStringLiteral("corner (%1, %2): device pixel (%3, %4)")
                                      .arg(frame.corner.x()).arg(frame.corner.y()).arg(x).arg(y);
                        break;
                    }
                }
            }
        };

        rig.glider.MovePiece(1, 1, 7, 4, QString());

        QCOMPARE(faults.join(QStringLiteral("; ")), QString());
        // A glide without frames would leave the list of faults empty too, so the path's length is
        // checked as well.
        QVERIFY(rig.glider.PathCount > 100);
    }

    void mousePoses_data()
    {
        QTest::addColumn<int>("bigMouseMode");
        QTest::addColumn<int>("mouseFrame");
        QTest::addColumn<QList<int>>("poses");  // per frame, -1 where none is loaded
        QTest::addColumn<int>("endFrame");
        QTest::addColumn<int>("blockWidth");
        // From column 1 to 2 the walk covers 92 pixels and stops after 83 points, at x = 111. That
        // makes (83 + 9) / 10 = 9 frames, hence nine poses in each row.
        const QList<int> none(9, -1);
        // The small mouse goes round the poses 1, 0, 2, entering where MouseFrame stands. Nine
        // frames are three full rounds, so MouseFrame ends where it started.
        QTest::newRow("small mouse from 1") << 0 << 1 << QList<int>{1, 0, 2, 1, 0, 2, 1, 0, 2} << 1 << 97;
        QTest::newRow("small mouse from 3") << 0 << 3 << QList<int>{2, 1, 0, 2, 1, 0, 2, 1, 0} << 3 << 97;
        // The big mouse alternates between two poses, and nine being odd, MouseFrame ends on the
        // other one: 1 becomes 2 and 2 becomes 1.
        QTest::newRow("big mouse from 1") << 1 << 1 << QList<int>{0, 1, 0, 1, 0, 1, 0, 1, 0} << 2 << 117;
        QTest::newRow("big mouse from 2") << 1 << 2 << QList<int>{1, 0, 1, 0, 1, 0, 1, 0, 1} << 1 << 117;
        QTest::newRow("big mouse at 3 loads nothing") << 1 << 3 << none << 3 << 117;
        QTest::newRow("no mouse") << 0 << 0 << none << 0 << 97;
        QTest::newRow("big mouse mode without a mouse") << 1 << 0 << none << 0 << 117;
    }
    void mousePoses()
    {
        QFETCH(int, bigMouseMode);
        QFETCH(int, mouseFrame);
        QFETCH(QList<int>, poses);
        QFETCH(int, endFrame);
        QFETCH(int, blockWidth);
        GlideRig rig;
        rig.loadTestPattern();
        const QImage pattern = rig.clip.image.image().copy();
        rig.glider.BigMouseMode = std::int16_t(bigMouseMode);
        rig.glider.MouseFrame = std::int16_t(mouseFrame);

        rig.glider.MovePiece(1, 1, 2, 1, QStringLiteral("BigMouse"));

        QList<int> shown;
        for (const GlideFrame& frame : rig.frames) {
            shown << (bigMouseMode ? frame.bigMousePose : frame.mousePose);
            QCOMPARE(bigMouseMode ? frame.mousePose : frame.bigMousePose, -1);
            QCOMPARE(frame.blockWidth, blockWidth);
        }
        QCOMPARE(shown, poses);
        QCOMPARE(int(rig.glider.MouseFrame), endFrame);
        // A row's poses are either all -1 or none of them is, so the last one tells which case it
        // is.
        if (poses.back() < 0) {
            // Nothing loaded: the buffers' own sprite shows, in a block of the mode's width.
            QVERIFY(rig.clip.image.image() == pattern);
            QCOMPARE(firstDifference(rig.picture.surface.image(),
                                     rig.backgroundWithBlock(rig.frames.back().corner, blockWidth)),
                     QString());
        } else {
            // The buffers still hold the pose of the last frame, so that is the one to compare
            // with.
            const SpritePair& pose = bigMouseMode ? sharedSprites().bigMouse(poses.back())
                                                  : sharedSprites().mouse(poses.back());
            for (int y = 1; y <= 200; ++y)
                for (int x = 1; x <= blockWidth; ++x)
                    QVERIFY(rig.clip.image.pixel(x, y) == pose.image.pixel(x, y)
                            && rig.clip.mask.pixel(x, y) == pose.mask.pixel(x, y));
        }
    }

    void pauseAfterEachFrame_data()
    {
        QTest::addColumn<float>("pausetime");
        QTest::newRow("none") << 0.0f;
        QTest::newRow("calibration's first") << 0.0001f;
        QTest::newRow("a quarter second") << 0.25f;
    }
    void pauseAfterEachFrame()
    {
        QFETCH(float, pausetime);
        GlideRig rig;
        rig.Pausetime = pausetime;
        // The glide sleeps on the rig's fake clock: the quarter-second row passes 64 x 0.25 = 16
        // seconds without waiting for them.
        const double start = rig.clock.now();

        rig.glider.MovePiece(1, 1, 8, 1, QStringLiteral("r"));

        // With no pause, no frame sleeps and no time passes.
        const std::vector<double> expected(pausetime > 0 ? 64 : 0, double(pausetime));
        QCOMPARE(rig.clock.sleeps().size(), expected.size());
        for (double sleep : rig.clock.sleeps())
            QCOMPARE(sleep, double(pausetime));
        QCOMPARE(rig.clock.now() - start, 64 * double(pausetime));
    }

    void movePieceEmptiesOnlyItsStartCell()
    {
        GlideRig rig;
        // The cell holds 'q' while the piece text says "r", which separates what is taken off the
        // board from what is drawn. The 'b' on the end cell must survive, since MovePiece does not
        // put the piece down.
        rig.board.set(1, 1, 'q');
        rig.board.set(8, 1, 'b');
        rig.board.set(1, 4, 'k');
        Board expected = rig.board;
        expected.set(1, 1, '*');

        rig.glider.MovePiece(1, 1, 8, 1, QStringLiteral("r"));

        QVERIFY(rig.board == expected);
        // The glide runs over the board as drawn without its start cell's piece.
        const QImage background = rig.renderer.picWorkBoard.image().copy();
        // Draws the board as it now stands, with (1, 1) empty. The background was copied
        // beforehand, so this call cannot alter it.
        rig.renderer.ShowCBoard();
        QCOMPARE(firstDifference(background, rig.picture.surface.image()), QString());
        // It shows the sprite of its own piece text.
        const SpritePair& rook = *sharedSprites().piece('r');
        QCOMPARE(rig.clip.image.pixel(50, 150), rook.image.pixel(50, 150));
        QCOMPARE(rig.clip.mask.pixel(50, 150), rook.mask.pixel(50, 150));
    }

    void steepErrorCarriesOverIntoTheNextGlide()
    {
        GlideRig first;
        first.glider.MovePiece(3, 1, 2, 8, QString());
        const std::int16_t carried = first.glider.SteepError;
        // A remainder of 0 would make the comparison below say nothing about carrying over.
        QVERIFY(carried != 0);
        first.glider.MovePiece(1, 1, 2, 7, QString());

        GlideRig fresh, primed;
        primed.glider.SteepError = carried;
        fresh.glider.MovePiece(1, 1, 2, 7, QString());
        primed.glider.MovePiece(1, 1, 2, 7, QString());

        // In a steep glide each step moves one pixel down and the remainder decides when x moves
        // too, so the difference shows in PathX. The second glide has to match one primed with the
        // carried value and differ from one on a new glider.
        QVERIFY(first.glider.PathX == primed.glider.PathX);
        QVERIFY(first.glider.PathX != fresh.glider.PathX);
    }

    // Each frame shows what composing the whole picture shows, the glide's background with
    // the sprite at its new place, and hands the window only the last sprite's block and
    // the new one. The first frame, and the first after something else drew on the board
    // during a glide, hand over the whole picture.
    void framesHandOverOnlyTheBlocksThatChanged_data()
    {
        QTest::addColumn<QPoint>("startCell");
        QTest::addColumn<QPoint>("endCell");
        QTest::addColumn<QString>("drawnBetween");  // what draws after frame 5, if anything
        QTest::newRow("along the top row") << QPoint(1, 1) << QPoint(8, 1) << QString();
        QTest::newRow("up and off the right edge") << QPoint(1, 4) << QPoint(10, 1) << QString();
        QTest::newRow("steep, off the bottom edge") << QPoint(3, 1) << QPoint(2, 8) << QString();
        QTest::newRow("speech box between frames") << QPoint(1, 1) << QPoint(8, 4) << "speech box";
        QTest::newRow("puzzle set up between frames") << QPoint(8, 4) << QPoint(1, 1) << "puzzle";
    }
    void framesHandOverOnlyTheBlocksThatChanged()
    {
        QFETCH(QPoint, startCell);
        QFETCH(QPoint, endCell);
        QFETCH(QString, drawnBetween);
        GlideRig rig;
        for (int column = 1; column <= 8; column += 2)
            rig.board.set(column, 1 + column % 3, "cqrbkp"[column % 6]);
        std::vector<QRegion> handedOver;
        rig.picture.changed = [&](const QRegion& area) { handedOver.push_back(area); };
        const QRect whole(0, 0, rig.picture.surface.width(), rig.picture.surface.height());
        QStringList faults;
        bool wholeNext = true;  // the next frame is to hand over the whole picture
        QRect lastBlock;
        rig.glider.frameShown = [&](const GlideFrame& frame) {
            const int index = int(rig.frames.size());
            rig.frames.push_back(frame);
            // The expected picture is composed in a copy of the background, so nothing that
            // earlier frames left on the real picture takes part in it.
            Surface composed = rig.renderer.picWorkBoard;
            rig.clip.draw(composed, frame.corner.x(), frame.corner.y(), frame.blockWidth);
            const QString picture = firstDifference(rig.picture.surface.image(), composed.image());
            if (!picture.isEmpty())
                faults << QStringLiteral("frame %1: %2").arg(index).arg(picture);
            const QRect block = QRect(frame.corner, QSize(frame.blockWidth, SpriteBlockHeight)) & whole;
            // back() is taken as this frame's own area, so the picture has to report its change
            // before frameShown is called. The expected area joins the old block, where the
            // background must come back, with the new one.
            if (handedOver.back() != (wholeNext ? QRegion(whole) : QRegion(lastBlock) | block))
                faults << QStringLiteral("frame %1 handed over the wrong area").arg(index);
            lastBlock = block;
            wholeNext = false;
        };
        bool drawn = false;
        rig.pump.onYield = [&] {
            // The pump may yield more than once while five frames are recorded; `drawn` lets the
            // hook act the first time only.
            if (rig.frames.size() != 5 || drawn || drawnBetween.isEmpty())
                return;
            // Set before drawing, since BSay gets the same pump and a yield from inside it would
            // otherwise enter this branch again.
            drawn = true;
            if (drawnBetween == QLatin1String("puzzle")) {
                rig.board.set(4, 2, 'q');
                rig.renderer.ShowCBoard();
            } else {
                BSay(rig.picture, QStringLiteral("Between two frames"), rig.pump);
            }
            wholeNext = true;
        };

        rig.glider.MovePiece(std::int16_t(startCell.x()), std::int16_t(startCell.y()), std::int16_t(endCell.x()),
                             std::int16_t(endCell.y()), QStringLiteral("r"));

        // Seven frames or more include the sixth, due in full after a drawing, and a partial one
        // behind it.
        QVERIFY(rig.frames.size() > 6);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(drawn, !drawnBetween.isEmpty());
    }

    void calibration_data()
    {
        // Calibration tries pauses of 0.0001, 0.0006, 0.0011 and so on until a glide of 64 frames
        // lasts half a second. With pauses alone 64 x 0.0076 = 0.4864 falls short and 64 x 0.0081
        // = 0.5184 is enough, at the 17th try.
        QTest::addColumn<double>("frameCost");
        QTest::addColumn<float>("stored");
        QTest::addColumn<int>("glides");
        QTest::newRow("pauses alone") << 0.0 << 0.0081f << 17;
        // Drawing takes 64 x 0.005 = 0.32 s of each glide, so 64 x 0.0031 = 0.1984 s of pauses
        // complete the half second at the seventh try.
        QTest::newRow("5 ms of drawing per frame") << 0.005 << 0.0031f << 7;
        QTest::newRow("first glide already slow enough") << 0.008 << 0.0001f << 1;
    }
    void calibration()
    {
        QFETCH(double, frameCost);
        QFETCH(float, stored);
        QFETCH(int, glides);
        GlideRig rig;
        rig.board.set(1, 1, 'c');
        // Drawing takes no time on a fake clock, so the callback adds the row's cost for each
        // frame.
        rig.glider.frameShown = [&](const GlideFrame& frame) {
            rig.frames.push_back(frame);
            rig.clock.advance(frameCost);
        };
        // The first thing shown is the speech box over the board as it was.
        const QImage message = speechBoxOver(rig.picture.surface.image(), QStringLiteral("Setting piece move speed..."));
        bool firstShowIsTheMessage = false;
        int shows = 0;
        // The message has to be compared as it appears, because the glides draw over the picture
        // afterwards.
        rig.picture.changed = [&](const QRegion&) {
            if (shows++ == 0)
                firstShowIsTheMessage = rig.picture.surface.image() == message;
        };
        std::vector<float> saved;
        SpeedCalibration calibration(rig.glider, rig.picture, rig.pump, rig.clock,
                                     [&](float speed) { saved.push_back(speed); });

        calibration.SetGameSpeed();

        QVERIFY(firstShowIsTheMessage);
        QCOMPARE(saved.size(), std::size_t(1));
        // The pause is a float built up in steps and may differ from the literal in its last
        // digits; the tolerance is far below one step of 0.0005.
        QVERIFY2(std::abs(saved[0] - stored) < 1e-7f, qPrintable(QString::number(double(saved[0]))));
        QCOMPARE(rig.Pausetime, saved[0]);
        QCOMPARE(int(rig.frames.size()), 64 * glides);
        QCOMPARE(rig.board(1, 1), '*');
    }

    // A glide of exactly half a second is long enough: the first pause is stored. The
    // stopwatch moves 1/128 s a frame, which adds up without rounding.
    void calibrationTakesAGlideOfExactlyHalfASecond()
    {
        GlideRig rig(1, QSize(16, 16));
        // Separate from rig.clock, on which the pauses pass: their 64 x 0.0001 s would carry the
        // glide over half a second. Alone it counts 64 / 128 = 0.5 exactly.
        FakeClock stopwatch;
        rig.glider.frameShown = [&](const GlideFrame&) { stopwatch.advance(1.0 / 128); };
        std::vector<float> saved;
        SpeedCalibration calibration(rig.glider, rig.picture, rig.pump, stopwatch,
                                     [&](float speed) { saved.push_back(speed); });

        calibration.SetGameSpeed();

        QCOMPARE(saved, std::vector<float>{0.0001f});
    }

    // 1001 glides of 64 frames each: on a small picture, since only the counts matter.
    void calibrationStoresNothingWhenEveryGlideIsTooFast()
    {
        GlideRig rig(1, QSize(16, 16));
        FakeClock stoppedWatch;
        int saves = 0;
        SpeedCalibration calibration(rig.glider, rig.picture, rig.pump, stoppedWatch, [&](float) { ++saves; });

        calibration.SetGameSpeed();

        QCOMPARE(saves, 0);
        // The pause left behind is none of those tried, which go from 0.0006 straight to 0.0011.
        QCOMPARE(rig.Pausetime, 0.001f);
        QCOMPARE(int(rig.frames.size()), 64 * 1001);
    }

    // Ending the program stops a glide, or the calibration between and inside its glides,
    // within one turn: no frame is drawn and nothing is shown after the stop.
    void stopEndsAtOnce_data()
    {
        // The calibration's first two glides make 128 frames in 0.0064 + 0.0384 = 0.0448 s. The
        // stop at 0.05 therefore falls into the third, between its first frame, 129, and its last
        // but one, 191.
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<double>("stopAfter");
        QTest::addColumn<int>("fewestFrames");
        QTest::addColumn<int>("mostFrames");
        // Frames every 0.01 s: the stop comes in the pause after the eleventh.
        QTest::newRow("glide") << false << 0.105 << 11 << 11;
        // The first two glides take 64 x 0.0001 and 64 x 0.0006 seconds: this is in the third.
        QTest::newRow("calibration") << true << 0.05 << 129 << 191;
    }
    void stopEndsAtOnce()
    {
        QFETCH(bool, calibration);
        QFETCH(double, stopAfter);
        QFETCH(int, fewestFrames);
        QFETCH(int, mostFrames);
        GlideRig rig;
        rig.Pausetime = 0.01f;
        int saves = 0, shows = 0, showsAtStop = -1;
        std::size_t framesAtStop = 0;
        rig.picture.changed = [&](const QRegion&) { ++shows; };
        // The clock runs this callback when its time comes, in the middle of a pause and so inside
        // the call to MovePiece or SetGameSpeed.
        rig.clock.at(rig.clock.now() + stopAfter, [&] {
            rig.pump.stop();
            showsAtStop = shows;
            framesAtStop = rig.frames.size();
        });
        SpeedCalibration calibrator(rig.glider, rig.picture, rig.pump, rig.clock, [&](float) { ++saves; });

        if (calibration)
            calibrator.SetGameSpeed();
        else
            rig.glider.MovePiece(1, 1, 8, 1, QStringLiteral("r"));

        // The range shows that the stop came in the glide meant; the comparisons after it show
        // that the counts did not grow any more.
        QVERIFY2(int(framesAtStop) >= fewestFrames && int(framesAtStop) <= mostFrames,
                 qPrintable(QString::number(framesAtStop)));
        QCOMPARE(rig.frames.size(), framesAtStop);
        QCOMPARE(shows, showsAtStop);
        QCOMPARE(saves, 0);
    }
};

QTEST_MAIN(GlideTest)
#include "glide_test.moc"
