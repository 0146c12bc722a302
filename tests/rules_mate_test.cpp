// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forced_mate.h"
#include "rules/MateSearch.h"
#include "rules/Notation.h"

#include <QTest>

#include <algorithm>

using namespace mimble;
using namespace mimble::rules;
using mimble::testing::forcesMate;

namespace {

// Ends the whole run through qFatal on a bad FEN, so callers use the Position unchecked and a
// mistyped row is not taken for a wrong answer of the search.
Position fen(const QString& text)
{
    const auto position = Position::fromFen(text.toStdString());
    if (!position)
        qFatal("bad FEN in the test: %s", qPrintable(text));
    return *position;
}

// The position is needed because the same SAN names different moves on different boards. An
// unreadable or illegal move ends the run, so a test that wants one has to build the Move itself.
Move san(const Position& position, const QString& text)
{
    const auto move = fromSan(position, text.toStdString());
    if (!move)
        qFatal("no such move in the test: %s", qPrintable(text));
    return *move;
}

// The line as the book writes it: "Qg7 Ka5 Qa7#".
QString lineText(Position position, const std::vector<Move>& line)
{
    QStringList words;
    // The position is the helper's own copy and moves along with the line: each move is tested and
    // named on the board before it is played, as SAN needs.
    for (const Move& move : line) {
        if (!position.isLegal(move))
            return "illegal";
        words << QString::fromStdString(toSan(position, move));
        position = position.after(move);
    }
    return words.join(' ');
}

// The plain search of the tests takes seconds beyond three moves in a full position;
// there the line is only played out to its mate.
constexpr int PlainSearchMoves = 3;

// Against the plain search of the tests: the line's first move mates within `moves`,
// and no defence along the line was given up early, that is, each defence the line
// chose holds out as long as any other.
void verifyLongestDefences(Position position, const std::vector<Move>& line, int moves)
{
    if (moves > PlainSearchMoves) {
        for (const Move& move : line) {
            QVERIFY(position.isLegal(move));
            position = position.after(move);
        }
        QVERIFY(position.isCheckmate());
        return;
    }
    // The step plays line[i] and then raises i, after a continue too, so position is the board
    // before line[i] in every round. Odd indexes are the defender's moves.
    for (std::size_t i = 0; i < line.size(); position = position.after(line[i++])) {
        const int left = moves - int(i + 1) / 2;  // the mating side's moves left after this one
        if (i % 2 == 0) {
            QVERIFY(forcesMate(position, left + 1, line[i]));
            continue;
        }
        // In a mate in three the first defence has i = 1 and left = 2. After it the mating side
        // must not manage in 1 move, while every legal defence, the chosen one included, must lose
        // within 2.
        QVERIFY2(!forcesMate(position.after(line[i]), left - 1), "a defence the line chose gives up sooner than it must");
        for (const Move& other : position.legalMoves())
            QVERIFY(forcesMate(position.after(other), left));
    }
    QVERIFY(position.isCheckmate());
}

// Positions from books and games; the shortest mates checked by the plain search and by
// an independent engine.
const QString Morphy = "kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1";
// The three positions of this hunt are named by the square of Black's king: g5 here, f4 after h4+
// Kf4, and g1 one move before the mate.
const QString LaskerThomasKg5 = "rn3r2/pbppq1p1/1p2pN2/6k1/3P2N1/3B4/PPP2PPP/R3K2R w KQ - 3 14";
const QString LaskerThomasKf4 = "rn3r2/pbppq1p1/1p2pN2/8/3P1kNP/3B4/PPP2PP1/R3K2R w KQ - 1 15";
const QString LaskerThomasKg1 = "rn3r2/pbppq1p1/1p2pN2/8/3P2NP/6P1/PPP1BP1R/R3K1k1 w Q - 5 18";
const QString Immortal = "r1b1k1nr/p2p1ppp/n2B4/1p1NPN1P/6P1/3P1Q2/P1P1K3/q5b1 w kq - 0 21";
const QString QueenOnTheSeventh = "8/7Q/k7/2K5/8/8/8/8 w - - 2 2";  // King and queen, mate in 3, after 1.Kc5 Ka6
// Qe8 and Qc8 mate the lone king on h8, while Qf7 takes its last squares without giving check.
const QString StalemateTrap = "7k/8/4Q1K1/8/8/8/8/8 w - - 0 1";
const QString Promotion = "k7/2P5/1K6/8/8/8/8/8 w - - 0 1";
const QString KingAndRook = "8/8/8/4k3/8/8/8/4K2R w - - 0 1";

}  // namespace

