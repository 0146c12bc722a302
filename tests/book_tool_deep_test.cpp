// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BookToolRun.h"

#include "DeepCheck.h"
#include "engine/EngineLocation.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble;
using namespace mimble::booktool;
using mimble::testing::readAll;
using mimble::testing::runBookTool;

namespace {

const QString DataDir = QStringLiteral(MIMBLE_FIXTURES "/../../data/");
const QString FakeEngine = QStringLiteral(MIMBLE_FAKE_ENGINE);

// The book file that `mimble-book import` makes of EPD lines.
QByteArray bookOf(const QByteArray& epd)
{
    // No --output is given, so the finished book comes back on standard output.
    const auto made = runBookTool({"import", "-"}, epd);
    // QCOMPARE and QVERIFY leave by a plain return and cannot be used in a function that returns a
    // value. An EPD that does not import is a mistake in the test itself, so it ends the whole
    // run.
    if (made.status != 0)
        qFatal("the test's EPD does not import: %s", qPrintable(made.err));
    return made.out;
}

// Runs the deep check without the command around it and turns each finding into one line of text,
// so that a test can compare a plain list, order included.
QStringList findingsOf(const QByteArray& book, const QString& engine = {})
{
    DeepCheckOptions options;
    options.engine = engine;
    options.threads = 1;
    const DeepCheckReport report = deepCheck(checkedPuzzles(book.toStdString()), options);
    // A failed engine becomes an entry of the list: it cannot pass for a book without findings,
    // and the comparison that fails prints the reason.
    if (report.engineFailure)
        return {"engine failure: " + QString::fromStdString(*report.engineFailure)};
    QStringList texts;
    // The prefix keeps the two kinds apart: a problem makes the command fail, a note does not.
    for (const Finding& finding : report.findings)
        texts << QString(finding.problem ? "problem: " : "note: ") + QString::fromStdString(finding.text);
    return texts;
}

QString installedEngine()
{
    const QString engine = engine::findEngine();
    // On a developer's machine an empty result lets the tests skip. Where CI is set, a missing
    // engine ends the run, since skipped tests would look like passed ones.
    if (engine.isEmpty() && qEnvironmentVariableIsSet("CI"))
        qFatal("no chess engine installed: scripts/install-deps installs stockfish");
    return engine;
}

}  // namespace

// `mimble-book check --deep` and `--engine`: claimed mates proven by the mate search,
// the book's moves weighed by the engine, and the sample book sound.
class BookToolDeepTest : public QObject {
    Q_OBJECT

private slots:
    // The claim stands in the EPD's id and the book's solution in pv; the findings come from
    // comparing both with what the mate search finds.
    void mateClaims_data()
    {
        QTest::addColumn<QByteArray>("epd");
        QTest::addColumn<QStringList>("findings");
        // The solution itself mates with White's second move; only the number in the id is wrong.
        QTest::newRow("a mate in 2 sold as a mate in 3")
            << QByteArray("2K5/8/k7/8/8/2Q5/8/8 w - - 0 1 id \"Mate in 3\"; pv Qb4 Ka7 Qb7#;")
            << QStringList{"problem: \"Mate in 3\", but White mates in 2: Qb4 Ka7 Qb7#"};
        QTest::newRow("no mate at all")
            << QByteArray("8/8/8/4k3/8/8/8/4K2R w - - 0 1 id \"Mate in 2\"; pv Rh5+ Kd4 Rh4+;")
            << QStringList{"problem: \"Mate in 2\", but White has no forced mate in 2"};
        // The line given does end in mate, but only because Black helps with Bc7. The row with Ra6
        // below has the same position and the first move that forces it.
        QTest::newRow("the book's first move lets the mate go")
            << QByteArray("kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1 id \"Mate in 2\"; pv Ra5 Bc7 Rxa7#;")
            << QStringList{"problem: White's move 1, Ra5, lets the mate go: there is no forced mate in 2 after it"};
        // These are notes because the claim itself is right. After White's first move of three, a
        // mate within 2 is as fast as the book's, and at the last move only another mate in 1 is.
        QTest::newRow("other moves mate as fast")
            << QByteArray("8/7Q/3K4/k7/8/8/8/8 w - - 0 1 id \"King and queen. Mate in 3\"; pv Kc5 Ka6 Qg7 Ka5 Qa1#;")
            << QStringList{"note: White's move 2: Qf7 also mates within 2 moves, as the book's Qg7 does",
                           "note: White's move 2: Qe7 also mates within 2 moves, as the book's Qg7 does",
                           "note: White's move 2: Qd7 also mates within 2 moves, as the book's Qg7 does",
                           "note: White's move 3: Qa7# also mates within 1 move, as the book's Qa1# does"};
        // Mates are counted in moves of the side that begins, here Black.
        QTest::newRow("Black's mate, shorter than claimed")
            << QByteArray("4r1k1/8/8/8/8/8/5PPP/6K1 b - - 0 1 id \"Mate in 2\"; pv Re1#;")
            << QStringList{"problem: \"Mate in 2\", but Black mates in 1: Re1#"};
        QTest::newRow("a sound mate with one way") << QByteArray("kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1 id \"Mate in 2\"; pv Ra6 bxa6 b7#;")
                                                   << QStringList();
        // The same position as in the second row, where the claim was a problem. Without "Mate in"
        // in the id there is nothing to prove.
        QTest::newRow("no mate claimed: the mate search leaves it")
            << QByteArray("8/8/8/4k3/8/8/8/4K2R w - - 0 1 id \"White to play and win\"; pv Rh5+;") << QStringList();
    }
    void mateClaims()
    {
        QFETCH(QByteArray, epd);
        QTEST(findingsOf(bookOf(epd)), "findings");
    }

