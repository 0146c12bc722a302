// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "glide_rig.h"

#include "render/DanceRandom.h"
#include "render/Dances.h"

#include <QTest>

#include <cmath>

using namespace mimble;
using namespace mimble::testing;

namespace {

// The dance rig: the glide rig plus a generator, with the frames cut into glides.
struct DanceRig : GlideRig {
    DanceRandom random;
    Dances dances{glider, renderer, pump, random};
    std::vector<std::vector<GlideFrame>> glides;
    std::vector<QPoint> starts;    // the glide cell each glide starts from
    std::vector<QPoint> targets;   // the glide cell each glide walks to
    std::vector<char> pieces;      // the piece in the buffers when each glide starts

    DanceRig()
    {
        glider.frameShown = [this](const GlideFrame& frame) {
            if (frame.pathIndex == 0) {
                glides.emplace_back();
                starts.push_back(pathCell(0));
                targets.push_back(pathCell(glider.PathCount - 1));
                pieces.push_back(heldPiece());
            }
            glides.back().push_back(frame);
        };
    }

    // The cell whose reference point lies nearest to a path point: a path starts one step
    // from its start cell's point and ends within 10 pixels of its target's.
    QPoint pathCell(int index) const
    {
        const auto cell = [](int pixel) { return int(std::lround((pixel - 28) / 92.0)) + 1; };
        return {cell(glider.PathX[std::size_t(index)]), cell(glider.PathY[std::size_t(index)])};
    }

    char heldPiece() const
    {
        for (char letter : {'c', 'q', 'r', 'b', 'k', 'p'}) {
            const SpritePair& piece = *sharedSprites().piece(letter);
            bool same = true;
            for (int y = 1; y <= 200 && same; ++y)
                for (int x = 1; x <= 97 && same; ++x)
                    same = clip.image.pixel(x, y) == piece.image.pixel(x, y);
            if (same)
                return letter;
        }
        return '?';
    }

    bool boardIsEmpty() const { return board == Board(); }
};

// The glide cells of the first two piece dances, column and row, worked out by hand from
// the generator's numbers (see generatorStartsWithItsFixedNumbers): column 1 + the first
// number times 8, row 1 + the second times 4, both rounded down.
const char* const FirstDanceCells =
    "23 42 71 31 23 33 64 43 32 74 84 31 62 53 12 34 32 41 14 64 32 42 41 33 22 32 71 51 82 12 11 13 81 13 32 43 71 44 14 42 "
    "84 31 14 83 43 52 22 14 81 54 84 43 12 52 14 84 14 64 73 21 83 33 64 72 14 52 22 34 13 32 34 23 31 62 74 71 31 84 33 53";
const char* const SecondDanceCells =
    "53 13 24 82 23 11 64 13 32 74 71 21 23 62 81 12 74 24 34 32 74 84 74 61 12 71 41 33 24 82 13 64 13 84 61 23 11 51 84 51 "
    "72 73 63 12 12 63 52 44 51 64 21 74 21 34 84 52 32 14 14 11 74 72 53 22 83 32 52 23 51 71 23 51 54 73 13 72 61 71 14 63";

std::vector<QPoint> cells(const char* text)
{
    std::vector<QPoint> result;
    for (const QString& cell : QString::fromLatin1(text).split(QLatin1Char(' ')))
        result.emplace_back(cell.at(0).digitValue(), cell.at(1).digitValue());
    return result;
}

}  // namespace

class DanceTest : public QObject {
    Q_OBJECT

private slots:
    void generatorStartsWithItsFixedNumbers()
    {
        // The generator and its start are ours to choose; we chose Marsaglia's xorshift32
        // from 2463534242, which gives 723471715, 2497366906, 2064144800, ...
        DanceRandom random;
        for (std::uint32_t state : {723471715u, 2497366906u, 2064144800u, 2008045182u, 3532304609u})
            QCOMPARE(random.next(), double(state >> 8) / 16777216.0);
    }

    void pieceDanceLettersByGlide()
    {
        const QByteArray letters("kkkkkcccccrrrrrbbbbbpppppqqqqq"
                                 "kkkkkcccccrrrrrbbbbbpppppqqqqq"
                                 "kkkkkcccccrrrrrqqqqq");  // glides 76 to 80: the queen
        DanceRig rig;
        rig.board.set(3, 2, 'q');

        rig.dances.ShowMimblyDance();

        QCOMPARE(QByteArray(rig.pieces.data(), qsizetype(rig.pieces.size())), letters);
        QVERIFY(rig.boardIsEmpty());
        QCOMPARE(int(rig.glider.MouseFrame), 0);
        QCOMPARE(int(rig.glider.BigMouseMode), 0);
    }

