// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"
#include "support/RulesText.h"

#include "books/BookFile.h"
#include "play/PlayBoard.h"
#include "play/PromotionBar.h"
#include "play/frmPlay.h"
#include "rules/Notation.h"
#include "rules/Squares.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <map>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QString SampleBook = QStringLiteral(MIMBLE_FIXTURES "/../../data/boards.txt");
const QString SampleSource = QStringLiteral(MIMBLE_FIXTURES "/../../data/sample-book.epd");

QString describe(int book, int puzzle) { return QStringLiteral("book %1, puzzle %2").arg(book).arg(puzzle); }

using Line = std::vector<rules::Move>;

QString lineText(const Line& line)
{
    QStringList moves;
    for (const rules::Move& move : line)
        moves << coordinateText(move);
    return moves.join(QLatin1Char(' '));
}

// The solutions of the sample book as its source gives them, by book in the order of
// the source's lines: each position read with the rules' FEN reader, then its "pv"
// moves one after the other. Empty when a line cannot be read so.
std::map<int, std::vector<Line>> sourceSolutions()
{
    static const QRegularExpression book(QStringLiteral(R"(\bbook (\d+);)")), pv(QStringLiteral(R"(\bpv ([^;]*);)"));
    std::map<int, std::vector<Line>> solutions;
    for (const QString& text : QString::fromUtf8(readFile(SampleSource)).split(QLatin1Char('\n'))) {
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QString fen = text.section(QLatin1Char(' '), 0, 3);
        std::optional<rules::Position> position = rules::Position::fromFen(fen.toStdString());
        if (!position)
            return {};
        Line line;
        for (const QString& san : pv.match(text).captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::optional<rules::Move> move = rules::fromSan(*position, san.toStdString());
            if (!move)
                return {};
            line.push_back(*move);
            position = position->after(*move);
        }
        solutions[book.match(text).captured(1).toInt()].push_back(line);
    }
    return solutions;
}

}  // namespace

// Every puzzle of the sample book is solved as a child solves it: by clicks on the play
// window's board (and on its promotion buttons), one puzzle after the other with "Next
// puzzle". The moves played are those of the book's source, read here on their own, so
// a move text the window reads otherwise, even as another legal line, shows. Each
// solution writes exactly one byte of the book: the puzzle's mark.
class PlaySampleTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

    void click(PlayBoard& board, int square)
    {
        QTest::mouseClick(&board, Qt::LeftButton, {}, board.squareRect(square).center());
    }

    // Plays the child's moves of `line`, the first move and every second one after it;
    // the book's replies follow by themselves.
    bool solve(frmPlay& play, const Line& line)
    {
        const PuzzleSession& session = play.session();
        for (std::size_t i = 0; i < line.size() && !session.solved(); i += 2) {
            if (!session.childToMove())
                return false;
            const rules::Move& move = line[i];
            click(*play.picBoard, move.from);
            click(*play.picBoard, move.to);
            if (move.promotion)
                QTest::mouseClick(play.promotion->button(move.promotion), Qt::LeftButton);
        }
        return session.solved();
    }

private slots:
    void initTestCase() { isolateSettings(config_); }

    void everySamplePuzzleIsSolvedThroughTheWindow()
    {
        // Every puzzle open, so that each solution changes one mark from "x" to " ".
        const QByteArray sample = readFile(SampleBook);
        QVERIFY(!sample.isEmpty());
        const std::vector<BookRecord> records = parseBookFile(sample, BookTables::Slots).records;
        const std::map<int, std::vector<Line>> solutions = sourceSolutions();
        QVERIFY2(!solutions.empty(), "the sample book's source does not read as FEN and moves");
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
            const std::vector<Line>& lines = solutions.at(book);
            QCOMPARE(lines.size(), size_t(inBook));
            for (int count = 0; count < std::min<int>(int(inBook), StatusTable::MaxPuzzle); ++count) {
                const QString where = describe(book, play.puzzle()) + ", " + play.windowTitle();
                QVERIFY2(play.session().hasSolution(), qPrintable(where + ": no solution to check"));
                const Line& line = lines.at(std::size_t(play.puzzle() - 1));
                QVERIFY2(play.session().solution() == line,
                         qPrintable(where + ": plays " + lineText(play.session().solution()) + " for " + lineText(line)));
                const QByteArray before = rig.bookBytes();
                QVERIFY2(solve(play, line), qPrintable(where + ": not solved"));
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
