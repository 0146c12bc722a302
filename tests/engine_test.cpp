// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AnswerJudge.h"
#include "engine/BackgroundWorker.h"
#include "engine/EngineLocation.h"
#include "engine/EngineScore.h"
#include "engine/UciEngine.h"
#include "engine/UciText.h"
#include "rules/Notation.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace mimble;
using namespace mimble::engine;

namespace {

// Tests the chess engine side from the bottom up: judging and printing scores, reading UCI lines,
// finding a program, talking to it, running jobs off the main thread, and the judge that joins
// these. Most conversations use a scripted engine, whose script file maps a command to its answers
// and which logs what it was told. Positions and moves are written as FEN and SAN and turned into
// rules objects by small helpers that abort on a typing mistake. Jobs answer through the event
// loop, so those tests wait with the QTRY macros. The last test repeats the main questions with an
// installed engine.
const QString FakeEngine = QStringLiteral(MIMBLE_FAKE_ENGINE);
// The normal starting position, White to move. The scripted talks use it, so their moves must be
// legal for White here.
const QString Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// King and queen, mate in 3, after 1.Kc5 Ka6: 2.Qg7 (the book's) and 2.Qd7 both mate
// in two; 2.Qh6+ lets the king out.
const QString QueenOnTheSeventh = "8/7Q/k7/2K5/8/8/8/8 w - - 2 2";
// The opening part of most scripts. A script line is a command, a colon and the answers, with " |
// " between the lines the engine writes. The id name given here is the name later error texts use.
const QString Handshake = "uci: id name Fake Fish | id author nobody | uciok\nisready: readyok\n";

rules::Position fen(const QString& text)
{
    // A FEN that cannot be parsed ends the whole run, so callers get a plain position and need no
    // check of their own. Kings are not counted here: the tests of unfit positions pass boards
    // with none or two of a colour.
    const auto position = rules::Position::fromFen(text.toStdString());
    if (!position)
        qFatal("bad FEN in the test: %s", qPrintable(text));
    return *position;
}

rules::Move san(const rules::Position& position, const char* text)
{
    // The move is looked up in the given position, so the same text can be fine in one position
    // and fatal in another.
    const auto move = rules::fromSan(position, text);
    if (!move)
        qFatal("no such move in the test: %s", text);
    return *move;
}

// A score has two fields, centipawns and moves to mate, and a mate field of 0 means there is no
// mate. A negative mate count means that the side is being mated: mate(-2) prints as "mated in 2".
EngineScore cp(int centipawns) { return {centipawns, 0}; }
EngineScore mate(int moves) { return {0, moves}; }

// "e2e4 +0.35 d5", lines joined by " | "; "error: ..." on failure.
QString resultText(const rules::Position& position, const std::optional<std::vector<EngineLine>>& lines, const UciEngine& engine)
{
    // A missing result and an empty list are different: the first becomes an error text, the
    // second an empty string, which is the answer for a position without moves.
    if (!lines)
        return "error: " + QString::fromStdString(engine.error());
    QStringList texts;
    // The move is written in SAN, so e2e4 with 35 centipawns at depth 5 becomes "e4 +0.35 d5",
    // where d5 is the depth and not a square.
    for (const EngineLine& line : *lines)
        texts << QString::fromStdString(rules::toSan(position, line.move) + " " + scoreText(line.score) + " d"
                                        + std::to_string(line.depth));
    return texts.join(" | ");
}

}  // namespace