// Qt Test runs a slot once for every row that its _data twin adds, and QTEST compares a value with
// the row's column of that name. The answers of MateSearch are held against the row and, for short
// mates, against forcesMate. A failed check leaves only the function it stands in, so the tests
// call verifyLongestDefences as their last step.
class RulesMateTest : public QObject {
    Q_OBJECT

private slots:
    void shortestMate_data()
    {
        // maxMoves is the bound given to the search and moves the length expected, 0 when no mate
        // fits the bound. Rows with 0 leave first empty, as the test returns before reading it.
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("first");  // the line's first move
        QTest::newRow("Morphy's problem: the rook is given up") << Morphy << 4 << 2 << "Ra6";
        QTest::newRow("the Immortal Game") << Immortal << 3 << 3 << "Nxg7+";
        // The game took four moves from here; the quiet Kf1 after Kf3 takes three.
        QTest::newRow("Lasker vs Thomas, the king hunt") << LaskerThomasKf4 << 4 << 3 << "g3+";
        // h4+ mates in four as well, as a row of tryMove shows, so this row also fixes which of
        // the equal moves is returned.
        QTest::newRow("Lasker vs Thomas, four moves out") << LaskerThomasKg5 << 4 << 4 << "f4+";
        QTest::newRow("Black mates on the back rank") << "4r1k1/8/8/8/8/8/5PPP/6K1 b - - 0 1" << 1 << 1 << "Re1#";
        QTest::newRow("promotion mates") << Promotion << 2 << 1 << "c8=Q#";
        // The position of the four-move row with a bound one short: the answer must be 0, not the
        // start of a longer mate.
        QTest::newRow("a mate beyond the moves asked") << LaskerThomasKg5 << 3 << 0 << "";
        QTest::newRow("king and rook take longer than four") << KingAndRook << 4 << 0 << "";
        QTest::newRow("stalemate is no mate") << "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1" << 2 << 0 << "";
        QTest::newRow("the mated side has no mate") << "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1" << 2 << 0 << "";
    }
    void shortestMate()
    {
        QFETCH(QString, position);
        QFETCH(int, maxMoves);
        QFETCH(int, moves);
        const Position start = fen(position);
        MateSearch search;
        const MateAnswer answer = search.shortestMate(start, maxMoves);
        QVERIFY(answer.finished());
        QCOMPARE(answer.moves, moves);
        // With no legal move, in stalemate or mate, there is nothing to search, so a count of 0 is
        // allowed there.
        QVERIFY(answer.nodes > 0 || start.legalMoves().empty());
        if (!moves) {
            QVERIFY(answer.line.empty());
            return;
        }
        // The line starts and ends with the mating side: a mate in three has 5 entries, three
        // moves and the two defences between them.
        QCOMPARE(int(answer.line.size()), 2 * moves - 1);
        QTEST(lineText(start, {answer.line.front()}), "first");
        // For moves = 3 the plain search must find nothing within 2. At four moves this is
        // skipped, and that the mate is the shortest rests on the row alone.
        QVERIFY(moves > PlainSearchMoves || !forcesMate(start, moves - 1));
        verifyLongestDefences(start, answer.line, moves);
    }

