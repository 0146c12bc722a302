// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"

#include "speech_reference.h"

#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Puts one piece into an otherwise empty row, so that records differ by piece or column and a
// board shows which record it came from. The column counts from 1 and must stay within 1 to 8,
// because it indexes the eight characters directly.
QByteArray position(char piece, int column)
{
    QByteArray row = "********";
    row[column - 1] = piece;
    return frontRows(row);
}

// Seven records of book 3 with mixed marks, plus other books.
QByteArray sevenInBookThree()
{
    // A blank mark means done and 'x' means open. In book 3, puzzles 1 and 2 are done, so puzzle 3
    // is the first open one; the marks 'X' and 'z' are there to show that the grid keeps them as
    // they are.
    return bookFile({{1, 1, 'x', position('r', 1)},
                     {3, 1, ' ', position('q', 1)},
                     {3, 2, ' ', position('q', 2)},
                     {3, 3, 'x', position('q', 3)},
                     {3, 4, 'X', position('q', 4)},
                     {3, 5, ' ', position('q', 5)},
                     {3, 6, 'x', position('q', 6)},
                     {3, 7, 'z', position('q', 7)},
                     {2, 1, 'X', position('b', 1)}});
}

// A book file whose book 1 has `count` puzzles, all marked done.
QByteArray allDone(int count = 5)
{
    // An empty header line of two bytes. Tests that compute offsets into these bytes count on it:
    // record n starts at 2 + (n - 1) * 650.
    QByteArray bytes = "\r\n";
    // The remainder keeps the column within 1 to 8 for long books: puzzle 11 gets column 3.
    for (int p = 1; p <= count; ++p)
        bytes += recordLine({1, p, ' ', position('r', 1 + (p - 1) % 8)});
    return bytes;
}

}  // namespace

