// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PlayRig.h"

#include "books/PuzzleGrid.h"
#include "play/PlayTexts.h"

#include <QLabel>
#include <QPushButton>

// The play window for small hands: the main window's grid keeps its place, the line
// above the board tells the state, the keyboard has no traps, every action gets a word.
using namespace mimble;
using namespace mimble::testing;

class PlayHandsTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    // The mark written from the play window reloads the grid; its cell stays on the main
    // window's puzzle, in whichever book and column that is.
    void gridKeepsItsPlace_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("puzzle");
        QTest::newRow("book 5, puzzle 1") << 5 << 1;
        QTest::newRow("book 2, puzzle 2") << 2 << 2;
    }
    void gridKeepsItsPlace()
    {
        QFETCH(int, book);
        QFETCH(int, puzzle);
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves},
                              {2, 1, ' ', Ladder, LadderMoves},
                              {2, 2, 'x', BackRank, BackRankMoves},
                              {5, 1, 'x', BackRank, BackRankMoves}}));
        rig.pressRow(book);
        QCOMPARE(rig.books().CurrentBook, book);
        QCOMPARE(rig.books().CurrentPuzzle, puzzle);
        rig.open();
        rig.move("e1e8");
        QCOMPARE(QString::fromStdString(rig.books().StatusGrid(puzzle, book)), QStringLiteral(" "));  // the mark was written
        QCOMPARE(rig.grid().currentRowIndex(), book);
        QCOMPARE(rig.grid().currentColumnIndex(), puzzle);
        QCOMPARE(rig.grid().currentRow(), book);
        QCOMPARE(rig.grid().currentColumn(), puzzle);
        QCOMPARE(rig.books().CurrentBook, book);
        QCOMPARE(rig.books().CurrentPuzzle, puzzle);
    }

    void stateLine_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QStringList>("actions");  // the child's moves, or "solution"
        QTest::addColumn<QString>("line");
        QTest::newRow("playing") << BlackMates << QByteArray("Corridor mate. 1...Ra1#") << QStringList{}
                                 << "Black to move";
        QTest::newRow("after a right move") << Ladder << LadderMoves << QStringList{"g1g7"} << "White to move";
        QTest::newRow("after a wrong move") << Ladder << LadderMoves << QStringList{"g1g2"}
                                            << "White to move. Mate in two!";
        QTest::newRow("solved by mate") << Ladder << LadderMoves << QStringList{"g1g7", "h6h8"} << "Checkmate!";
        QTest::newRow("black mates") << BlackMates << QByteArray("Corridor mate. 1...Ra1#") << QStringList{"a8a1"}
                                     << "Checkmate!";
        QTest::newRow("solved without mate")
            << Promotion << PromotionMoves << QStringList{"a8h8", "a7a8q", "a8a2"} << "Solved!";
        QTest::newRow("solution playing") << Ladder << LadderMoves << QStringList{"solution"} << "Watch...";
    }
    void stateLine()
    {
        QFETCH(QByteArray, position);
        QFETCH(QByteArray, moves);
        QFETCH(QStringList, actions);
        PlayRig rig(bookFile({{1, 1, 'x', position, moves}}));
        frmPlay& play = rig.open();
        QString line = play.lblSide->text();
        for (const QString& action : actions) {
            if (action == QLatin1String("solution")) {
                rig.fakes.clock.at(rig.fakes.clock.now() + 2.5, [&] { line = play.lblSide->text(); });
                QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
                // Played out, the child tries from the start again.
                QCOMPARE(play.lblSide->text(), QStringLiteral("White to move. Mate in two!"));
            } else {
                rig.move(action);
                line = play.lblSide->text();
            }
        }
        QTEST(line, "line");
    }
};

QTEST_MAIN(PlayHandsTest)
#include "play_hands_test.moc"
