// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PlayRig.h"

#include "play/PlayTexts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include <map>

// The play window as a path of learning: the goal said before the first move, hints in
// three steps, missed puzzles that come back, and words of encouragement that change.
using namespace mimble;
using namespace mimble::testing;

namespace {

// Same position as BackRank but with a text of its own, so a window title can tell the two puzzles
// apart. The text names no goal, and the title expected for it is just "Back rank again".
const QByteArray BackRankAgain = "Back rank again. 1.Re8#";

// Every text the window showed below the board.
QStringList messagesShown(const QList<QList<QVariant>>& shown)
{
    // An entry of the list is one emission of the signal with its arguments: first the line of the
    // window it was meant for, then the text. Texts for other lines are dropped, and the order of
    // emission is kept, which the test for repeats depends on.
    QStringList messages;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown.at(i).at(0).value<frmPlay::Line>() == frmPlay::Line::Message)
            messages << shown.at(i).at(1).toString();
    return messages;
}

}  // namespace

// The tests build their own PlayRig on a small book file, open the play window, make moves or
// press buttons, and compare what is shown, spoken and written back. A puzzle is given as book,
// puzzle, mark, position and moves. The mark is 'x' for an open puzzle, 'X' for a missed one and a
// blank for a solved one, and rig.marks() gives these marks in file order.
class PlayLearningTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    // Qt Test runs this once before the first test. The folder is a member, so it lasts until the
    // last test is done.
    void initTestCase() { isolateSettings(config_); }

    // Who is to move comes from the solution; the goal from the puzzle's text, in the
    // book's words, said in the window's own.
    void goalBeforeTheFirstMove_data()
    {
        // "line" is the text of the side label, "said" the first thing spoken. The two differ in
        // form: the label has no full stop when there is no goal, and the spoken text puts what is
        // left of the puzzle's name in front.
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("said");
        // The digit 2 comes back as the word "two", and the goal's sentence is taken out of the
        // name, so the goal is heard once.
        QTest::newRow("mate in a digit") << Ladder << LadderMoves << "White to move. Mate in two!"
                                         << "The rook ladder. White to move. Mate in two!";
        QTest::newRow("Mate in 3") << Ladder << QByteArray("Ladder. Mate in 3. 1.Rg7+ Ke8 2.Rh8#")
                                   << "White to move. Mate in three!" << "Ladder. White to move. Mate in three!";
        // Here the goal follows a comma inside the name's own sentence. It is recognised, but the
        // sentence stays whole, so "mate in three" is heard twice.
        QTest::newRow("mate in three") << Ladder << QByteArray("Ladder, mate in three. 1.Rg7+ Ke8 2.Rh8#")
                                       << "White to move. Mate in three!"
                                       << "Ladder, mate in three. White to move. Mate in three!";
        // The number comes from the text, not from the length of the solution, which has two moves
        // here. Twelve stays in digits and gets the word "moves" after it.
        QTest::newRow("more moves than words") << Ladder << QByteArray("Ladder. Mate in 12. 1.Rg7+ Ke8 2.Rh8#")
                                               << "White to move. Mate in 12 moves!"
                                               << "Ladder. White to move. Mate in 12 moves!";
        QTest::newRow("no goal") << Ladder << QByteArray("The rook ladder. 1.Rg7+ Ke8 2.Rh8#") << "White to move"
                                 << "The rook ladder. White to move.";
        QTest::newRow("black to move") << BlackMates << QByteArray("Corridor mate. Mate in 1. 1...Ra1#")
                                       << "Black to move. Mate in one!" << "Corridor mate. Black to move. Mate in one!";
        // The text names White, but "1..." makes the first move Black's, and the solution decides.
        // The whole sentence is the goal, so no name is left and the label and the speech are
        // equal.
        QTest::newRow("the name's side is not the solution's")
            << BlackMates << QByteArray("White to play and win. 1...Ra1#") << "Black to move. Play to win!"
            << "Black to move. Play to win!";
        QTest::newRow("White wins") << BackRank << QByteArray("Back rank. White wins. 1.Re8#")
                                    << "White to move. Play to win!" << "Back rank. White to move. Play to win!";
        // The year is a number in the name too, but it stays there and is not taken for part of a
        // goal.
        QTest::newRow("a draw") << BackRank << QByteArray("Study, 1921. White to play and draw. 1.Re8#")
                                << "White to move. Play for a draw!" << "Study, 1921. White to move. Play for a draw!";
        // The goal may also stand in the comment after the moves. It is spoken in the window's
        // words, and the comment itself is not read out.
        QTest::newRow("wins the queen, in the comment")
            << BackRank << QByteArray("Petrov trap. 1.Re8# uncovers check and wins the black queen")
            << "White to move. Win the queen!" << "Petrov trap. White to move. Win the queen!";
        // This comment stands after the moves as in the row above and even speaks of mate, but it
        // tells how the game would have gone on, so the label stays without a goal.
        QTest::newRow("what would follow is no goal")
            << BackRank << QByteArray("Steinitz vs von Bardeleben. 1.Re8# Black gave up: White mates in ten")
            << "White to move" << "Steinitz vs von Bardeleben. White to move.";
        // The word "mate" alone sets no goal; a number has to come with it.
        QTest::newRow("a mate without a number") << BackRank << QByteArray("Legal's mate. 1.Re8#") << "White to move"
                                                 << "Legal's mate. White to move.";
        // "Mate in 1" would be a goal, but the window finds no solution in these moves and drops
        // it. The words then remain as the name, and the notice about the solution is spoken last.
        QTest::newRow("no solution to check: no goal")
            << BackRank << QByteArray("Mate in 1. 1.Qh5#") << "White to move"
            << "Mate in 1. White to move. " + PlayText::noSolution();
    }
    void goalBeforeTheFirstMove()
    {
        QFETCH(QByteArray, position);
        QFETCH(QByteArray, moves);
        PlayRig rig(bookFile({{1, 1, 'x', position, moves}}));
        frmPlay& play = rig.open();
        QTEST(play.lblSide->text(), "line");
        // value(0) gives an empty string if nothing was spoken, so a silent window fails the
        // comparison instead of reading past the end of the list.
        QTEST(rig.fakes.speech.said.value(0), "said");
    }

    void goalLeavesTheLineWithTheFirstMove()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        rig.move("g1g2");  // a wrong move goes back to the start: the goal stays
        QCOMPARE(play.lblSide->text(), QStringLiteral("White to move. Mate in two!"));
        // After 1.Rg7+ the reply Ke8 is played by the window, so White is to move again and the
        // label shows the side without the goal.
        rig.move("g1g7");
        QCOMPARE(play.lblSide->text(), PlayText::whiteToMove());
    }

    // Each press of "Hint" gives one more step for the move the child is to make: the
    // piece, then also its square, then the move is played and the puzzle counts as shown.
    void hintSteps_data()
    {
        // "loaded" is the mark of the first puzzle in the file; the second is loaded as 'x' in
        // every row. An empty "hint" or "target" means that no square is marked at the end.
        QTest::addColumn<char>("loaded");
        QTest::addColumn<QStringList>("actions");  // "hint", "next" or a move of the child
        QTest::addColumn<QString>("hint");         // the ringed piece's square, or ""
        QTest::addColumn<QString>("target");       // the square marked for it, or ""
        QTest::addColumn<QStringList>("said");     // after the opening
        QTest::addColumn<QByteArray>("marks");     // of the two puzzles, in the end

        QTest::newRow("1: the piece") << 'x' << QStringList{"hint"} << "g1" << ""
                                      << QStringList{"Move the white rook on g1!"} << QByteArray("xx");
        QTest::newRow("2: and its square")
            << 'x' << QStringList{"hint", "hint"} << "g1" << "g7"
            << QStringList{"Move the white rook on g1!", "Move the white rook from g1 to g7!"} << QByteArray("xx");
        // Two hints leave the mark at 'x'; the third turns it into 'X'. The rings go away with the
        // move they pointed to.
        QTest::newRow("3: the move is played and counts as shown")
            << 'x' << QStringList{"hint", "hint", "hint"} << "" << ""
            << QStringList{"Move the white rook on g1!", "Move the white rook from g1 to g7!",
                           "Watch this move: Rook to g7, check"}
            << QByteArray("Xx");
        // The child's own last move ends the line but does not clear the 'X', because part of the
        // line was shown. The puzzle then starts over.
        QTest::newRow("then the rest by the child: not solved, back to the start")
            << 'x' << QStringList{"hint", "hint", "hint", "h6h8"} << "" << ""
            << QStringList{"Move the white rook on g1!", "Move the white rook from g1 to g7!",
                           "Watch this move: Rook to g7, check", "You got there with a hint!", "Now you try!"}
            << QByteArray("Xx");
        QTest::newRow("a new puzzle in between starts at step 1")
            << 'x' << QStringList{"hint", "hint", "next", "hint"} << "e1" << ""
            << QStringList{"Move the white rook on g1!", "Move the white rook from g1 to g7!",
                           "Back-rank mate. White to move. Mate in one!", "Move the white rook on e1!"}
            << QByteArray("xx");
        // The step belongs to one move of the solution. After g1g7 the next move is h6h8, so the
        // hint names the rook on h6 and gives no target square yet.
        QTest::newRow("the child's own move: the next hint starts at step 1")
            << 'x' << QStringList{"hint", "hint", "g1g7", "hint"} << "h6" << ""
            << QStringList{"Move the white rook on g1!", "Move the white rook from g1 to g7!",
                           "Good move! Now the next one.", "Move the white rook on h6!"}
            << QByteArray("xx");
        // A wrong move does not change the move to be found, so the second press goes on to step 2
        // with the target g7.
        QTest::newRow("a wrong move keeps the step")
            << 'x' << QStringList{"hint", "g1g2", "hint"} << "g1" << "g7"
            << QStringList{"Move the white rook on g1!", "Try again!", "Move the white rook from g1 to g7!"}
            << QByteArray("xx");
        // The shown move is also the mate, so a single press plays it, ends the line and returns
        // to the start, with three texts spoken in a row.
        QTest::newRow("3 on the last move")
            << 'x' << QStringList{"g1g7", "hint", "hint", "hint"} << "" << ""
            << QStringList{"Good move! Now the next one.", "Move the white rook on h6!", "Move the white rook from h6 to h8!",
                           "Watch this move: Rook to h8, checkmate!", "You got there with a hint!", "Now you try!"}
            << QByteArray("Xx");
        // Being shown a move turns 'x' into 'X' but leaves the blank of a solved puzzle as it is.
        QTest::newRow("3 on a puzzle done before: it stays done")
            << ' ' << QStringList{"hint", "hint", "hint", "h6h8"} << "" << ""
            << QStringList{"Move the white rook on g1!", "Move the white rook from g1 to g7!",
                           "Watch this move: Rook to g7, check", "You got there with a hint!", "Now you try!"}
            << QByteArray(" x");
    }
    void hintSteps()
    {
        QFETCH(char, loaded);
        QFETCH(QStringList, actions);
        PlayRig rig(bookFile({{1, 1, loaded, Ladder, LadderMoves}, {1, 2, 'x', BackRank, BackRankMoves}}));
        frmPlay& play = rig.open();
        // Read after the window is open, so that the comparison below covers just what the actions
        // wrote.
        const QByteArray before = rig.bookBytes();
        for (const QString& action : actions) {
            if (action == QLatin1String("hint"))
                QTest::mouseClick(play.cmdHint, Qt::LeftButton);
            else if (action == QLatin1String("next"))
                QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
            else
                rig.move(action);
        }
        // The board gives no value when nothing is marked. That becomes an empty string, as the
        // rows write it.
        auto name = [](std::optional<int> square) { return square ? PlayBoard::squareName(*square) : QString(); };
        QTEST(name(rig.board().hint()), "hint");
        QTEST(name(rig.board().hintTarget()), "target");
        QTEST(rig.saidAfterOpening(), "said");
        QTEST(rig.marks(), "marks");
        // No byte differs in the rows where the marks stay as loaded, one where 'x' became 'X'.
        QVERIFY(changedBytes(before, rig.bookBytes()) <= 1);  // that one mark only
        QVERIFY(rig.fakes.sound.played.isEmpty());            // no cheer: nothing was solved alone
    }

    // After a hint played its move, a line solved alone from the start is solved.
    void afterAShownLineTheChildSolvesItAlone()
    {
        PlayRig rig(bookFile({{1, 1, 'x', BackRank, BackRankMoves}}));
        frmPlay& play = rig.open();
        // The solution has one move, so the third press plays the mate, marks the puzzle missed
        // and sets the board and the hint step back to the start.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(play.cmdHint, Qt::LeftButton);
        QCOMPARE(rig.mark(), 'X');
        QCOMPARE(rig.message(), PlayText::yourTurn());
        QCOMPARE(play.hintStep(), 0);
        // The same move made without a hint now counts: the blank replaces the 'X' that the shown
        // line left.
        rig.move("e1e8");
        QCOMPARE(rig.message(), QStringLiteral("Hooray! You solved the puzzle!"));
        QCOMPARE(rig.mark(), ' ');
    }

    void hintedSquaresSayItToScreenReaders()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&rig.board());
        // Asks the board again at each call, so the texts before and after a hint can be compared.
        auto description = [&](int index) { return board->child(index)->text(QAccessible::Description); };
        // The index is eight times the row from the top plus the column, both from 0. For g1 that
        // is 7 * 8 + 6 = 62, for g7 it is 1 * 8 + 6 = 14.
        const int g1 = 62, g7 = 14;  // reading order from the top left, White at the bottom
        QTest::mouseClick(play.cmdHint, Qt::LeftButton);
        QCOMPARE(description(g1), QStringLiteral("white rook, hint: move this piece"));
        QCOMPARE(description(g7), QStringLiteral("empty"));
        QTest::mouseClick(play.cmdHint, Qt::LeftButton);
        QCOMPARE(description(g7), QStringLiteral("empty, hint: to this square"));
        // Making the hinted move clears both hints: g1 is plainly empty, and g7 describes the rook
        // without any hint text.
        rig.move("g1g7");
        QCOMPARE(description(g1), QStringLiteral("empty"));
        QCOMPARE(description(g7), QStringLiteral("white rook"));
    }

    // Missed puzzles in two books with a done one between them, and open ones around.
    void missedOnesComeBackInFileOrder()
    {
        PlayRig rig(bookFile({{1, 1, 'x', BackRank, BackRankMoves},
                              {1, 2, 'X', Ladder, LadderMoves},
                              {2, 1, ' ', BackRank, BackRankMoves},
                              {2, 2, 'X', BackRank, BackRankAgain},
                              {3, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        QPushButton* missed = play.cmdMissed;
        QVERIFY(missed->isEnabled());
        QCOMPARE(missed->text(), QStringLiteral("&Missed ones"));
        // A QPoint serves as the pair of book and puzzle, so one comparison checks both.
        auto place = [&] { return QPoint(play.book(), play.puzzle()); };

        missed->click();
        QCOMPARE(place(), QPoint(1, 2));
        QCOMPARE(play.windowTitle(), QStringLiteral("Play - The rook ladder. Mate in 2"));
        missed->click();
        QCOMPARE(place(), QPoint(2, 2));
        QCOMPARE(play.windowTitle(), QStringLiteral("Play - Back rank again"));
        missed->click();
        QCOMPARE(place(), QPoint(1, 2));  // around to the first

        const QByteArray before = rig.bookBytes();
        rig.move("g1g2");  // wrong: nothing written
        QCOMPARE(rig.bookBytes(), before);
        rig.move("g1g7");
        rig.move("h6h8");
        // Solving changes a single byte, the 'X' of book 1, puzzle 2 to a blank; the rest of the
        // file must stay byte for byte.
        QCOMPARE(changedBytes(before, rig.bookBytes()), 1);
        QCOMPARE(rig.marks(), QByteArray("x  Xx"));
        QCOMPARE(rig.books().StatusGrid(2, 1), std::string(" "));  // the grid shows it at once
        QVERIFY(missed->isEnabled());

        missed->click();
        QCOMPARE(place(), QPoint(2, 2));
        missed->click();
        QCOMPARE(place(), QPoint(2, 2));  // the only one left comes again
        // With the last 'X' gone the button goes grey, and its caption and accessible name change
        // together.
        rig.move("e1e8");
        QCOMPARE(rig.marks(), QByteArray("x   x"));
        QCOMPARE(rig.books().StatusGrid(2, 2), std::string(" "));
        QVERIFY(!missed->isEnabled());
        QCOMPARE(missed->text(), QStringLiteral("No missed ones"));
        QCOMPARE(missed->accessibleName(), QStringLiteral("No missed ones"));
    }

    void noMissedOnesFromTheStart()
    {
        PlayRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {1, 2, ' ', BackRank, BackRankMoves}}));
        frmPlay& play = rig.open();
        QVERIFY(!play.cmdMissed->isEnabled());
        QCOMPARE(play.cmdMissed->text(), QStringLiteral("No missed ones"));
        // The same wrong move can be made three times because the board goes back after it. The
        // button must wake up at the third one, while the window stays open.
        rig.move("g1g2");
        rig.move("g1g2");
        rig.move("g1g2");  // the third wrong move marks it missed
        QCOMPARE(rig.mark(), 'X');
        QVERIFY(play.cmdMissed->isEnabled());
        QCOMPARE(play.cmdMissed->text(), QStringLiteral("&Missed ones"));
    }

    // "Next puzzle" in a book with every puzzle solved says so, and goes on to the
    // missed ones of the other books.
    void nextPuzzleOffersTheMissedOnes()
    {
        // Once its first puzzle is solved, book 1 has nothing open. Book 2 still has an open
        // puzzle, but the window passes it over for the missed one in book 3.
        PlayRig rig(bookFile({{1, 1, 'x', BackRank, BackRankMoves},
                              {1, 2, ' ', Ladder, LadderMoves},
                              {2, 1, 'x', BackRank, BackRankMoves},
                              {3, 1, 'X', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        rig.move("e1e8");
        QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
        QCOMPARE(QPoint(play.book(), play.puzzle()), QPoint(3, 1));
        QCOMPARE(rig.message(), QStringLiteral("Let's try the ones you missed!"));
        // The offer and the puzzle's opening are spoken as one text, while the message line holds
        // the offer alone.
        QCOMPARE(rig.fakes.speech.said.last(),
                 QStringLiteral("Let's try the ones you missed! The rook ladder. White to move. Mate in two!"));
    }

    // The cheer and the "Try again!" come from lists of their own, never the same one
    // twice in a row, whatever the random source draws.
    void encouragementNeverRepeats_data()
    {
        QTest::addColumn<bool>("solving");
        QTest::newRow("cheers over 50 solved puzzles") << true;
        QTest::newRow("try again over 50 wrong moves") << false;
    }
    void encouragementNeverRepeats()
    {
        QFETCH(bool, solving);
        PlayRig rig(bookFile({{1, 1, 'x', BackRank, BackRankMoves}}));
        // Each number twice running, which without care would give the same words twice.
        for (double drawn : {0.0, 0.0, 0.5, 0.5, 0.99, 0.99, 0.3, 0.3, 0.7, 0.7, 0.1, 0.1, 0.9, 0.9})
            rig.fakes.random.script << drawn;
        frmPlay& play = rig.open();
        // The spy comes after the first open, so the count starts with the loop. It listens to
        // this one window, so rig.open() in the loop has to bring back the same window for its
        // cheers to be counted.
        QSignalSpy shown(&play, &frmPlay::textShown);
        QStringList words;
        QStringList list;
        // All phrases of the list under test. They pick the encouragement out of the other
        // messages below, and are then checked one by one for having been used.
        for (int i = 0; i < (solving ? PlayText::CheerCount : PlayText::TryAgainCount); ++i)
            list << (solving ? PlayText::cheer(i) : PlayText::tryAgain(i));
        for (int i = 0; i < 50; ++i) {
            if (solving) {
                rig.open();
                rig.move("e1e8");
            } else {
                // Wrong moves go back to the start, so the same one can be made in every round.
                rig.move("e1e2");
            }
        }
        for (const QString& message : messagesShown(shown))
            if (list.contains(message))
                words << message;
        // One phrase for each round. A missing one would otherwise slip through, as the next check
        // compares neighbours only.
        QCOMPARE(words.size(), 50);
        for (qsizetype i = 1; i < words.size(); ++i)
            QVERIFY2(words.at(i) != words.at(i - 1), qPrintable(QStringLiteral("%1 twice at %2").arg(words.at(i)).arg(i)));
        // Not repeating could be had by switching between two phrases, so every phrase of the list
        // must turn up at least once.
        for (const QString& each : list)
            QVERIFY2(words.contains(each), qPrintable(each));
        QCOMPARE(rig.fakes.sound.played.size(), solving ? 50 : 0);  // the solved sound stays
    }

    // Alt and a letter reach one control only; every button has a name and a place in
    // the Tab order.
    void mnemonicsNamesAndTabOrder()
    {
        // The puzzle is a missed one because the caption has its key letter only then; "No missed
        // ones" has none.
        PlayRig rig(bookFile({{1, 1, 'X', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        std::map<QChar, QStringList> controls;
        static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
        for (QAbstractButton* button : play.findChildren<QAbstractButton*>()) {
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
            // "&&" stands for a plain ampersand in a Qt caption, so it is removed first. replace()
            // changes the string it is called on, hence the copy.
            const QRegularExpressionMatch found = mnemonic.match(QString(button->text()).replace("&&", ""));
            // Lowercase, since Alt does not tell "M" from "m" and two such captions would clash.
            if (found.hasMatch())
                controls[found.captured(1).at(0).toLower()] << button->text();
        }
        // A label takes a key letter only for its buddy, the control it passes the focus to. Such
        // a label would compete with the buttons, so none may have both.
        for (QLabel* label : play.findChildren<QLabel*>())
            QVERIFY2(!mnemonic.match(label->text()).hasMatch() || !label->buddy(), qPrintable(label->text()));
        for (const auto& [letter, texts] : controls)
            QVERIFY2(texts.size() == 1, qPrintable(texts.join(QStringLiteral(", "))));
        QCOMPARE(controls.at(QLatin1Char('m')), QStringList{"&Missed ones"});
        QCOMPARE(play.cmdMissed->accessibleName(), QStringLiteral("Missed ones"));

        // The new button sits between "Show solution" and "Next puzzle", on screen and for Tab.
        QVERIFY(play.cmdMissed->geometry().left() > play.cmdSolution->geometry().right());
        QVERIFY(play.cmdMissed->geometry().right() < play.cmdNextPuzzle->geometry().left());
        // The focus chain also runs through widgets that Tab skips, so these comparisons demand
        // direct neighbours.
        QWidget* next = play.cmdSolution->nextInFocusChain();
        QCOMPARE(next, play.cmdMissed);
        QCOMPARE(next->nextInFocusChain(), play.cmdNextPuzzle);
    }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PlayLearningTest)
#include "play_learning_test.moc"