// Drives the whole window through MimbleRig: a test writes a book file, presses a row of the grid
// and then reads the current book and puzzle, the board, the grid, the messages and the file.
// Time, messages and yields come from the rig's fakes, so a test can schedule an action in the
// middle of a press. A book is pressed by its number, which is also its grid row.
class PuzzlePlayTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    void pressOpensTheBookAtItsFirstOpenPuzzle()
    {
        MimbleRig rig(sevenInBookThree());
        rig.start();
        rig.pressRow(3, 5);
        QCOMPARE(rig.books().CurrentBook, 3);
        QCOMPARE(rig.books().CurrentPuzzle, 3);
        QCOMPARE(rig.window->board, MimbleRig::decoded(position('q', 3)));
        QCOMPARE(rig.grid().rowCount(), 6);
        QCOMPARE(rig.gridRow(0).first(), QStringLiteral("On"));
        // The first cell is the book number and cell k is the mark of puzzle k. Puzzles 8 to 10
        // have no record and show "0", which is different from the blank of a done puzzle.
        QCOMPARE(rig.gridRow(3), QStringList({" 3", " ", " ", "x", "X", " ", "x", "z", "0", "0", "0"}));
        QCOMPARE(rig.gridRow(1), QStringList({" 1", "x", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(rig.grid().text(row, 0), QStringLiteral(" %1").arg(row));
        QCOMPARE(rig.grid().currentRowIndex(), 3);
        QCOMPARE(rig.grid().currentColumnIndex(), 3);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }

    void pressOnABookWithoutRecords()
    {
        MimbleRig rig(sevenInBookThree());
        rig.start();
        // Taken before the press, to show that a book without records leaves the old board
        // standing even though the current book changes.
        const Board before = rig.window->board;
        rig.pressRow(5);
        QCOMPARE(rig.fakes.messages.texts, QStringList{QStringLiteral("No puzzles. Load a different book")});
        QCOMPARE(rig.books().CurrentBook, 5);
        QCOMPARE(rig.books().CurrentPuzzle, 0);
        QCOMPARE(rig.window->board, before);
        QCOMPARE(rig.gridRow(3).join(QString()), QString());  // not rebuilt
    }

    // Puzzle k of a book is its k-th record in file order, whatever number the record
    // carries; the grid places each mark by the record's number.
    void puzzleKIsTheKthRecordInFileOrder()
    {
        // The numbers 3, 1, 2 differ from the file order on purpose. The grid sorts the marks by
        // number into " ", "X", "x", while the boards follow the file: q in column 1, 2, 3.
        MimbleRig rig(bookFile({{1, 1, 'x', position('r', 1)},
                                {2, 3, 'x', position('q', 1)},
                                {2, 1, ' ', position('q', 2)},
                                {2, 2, 'X', position('q', 3)}}));
        rig.start();
        rig.pressRow(2);
        QCOMPARE(rig.gridRow(2), QStringList({" 2", " ", "X", "x", "0", "0", "0", "0", "0", "0", "0"}));
        // Puzzle 1 is marked done, so play goes on to puzzle 2: the second record, numbered 1.
        QCOMPARE(rig.books().CurrentPuzzle, 2);
        QCOMPARE(rig.window->board, MimbleRig::decoded(position('q', 2)));
        const QByteArray inFileOrder[] = {position('q', 1), position('q', 2), position('q', 3)};
        for (int k = 1; k <= 3; ++k) {
            // Setting the number directly skips the search for an open puzzle, so LoadMimble is
            // tested on its own, for done and open records alike.
            rig.books().CurrentPuzzle = std::int16_t(k);
            rig.window->play().LoadMimble();
            QCOMPARE(rig.window->board, MimbleRig::decoded(inFileOrder[k - 1]));
        }
    }

    void laterRecordForTheSamePuzzleGivesTheMark()
    {
        // Both puzzles occur twice: 'x' gives way to 'q' and 'X' to 'z', because a later record
        // overwrites the mark in the same cell.
        MimbleRig rig(bookFile({{1, 1, 'x'}, {1, 2, 'X'}, {1, 1, 'q'}, {1, 2, 'z'}}));
        rig.start();
        rig.pressRow(1);
        QCOMPARE(rig.gridRow(1), QStringList({" 1", "q", "z", "0", "0", "0", "0", "0", "0", "0", "0"}));
    }

    void setNextPuzzle_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("10 to 11") << 10 << 11;
        // The step wraps at 20, not at the 10 puzzles the grid shows, so 10 goes on to 11.
        QTest::newRow("20 to 1") << 20 << 1;
        QTest::newRow("0 to 1") << 0 << 1;
        QTest::newRow("4 to 5") << 4 << 5;
    }
    void setNextPuzzle()
    {
        QFETCH(int, from);
        MimbleRig rig(sevenInBookThree());
        rig.books().CurrentPuzzle = std::int16_t(from);
        rig.window->play().SetNextPuzzle();
        QTEST(int(rig.books().CurrentPuzzle), "to");
    }

    void checkForOpenPuzzle_data()
    {
        QTest::addColumn<QString>("marks");  // puzzles 1 to 10 of book 1
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The two literals join to ten characters: puzzle 1 is open and 2 to 10 are done. Starting
        // at 9, the search passes 9 and 10 and comes round to 1.
        QTest::newRow("wraps past 9 and 10") << "x        " " " << 9 << 1;
        QTest::newRow("4 done, 5 open") << "xxx xxxxxx" << 4 << 5;
        // Puzzles 1 and 2 are done and 3 has no record. The search passes only blanks, so the "0"
        // ends it at 3 although nothing is open there.
        QTest::newRow("missing stops it") << "  0xxxxxxx" << 1 << 3;
        // With all ten done the search must end; where it leaves the puzzle is our choice:
        // where it started.
        QTest::newRow("all ten done ends") << "          " << 1 << 1;
        QTest::newRow("all done from 7 ends") << "          " << 7 << 7;
        QTest::newRow("from 13 past the grid") << "  x       " << 13 << 3;
    }
    void checkForOpenPuzzle()
    {
        QFETCH(QString, marks);
        QFETCH(int, from);
        MimbleRig rig(sevenInBookThree());
        // StatusGrid takes the puzzle first and the book second, the reverse of the row and column
        // order on the screen.
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            rig.books().StatusGrid(puzzle, 1) = std::string(1, marks[puzzle - 1].toLatin1());
        // Marks puzzle 13 done, so that the row starting there has to move on instead of stopping
        // where it begins.
        rig.books().StatusGrid(13, 1) = " ";
        rig.books().CurrentBook = 1;
        rig.books().CurrentPuzzle = std::int16_t(from);
        rig.window->play().CheckForOpenPuzzle();
        QTEST(int(rig.books().CurrentPuzzle), "to");
    }

    // A finished book (puzzles 1 to 5 done) hands over to the first book with an open puzzle.
    void finishedBooks_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<int>("pressedRow");
        QTest::addColumn<int>("book_");
        QTest::addColumn<int>("puzzle");
        // Builds records 1 to `puzzles` of one book, all done except that record 6 carries the
        // mark `sixth`. With 6 and 'x' the first five are done and puzzle 6 is open.
        const auto done = [](int book, int puzzles, char sixth) {
            QList<FixtureRecord> records;
            for (int p = 1; p <= puzzles; ++p)
                records.append({book, p, p == 6 ? sixth : ' ', position('r', 1 + p % 8)});
            return records;
        };
        QByteArray earlierOpen = "\r\n";
        for (const FixtureRecord& r : done(2, 6, 'x'))
            earlierOpen += recordLine(r);
        earlierOpen += recordLine({1, 1, ' ', position('b', 1)}) + recordLine({1, 2, 'x', position('b', 2)});
        // Book 2 is pressed and its first five puzzles are done, so play moves to book 1, where
        // puzzle 1 is done and 2 is open.
        QTest::newRow("earlier book has an open puzzle") << earlierOpen << 2 << 1 << 2;

        QByteArray onlyItself = "\r\n";
        for (const FixtureRecord& r : done(2, 6, 'x'))
            onlyItself += recordLine(r);
        // Book 1 has nothing open, so the search for a book comes back to book 2 and its open
        // puzzle 6.
        onlyItself += recordLine({1, 1, ' ', position('b', 1)});
        QTest::newRow("stays and lands on 6") << onlyItself << 2 << 2 << 6;

        QByteArray fifthOpen = "\r\n";
        for (int p = 1; p <= 7; ++p)
            fifthOpen += recordLine({2, p, p == 5 ? 'x' : ' ', position('k', p)});
        // Book 1 has an open puzzle as well, but book 2 keeps the play: with puzzle 5 open its
        // first five are not all done.
        fifthOpen += recordLine({1, 1, 'x', position('b', 1)});
        QTest::newRow("fifth open is never finished") << fifthOpen << 2 << 2 << 5;
    }
    void finishedBooks()
    {
        QFETCH(QByteArray, book);
        QFETCH(int, pressedRow);
        MimbleRig rig(book);
        rig.start();
        rig.pressRow(pressedRow);
        QTEST(int(rig.books().CurrentBook), "book_");
        QTEST(int(rig.books().CurrentPuzzle), "puzzle");
        // Moving from book to book must not touch the file; only a reset writes it.
        QCOMPARE(rig.bookBytes(), book);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }

    void everythingDoneResetsTheBook()
    {
        // No record is open in either book, so pressing book 2 finds nothing to hand over to and
        // the reset starts. The header text and the solution in the first record are there to show
        // what the rewrite keeps.
        const QByteArray book = bookFile({{1, 1, ' ', position('r', 1), "1.Ra8#"},
                                          {2, 1, ' ', position('q', 2)},
                                          {1, 2, ' ', position('b', 3)},
                                          {2, 2, ' '}, {2, 3, ' '}, {2, 4, ' '}, {2, 5, ' '}},
                                         "old header");
        MimbleRig rig(book);
        rig.start();
        // While the reset waits, the speech box stands over the board as it was.
        const QImage message =
            speechBoxOver(rig.window->picture.surface.image(), QStringLiteral("Re-setting all moves. Please wait..."));
        bool sawSpeechBox = false;
        const double start = rig.fakes.clock.now();
        // Half a second falls inside the two-second wait. The comparison has to run there, because
        // the box is gone from the picture's final state once play goes on.
        rig.fakes.clock.at(start + 0.5, [&] { sawSpeechBox = rig.window->picture.surface.image() == message; });
        rig.pressRow(2);

        QVERIFY(sawSpeechBox);
        QCOMPARE(rig.fakes.clock.now() - start, 2.0);
        const QByteArray written = rig.bookBytes();
        // The old header text is replaced by an empty line, and the first record follows at once.
        QVERIFY(written.startsWith("\r\n1"));
        const QList<QByteArray> lines = written.mid(2).split('\n');
        // Seven records, each ended by a line feed, split into eight pieces; the last is empty.
        QCOMPARE(lines.size(), 8);
        const QList<QByteArray> old = book.split('\n');
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(lines[i].size(), 649);
            // The old file still has its header as piece 0, hence i + 1. The first 598 characters
            // of a record lie before the mark and must survive; after them come 'x', 49 blanks and
            // the carriage return, 649 in all.
            QCOMPARE(lines[i].left(598), old[i + 1].left(598));
            QVERIFY(lines[i].endsWith("x" + QByteArray(49, ' ') + "\r"));
        }
        // Play restarts at book 1, puzzle 1, although book 2 was pressed.
        QCOMPARE(rig.books().CurrentBook, 1);
        QCOMPARE(rig.books().CurrentPuzzle, 1);
        QCOMPARE(rig.window->board, MimbleRig::decoded(position('r', 1)));
        QCOMPARE(rig.gridRow(1), QStringList({" 1", "x", "x", "0", "0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(rig.gridRow(2), QStringList({" 2", "x", "x", "x", "x", "x", "0", "0", "0", "0", "0"}));
        QVERIFY(!rig.window->play().ResetInProgress);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }

    void secondResetDuringTheFirstChangesNothing()
    {
        ScriptedWriter writer;
        MimbleRig rig(allDone(), 0.05f, &writer);
        rig.start();
        // Lands 1.5 seconds into the first reset's two-second wait, while ResetInProgress is still
        // set, so this second call must return without writing.
        rig.fakes.clock.at(rig.fakes.clock.now() + 1.5, [&] { rig.window->play().ResetAllMoves(); });
        rig.pressRow(1);
        QCOMPARE(writer.calls, 1);
        QVERIFY(!rig.window->play().ResetInProgress);
    }

    void openMarksNeverReset()
    {
        ScriptedWriter writer;
        const QByteArray book = bookFile({{1, 1, 'x'}, {1, 2, 'x'}, {2, 1, 'x'}});
        MimbleRig rig(book, 0.05f, &writer);
        rig.start();
        // Also presses books 3 to 5, which have no records: a book without puzzles must not count
        // as finished.
        for (int row = 1; row <= 5; ++row)
            rig.pressRow(row);
        QCOMPARE(writer.calls, 0);
        QCOMPARE(rig.bookBytes(), book);
    }

    // The file ends before the last record's mark: the file never marked it done.
    void cutLastRecordReadsOpen()
    {
        QByteArray book = allDone();
        // A record takes 650 bytes, so 350 bytes of the last one remain. Its mark would come after
        // 598, so it is lost and puzzle 5 reads as open.
        book.chop(300);
        MimbleRig rig(book);
        rig.start();
        rig.pressRow(1);
        QCOMPARE(rig.books().CurrentPuzzle, 5);
        QCOMPARE(rig.gridRow(1), QStringList({" 1", " ", " ", " ", " ", "x", "0", "0", "0", "0", "0"}));
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        QCOMPARE(rig.bookBytes(), book);
    }

    // Puzzle 11 has no place in the grid, so the reset still comes and writes it whole.
    void cutLastRecordIsWrittenBackPadded()
    {
        QByteArray book = allDone(11);
        book.chop(300);
        MimbleRig rig(book);
        rig.start();
        rig.pressRow(1);
        const QList<QByteArray> lines = rig.bookBytes().split('\n');
        // The header, eleven records and the empty piece after the last line feed make 13, so the
        // cut record is piece 11.
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[11].size(), 649);
        // Skips the header's 2 bytes and ten whole records, leaving the 350 bytes that survived
        // the cut. The rewritten record must begin with them and have 248 blanks up to its mark.
        const QByteArray cut = book.mid(2 + 10 * 650);
        QCOMPARE(lines[11].left(cut.size()), cut);
        QCOMPARE(lines[11].mid(cut.size(), 598 - cut.size()), QByteArray(598 - cut.size(), ' '));
    }

    void numbersOutsideTheTableStayOutOfTheGrid()
    {
        // Book 7, book -3 and puzzle 25 lie outside the table and are ignored. Puzzle 12 and the
        // pair 0, 0 are inside it and are stored, but have no cell among the ten shown.
        MimbleRig rig(bookFile({{1, 1, 'x'}, {7, 2, 'X'}, {1, 25, 'X'}, {-3, 1, 'X'}, {1, 12, 'q'}, {0, 0, 'z'}}));
        rig.start();
        rig.pressRow(1);
        QCOMPARE(rig.gridRow(1), QStringList({" 1", "x", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(rig.books().StatusGrid(12, 1), std::string("q"));
        QCOMPARE(rig.books().StatusGrid(0, 0), std::string("z"));
    }

    // "&Quit" at any yield of a press: afterwards no book write starts, no message
    // appears and nothing more is drawn. Every yield of the press is tried in turn.
    void quitAtAnyYieldOfAPress_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<int>("vanishAt");  // the yield at which the book file goes away; 0: never
        QTest::newRow("everything done: the reset") << allDone() << 0;
        // Book 1 is finished, so the press goes on to look at book 2. The file is moved away at
        // the second yield, so that a later read fails and a message could come up.
        QTest::newRow("book done, the next one unreadable")
            << bookFile({{1, 1, ' '}, {1, 2, ' '}, {1, 3, ' '}, {1, 4, ' '}, {1, 5, ' '}, {2, 1, 'x'}}) << 2;
    }
    void quitAtAnyYieldOfAPress()
    {
        QFETCH(QByteArray, book);
        QFETCH(int, vanishAt);
        int quitAt = 1;
        // Each round starts with a fresh writer and rig and quits one yield later than the round
        // before. The writer is declared first so that it outlives the rig that points to it.
        for (;; ++quitAt) {
            ScriptedWriter writer;
            MimbleRig rig(book, 0.05f, &writer);
            rig.start();
            int yields = 0;
            int writesAtQuit = -1;
            QStringList messagesAtQuit;
            QImage shownAtQuit;
            rig.fakes.pump.onYield = [&] {
                ++yields;
                // Comes before the check for quitting, so that the file can vanish and the program
                // quit at the same yield.
                if (yields == vanishAt)
                    QFile::rename(rig.bookPath(), rig.bookPath() + QStringLiteral(".away"));
                if (yields != quitAt)
                    return;
                QTest::mouseClick(rig.window->cmdQuit, Qt::LeftButton);
                // Recorded right after the click: what happened before the quit is allowed, and
                // any write, message or drawing after it shows up as a difference.
                writesAtQuit = writer.calls;
                messagesAtQuit = rig.fakes.messages.texts;
                shownAtQuit = rig.window->picture.surface.image().copy();
            };
            rig.pressRow(1);
            // The callback refers to locals of this round, so it is taken out before they go out
            // of scope.
            rig.fakes.pump.onYield = nullptr;
            if (yields < quitAt)
                break;  // the press ended before this yield: every one was tried
            QVERIFY(rig.window->ended());
            QCOMPARE(writer.calls, writesAtQuit);
            QCOMPARE(rig.fakes.messages.texts, messagesAtQuit);
            QCOMPARE(rig.window->picture.surface.image(), shownAtQuit);
        }
        // At least two yields must have been tried. Otherwise the loop could end at once and prove
        // nothing, and the file of the second row would never vanish.
        QVERIFY(quitAt > 2);
    }

    void pressDuringAStatusLoadRunsInsideIt()
    {
        MimbleRig rig(sevenInBookThree());
        rig.start();
        int yields = 0;
        rig.fakes.pump.onYield = [&] {
            // The count goes on during the inner press, so the condition holds once and the
            // presses do not nest further.
            if (++yields == 2)
                rig.pressRow(2);
        };
        rig.pressRow(3);
        rig.fakes.pump.onYield = nullptr;
        // Shows that the inner press really ran and that yields followed it.
        QVERIFY(yields > 2);
        QCOMPARE(rig.gridRow(2).at(1), QStringLiteral("X"));
        QCOMPARE(rig.books().CurrentBook, 2);  // the outer press goes on from the inner one's book
        // One heading and five books: the two loads, one inside the other, must not add rows
        // twice.
        QCOMPARE(rig.grid().rowCount(), 6);
    }
};

// The window and its buttons are widgets and need an application object, which this macro creates.
QTEST_MAIN(PuzzlePlayTest)
#include "puzzleplay_test.moc"