    void pieceDanceCellsComeFromTheGenerator()
    {
        DanceRig rig;
        rig.dances.ShowMimblyDance();

        QCOMPARE(rig.targets, cells(FirstDanceCells));
        for (QPoint cell : rig.targets)
            QVERIFY(cell.x() >= 1 && cell.x() <= 8 && cell.y() >= 1 && cell.y() <= 4);
        // The first glide stands still on its cell; each later one starts where the last ended.
        QCOMPARE(rig.glides.front().size(), std::size_t(1));
        QCOMPARE(rig.starts.front(), rig.targets.front());
        for (std::size_t n = 1; n < rig.targets.size(); ++n)
            QCOMPARE(rig.starts[n], rig.targets[n - 1]);
        QCOMPARE(rig.glides.front().front().corner, Glider::cellPoint(rig.targets[0].x(), rig.targets[0].y()) - QPoint(20, 20));
        for (const auto& glide : rig.glides)
            for (const GlideFrame& frame : glide)
                QVERIFY(QRect(0, 0, 745, 367).contains(frame.corner));

        // A second dance goes on with the numbers after the first one's.
        rig.targets.clear();
        rig.dances.ShowMimblyDance();
        QCOMPARE(rig.targets, cells(SecondDanceCells));
    }

    void pieceDanceRepeatsFromAFreshGenerator()
    {
        DanceRig first, second;
        first.dances.ShowMimblyDance();
        second.dances.ShowMimblyDance();
        QCOMPARE(first.targets, second.targets);
        QVERIFY(first.picture.surface.image() == second.picture.surface.image());
    }

    void mouseDanceChoreography()
    {
        DanceRig rig;
        rig.board.set(1, 1, 'r');

        rig.dances.ShowBigMouseDance();

        const std::vector<QPoint> starts{{1, 4}, {1, 4}, {1, 1}, {1, 3}, {1, 1}, {1, 4}, {1, 4}, {1, 1},
                                         {1, 3}, {1, 1}, {1, 3}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
        const std::vector<QPoint> targets{{10, 4}, {10, 1}, {8, 8}, {10, 3}, {10, 8}, {10, 4}, {10, 1}, {8, 8},
                                          {10, 3}, {8, 4},  {10, 3}, {8, 1}, {8, 2},  {8, 3},  {8, 4},  {8, 5}};
        QCOMPARE(rig.starts, starts);
        QCOMPARE(rig.targets, targets);
        QCOMPARE(rig.glides[0].size(), std::size_t(82));
        QCOMPARE(rig.glides[1].size(), std::size_t(82));
        QCOMPARE(rig.glides[2].size(), std::size_t(64));
        QCOMPARE(rig.glides[3].size(), std::size_t(82));
        QCOMPARE(rig.glides[0].front().mousePose, 1);
        QCOMPARE(rig.glides[0].back().corner, QPoint(819, 284));
        // MouseFrame is 2 when the big mouse starts, so it starts on its pose 1.
        QCOMPARE(rig.glides[4].front().bigMousePose, 1);
        int expectedBigPose = 1;
        for (std::size_t step : {4, 5}) {
            for (const GlideFrame& frame : rig.glides[step]) {
                QCOMPARE(frame.bigMousePose, expectedBigPose);
                QCOMPARE(frame.blockWidth, 117);
                expectedBigPose = 1 - expectedBigPose;
            }
        }
        for (std::size_t step = 6; step < 11; ++step)
            QVERIFY(rig.glides[step].front().mousePose >= 0 && rig.glides[step].front().blockWidth == 97);
        const QByteArray pieces(rig.pieces.data() + 11, 5);
        QCOMPARE(pieces, QByteArray("rkbqc"));
        for (std::size_t step = 11; step < 16; ++step)
            for (const GlideFrame& frame : rig.glides[step])
                QVERIFY(frame.mousePose < 0 && frame.bigMousePose < 0);

        QCOMPARE(int(rig.glider.MouseFrame), 0);
        QCOMPARE(int(rig.glider.BigMouseMode), 0);
        QVERIFY(rig.boardIsEmpty());
    }

    void stopEndsEitherDanceAtOnce_data()
    {
        QTest::addColumn<bool>("mouseDance");
        QTest::newRow("piece dance") << false;
        QTest::newRow("mouse dance") << true;
    }
    void stopEndsEitherDanceAtOnce()
    {
        QFETCH(bool, mouseDance);
        DanceRig rig;
        rig.Pausetime = 0.01f;
        std::size_t glidesAtStop = 0;
        int shows = 0, showsAtStop = -1;
        rig.picture.changed = [&](const QRegion&) { ++shows; };
        rig.clock.at(rig.clock.now() + 1.0, [&] {
            rig.pump.stop();
            glidesAtStop = rig.glides.size();
            showsAtStop = shows;
        });

        if (mouseDance)
            rig.dances.ShowBigMouseDance();
        else
            rig.dances.ShowMimblyDance();

        QVERIFY(glidesAtStop > 0);
        QCOMPARE(rig.glides.size(), glidesAtStop);
        QCOMPARE(shows, showsAtStop);
        QCOMPARE(int(rig.glider.MouseFrame), 0);
        QCOMPARE(int(rig.glider.BigMouseMode), 0);
    }
};

QTEST_MAIN(DanceTest)
#include "dance_test.moc"
