// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PlayRig.h"

#include "books/PuzzleGrid.h"
#include "play/PlayTexts.h"
#include "play/PlayTiming.h"

#include <QCheckBox>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <cmath>

// The play window for small hands: the main window's grid keeps its place, the line
// above the board tells the state, the keyboard has no traps, every action gets a word.
using namespace mimble;
using namespace mimble::testing;

namespace {

// Relative luminance and contrast ratio of two colours, as the web's accessibility
// guidelines define them.
double luminance(QRgb colour)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The board as drawn at a screen scale.
QImage drawn(QWidget& board, int scale)
{
    QImage image(board.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    board.render(&image);
    return image;
}

// The keys that press a focused control.
void addKeys()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

}  // namespace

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

    void keysPressEveryButton_data() { addKeys(); }
    void keysPressEveryButton()
    {
        QFETCH(int, key);
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {1, 2, 'X', BackRank, BackRankMoves}}));
        frmPlay& play = rig.open();
        play.setPrinterChooser([](QWidget*, const QPageSize&, const QString&, QString&) {
            return std::unique_ptr<QPagedPaintDevice>();
        });
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 play.chkSpeak, play.cmdHint, play.cmdMissed, play.cmdPrint, play.cmdSolution, play.cmdNextPuzzle,
                 play.cmdClose}) {
            rig.open();
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            button->setFocus();
            QTest::keyClick(button, Qt::Key(key));
            QVERIFY2(pressed.size() == 1, qPrintable(button->objectName()));
        }
        QVERIFY(!play.isVisible());  // the last one closed the window
    }

    // The chooser takes either key; the board has the focus again after the promotion.
    void keysChooseThePromotion_data() { addKeys(); }
    void keysChooseThePromotion()
    {
        QFETCH(int, key);
        PlayRig rig(bookFile({{1, 1, 'x', Promotion, PromotionMoves}}));
        frmPlay& play = rig.open();
        rig.move("a8h8");
        rig.click("a7");
        rig.click("a8");
        QVERIFY(play.promotion->isVisible());
        QToolButton* queen = play.promotion->button('Q');
        QCOMPARE(play.focusWidget(), queen);
        QTest::keyClick(queen, Qt::Key(key));
        QVERIFY(!play.promotion->isVisible());
        QCOMPARE(rig.board().position().pieceAt(square("a8")), 'Q');
        QCOMPARE(rig.board().position().pieceAt(square("h7")), 'k');
        QCOMPARE(play.focusWidget(), play.picBoard);
    }

    // A move played from a button, or made with the mouse, leaves the focus on the board,
    // on the square the keys had reached.
    void focusStaysOnTheBoardAfterAMove()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {1, 2, 'x', BackRank, BackRankMoves}}));
        frmPlay& play = rig.open();
        rig.board().setFocusSquare(square("c3"));
        play.cmdHint->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(play.cmdHint, Qt::Key_Return);
        QCOMPARE(rig.board().position().pieceAt(square("e8")), 'k');  // the hint's move, and the reply
        QCOMPARE(play.focusWidget(), play.picBoard);
        QCOMPARE(rig.board().focusSquare(), square("c3"));

        play.cmdNextPuzzle->setFocus();
        rig.move("h6h8");
        QCOMPARE(play.focusWidget(), play.picBoard);
        QCOMPARE(play.puzzle(), 1);
    }

    // At the end of a book "Next puzzle" goes on to the next book with open puzzles
    // (around to book 1); with none left it says so once and then rests.
    void endOfABookLeadsOn()
    {
        PlayRig rig(bookFile({{1, 1, ' ', Ladder, LadderMoves},
                              {3, 1, 'x', BackRank, BackRankMoves},
                              {4, 1, ' ', Ladder, LadderMoves},
                              {5, 1, 'x', BackRank, BackRankMoves}}));
        rig.pressRow(5);
        frmPlay& play = rig.open();
        rig.move("e1e8");
        QVERIFY(play.cmdNextPuzzle->isEnabled());
        QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
        QCOMPARE(play.book(), 3);
        QCOMPARE(play.puzzle(), 1);
        QCOMPARE(rig.message(), QStringLiteral("On to book 3!"));
        QCOMPARE(rig.board().position().pieceAt(square("e1")), 'R');

        rig.move("e1e8");
        QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
        QCOMPARE(play.book(), 3);
        QCOMPARE(rig.message(), PlayText::bookDone());
        QVERIFY(!play.cmdNextPuzzle->isEnabled());
        QVERIFY(!play.cmdMissed->isEnabled());
    }

    // Every action of the child gets a word, spoken too; picking up a piece clears the
    // last one.
    void aWordAfterEveryAction_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QStringList>("clicks");  // squares, in order
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("inHand");      // the square picked up in the end, or ""
        const QByteArray corridor = BlackMates;
        QTest::newRow("a right move, more to come") << Ladder << QStringList{"g1", "g7"}
                                                    << "Good move! Now the next one." << "";
        QTest::newRow("a black piece") << Ladder << QStringList{"d7"}
                                       << "That piece belongs to Black. Move a white one!" << "";
        QTest::newRow("a white piece") << corridor << QStringList{"h1"}
                                       << "That piece belongs to White. Move a black one!" << "";
        QTest::newRow("out of reach: the piece stays in the hand")
            << Ladder << QStringList{"g1", "h2"} << "It cannot go there. Pick a marked square!" << "g1";
        QTest::newRow("an enemy piece out of reach") << Ladder << QStringList{"g1", "d7"}
                                                     << "It cannot go there. Pick a marked square!" << "g1";
        QTest::newRow("picking up clears the last words") << Ladder << QStringList{"g1", "g2", "g1"} << "" << "g1";
    }
    void aWordAfterEveryAction()
    {
        QFETCH(QByteArray, position);
        QFETCH(QStringList, clicks);
        QFETCH(QString, message);
        QFETCH(QString, inHand);
        const QByteArray moves = position == Ladder ? LadderMoves : QByteArray("Corridor mate. 1...Ra1#");
        PlayRig rig(bookFile({{1, 1, 'x', position, moves}}));
        rig.open();
        for (const QString& click : clicks)
            rig.click(click.toLatin1().constData());
        QCOMPARE(rig.message(), message);
        if (!message.isEmpty())
            QCOMPARE(rig.saidAfterOpening().value(0), message);
        if (inHand.isEmpty()) {
            QVERIFY(!rig.board().pickedUp());
        } else {
            QCOMPARE(rig.board().pickedUp(), square(inHand.toLatin1().constData()));
            QVERIFY(!rig.board().targets().empty());
        }
    }

    // The hint's second step names what the pawn becomes, so a child who chose another
    // piece finds out why that was wrong.
    void hintNamesThePromotion_data()
    {
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QString>("said");
        QTest::newRow("queen") << PromotionMoves << "Move the white pawn from a7 to a8, and make it a queen!";
        QTest::newRow("rook") << QByteArray("Rook trick. 1.Rh8+ Kxh8 2.a8=R+")
                              << "Move the white pawn from a7 to a8, and make it a rook!";
    }
    void hintNamesThePromotion()
    {
        QFETCH(QByteArray, moves);
        PlayRig rig(bookFile({{1, 1, 'x', Promotion, moves}}));
        frmPlay& play = rig.open();
        rig.move("a8h8");
        QTest::mouseClick(play.cmdHint, Qt::LeftButton);
        QCOMPARE(rig.message(), QStringLiteral("Move the white pawn on a7!"));
        QTest::mouseClick(play.cmdHint, Qt::LeftButton);
        QTEST(rig.message(), "said");
    }

    // The marks of where a picked-up piece may go: at least a third of a square across,
    // with a contrast of 3:1 or more on both square colours; a ring around a capture.
    void marksForSmallHands_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
    }
    void marksForSmallHands()
    {
        QFETCH(int, scale);
        PlayRig rig(bookFile({{1, 1, 'x', bookCells(QStringLiteral("4r1k1/5ppp/8/8/8/8/5PPP/4R1K1")),
                               QByteArray("Back rank. 1.Rxe8#")}}));
        rig.open();
        rig.click("e1");
        const QImage image = drawn(rig.board(), scale);
        for (const char* name : {"e2", "e3"}) {  // a light and a dark square
            const QRect box = rig.board().squareRect(square(name));
            const QRect cell(box.topLeft() * scale, box.size() * scale);
            const QRgb background = image.pixel(cell.left() + 2 * scale, cell.top() + 2 * scale);
            const QRgb mark = image.pixel(cell.center());
            QVERIFY2(contrast(mark, background) >= 3.0,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(contrast(mark, background))));
            int across = 0;
            for (int x = cell.left(); x <= cell.right(); ++x)
                across += image.pixel(x, cell.center().y()) == mark;
            QVERIFY2(across * 3 >= cell.width(), qPrintable(QStringLiteral("%1 of %2").arg(across).arg(cell.width())));
        }
        // e8 holds the rook to take: the ring runs near the square's edge, not over the middle.
        const QRect box = rig.board().squareRect(square("e8"));
        const QRect cell(box.topLeft() * scale, box.size() * scale);
        const QRgb mark = image.pixel(rig.board().squareRect(square("e2")).center() * scale);
        int ringRows = 0;
        for (int y = cell.top(); y < cell.top() + cell.height() / 5; ++y)
            ringRows += image.pixel(cell.center().x(), y) == mark;
        QVERIFY(ringRows >= scale * 2);
    }

    // While the solution plays itself, Skip (by mouse or key) or a click on the board
    // plays the rest at once; the end stays in sight for one pause. Unskipped, a move
    // follows the last within 1.2 s.
    void solutionCanBeSkipped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("not skipped") << "";
        QTest::newRow("Skip") << "click";
        QTest::newRow("Enter on Skip") << "Enter";
        QTest::newRow("a click on the board") << "board";
    }
    void solutionCanBeSkipped()
    {
        QFETCH(QString, how);
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        QVERIFY(!play.cmdSkip->isEnabled());
        FakeClock& clock = rig.fakes.clock;
        const double start = clock.now();
        double skipped = 0;
        bool enabledWhilePlaying = false;
        clock.at(start + 1.0, [&] {  // as the first move glides
            enabledWhilePlaying = play.cmdSkip->isEnabled();
            skipped = clock.now();
            if (how == QLatin1String("click")) {
                QTest::mouseClick(play.cmdSkip, Qt::LeftButton);
            } else if (how == QLatin1String("Enter")) {
                play.cmdSkip->setFocus();
                QTest::keyClick(play.cmdSkip, Qt::Key_Return);
            } else if (how == QLatin1String("board")) {
                rig.click("a1");
            }
        });
        QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
        QVERIFY(enabledWhilePlaying);
        QVERIFY(!play.cmdSkip->isEnabled());
        QCOMPARE(rig.message(), PlayText::yourTurn());
        QCOMPARE(rig.board().position(), play.session().start());
        if (how.isEmpty()) {
            // A pause, then three moves of at most 1.2 s each, the last with its pause.
            QVERIFY2(clock.now() - start <= PlayTiming::SolutionPause + 3 * 1.2 + 0.05,
                     qPrintable(QString::number(clock.now() - start)));
            QCOMPARE(rig.saidAfterOpening().size(), 5);
        } else {
            QVERIFY2(clock.now() - skipped <= PlayTiming::SolutionPause + 0.05,
                     qPrintable(QString::number(clock.now() - skipped)));
            QCOMPARE(rig.saidAfterOpening(), QStringList({PlayText::watch(), "Rook to g7, check", PlayText::yourTurn()}));
            QVERIFY(!rig.board().pickedUp());  // the click went to the skip, not to a piece
        }
        if (how == QLatin1String("Enter"))
            QCOMPARE(play.focusWidget(), play.picBoard);
    }

    // With the voice on, the next move of the solution waits for the spoken one to end.
    void solutionWaitsForTheVoice()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        FakeClock& clock = rig.fakes.clock;
        const double start = clock.now();
        qsizetype saidBeforeTheVoiceEnds = -1;
        rig.fakes.speech.talking = true;  // the first move is still heard until start + 5
        clock.at(start + 4.9, [&] { saidBeforeTheVoiceEnds = rig.saidAfterOpening().size(); });
        clock.at(start + 5, [&] { rig.fakes.speech.talking = false; });
        QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
        QCOMPARE(saidBeforeTheVoiceEnds, 2);  // "Watch the solution." and the first move
        QCOMPARE(rig.saidAfterOpening().size(), 5);
        QVERIFY(clock.now() - start > 5);
    }
};

QTEST_MAIN(PlayHandsTest)
#include "play_hands_test.moc"