    // What the command says: problems on standard error, notes on standard output, each
    // as FILE:LINE: book B, puzzle P; the summary; exit status 1 for a problem.
    void theCommand()
    {
        QVERIFY(dir_.isValid());
        const QString sound = dir_.filePath("sound.txt");
        QVERIFY(testing::writeAll(sound, bookOf("8/7Q/3K4/k7/8/8/8/8 w - - 0 1 id \"Mate in 3\"; pv Kc5 Ka6 Qg7 Ka5 Qa1#;")));
        // The option stands before the file here and after it in the second half: both orders must
        // work.
        auto run = runBookTool({"check", "--deep", sound});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        const QList<QByteArray> out = run.out.split('\n');
        // Four notes, the summary, and the empty string after the last line end.
        QCOMPARE(out.size(), 6);
        QCOMPARE(out[0], sound.toUtf8() + ":2: book 1, puzzle 1: White's move 2: Qf7 also mates within 2 moves, as the book's Qg7 does");
        // The four other moves are three at White's move 2 and one at move 3. They do not change
        // the status, which is still 0.
        QCOMPARE(out[4], sound.toUtf8() + ": 1 record, no problems; 1 mate proven by the mate search; 4 other moves as good as the book's");

        const QString unsound = dir_.filePath("unsound.txt");
        QVERIFY(testing::writeAll(unsound, bookOf("2K5/8/k7/8/8/2Q5/8/8 w - - 0 1 id \"Mate in 3\"; pv Qb4 Ka7 Qb7#;")));
        run = runBookTool({"check", unsound, "--deep"});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        // A mate that is there but shorter than claimed is not counted as proven, hence 0.
        QCOMPARE(run.err, unsound + ":2: book 1, puzzle 1: \"Mate in 3\", but White mates in 2: Qb4 Ka7 Qb7#\n" + unsound
                              + ": 1 problem; 0 mates proven by the mate search\n");

        // Without --deep, check is what it was.
        QCOMPARE(runBookTool({"check", unsound}).status, 0);
    }

