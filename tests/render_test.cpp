// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render_pixels.h"
#include "render_rig.h"

#include <QRegion>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Column and row count from 1, as Board::set and pieceCorner take them; the letter picks the
// sprite.
struct Placed {
    int column, row;
    char letter;
};

// What ShowCBoard must show: the empty squares, the pieces in drawing order (far rows
// first, left to right within a row), then the black frame.
QImage expectedBoard(const Surface& squares, const std::vector<Placed>& pieces)
{
    // Sorted in a copy, so callers may list pieces in any order. Pieces at (column, row) (2, 1),
    // (5, 3), (1, 1) are painted as (5, 3), (1, 1), (2, 1), and where blocks overlap the later one
    // is combined with what the earlier one left.
    std::vector<Placed> ordered = pieces;
    std::sort(ordered.begin(), ordered.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row > b.row : a.column < b.column;
    });
    QImage expected = squares.image().copy();
    for (const Placed& piece : ordered)
        paintSprite(expected, BoardRenderer::pieceCorner(piece.column, piece.row, piece.letter),
                    *sharedSprites().piece(piece.letter));
    // Comes last because a block can reach the border: a piece in column 1 starts at x 0, and the
    // frame has to cover that column of it.
    paintFrame(expected);
    return expected;
}

}  // namespace