// Qt Test runs a slot once for each row of the table built by the slot of the same name ending in
// _data. The object lives through the whole run, so the temporary directory and the script counter
// are shared by the tests.
class EngineTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, and for a table before each row. Scripts are written into this
    // directory, so without it nothing after would make sense.
    void init() { QVERIFY(dir_.isValid()); }

    void judgingScores_data()
    {
        QTest::addColumn<EngineScore>("move");
        QTest::addColumn<EngineScore>("book");
        QTest::addColumn<bool>("asGood");
        // Not simply the opposite of asGood: a slower mate is neither as good as the book's move
        // nor thrown away, and both columns are then false.
        QTest::addColumn<bool>("throwsAway");  // the move, when the book's is the best
        QTest::newRow("the same mate") << mate(2) << mate(2) << true << false;
        QTest::newRow("a faster mate") << mate(1) << mate(2) << true << false;
        QTest::newRow("a slower mate") << mate(3) << mate(2) << false << false;
        // With a mate in the book, the size of the remaining advantage decides. 300 centipawns
        // counts as throwing the mate away, while 900 in the next row is still a decisive win,
        // though not as good as the mate.
        QTest::newRow("no mate where the book mates") << cp(300) << mate(4) << false << true;
        QTest::newRow("no mate, but a decisive win") << cp(900) << mate(4) << false << false;
        QTest::newRow("decisive, yet far behind the best") << cp(600) << cp(1500) << false << false;
        // Here 260 against 300 loses 40 centipawns and passes. The row with 120 against 160 loses
        // the same 40 and fails, because the move must also still be winning by itself.
        QTest::newRow("within half a pawn, winning") << cp(260) << cp(300) << true << false;
        QTest::newRow("better than the book's") << cp(450) << cp(300) << true << false;
        QTest::newRow("more than half a pawn worse") << cp(240) << cp(300) << false << false;
        // A loss of 200 centipawns counts as thrown away here, but the loss of 900 from 1500 to
        // 600 above does not, since 600 is still decisive.
        QTest::newRow("two pawns worse") << cp(100) << cp(300) << false << true;
        QTest::newRow("close, but no longer winning") << cp(120) << cp(160) << false << false;
        QTest::newRow("a draw held as the book holds it") << cp(0) << cp(10) << false << false;
        QTest::newRow("a draw thrown away") << cp(-250) << cp(0) << false << true;
        QTest::newRow("a mate where the book only wins") << mate(5) << cp(700) << true << false;
        QTest::newRow("mated") << mate(-3) << cp(0) << false << true;
        // When the book's move is mated too, there was nothing to throw away, so even the quicker
        // mate gives false in that column.
        QTest::newRow("everything loses") << mate(-2) << mate(-5) << false << false;
    }
    void judgingScores()
    {
        QFETCH(EngineScore, move);
        QFETCH(EngineScore, book);
        // QTEST compares the value with the named column of the current row.
        QTEST(asGoodAs(move, book), "asGood");
        QTEST(throwsAway(move, book), "throwsAway");
    }

    void scoreTexts()
    {
        QCOMPARE(scoreText(mate(3)), "mate in 3");
        QCOMPARE(scoreText(mate(-2)), "mated in 2");
        // Centipawns are printed as pawns with two decimals: 125 becomes +1.25 and -40 becomes
        // -0.40. Zero carries no sign.
        QCOMPARE(scoreText(cp(125)), "+1.25");
        QCOMPARE(scoreText(cp(-40)), "-0.40");
        QCOMPARE(scoreText(cp(0)), "0.00");
    }

    void infoLines_data()
    {
        QTest::addColumn<QString>("line");
        // The expected text is built from the parsed fields, so one string checks depth, line
        // number, score and moves together.
        QTest::addColumn<QString>("read");  // "depth multipv score pv...", "" for nothing
        QTest::newRow("a line of the engine")
            << "info depth 18 seldepth 24 multipv 2 score cp 597 nodes 1815 nps 113437 hashfull 0 tbhits 0 time 16 pv a1a5 a7a6"
            << "18 2 +5.97 a1a5 a7a6";
        QTest::newRow("mate") << "info depth 10 seldepth 3 multipv 1 score mate -1 nodes 166 pv b7a6 b6b7" << "10 1 mated in 1 b7a6 b6b7";
        // An engine that reports a single line may leave multipv out, and it is then read as 1.
        QTest::newRow("no multipv") << "info depth 3 score cp -12 pv e2e4" << "3 1 -0.12 e2e4";
        // A bound says only that the true score is at least or at most this value, so the line is
        // dropped, not read as 0.50.
        QTest::newRow("a bound is no score") << "info depth 9 score cp 50 lowerbound pv e2e4" << "";
        QTest::newRow("no line of moves") << "info depth 20 currmove a1a5 currmovenumber 1" << "";
        // After "string" the rest is free text, so the score and pv words in it must not be taken
        // for a real line.
        QTest::newRow("free text") << "info string NNUE evaluation enabled score cp 3 pv e2e4" << "";
        QTest::newRow("a number that is none") << "info depth x score cp 5 pv e2e4" << "";
        QTest::newRow("a score of no kind") << "info depth 5 score wdl 5 pv e2e4" << "";
        // The first word must be exactly "info"; a longer word that begins the same way does not
        // count.
        QTest::newRow("not info") << "information depth 5 score cp 5 pv e2e4" << "";
        QTest::newRow("empty") << "" << "";
    }
    void infoLines()
    {
        QFETCH(QString, line);
        const auto info = readInfoLine(line.toStdString());
        // A line that gives nothing leaves the text empty, which matches the "" rows of the table.
        QString read;
        if (info) {
            read = QString("%1 %2 %3").arg(info->depth).arg(info->multipv).arg(QString::fromStdString(scoreText(info->score)));
            for (const std::string& move : info->pv)
                read += " " + QString::fromStdString(move);
        }
        QTEST(read, "read");
    }

    void bestMoves()
    {
        // Only the move is returned and the ponder move is dropped. "(none)" is passed on as it
        // stands, so the caller can tell an engine that has no move from a line that could not be
        // read.
        QCOMPARE(readBestMove("bestmove e2e4 ponder e7e5"), std::optional<std::string>("e2e4"));
        QCOMPARE(readBestMove("bestmove (none)"), std::optional<std::string>("(none)"));
        QCOMPARE(readBestMove("bestmove"), std::nullopt);
        // The word has to open the line; found further along, it is not an answer.
        QCOMPARE(readBestMove("info bestmove e2e4"), std::nullopt);
    }

    void positionsAnEngineCannotTake_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("why");
        QTest::newRow("a game position") << QueenOnTheSeventh << "";
        QTest::newRow("no black king") << "8/8/8/8/8/8/8/K7 w - - 0 1" << "a side has 0 kings";
        QTest::newRow("two white kings") << "k7/8/8/8/8/8/8/K6K w - - 0 1" << "a side has 2 kings";
        QTest::newRow("a pawn on the last rank") << "k3P3/8/8/8/8/8/8/K7 w - - 0 1" << "a pawn stands on e8";
        // White is to move and its king on a1 is attacked along the first rank by the rook on h1.
        // A side may be in check on its own turn, so no reason is expected. With Black to move, in
        // the next row, the same board is refused.
        QTest::newRow("the side not to move in check") << "k7/8/8/8/8/8/8/K6r w - - 0 1" << "";
        QTest::newRow("the side not to move in check, Black to move") << "k7/8/8/8/8/8/8/K6r b - - 0 1"
                                                                      << "the side not to move is in check";
    }
    void positionsAnEngineCannotTake()
    {
        QFETCH(QString, position);
        const auto why = unfitForEngine(fen(position));
        // A position that is fit gives no reason, and the empty string stands for that in the
        // table.
        QTEST(why ? QString::fromStdString(*why) : QString(), "why");
    }

    void theEngineIsFoundInItsList()
    {
        QVERIFY(engineCandidates().contains("stockfish"));
        QVERIFY(engineCandidates().contains("/usr/games/stockfish"));
        const QString notExecutable = dir_.filePath("plain");
        const QString executable = dir_.filePath("engine");
        // The two files are created empty, and only the second is then given the execute bit.
        // Their contents do not matter, because findEngine is not meant to run them.
        for (const QString& path : {notExecutable, executable}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The candidates are tried in order. The missing path, the plain file and the directory
        // are all passed over; the directory is in the list because directories normally have
        // execute permission as well.
        QCOMPARE(findEngine({dir_.filePath("missing"), notExecutable, dir_.path(), executable}), executable);
        QCOMPARE(findEngine({dir_.filePath("missing"), notExecutable}), QString());
        QCOMPARE(findEngine({}), QString());
        QCOMPARE(executableEngine(""), QString());
        // A bare name is looked up on the search path, so the answer is the full path of the
        // program.
        QCOMPARE(executableEngine("sh"), QStandardPaths::findExecutable("sh"));
    }

    // The talk with a scripted engine: what comes back, or the error that says what went wrong.
    void talk_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("lines");
        // Rows that must run into the bound use 300 ms to keep the test short. The others have 10
        // seconds, so a slow machine does not turn a good answer into a timeout.
        QTest::addColumn<int>("timeBound");  // milliseconds
        QTest::addColumn<QString>("result");
        const QString go = "go: ";
        QTest::newRow("two best lines")
            << Handshake + go + "info depth 5 multipv 1 score cp 35 pv e2e4 e7e5 | info depth 5 multipv 2 score cp 20 pv d2d4 | bestmove e2e4"
            << 2 << 10000 << "e4 +0.35 d5 | d4 +0.20 d5";
        // Lines with the same number replace each other. The depth 1 line for g1f3 is overwritten
        // by the depth 2 line, so only e4 is left.
        QTest::newRow("the latest of each line counts")
            << Handshake + go + "info depth 1 score cp 5 pv g1f3 | info depth 2 score mate 3 pv e2e4 | bestmove e2e4" << 1 << 10000
            << "e4 mate in 3 d2";
        // One line is asked for, so the multipv 2 line is dropped, although it arrives first.
        QTest::newRow("lines beyond those asked for are left")
            << Handshake + go + "info depth 4 multipv 2 score cp 1 pv d2d4 | info depth 4 multipv 1 score cp 9 pv e2e4 | bestmove e2e4"
            << 1 << 10000 << "e4 +0.09 d4";
        // Lines that cannot be read are skipped. The unreadable "zz" after e2e4 does not spoil
        // that line, since its first move is good.
        QTest::newRow("nonsense among the lines is passed over")
            << Handshake + go + "hello | info depth x pv | info depth 3 score cp 7 pv e2e4 zz | bestmove e2e4" << 1 << 10000
            << "e4 +0.07 d3";
        // No move is a valid answer: the list is empty, the text is empty and the engine stays
        // running.
        QTest::newRow("no move") << Handshake + go + "info depth 0 score mate 0 | bestmove (none)" << 1 << 10000 << "";
        QTest::newRow("a hang while thinking") << Handshake + go + "@hang" << 1 << 300
                                               << "error: Fake Fish did not answer a move within 0.3 s";
        // The script gives no bestmove to "go". After 300 ms the engine is told "stop", and its
        // answer to that still counts: the depth 2 line for d2d4 replaces the depth 1 line for
        // e2e4.
        QTest::newRow("stopped at the time bound, it answers")
            << Handshake + go + "info depth 1 score cp 3 pv e2e4\nstop: info depth 2 score cp 4 pv d2d4 | bestmove d2d4" << 1 << 300
            << "d4 +0.04 d2";
        QTest::newRow("a crash while thinking") << Handshake + go + "@crash" << 1 << 10000
                                                << "error: Fake Fish stopped while it was asked for a move (it crashed)";
        // The engine has not sent its id name yet, so the error names the program's path. After a
        // full handshake, as in the crash above, it says "Fake Fish".
        QTest::newRow("an end at the start") << "uci: @exit 3" << 1 << 10000
                                             << "error: " + FakeEngine + " stopped while it was asked for \"uci\" (exit status 3)";
        // What the engine did write is quoted in the error, which helps when the chosen program is
        // not a chess engine at all.
        QTest::newRow("no UCI") << "uci: Hello, I am a chess program" << 1 << 300
                                << "error: " + FakeEngine + " did not answer \"uci\" within 0.3 s; it wrote \"Hello, I am a chess program\"";
        QTest::newRow("never ready") << "uci: uciok\nisready: @hang" << 1 << 300
                                     << "error: " + FakeEngine + " did not answer \"isready\" within 0.3 s";
        // Output is held until a line end comes, so it needs a limit; otherwise such an engine
        // could fill the memory long before the time bound.
        QTest::newRow("a flood without line ends") << Handshake + go + "@flood" << 1 << 10000
                                                   << "error: Fake Fish wrote more than 64 KiB without a line end";
        // e2e5 has the form of a move but is not legal from the start position, so the answer as a
        // whole is refused, although the scored line before it was good.
        QTest::newRow("a move that is not legal")
            << Handshake + go + "info depth 3 score cp 7 pv e2e4 | bestmove e2e5" << 1 << 10000
            << "error: Fake Fish answered a move with \"bestmove e2e5 (no legal move)\"";
        // It is White's turn and e7e5 is a black move. Unlike unreadable text, a readable line
        // whose first move is illegal is an error and is not skipped.
        QTest::newRow("a line that starts with no legal move")
            << Handshake + go + "info depth 3 score cp 7 pv e7e5 | bestmove e2e4" << 1 << 10000
            << "error: Fake Fish answered a move with \"info ... pv e7e5 (no legal move)\"";
        QTest::newRow("a move without a score") << Handshake + go + "bestmove e2e4" << 1 << 10000
                                                << "error: Fake Fish answered a move with \"bestmove without a scored line\"";
    }
    void talk()
    {
        QFETCH(QString, script);
        QFETCH(int, lines);
        QFETCH(int, timeBound);
        UciEngine engine(FakeEngine, {writeScript(script)});
        AnalysisLimits limits;
        limits.lines = lines;
        limits.timeBound = std::chrono::milliseconds(timeBound);
        const rules::Position start = fen(Start);
        // There is no call to start() before this: analyse starts the engine itself when it has
        // to.
        const auto result = engine.analyse(start, limits);
        // The error text is read from the engine after the call, so both the result and the engine
        // go into the comparison.
        QTEST(resultText(start, result, engine), "result");
        // After a failure the engine is ended; otherwise it is ready for the next question.
        QCOMPARE(engine.running(), result.has_value());
    }

    void startingWhatIsNoProgram()
    {
        UciEngine engine(dir_.filePath("no-such-engine"));
        QVERIFY(!engine.start());
        // Only the beginning is compared, because the reason after the colon comes from the system
        // and can differ.
        QVERIFY(QString::fromStdString(engine.error()).startsWith("cannot start " + dir_.filePath("no-such-engine") + ": "));
        // Asking an engine that could not be started must fail in the ordinary way, with no
        // result.
        QVERIFY(!engine.analyse(fen(Start), {}));
    }

    // What the engine is told: the options once, a new game, the position, and a search
    // among the two moves compared.
    void comparingWithTheBook()
    {
        const QString script = writeScript(Handshake
                                           + "go: info depth 12 multipv 1 score mate 2 pv h7g7 a6a5 | "
                                             "info depth 12 multipv 2 score mate 2 pv h7d7 a6a5 | bestmove h7g7");
        const rules::Position position = fen(QueenOnTheSeventh);
        {
            UciEngine engine(FakeEngine, {script});
            const auto comparison =
                compareWithBook(engine, position, san(position, "Qd7"), san(position, "Qg7"), {12, 0ms, 1, {}, 10s});
            QVERIFY(comparison);
            QCOMPARE(comparison->move, mate(2));
            QCOMPARE(comparison->book, mate(2));
            QVERIFY(comparison->asGood);
        }
        // The scripted engine writes the commands it receives beside its script. The block above
        // has ended the engine by now, so the log is complete and closes with "quit".
        QFile log(script + ".log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The whole conversation is compared, order included. searchmoves names the child's move
        // first and the book's second, and the first number in "go" is the depth from the limits.
        QCOMPARE(QString::fromUtf8(log.readAll()),
                 "uci\nisready\nsetoption name MultiPV value 2\nucinewgame\nisready\n"
                 "position fen 8/7Q/k7/2K5/8/8/8/8 w - - 2 2\ngo depth 12 searchmoves h7d7 h7g7\nquit\n");
    }

    void theEngineIsNotGivenAPositionItCannotTake()
    {
        const QString script = writeScript(Handshake);
        UciEngine engine(FakeEngine, {script});
        // The check comes before the engine is started. The scripted engine writes its log once it
        // is spoken to, so a missing log file shows that it was left alone.
        QVERIFY(!engine.analyse(fen("8/8/8/8/8/8/8/K7 w - - 0 1"), {}));
        QCOMPARE(engine.error(), "the position cannot be given to an engine: a side has 0 kings");
        QVERIFY(!QFile::exists(script + ".log"));  // not even started
    }

    void theStopFlagEndsTheWait()
    {
        // The flag is already set when the question is asked and the script hangs on "go", so no
        // answer could end the wait. stopped() lets a caller tell a cancelled question from an
        // engine that failed.
        const std::atomic<bool> stop = true;
        UciEngine engine(FakeEngine, {writeScript(Handshake + "go: @hang")});
        QVERIFY(!engine.analyse(fen(Start), {}, &stop));
        QVERIFY(engine.stopped());
        QCOMPARE(engine.error(), "stopped");
    }

    void anEngineThatWillNotQuitIsEnded()
    {
        // Held by pointer so that the destructor can be run at a chosen point. The script hangs on
        // "quit", so the destructor has to end the process itself and not wait for it for ever.
        auto engine = std::make_unique<UciEngine>(FakeEngine, QStringList{writeScript(Handshake + "quit: @hang")});
        QVERIFY(engine->start());
        engine.reset();  // returns: the engine was ended
    }

    void theWorkerAnswersOnTheOwnersThread()
    {
        BackgroundWorker worker;
        QThread* jobThread = nullptr;
        QThread* answerThread = nullptr;
        int answer = 0;
        worker.run<int>(
            [&](const std::atomic<bool>&) {
                jobThread = QThread::currentThread();
                return 42;
            },
            [&](int value) {
                answerThread = QThread::currentThread();
                answer = value;
            });
        // The job may already be finished on its thread, but its answer is delivered through this
        // thread's event loop, which has not run since. The count therefore still has to be 1.
        QCOMPARE(worker.waiting(), 1);
        // This wait processes events, and that is what lets the answer arrive. A plain sleep would
        // never see it.
        QTRY_COMPARE_WITH_TIMEOUT(answer, 42, 30000);
        QCOMPARE(answerThread, QThread::currentThread());
        QVERIFY(jobThread && jobThread != QThread::currentThread());
        QCOMPARE(worker.waiting(), 0);
    }

    // A cancelled job is told to stop, and its answer never comes; the next one's does.
    void aCancelledJobIsNotAnswered()
    {
        BackgroundWorker worker;
        std::atomic<bool> started = false;
        std::atomic<bool> sawStop = false;
        QStringList answers;
        worker.run<QString>(
            [&](const std::atomic<bool>& stop) {
                started = true;
                // The job ends only when it is told to, so the test would hang if cancelling did
                // not reach a job that is already running.
                while (!stop.load())
                    QThread::yieldCurrentThread();
                sawStop = true;
                return QString("first");
            },
            [&](QString text) { answers << text; });
        // Waiting for the start makes sure that cancel() meets a running job and not one still in
        // the queue.
        QTRY_VERIFY_WITH_TIMEOUT(started.load(), 30000);
        worker.cancel();
        // Cancelling ends the earlier job, not the worker: a job given afterwards starts with a
        // stop flag that is not set and is answered.
        worker.run<QString>([](const std::atomic<bool>&) { return QString("second"); }, [&](QString text) { answers << text; });
        QTRY_COMPARE_WITH_TIMEOUT(answers, QStringList{"second"}, 30000);
        // Read without a further wait, so the first job must have ended before the second was
        // answered.
        QVERIFY(sawStop.load());
    }

    void aWorkerEndsWithAJobRunning()
    {
        // Declared outside the block so that they outlive the worker, whose job writes to them by
        // reference.
        std::atomic<bool> started = false;
        std::atomic<bool> sawStop = false;
        {
            BackgroundWorker worker;
            worker.run<int>(
                [&](const std::atomic<bool>& stop) {
                    started = true;
                    while (!stop.load())
                        QThread::yieldCurrentThread();
                    sawStop = true;
                    return 0;
                },
                [](int) { QFAIL("a job of an ended worker was answered"); });
            QTRY_VERIFY_WITH_TIMEOUT(started.load(), 30000);
        }
        // The destructor must set the stop flag and wait for the job to return. If it did not
        // wait, this could still be false, and the job would go on using variables of a finished
        // test.
        QVERIFY(sawStop.load());
    }

    // The judge of a child's own move, as the play window asks it: off its thread, the
    // answer as a callback, the latest question only.
    void theJudgeFollowsTheChildsLine()
    {
        // Without a program the judge has no engine, but it can still answer questions about mate
        // from the rules alone.
        AnswerJudge judge({});
        QVERIFY(!judge.hasEngine());
        const rules::Position position = fen(QueenOnTheSeventh);
        std::optional<rules::MateAnswer> first, second;
        judge.judgeMate(position, san(position, "Qh6+"), 2, [&](rules::MateAnswer a) { first = a; });
        // Asked before events have run, this question replaces the one about Qh6+, so the first
        // callback must stay silent even if its search was already done.
        judge.judgeMate(position, san(position, "Qd7"), 2, [&](rules::MateAnswer a) { second = a; });
        QTRY_VERIFY_WITH_TIMEOUT(second.has_value(), 30000);
        QVERIFY(!first);
        QVERIFY(second->mates());
        QCOMPARE(second->moves, 2);
        // A mate in 2 is three half-moves: the child's move, the reply and the mating move. That
        // is why the next step may use line[0] and line[1] and leaves White to move.
        QCOMPARE(second->line.size(), std::size_t(3));

        // The other side has answered with the longest defence: the hint from there.
        const rules::Position next = position.after(second->line[0]).after(second->line[1]);
        std::optional<rules::MateAnswer> hint;
        // After one move and one reply a mate in 2 has become a mate in 1, so a limit of one move
        // is enough.
        judge.findMate(next, 1, [&](rules::MateAnswer a) { hint = a; });
        QTRY_VERIFY_WITH_TIMEOUT(hint.has_value(), 30000);
        QCOMPARE(hint->moves, 1);
        QVERIFY(next.after(hint->line.front()).isCheckmate());

        // The outer optional tells whether the callback has come, the inner one whether the engine
        // had an answer. With a single optional, no answer yet and no engine would look the same.
        std::optional<std::optional<MoveComparison>> noEngine;
        judge.judgeWithEngine(position, san(position, "Qd7"), san(position, "Qg7"), [&](auto a) { noEngine = a; });
        QTRY_VERIFY_WITH_TIMEOUT(noEngine.has_value(), 30000);
        QVERIFY(!noEngine->has_value());
        std::optional<std::optional<EngineLine>> noLine;
        judge.engineLine(position, [&](auto a) { noLine = a; });
        QTRY_VERIFY_WITH_TIMEOUT(noLine.has_value(), 30000);
        QVERIFY(!noLine->has_value());
    }

    void theJudgeAsksTheEngine()
    {
        const rules::Position position = fen(QueenOnTheSeventh);
        // The three "go" lines answer three searches in turn: the comparison, the reply to the
        // child's move, and a crash. The order of the questions below has to follow them.
        const QString script = writeScript(Handshake
                                           + "go: info depth 14 multipv 1 score mate 2 pv h7d7 a6a5 | "
                                             "info depth 14 multipv 2 score mate 2 pv h7g7 a6a5 | bestmove h7d7\n"
                                             "go: info depth 14 score mate -1 pv a6a5 d7a7 | bestmove a6a5\n"
                                             "go: @crash");
        AnswerJudge judge(FakeEngine, {script});
        QVERIFY(judge.hasEngine());
        std::optional<std::optional<MoveComparison>> comparison;
        judge.judgeWithEngine(position, san(position, "Qd7"), san(position, "Qg7"), [&](auto a) { comparison = a; });
        QTRY_VERIFY_WITH_TIMEOUT(comparison.has_value(), 30000);
        // Both moves mate in 2, so the child's Qd7 is as good as the book's Qg7.
        QVERIFY(comparison->has_value() && (*comparison)->asGood);

        // The other side's answer after the child's move, from the same engine.
        const rules::Position after = position.after(san(position, "Qd7"));
        std::optional<std::optional<EngineLine>> reply;
        // Black is to move here, and the script's score of mate -1 is seen from Black's side:
        // after Ka5 the queen mates on a7.
        judge.engineLine(after, [&](auto a) { reply = a; });
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 30000);
        QVERIFY(reply->has_value());
        QCOMPARE(rules::toSan(after, (*reply)->move), "Ka5");
        QCOMPARE((*reply)->line.size(), std::size_t(2));

        // An engine that fails: the judge does not know, and says so with nothing.
        reply.reset();
        // The reply was emptied just before this, or the wait below would be satisfied at once by
        // the earlier answer.
        judge.engineLine(after, [&](auto a) { reply = a; });
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 30000);
        QVERIFY(!reply->has_value());
    }

    // Debian's engine, where it is installed (the tests' machines have it).
    void theRealEngine()
    {
        const QString program = findEngine();
        if (program.isEmpty()) {
            // On the build server a missing engine is a failure, so this test cannot drop out
            // there unnoticed. On other machines it is skipped.
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("no chess engine installed: scripts/install-deps installs stockfish");
            QSKIP("no chess engine installed");
        }
        UciEngine engine(program);
        const rules::Position scholar = fen("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 4");
        // Depth 10, two lines and up to 60 seconds. The queen takes on f7 with mate, which any
        // working engine finds at this depth, so the first line can be compared exactly.
        const auto lines = engine.analyse(scholar, {10, 0ms, 2, {}, 60s});
        QVERIFY2(lines, engine.error().c_str());
        QCOMPARE(lines->size(), std::size_t(2));
        QCOMPARE(rules::toSan(scholar, lines->front().move), "Qxf7#");
        QCOMPARE(lines->front().score, mate(1));

        const rules::Position position = fen(QueenOnTheSeventh);
        const AnalysisLimits limits{14, 0ms, 1, {}, 60s};
        // The same engine goes on to a new position, so this also covers several questions in one
        // session. Only the verdict is checked, not scores that could differ between engines.
        const auto other = compareWithBook(engine, position, san(position, "Qd7"), san(position, "Qg7"), limits);
        QVERIFY2(other, engine.error().c_str());
        QVERIFY(other->asGood);
        const auto worse = compareWithBook(engine, position, san(position, "Qh6+"), san(position, "Qg7"), limits);
        QVERIFY2(worse, engine.error().c_str());
        // Qh6+ keeps the win but not the mate in 2, so it must not be called as good as the book's
        // move.
        QVERIFY(!worse->asGood);
        QCOMPARE(worse->book, mate(2));
    }

private:
    QString writeScript(const QString& text)
    {
        // The counter gives each script its own file, and so its own log. Otherwise one test could
        // read what another had told its engine.
        const QString path = dir_.filePath(QString("script-%1").arg(++scripts_));
        QFile file(path);
        // The added line end closes the last script line. The file is closed when the function
        // returns, so the text is on disk before an engine opens it.
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8() + "\n") < 0)
            qFatal("cannot write the engine's script");
        return path;
    }

    QTemporaryDir dir_;
    int scripts_ = 0;
};

// No window is needed, but an application object is: the worker's and the judge's answers come
// through its event loop.
QTEST_GUILESS_MAIN(EngineTest)
#include "engine_test.moc"