    void commandLineAndEngineFailures_data()
    {
        QTest::addColumn<QStringList>("args");  // FILE stands for the book
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("no file") << QStringList{"check", "--deep"} << 2 << "mimble-book: check needs one FILE\n";
        QTest::newRow("two files") << QStringList{"check", "FILE", "FILE"} << 2 << "mimble-book: check needs one FILE\n";
        QTest::newRow("an unknown option") << QStringList{"check", "FILE", "--deeper"} << 2 << "mimble-book: unknown option --deeper\n";
        // The command line is well formed, so a program that cannot be run gives status 1 and not
        // the 2 of a usage error.
        QTest::newRow("an engine that is not there")
            << QStringList{"check", "--engine", "/no/such/engine", "FILE"} << 1
            << "mimble-book: --engine: /no/such/engine is no program that can be run\n";
        QTest::newRow("the same after the file") << QStringList{"check", "FILE", "--engine=/no/such/engine"} << 1
                                                 << "mimble-book: --engine: /no/such/engine is no program that can be run\n";
        // The fake engine is started without arguments and ends with status 2. That number belongs
        // in the message only; the tool's own status is 1.
        QTest::newRow("an engine that does not start its talk")
            << QStringList{"check", "FILE", "--engine", FakeEngine} << 1
            << "mimble-book: the chess engine cannot be used: " + FakeEngine + " stopped while it was asked for \"uci\" (exit status 2)\n";
    }
    void commandLineAndEngineFailures()
    {
        QFETCH(QStringList, args);
        QVERIFY(dir_.isValid());
        const QString book = dir_.filePath("book.txt");
        QVERIFY(testing::writeAll(book, bookOf("8/7Q/3K4/k7/8/8/8/8 w - - 0 1 id \"Mate in 3\"; pv Kc5 Ka6 Qg7 Ka5 Qa1#;")));
        // The pattern covers the whole argument, so only a bare FILE is replaced and never a part
        // of a path or an option.
        args.replaceInStrings(QRegularExpression("^FILE$"), book);
        const auto run = runBookTool(args);
        QTEST(run.status, "status");
        // Only the first line of standard error is compared; whatever follows it is left open.
        QTEST(run.err.section('\n', 0, 0) + '\n', "error");
    }

    // The engine blames a move that throws the win away: the trick that does not work,
    // as the sample once had it (after 2.a8=Q+ the rook takes the new queen).
    void theEngineFindsTheTrickThatFails()
    {
        const QString engine = installedEngine();
        if (engine.isEmpty())
            QSKIP("no chess engine installed");
        // The id claims a win but no mate, so the mate search has nothing to say and the finding
        // must come from the engine. The moves given win only because Black plays Kh7 and leaves
        // the new queen alone.
        const QStringList findings = findingsOf(
            bookOf("R7/P6k/8/8/5K2/8/r7/8 w - - 0 1 id \"Rook ending trick. White to play and win\"; pv Rh8+ Kxh8 a8=Q+ Kh7 Qxa2;"),
            engine);
        // One finding only: the later moves of the same line must not be blamed as well.
        QCOMPARE(findings.size(), 1);
        // The text is compared up to where the engine's own judgement begins, so the test does not
        // depend on what the engine reports there.
        QVERIFY2(findings[0].startsWith("problem: White's move 1, Rh8+, throws the win away: the engine's "), qPrintable(findings[0]));
    }

    // The sample book passes the deep check with the engine: each book on its own, so
    // that ctest can spread the work.
    void sampleIsSound_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Book 2 is split into two halves of ten puzzles, so five books make six rows.
        for (int book = 1; book <= 5; ++book) {
            if (book == 2) {
                QTest::newRow("book 2, puzzles 1 to 10") << 2 << 1 << 10;
                QTest::newRow("book 2, puzzles 11 to 20") << 2 << 11 << 20;
            } else {
                QTest::addRow("book %d", book) << book << 1 << 20;
            }
        }
    }
    void sampleIsSound()
    {
        QFETCH(int, book);
        QFETCH(int, from);
        QFETCH(int, to);
        const QString engine = installedEngine();
        if (engine.isEmpty())
            QSKIP("no chess engine installed");
        std::vector<CheckedPuzzle> puzzles = checkedPuzzles(readAll(DataDir + "boards.txt").toStdString());
        // Both ends of the range stay in: from 11 to 20 keeps ten puzzles.
        std::erase_if(puzzles, [&](const CheckedPuzzle& p) { return p.book != book || p.puzzle < from || p.puzzle > to; });
        // Without this count a book missing from the file would pass, since no puzzles give no
        // findings.
        QCOMPARE(int(puzzles.size()), to - from + 1);
        DeepCheckOptions options;
        options.engine = engine;
        options.threads = 1;
        const DeepCheckReport report = deepCheck(puzzles, options);
        // Checked before the findings, because a run whose engine failed says nothing about the
        // moves.
        QVERIFY(!report.engineFailure);
        // Notes are allowed in the sample, as another move may be just as good; only a problem
        // fails the test, and its text is shown.
        for (const Finding& finding : report.findings)
            QVERIFY2(!finding.problem, formatFinding("boards.txt", finding).c_str());
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(BookToolDeepTest)
#include "book_tool_deep_test.moc"
