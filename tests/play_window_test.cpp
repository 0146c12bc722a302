// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PlayRig.h"

#include "play/PlayBoard.h"
#include "play/PlayTexts.h"
#include "play/PlayTiming.h"
#include "play/PromotionBar.h"
#include "play/SpeechLine.h"
#include "play/frmPlay.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

// Drives the play window the way a child or an assistive tool would, with clicks, drags, keys and
// accessible actions, then checks the board, the message line, the session and the bytes of the
// book file. Nearly every test builds a book in memory, hands it to a PlayRig, opens the window
// from the main window and moves pieces on squares. Time comes from the rig's fake clock: a click
// or move runs the glides, pauses and replies to their end before it returns. A probe that has to
// look at the middle of a run is therefore scheduled with clock.at before the click that starts
// it.
class PlayWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    // Qt Test calls this once, before the first test function. The folder belongs to the test
    // object, so it outlasts each rig that is built later.
    void initTestCase() { isolateSettings(config_); }

    void playButtonSitsInTheFreeSpace()
    {
        // A book entry gives the book number, the puzzle number, its mark, the position and the
        // text with the moves. The mark is 'x' for open, 'X' for missed and ' ' for done.
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        QToolButton* button = rig.window->cmdPlay;
        // QRect::right() is left + width - 1, so this button ends at 376 + 105 - 1 = 480. The two
        // checks below need cmdPlayHappy to end before 376 and cmdQuit to begin after 480.
        QCOMPARE(button->geometry(), QRect(376, 368, 105, 113));
        QVERIFY(button->geometry().left() > rig.window->cmdPlayHappy->geometry().right());
        QVERIFY(button->geometry().right() < rig.window->cmdQuit->geometry().left());
        QCOMPARE(button->text(), QStringLiteral("&Play"));
        // The ampersand in the caption makes the shortcut key; the accessible name has to come
        // without it, or a screen reader could read it out.
        QCOMPARE(button->accessibleName(), QStringLiteral("Play"));
        QCOMPARE(button->iconSize(), QSize(92, 89));
    }

    void opensTheCurrentPuzzleThenBringsItForward()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {2, 1, 'x', BackRank, BackRankMoves}}));
        frmPlay& play = rig.open();
        QVERIFY(play.isVisible());
        QVERIFY(play.isWindow());
        QCOMPARE(play.windowTitle(), QStringLiteral("Play - The rook ladder. Mate in 2"));
        QCOMPARE(play.lblSide->text(), QStringLiteral("White to move. Mate in two!"));
        QCOMPARE(rig.board().position().pieceAt(square("g1")), 'R');
        QCOMPARE(rig.board().position().pieceAt(square("d7")), 'k');

        rig.pressRow(2);  // the main window goes on working; the next press shows its puzzle
        // The same address means that the open window was reused. The child count after it rules
        // out a second window left behind the first.
        QCOMPARE(&rig.open(), &play);
        QCOMPARE(rig.window->findChildren<frmPlay*>().size(), 1);
        QCOMPARE(play.windowTitle(), QStringLiteral("Play - Back-rank mate. Mate in 1"));
        QCOMPARE(play.book(), 2);
        QCOMPARE(rig.board().position().pieceAt(square("e1")), 'R');
    }

    void opensDuringAShowAndTheShowGoesOn()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {1, 2, 'x', BackRank, BackRankMoves}}));
        const double start = rig.fakes.clock.now();
        int before = 0, after = 0;
        // The click on Command1 further down returns when the show is over, so both probes are set
        // before it. This one notes the show's puzzle at 3 seconds and then opens the play window
        // from inside the running show.
        rig.fakes.clock.at(start + 3, [&] {
            before = rig.books().CurrentPuzzle;
            QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton);
        });
        // Nine seconds after the window opened, the show must have reached another puzzle; a show
        // that had stopped would give the same number twice.
        rig.fakes.clock.at(start + 12, [&] { after = rig.books().CurrentPuzzle; });
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        QVERIFY(rig.window->playWindow() && rig.window->playWindow()->isVisible());
        // The click on Command1 has returned by now. At least 26 seconds on the fake clock show
        // that opening the window did not cut the show short.
        QVERIFY(rig.fakes.clock.now() - start >= 26);
        QVERIFY(before != after);  // the show stepped on while the play window was open
    }

    // A click on a piece marks its squares; a click on the right square glides it there,
    // the book answers after half a second, and the last move solves the puzzle.
    void solvingByClicks()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {1, 2, 'x', BackRank, BackRankMoves}}));
        rig.open();
        // Taken before the first move, as the reference for two checks: no byte differs while the
        // puzzle is half solved, and exactly one differs once it is solved.
        const QByteArray before = rig.bookBytes();
        rig.click("g1");
        QCOMPARE(rig.board().pickedUp(), square("g1"));
        // The rook on g1 may go straight up to g7, which must be listed once. The square h2 lies
        // diagonally next to it, so it must not be marked.
        QVERIFY(std::count(rig.board().targets().begin(), rig.board().targets().end(), square("g7")) == 1);
        QVERIFY(std::count(rig.board().targets().begin(), rig.board().targets().end(), square("h2")) == 0);

        FakeClock& clock = rig.fakes.clock;
        // The reply is due when the glide of the child's move and the half second of waiting are
        // both over. The probes look 0.02 seconds before and after that moment, so a change in
        // either length shows up here.
        const double replyStarts = clock.now() + PlayTiming::MoveGlide + 0.5;  // half a second after the move
        bool waiting = false, replying = false;
        // Just before the reply the rook must already stand on g7 with nothing gliding. Both
        // probes are set before the click on g7, because that click runs the clock past them.
        clock.at(replyStarts - 0.02, [&] {
            waiting = !rig.board().gliding() && rig.board().position().pieceAt(square("g7")) == 'R';
        });
        clock.at(replyStarts + 0.02, [&] { replying = rig.board().gliding(); });
        rig.click("g7");
        QVERIFY(waiting);
        QVERIFY(replying);
        // The click returned after the reply had landed: the king went from d7 to e8, and it is
        // White's turn again.
        QCOMPARE(rig.board().position().pieceAt(square("e8")), 'k');
        QCOMPARE(rig.play().lblSide->text(), PlayText::whiteToMove());
        QCOMPARE(rig.bookBytes(), before);

        rig.move("h6h8");
        QVERIFY(rig.play().session().solved());
        QCOMPARE(rig.message(), PlayText::Solved);
        QCOMPARE(rig.fakes.sound.played.size(), 1);
        QVERIFY(rig.fakes.sound.played.first().endsWith(QStringLiteral("/Solved.wav")));
        // Solving changes a single byte of the file, the puzzle's mark, here from 'x' to ' '. A
        // larger count would mean that other parts of the book were rewritten differently.
        QCOMPARE(changedBytes(before, rig.bookBytes()), 1);
        QCOMPARE(rig.mark(), ' ');
        QCOMPARE(rig.books().StatusGrid(1, 1), std::string(" "));  // the grid shows it at once
        // The grid takes the puzzle first and the book second, so (2, 1) is the second puzzle of
        // book 1, which must keep its mark.
        QCOMPARE(rig.books().StatusGrid(2, 1), std::string("x"));
        QVERIFY(!rig.play().cmdHint->isEnabled());
    }

    void dragging()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.open();
        const rules::Position start = rig.board().position();
        // A drop off the board or on a square the piece cannot reach does not count as a try. The
        // position stays, nothing is left picked up and no message appears.
        rig.drag("g1", QPoint(-5, -5));  // off the board
        rig.drag("g1", rig.centre("h2"));  // no rook move
        QCOMPARE(rig.board().position(), start);
        QVERIFY(!rig.board().pickedUp());
        QCOMPARE(rig.message(), QString());

        // A legal drop goes the same way as two clicks, with the book's reply included.
        rig.drag("g1", rig.centre("g7"));
        QCOMPARE(rig.board().position().pieceAt(square("g7")), 'R');
        QCOMPARE(rig.board().position().pieceAt(square("e8")), 'k');
    }

    // Wrong moves go back with "Try again!"; the third one marks the puzzle missed and
    // plays the solution; a later success still marks it done.
    void wrongMovesThenTheSolution()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.open();
        const rules::Position start = rig.board().position();
        const QByteArray before = rig.bookBytes();
        // The spy has to exist before the first move, since it records just the signals sent after
        // it was made. Argument 0 is the line that was written to and argument 1 the text.
        QSignalSpy said(&rig.play(), &frmPlay::textShown);

        rig.move("g1g2");
        QCOMPARE(rig.message(), PlayText::TryAgain);
        QCOMPARE(rig.board().position(), start);
        // The second wrong move is dragged, so that tries by click and by drag are counted
        // together. After two of them the file is still untouched.
        rig.drag("h6", rig.centre("h5"));
        QCOMPARE(rig.bookBytes(), before);

        const double third = rig.fakes.clock.now();
        // This call covers the whole solution: the third wrong move, the slow replay and the
        // return to the start position. That is why the elapsed time can be measured right after
        // it.
        rig.move("g1g3");
        QCOMPARE(changedBytes(before, rig.bookBytes()), 1);
        QCOMPARE(rig.mark(), 'X');
        QCOMPARE(rig.books().StatusGrid(1, 1), std::string("X"));
        QStringList messages;
        for (const QList<QVariant>& shown : said)
            if (shown.at(0).value<frmPlay::Line>() == frmPlay::Line::Message)
                messages << shown.at(1).toString();
        // The fake random source draws 0: the first words, then the first of the others.
        QCOMPARE(messages, QStringList({"Try again!", "Not this one. Try again!", "Try again!", PlayText::watch(),
                                        PlayText::yourTurn()}));
        // Slowly: three moves, each with a pause before it and one after.
        QVERIFY(rig.fakes.clock.now() - third >= 3 * (PlayTiming::SolutionGlide + PlayTiming::SolutionPause));
        QCOMPARE(rig.board().position(), start);

        // A fresh reference, so that the count below measures just the change from 'X' to ' ' and
        // not the earlier one from 'x' to 'X'.
        const QByteArray missed = rig.bookBytes();
        rig.move("g1g7");
        rig.move("h6h8");
        QCOMPARE(changedBytes(missed, rig.bookBytes()), 1);
        QCOMPARE(rig.mark(), ' ');
    }

    void hintMarksThePieceToMove()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.open();
        QTest::mouseClick(rig.play().cmdHint, Qt::LeftButton);
        QCOMPARE(rig.board().hint(), square("g1"));
        QCOMPARE(rig.message(), QStringLiteral("Move the white rook on g1!"));
        rig.move("g1g7");
        // Playing the hinted move clears the hint. The next hint then names h6, the piece for the
        // second move, because the reply has been played by the time move returns.
        QVERIFY(!rig.board().hint());
        QTest::mouseClick(rig.play().cmdHint, Qt::LeftButton);
        QCOMPARE(rig.board().hint(), square("h6"));
    }

    void showSolution_data()
    {
        // "loaded" is the mark in the file at the start and "mark" the one expected after the
        // solution was shown. Showing it turns an open puzzle into a missed one but does not take
        // away a success, whether old or new.
        QTest::addColumn<char>("loaded");
        QTest::addColumn<bool>("solveFirst");
        QTest::addColumn<char>("mark");
        QTest::newRow("open: missed") << 'x' << false << 'X';
        QTest::newRow("solved in the window: stays done") << 'x' << true << ' ';
        QTest::newRow("done before: stays done") << ' ' << false << ' ';
    }
    void showSolution()
    {
        QFETCH(char, loaded);
        QFETCH(bool, solveFirst);
        PlayRig rig(bookFile({{1, 1, loaded, Ladder, LadderMoves}}));
        rig.open();
        if (solveFirst) {
            rig.move("g1g7");
            rig.move("h6h8");
        }
        // Read from the session and not from the board, which in the solved case stands at the
        // final position by now.
        const rules::Position start = rig.play().session().start();
        QTest::mouseClick(rig.play().cmdSolution, Qt::LeftButton);
        // QTEST compares with the column "mark" of the current data row, so that column needs no
        // QFETCH.
        QTEST(rig.mark(), "mark");
        QCOMPARE(rig.board().position(), start);
        QCOMPARE(rig.message(), PlayText::yourTurn());
        rig.move("g1g7");  // the child may try again
        QCOMPARE(rig.board().position().pieceAt(square("e8")), 'k');
    }

    void bookChangedUnderTheWindowIsNotWritten()
    {
        PlayRig rig(bookFile({{1, 1, 'x', BackRank, BackRankMoves}}));
        rig.open();
        // Same cell and same position but another text, written while the window still holds the
        // old puzzle. The mark must not go into a book that is no longer the one it was read from.
        const QByteArray changed = bookFile({{1, 1, 'x', BackRank, "Another puzzle. 1.Re8#"}});
        writeFile(rig.bookPath(), changed);
        rig.move("e1e8");
        // The child still hears of the success; the refused write shows up in a separate message
        // that names the file.
        QCOMPARE(rig.message(), PlayText::Solved);
        QCOMPARE(rig.bookBytes(), changed);
        QCOMPARE(rig.fakes.messages.texts.size(), 1);
        const QString text = rig.fakes.messages.texts.first();
        QVERIFY2(text.contains(QStringLiteral("changed")) && text.contains(rig.bookPath()), qPrintable(text));
    }

    void failedWriteNamesTheFileAndKeepsIt()
    {
        // Declared before the rig, which gets a pointer to it, so that it is destroyed after the
        // rig.
        ScriptedWriter writer;
        writer.failWith = QStringLiteral("No space left on device");
        PlayRig rig(bookFile({{1, 1, 'x', BackRank, BackRankMoves}}), &writer);
        rig.open();
        const QByteArray before = rig.bookBytes();
        rig.move("e1e8");
        // One call means one attempt without a retry. The old bytes stay on disk, and the message
        // carries both the path and the system's reason.
        QCOMPARE(writer.calls, 1);
        QCOMPARE(rig.bookBytes(), before);
        QCOMPARE(rig.fakes.messages.texts.size(), 1);
        const QString text = rig.fakes.messages.texts.first();
        QVERIFY2(text.contains(rig.bookPath()) && text.contains(writer.failWith), qPrintable(text));
    }

    void promotionOffersAChoice()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Promotion, PromotionMoves}}));
        rig.open();
        // The piece on a8 leaves first, which frees the square the pawn on a7 has to step onto.
        rig.move("a8h8");
        rig.click("a7");
        rig.click("a8");
        // Clicking the last rank does not finish the move; the bar with the pieces opens and the
        // message asks for a choice.
        QVERIFY(rig.play().promotion->isVisible());
        QCOMPARE(rig.message(), PlayText::choosePiece());
        // Choosing a rook is allowed but is not the book's move. It counts as a wrong try and puts
        // the pawn back on a7.
        QTest::mouseClick(rig.play().promotion->button('R'), Qt::LeftButton);
        QVERIFY(!rig.play().promotion->isVisible());
        QCOMPARE(rig.message(), PlayText::TryAgain);
        QCOMPARE(rig.board().position().pieceAt(square("a7")), 'P');
        // The fifth letter names the piece, so this is the same step with a queen.
        rig.move("a7a8q");
        QCOMPARE(rig.board().position().pieceAt(square("a8")), 'Q');
        rig.move("a8a2");
        QVERIFY(rig.play().session().solved());
    }

    void blackToMoveSitsAtTheBottom()
    {
        PlayRig rig(bookFile({{1, 1, 'x', BlackMates, "Corridor mate. 1...Ra1#"}}));
        rig.open();
        QCOMPARE(rig.play().lblSide->text(), PlayText::blackToMove());
        QCOMPARE(rig.board().bottom(), rules::Side::Black);
        // Widget coordinates grow downwards and to the right. With Black at the bottom, a8 lies
        // below a1 and to the right of h8.
        QVERIFY(rig.centre("a8").y() > rig.centre("a1").y());
        QVERIFY(rig.centre("a8").x() > rig.centre("h8").x());
        rig.move("a8a1");
        QCOMPARE(rig.mark(), ' ');
    }

    void noSolutionToCheckMovesFreely()
    {
        // The text gives a move the window cannot use as a solution for this position. Hint and
        // solution are switched off, and moves are neither checked nor answered.
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, "Two rooks. 1.Qh5#"}}));
        rig.open();
        QCOMPARE(rig.message(), PlayText::noSolution());
        QVERIFY(!rig.play().cmdHint->isEnabled());
        QVERIFY(!rig.play().cmdSolution->isEnabled());
        const QByteArray before = rig.bookBytes();
        // Nobody replies here, so the test moves White and then Black. After both moves the label
        // is back at White, and neither the file nor the messages were touched.
        rig.move("g1g2");
        rig.move("d7c7");  // then the other side
        QCOMPARE(rig.board().position().pieceAt(square("c7")), 'k');
        QCOMPARE(rig.play().lblSide->text(), PlayText::whiteToMove());
        QCOMPARE(rig.bookBytes(), before);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }

    void noPuzzleHere()
    {
        // The book file holds a puzzle for book 2 alone, while the window opens on a place without
        // one. The board is then empty, and pieceAt gives char(0) for an empty square.
        PlayRig rig(bookFile({{2, 1, 'x', Ladder, LadderMoves}}));
        rig.open();
        QCOMPARE(rig.message(), PlayText::noPuzzle());
        QCOMPARE(rig.board().position().pieceAt(square("g1")), char(0));
        rig.click("g1");
        QVERIFY(!rig.board().pickedUp());
        QVERIFY(!rig.play().cmdSolution->isEnabled());
    }

    void keyboard()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.open();
        PlayBoard& board = rig.board();
        board.setFocus();
        QCOMPARE(board.focusSquare(), square("a1"));
        // Six steps to the right lead from a1 to g1.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&board, Qt::Key_Right);
        QTest::keyClick(&board, Qt::Key_Return);
        QCOMPARE(board.pickedUp(), square("g1"));
        QTest::keyClick(&board, Qt::Key_Space);  // puts it down again
        QVERIFY(!board.pickedUp());
        // Picks the rook up again; the arrows then move just the focus, while the rook stays held
        // until it is put down.
        QTest::keyClick(&board, Qt::Key_Space);
        // Seven steps lead from g1 to g8, and the eighth must stay there instead of wrapping round
        // to g1.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&board, Qt::Key_Up);  // stops at the edge
        QCOMPARE(board.focusSquare(), square("g8"));
        QTest::keyClick(&board, Qt::Key_Down);
        // Return, Space and the keypad's Enter do the same thing: with a piece held, pressing on
        // g7 plays the move.
        QTest::keyClick(&board, Qt::Key_Enter);
        QCOMPARE(board.position().pieceAt(square("g7")), 'R');
    }

    void squaresForAssistiveTools()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.open();
        // Qt keeps and frees the interfaces it returns here, so the test does not delete them.
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&rig.board());
        QVERIFY(board);
        QCOMPARE(board->childCount(), 64);
        struct Expected {
            int index;  // reading order, from the top left
            const char* name;
            const char* description;
        };
        // The index is (8 - rank) * 8 + file, with file a as 0. For g1 that is 7 * 8 + 6 = 62 and
        // for d7 it is 1 * 8 + 3 = 11.
        for (const Expected& e : {Expected{0, "a8", "empty"}, Expected{62, "g1", "white rook"},
                                  Expected{11, "d7", "black king"}, Expected{63, "h1", "white king"}}) {
            QAccessibleInterface* cell = board->child(e.index);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(e.name));
            QCOMPARE(cell->text(QAccessible::Description), QString::fromLatin1(e.description));
            // A tool walks the tree both ways, so a cell must lead back to its own index and to
            // the board.
            QCOMPARE(board->indexOfChild(cell), e.index);
            QCOMPARE(cell->parent(), board);
        }
        auto press = [&](int index) {
            QAccessibleActionInterface* action = board->child(index)->actionInterface();
            QVERIFY(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()));
            action->doAction(QAccessibleActionInterface::pressAction());
        };
        // The accessible press works like a click: the first selects the rook on g1, the second on
        // g7 moves it there.
        press(62);
        QVERIFY(board->child(62)->state().selected);
        press(14);  // g7
        QCOMPARE(board->child(14)->text(QAccessible::Description), QStringLiteral("white rook"));
    }

    void nextPuzzleSkipsDonePuzzles()
    {
        // Puzzle 2 is done; 1 is open and 3 is missed, and both of those still count as to be
        // played. From 1 the button goes to 3, then round to 1. With 1 solved it goes to 3, and
        // with 3 solved too it stays there and says that the book is done.
        PlayRig rig(bookFile({{1, 1, 'x', BackRank, BackRankMoves},
                              {1, 2, ' ', Ladder, LadderMoves},
                              {1, 3, 'X', Ladder, "Ladder again. 1.Rg7+ Ke8 2.Rh8#"}}));
        frmPlay& play = rig.open();
        QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
        QCOMPARE(play.puzzle(), 3);
        QCOMPARE(play.windowTitle(), QStringLiteral("Play - Ladder again"));
        QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
        QCOMPARE(play.puzzle(), 1);
        rig.move("e1e8");
        QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
        QCOMPARE(play.puzzle(), 3);
        rig.move("g1g7");
        rig.move("h6h8");
        QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
        QCOMPARE(play.puzzle(), 3);
        QCOMPARE(rig.message(), PlayText::bookDone());
    }

    // Closing, or another puzzle, stops the running solution at once.
    void closeAndNextStopWhatRuns_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("Close") << true;
        QTest::newRow("Next puzzle") << false;
    }
    void closeAndNextStopWhatRuns()
    {
        QFETCH(bool, close);
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {1, 2, 'x', BackRank, BackRankMoves}}));
        frmPlay& play = rig.open();
        const double start = rig.fakes.clock.now();
        // Runs inside the click on cmdSolution, while the solution is being played, so Close or
        // Next puzzle is pressed from within the run it has to stop.
        rig.fakes.clock.at(start + 1.5, [&] {
            QTest::mouseClick(close ? play.cmdClose : play.cmdNextPuzzle, Qt::LeftButton);
        });
        QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
        // The click returned within half a second of the stop, so the rest of the solution was not
        // played out.
        QVERIFY(rig.fakes.clock.now() - start < 2);
        QCOMPARE(play.isVisible(), !close);
        QVERIFY(!play.busy());
        QVERIFY(!rig.board().gliding());
        rig.open();
        // Opening goes by the main window's puzzle, which is still the first one, even after Next
        // puzzle had moved the play window on.
        QCOMPARE(play.puzzle(), 1);
        // A stopped solution must leave no pending step behind: a normal move is accepted and
        // answered.
        rig.move("g1g7");
        QCOMPARE(rig.board().position().pieceAt(square("e8")), 'k');
    }

    void programEndStopsTheWindow()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        // Ends the program one second into the running solution. The click below has to come back
        // from that run, with the window hidden.
        rig.fakes.clock.at(rig.fakes.clock.now() + 1, [&] { rig.window->endProgram(); });
        QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
        QVERIFY(!play.isVisible());
    }

    void boardScalesWithTheWindow()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        const int small = rig.board().squareRect(0).width();
        play.resize(900, 1100);
        // The new size reaches the board through the layout, so the events must be handled before
        // the square is measured again.
        QApplication::processEvents();
        const int large = rig.board().squareRect(0).width();
        QVERIFY2(large > small * 3 / 2, qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
        // The piece is drawn at the square's size: its outline reaches near the square's edge.
        const QImage shot = rig.board().grab().toImage();
        const QRect g1 = rig.board().squareRect(square("g1"));
        int inked = 0;
        // Scans one row of pixels, a twentieth of the square above its lower edge, which is 5
        // pixels for a square of 100. A piece that kept its old size would leave this row without
        // dark pixels.
        for (int x = g1.left(); x <= g1.right(); ++x)
            inked += qGray(shot.pixel(x, g1.bottom() - large / 20)) < 80;
        QVERIFY2(inked > 0, "no outline near the bottom of the square");
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// or the program would not link.
QTEST_MAIN(PlayWindowTest)
#include "play_window_test.moc"