// Compares BoardRenderer's output with pictures built by paintSprite and paintFrame. Most tests
// set cells on the rig's board, call ShowCBoard and then read the picture surface; the density
// test instead checks device pixels against the blocks and colours the sprites allow.
class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void squaresAlternateFromYellowTopLeft()
    {
        RenderRig rig;
        // The rig's constructor has already painted the squares, so no ShowCBoard is needed. The
        // visible picture and the renderer's three hidden surfaces must agree.
        const Surface* surfaces[] = {&rig.picture.surface, &rig.renderer.picWorkBoard, &rig.renderer.picWork,
                                     &rig.renderer.picBack};
        for (const Surface* surface : surfaces) {
            QCOMPARE(surface->pixel(0, 0), Yellow);
            QCOMPARE(surface->pixel(93, 0), Green);
            // Every square in view, by its centre: yellow where i + j is even.
            for (int i = 1; i <= 8; ++i)
                for (int j = 1; j <= 4; ++j)
                    QCOMPARE(surface->pixel(92 * i - 46, 92 * j - 46), (i + j) % 2 ? Green : Yellow);
        }
    }

    void emptyBoardKeepsGreyStripAndBlackFrame()
    {
        RenderRig rig;
        rig.renderer.ShowCBoard();
        const Surface& shown = rig.picture.surface;
        for (int y : {1, 100, 200, 365}) {
            // Column 736 still belongs to the eighth square. At y 1 that is 8 + 1, odd and so
            // green; y 100 falls in the second row and is yellow, 200 is green, 365 yellow.
            QCOMPARE(shown.pixel(736, y), y < 92 || (y > 184 && y < 276) ? Green : Yellow);
            // Seven grey columns remain between the last square and the frame at x 744.
            for (int x = 737; x <= 743; ++x)
                QCOMPARE(shown.pixel(x, y), DarkGrey);
            QCOMPARE(shown.pixel(0, y), Black);
            QCOMPARE(shown.pixel(744, y), Black);
        }
        for (int x : {0, 1, 372, 743, 744}) {
            QCOMPARE(shown.pixel(x, 0), Black);
            QCOMPARE(shown.pixel(x, 366), Black);
        }
        // With no pieces, the reference is just picBack with the frame on top.
        QCOMPARE(firstDifference(shown.image(), expectedBoard(rig.renderer.picBack, {})), QString());
    }

    void pieceLandsOnPlacementGrid_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<bool>("visible");
        // Columns are 90 pixels apart and rows 160, counted upwards from y 160: column 8, row 2
        // gives (7 * 90, 160 - 160) = (630, 0). Pawns sit 30 lower, so a pawn in column 4, row 2
        // starts at (270, 30).
        QTest::newRow("row 1 column 1") << 1 << 1 << 'q' << QPoint(0, 160) << true;
        QTest::newRow("row 2 column 8") << 8 << 2 << 'r' << QPoint(630, 0) << true;
        QTest::newRow("pawn row 1, lower rows cut off") << 1 << 1 << 'p' << QPoint(0, 190) << true;
        QTest::newRow("pawn row 2 column 4") << 4 << 2 << 'p' << QPoint(270, 30) << true;
        // A block is 200 lines high, so one that starts at -160 has 40 lines left in view.
        QTest::newRow("row 3 shows its lowest 40 lines") << 3 << 3 << 'c' << QPoint(180, -160) << true;
        QTest::newRow("pawn row 3 shows its lowest 70 lines") << 5 << 3 << 'p' << QPoint(360, -130) << true;
        // -320 + 200 is below 0, so no line of the block reaches the picture.
        QTest::newRow("row 4 is out of view") << 2 << 4 << 'k' << QPoint(90, -320) << false;
        QTest::newRow("row 8 is out of view") << 6 << 8 << 'b' << QPoint(450, -960) << false;
    }
    void pieceLandsOnPlacementGrid()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(char, letter);
        QFETCH(QPoint, corner);
        QFETCH(bool, visible);
        QCOMPARE(BoardRenderer::pieceCorner(column, row, letter), corner);

        RenderRig rig;
        rig.renderer.ShowCBoard();
        // Copied before the piece is set, because the next ShowCBoard draws on the same surface.
        const QImage empty = rig.picture.surface.image().copy();
        rig.board.set(column, row, letter);
        rig.renderer.ShowCBoard();

        const QImage& shown = rig.picture.surface.image();
        QCOMPARE(firstDifference(shown, expectedBoard(rig.renderer.picBack, {{column, row, letter}})), QString());
        QCOMPARE(firstDifference(rig.renderer.picWork.image(), shown), QString());
        // Matching the reference does not show that a piece appeared, so the picture must also
        // differ from the empty board exactly when the row says so.
        QCOMPARE(shown != empty, visible);
        if (corner.y() < 0) {
            // Everything below the sprite's last line is the empty board.
            const int below = std::max(corner.y() + 200, 0);
            // A corner at y -160 gives 40, and rows 40 to 366 are compared. At -320 the maximum
            // gives 0, and the whole picture must equal the empty board.
            QCOMPARE(firstDifference(shown.copy(0, below, 745, 367 - below), empty.copy(0, below, 745, 367 - below)),
                     QString());
        }
    }

    void onlyLowercasePieceLettersDraw_data()
    {
        QTest::addColumn<char>("cell");
        // Iterating a QByteArray leaves out the terminating zero, which a plain char array would
        // add as a tenth cell.
        for (char cell : QByteArrayLiteral("CQRBKP*x "))
            QTest::newRow(QByteArray(1, cell).constData()) << cell;
    }
    void onlyLowercasePieceLettersDraw()
    {
        QFETCH(char, cell);
        RenderRig rig;
        for (int row = 1; row <= 8; ++row)
            for (int column = 1; column <= 8; ++column)
                rig.board.set(column, row, cell);
        rig.renderer.ShowCBoard();
        QCOMPARE(firstDifference(rig.picture.surface.image(), expectedBoard(rig.renderer.picBack, {})), QString());
    }

    void overlapsFollowDrawingOrderAndRepeatExactly()
    {
        RenderRig rig;
        std::vector<Placed> pieces;
        const char letters[] = "rkbqcbkrpppppppp";
        for (int column = 1; column <= 8; ++column) {
            pieces.push_back({column, 1, letters[column - 1]});
            // The second half of the string is the pawn row: column 1 takes index 8. The next line
            // mirrors the first half into row 3, so column 1 puts its 'r' in column 8.
            pieces.push_back({column, 2, letters[column + 7]});
            pieces.push_back({9 - column, 3, letters[column - 1]});
        }
        for (const Placed& piece : pieces)
            rig.board.set(piece.column, piece.row, piece.letter);
        const QImage expected = expectedBoard(rig.renderer.picBack, pieces);

        // The rig starts with 200, so another value is set first; otherwise the check below could
        // not tell whether ShowCBoard writes it.
        rig.FlatError = -7;
        rig.renderer.ShowCBoard();
        QCOMPARE(rig.FlatError, std::int16_t(200));
        QCOMPARE(firstDifference(rig.picture.surface.image(), expected), QString());

        // A second drawing of the same board must not build on the first one's pixels.
        rig.renderer.ShowCBoard();
        QCOMPARE(firstDifference(rig.picture.surface.image(), expected), QString());
    }

    // On a high-density screen: the squares and the frame cover whole logical pixels,
    // exactly as at ratio 1; each piece changes only the device pixels of its block, and
    // there only to colours of the pieces' own pictures (no seam between mask and image).
    void boardAtDeviceRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.25") << 1.25;
    }
    void boardAtDeviceRatio()
    {
        QFETCH(qreal, ratio);
        RenderRig plain, empty(ratio), rig(ratio);
        plain.renderer.ShowCBoard();
        empty.renderer.ShowCBoard();
        // Drawn at ratio 1 first and converted afterwards, to give the whole-pixel squares and
        // frame that the empty board must match.
        plain.picture.surface.setRatio(ratio);
        QVERIFY(empty.picture.surface.image() == plain.picture.surface.image());

        const std::vector<Placed> pieces = {{1, 1, 'r'}, {2, 1, 'k'}, {3, 2, 'p'}, {4, 2, 'q'}, {5, 3, 'c'}, {8, 1, 'b'}};
        QSet<QRgb> figureColours;
        QRegion blocks;
        const Surface& shown = rig.picture.surface;
        for (const Placed& piece : pieces) {
            rig.board.set(piece.column, piece.row, piece.letter);
            // Taken from the store for this ratio, the one the rig's renderer was given, so the
            // colours can be compared exactly.
            const SpritePair& sprite = *sharedSprites(ratio).piece(piece.letter);
            for (int y = 0; y < sprite.image.image().height(); ++y)
                for (int x = 0; x < sprite.image.image().width(); ++x)
                    figureColours.insert(sprite.image.image().pixel(x, y));
            const QPoint corner = BoardRenderer::pieceCorner(piece.column, piece.row, piece.letter);
            // Clipped to the inside of the one-pixel frame while still in logical pixels, then
            // converted. The rook in column 1, row 1 has its corner at (0, 160), which leaves x 1
            // to 96 and y 160 to 359.
            blocks += shown.deviceRect(QRect(corner, QSize(97, 200)) & QRect(1, 1, 743, 365));
        }
        rig.renderer.ShowCBoard();

        QVERIFY(rig.renderer.picWork.image() == shown.image());
        for (int y = 0; y < shown.image().height(); ++y) {
            for (int x = 0; x < shown.image().width(); ++x) {
                const QRgb pixel = shown.image().pixel(x, y), under = empty.picture.surface.image().pixel(x, y);
                // A pixel may differ from the empty board only inside a block and only with a
                // colour found in the sprites. A blend of figure and square along an outline would
                // normally be in neither set.
                if (pixel != under && !(blocks.contains(QPoint(x, y)) && figureColours.contains(pixel)))
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is %3 over %4")
                                         .arg(x).arg(y).arg(pixel, 8, 16).arg(under, 8, 16)));
            }
        }
        // The loop accepts a board without pieces, so this makes sure something was drawn.
        QVERIFY(shown.image() != empty.picture.surface.image());
    }
};

QTEST_MAIN(RenderTest)
#include "render_test.moc"