    // A child's own move: as good as the book's when it still mates within the moves left.
    void tryMove_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<int>("moves");
        QTest::newRow("the book's move") << QueenOnTheSeventh << "Qg7" << 2 << 2;
        QTest::newRow("another way, just as short") << QueenOnTheSeventh << "Qd7" << 2 << 2;
        QTest::newRow("a check that lets the king out") << QueenOnTheSeventh << "Qh6+" << 2 << 0;
        QTest::newRow("the mate itself") << StalemateTrap << "Qe8#" << 1 << 1;
        // The answer is the mate's own length, 1, and not the 2 moves allowed. The tried move
        // itself is counted.
        QTest::newRow("a mate in one when two are left") << StalemateTrap << "Qc8#" << 2 << 1;
        QTest::newRow("stalemate") << StalemateTrap << "Qf7" << 2 << 0;
        QTest::newRow("a slower mate than the moves left") << LaskerThomasKg5 << "h4+" << 3 << 0;
        QTest::newRow("the game's move, four moves out") << LaskerThomasKg5 << "h4+" << 4 << 4;
        QTest::newRow("castling mates") << LaskerThomasKg1 << "O-O-O#" << 1 << 1;
    }
    void tryMove()
    {
        QFETCH(QString, position);
        QFETCH(QString, move);
        QFETCH(int, maxMoves);
        QFETCH(int, moves);
        const Position start = fen(position);
        MateSearch search;
        const MateAnswer answer = search.tryMove(start, san(start, move), maxMoves);
        QVERIFY(answer.finished());
        QCOMPARE(answer.moves, moves);
        // Stands before the early return so that rows expecting 0 are compared too: both searches
        // must agree that the move mates or that it does not.
        if (maxMoves <= PlainSearchMoves)
            QCOMPARE(forcesMate(start, maxMoves, san(start, move)), moves > 0);
        if (!moves) {
            QVERIFY(answer.line.empty());
            return;
        }
        // The line must begin with the move tried, even where another is as short. Dropping the
        // check and mate signs on both sides keeps them out of the comparison.
        QCOMPARE(lineText(start, {answer.line.front()}).remove('+').remove('#'), QString(move).remove('+').remove('#'));
        QCOMPARE(int(answer.line.size()), 2 * moves - 1);
        verifyLongestDefences(start, answer.line, moves);
    }

    void tryMoveRefusesAnIllegalMove()
    {
        MateSearch search;
        // Built from raw fields because san() would end the run on an illegal move. The refusal
        // counts as a finished search with 0 moves, not as a limit that was hit.
        const MateAnswer answer = search.tryMove(fen(StalemateTrap), Move{4, 60, 0}, 2);
        QVERIFY(answer.finished());
        QCOMPARE(answer.moves, 0);
    }

    // The side to move defends: the defence that holds out longest and the mate after it.
    void longestDefence_data()
    {
        // moves counts the mating side's moves after the defence, so 0 covers both a defence that
        // escapes and a side with no move at all.
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<int>("moves");
        QTest::newRow("king and queen, after 1.Kc5") << "8/7Q/8/k1K5/8/8/8/8 b - - 1 1" << 2 << 2;
        QTest::newRow("the king hunt, after 15.g3+") << "rn3r2/pbppq1p1/1p2pN2/8/3P1kNP/3B2P1/PPP2P2/R3K2R b KQ - 0 15"
                                                     << 3 << 2;
        // One defence that avoids the mate within the bound is enough for 0, however soon the
        // others lose.
        QTest::newRow("the queen was only bait: dxe5 holds")
            << "rn1qkbnr/ppp2p1p/3p2p1/4N3/2B1P1b1/2N5/PPPP1PPP/R1BQK2R b KQkq - 0 5" << 3 << 0;
        QTest::newRow("mated already") << "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1" << 2 << 0;
    }
    void longestDefence()
    {
        QFETCH(QString, position);
        QFETCH(int, maxMoves);
        QFETCH(int, moves);
        const Position start = fen(position);
        MateSearch search;
        const MateAnswer answer = search.longestDefence(start, maxMoves);
        QVERIFY(answer.finished());
        QCOMPARE(answer.moves, moves);
        if (!moves) {
            QVERIFY(answer.line.empty());
            return;
        }
        // The defence comes first, so moves = 2 gives 4 entries, one more than a mating line of
        // the same length.
        QCOMPARE(int(answer.line.size()), 2 * moves);
        const Position afterDefence = start.after(answer.line.front());
        QVERIFY(!forcesMate(afterDefence, moves - 1));
        for (const Move& other : start.legalMoves())
            QVERIFY(forcesMate(start.after(other), moves));
        // Without the defence at its front the line starts with the mating side, which the
        // helper's odd and even indexes rely on.
        verifyLongestDefences(afterDefence, {answer.line.begin() + 1, answer.line.end()}, moves);
    }

    // Every first move that mates within the moves, and only those, as the plain search
    // finds them one by one.
    void matingMoves_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<QString>("moves");  // each with its mate's length
        QTest::newRow("the queen on the seventh rank") << QueenOnTheSeventh << 2 << "Qg7:2 Qf7:2 Qe7:2 Qd7:2";
        QTest::newRow("the king steps off the rook's rank, or castles") << LaskerThomasKg1 << 1 << "Kd2#:1 O-O-O#:1";
        // Both mates go from c7 to c8, so the chosen piece has to be part of the move, in its name
        // and when the test compares moves.
        QTest::newRow("queen or rook") << Promotion << 1 << "c8=Q#:1 c8=R#:1";
        QTest::newRow("two mates and the stalemate among the rest") << StalemateTrap << 1 << "Qe8#:1 Qc8#:1";
        QTest::newRow("none") << KingAndRook << 2 << "";
    }
    void matingMoves()
    {
        QFETCH(QString, position);
        QFETCH(int, maxMoves);
        const Position start = fen(position);
        MateSearch search;
        const MatingMoves answer = search.matingMoves(start, maxMoves);
        QCOMPARE(answer.end, SearchEnd::Finished);
        QStringList found;
        for (const MatingMove& m : answer.moves)
            found << QString::fromStdString(toSan(start, m.move)) + ":" + QString::number(m.moves);
        // The text is compared as a whole, so the order in which the search lists its moves counts
        // as well.
        QTEST(found.join(' '), "moves");
        for (const Move& move : start.legalMoves()) {
            const bool listed = std::any_of(answer.moves.begin(), answer.moves.end(),
                                            [&](const MatingMove& m) { return m.move == move; });
            QCOMPARE(listed, forcesMate(start, maxMoves, move));
        }
    }

    // Cut short by its limits, a search says so and proves nothing; what it did prove
    // before it stopped leaves the next answer right.
    void limits_data()
    {
        // limit is only a case number that limits() turns into a setting. The end is kept as an
        // int, and the search's own end is cast the same way before the two are compared.
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("end");
        QTest::newRow("positions") << 0 << int(SearchEnd::NodeLimit);
        QTest::newRow("stop flag") << 1 << int(SearchEnd::Stopped);
        QTest::newRow("deadline passed") << 2 << int(SearchEnd::TimeLimit);
    }
    void limits()
    {
        QFETCH(int, limit);
        // The flag is up before the search starts and the deadline below is already past, so
        // neither row depends on timing. The limits hold only the flag's address, so it must
        // outlive the search.
        const std::atomic<bool> stop = true;
        SearchLimits limits;
        if (limit == 0)
            limits.maxNodes = 10;
        if (limit == 1)
            limits.stop = &stop;
        if (limit == 2)
            limits.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        MateSearch search(limits);
        const Position start = fen(LaskerThomasKg5);
        for (const MateAnswer& answer : {search.shortestMate(start, 4), search.tryMove(start, san(start, "h4+"), 4),
                                         search.longestDefence(fen("8/7Q/8/k1K5/8/8/8/8 b - - 1 1"), 2)}) {
            QTEST(int(answer.end), "end");
            QCOMPARE(answer.moves, 0);
            QVERIFY(answer.line.empty());
        }
        QTEST(int(search.matingMoves(start, 4).end), "end");
        QVERIFY(search.matingMoves(start, 4).moves.empty());

        // The same search goes on without limits on purpose: a new one could not show whether the
        // searches cut short left a false "no mate" behind.
        search.setLimits({});
        const MateAnswer answer = search.shortestMate(start, 4);
        QVERIFY(answer.finished());
        QCOMPARE(answer.moves, 4);
        QCOMPARE(search.tryMove(start, san(start, "h4+"), 4).moves, 4);
        // Asked after the mate in four was found: what is known for a bound of 4 must not answer
        // for a bound of 3.
        QCOMPARE(search.shortestMate(start, 3).moves, 0);
    }

    // The hash that the search files its proofs under: the same for the same position
    // however it was reached, different wherever the moves from it differ.
    void positionKeys_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        const QString start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
        QTest::newRow("clocks do not count") << start << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 7 30" << true;
        QTest::newRow("side to move") << start << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1" << false;
        QTest::newRow("castling rights") << start << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Kkq - 0 1" << false;
        // The boards are alike, but only with d6 given may White play exd6, so the keys must
        // differ.
        QTest::newRow("en passant square")
            << "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3"
            << "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3" << false;
        QTest::newRow("a piece's colour") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1" << "4k3/8/8/8/8/8/8/r3K3 w - - 0 1" << false;
    }
    void positionKeys()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTEST(fen(first).key() == fen(second).key(), "same");
    }

    void keysMeetAfterMovesInAnotherOrder()
    {
        const Position start = fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        auto play = [](Position p, const QStringList& moves) {
            for (const QString& move : moves)
                p = p.after(san(p, move));
            return p;
        };
        QCOMPARE(play(start, {"Nf3", "Nf6", "Nc3"}).key(), play(start, {"Nc3", "Nf6", "Nf3"}).key());
        // The knights go out and back, so board, side to move and castling rights are those of the
        // start and only the clocks have run on.
        QVERIFY(play(start, {"Nf3", "Nf6", "Ng1", "Ng8"}).key() == start.key());
        // Both lines end with the knight on f3, all else at home and Black to move. In the first
        // the rook has left h1 and come back, which costs White castling on the king's side, so
        // the keys must differ.
        QVERIFY(play(start, {"Nf3", "Nf6", "Rg1", "Ng8", "Rh1"}).key() != play(start, {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3"}).key());
    }
};

QTEST_GUILESS_MAIN(RulesMateTest)
#include "rules_mate_test.moc"
