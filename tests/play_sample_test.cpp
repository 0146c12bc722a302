// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"

#include "books/BookFile.h"
#include "play/PlayBoard.h"
#include "play/PromotionBar.h"
#include "play/frmPlay.h"
#include "rules/Squares.h"

#include <QPushButton>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QString SampleBook = QStringLiteral(MIMBLE_FIXTURES "/../../data/boards.txt");

QString describe(int book, int puzzle) { return QStringLiteral("book %1, puzzle %2").arg(book).arg(puzzle); }

}  // namespace

// Every puzzle of the sample book is solved as a child solves it: by clicks on the play
// window's board (and on its promotion buttons), one puzzle after the other with "Next
// puzzle". Each solution writes exactly one byte of the book: the puzzle's mark.
class PlaySampleTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

    void click(PlayBoard& board, int square)
    {
        QTest::mouseClick(&board, Qt::LeftButton, {}, board.squareRect(square).center());
    }

    // Plays the child's moves of the solution; the book's replies follow by themselves.
    bool solve(frmPlay& play)
    {
        const PuzzleSession& session = play.session();
        for (std::size_t guard = 0; guard <= session.solution().size() && !session.solved(); ++guard) {
            if (!session.childToMove())
                return false;
            const rules::Move move = nextChildMove(session);
            click(*play.picBoard, move.from);
            click(*play.picBoard, move.to);
            if (move.promotion)
                QTest::mouseClick(play.promotion->button(move.promotion), Qt::LeftButton);
        }
        return session.solved();
    }

    // The solution's move that the child plays now: the first one after those on the board.
    static rules::Move nextChildMove(const PuzzleSession& session)
    {
        rules::Position position = session.start();
        for (const rules::Move& move : session.solution()) {
            if (position == session.position())
                return move;
            position = position.after(move);
        }
        return {};
    }

private slots:
    void initTestCase() { isolateSettings(config_); }

    void everySamplePuzzleIsSolvedThroughTheWindow()
    {
        // Every puzzle open, so that each solution changes one mark from "x" to " ".
        const QByteArray sample = readFile(SampleBook);
        QVERIFY(!sample.isEmpty());
        const std::vector<BookRecord> records = parseBookFile(sample, BookTables::Slots).records;
        MimbleRig rig(resetBookBytes(records));
        rig.start();

        int solved = 0;
        for (int book = 1; book <= BookTables::GridBooks; ++book) {
            const auto inBook = std::count_if(records.begin(), records.end(),
                                              [book](const BookRecord& record) { return record.bookNumber() == book; });
            if (inBook == 0)
                continue;
            rig.pressRow(book);
            QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton);
            frmPlay& play = *rig.window->playWindow();
            for (int count = 0; count < std::min<int>(int(inBook), StatusTable::MaxPuzzle); ++count) {
                const QString where = describe(book, play.puzzle()) + ", " + play.windowTitle();
                QVERIFY2(play.session().hasSolution(), qPrintable(where + ": no solution to check"));
                const QByteArray before = rig.bookBytes();
                QVERIFY2(solve(play), qPrintable(where + ": not solved"));
                const QByteArray after = rig.bookBytes();
                QCOMPARE(after.size(), before.size());
                int changed = 0;
                for (qsizetype i = 0; i < before.size(); ++i)
                    changed += before[i] != after[i];
                QVERIFY2(changed == 1, qPrintable(where + QStringLiteral(": %1 bytes changed").arg(changed)));
                ++solved;
                QTest::mouseClick(play.cmdNextPuzzle, Qt::LeftButton);
            }
        }
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        QCOMPARE(solved, int(records.size()));
        for (const BookRecord& record : parseBookFile(rig.bookBytes(), BookTables::Slots).records)
            QCOMPARE(record.mark(), ' ');
    }
};

QTEST_MAIN(PlaySampleTest)
#include "play_sample_test.moc"
