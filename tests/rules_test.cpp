// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Perft.h"
#include "rules/Position.h"
#include "support/RulesText.h"

#include <QTest>

using namespace mimble;
using namespace mimble::rules;
using mimble::testing::bookCells;
using mimble::testing::coordinateMove;

namespace {

// Compared as text in fenRoundTrip and helperCellsMatchTheBook, so it has to stay in exactly the
// form that Position::fen() writes.
const QString Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const QString Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// A bad text ends the whole test program through qFatal, because QVERIFY returns without a value
// and so cannot stand in a function that returns a Position. Texts that are meant to be refused
// must go to Position::fromFen directly, as fenRejected does.
Position fen(const QString& text)
{
    const auto position = Position::fromFen(text.toStdString());
    if (!position)
        qFatal("bad FEN in the test: %s", qPrintable(text));
    return *position;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data first fills a table,
// and the slot of the same name without that ending then runs once per row. The names and types in
// QFETCH and QTEST must match the columns that addColumn declares.
class RulesTest : public QObject {
    Q_OBJECT

private slots:
    // Published move-path counts: they check every rule at once (castling rights and
    // through check, en passant with its pins, promotions, discovered checks).
    void perft_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("depth");
        QTest::addColumn<quint64>("count");
        // Indexed by depth - 1: depth 1 gives 20, which is 16 pawn moves and 4 knight moves, and
        // depth 2 gives 400, Black's 20 replies to each of them.
        const quint64 start[] = {20, 400, 8902, 197281};
        for (int depth = 1; depth <= 4; ++depth)
            QTest::addRow("start, depth %d", depth) << Start << depth << start[depth - 1];
        const quint64 kiwipete[] = {48, 2039, 97862};
        for (int depth = 1; depth <= 3; ++depth)
            QTest::addRow("castling and pins, depth %d", depth) << Kiwipete << depth << kiwipete[depth - 1];
        // After c7c5, taking b5xc6 en passant would clear both b5 and c5 at once and open the rank
        // between the king on a5 and the rook on h5.
        QTest::newRow("en passant pinned on the rank, depth 4")
            << "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1" << 4 << quint64(43238);
        QTest::newRow("promotions, depth 3")
            << "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1" << 3 << quint64(9467);
        // The row above with the colours swapped. Its count must be the same 9467, so a rule that
        // treats one colour differently shows up here.
        QTest::newRow("promotions mirrored for Black, depth 3")
            << "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1" << 3 << quint64(9467);
        QTest::newRow("open middle game, depth 3")
            << "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10" << 3 << quint64(89890);
        // The pawn on d7 is blocked by the queen on d8 and finds nothing to take on e8, so it can
        // promote only by taking on c8: four moves, one for each piece.
        QTest::newRow("promotion with check, depth 3")
            << "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8" << 3 << quint64(62379);
    }
    void perft()
    {
        QFETCH(QString, position);
        QFETCH(int, depth);
        // The namespace is needed because this slot, also called perft, hides the function. The
        // cast gives the result the type of the "count" column, which QTEST requires.
        QTEST(quint64(rules::perft(fen(position), depth)), "count");
    }

    void fenRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << Start;
        // The counters 7 and 42 differ from the defaults 0 and 1, so a reader that dropped them
        // would fail here.
        QTest::newRow("castling rights and counters") << "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 7 42";
        QTest::newRow("en passant square") << "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3";
    }
    void fenRoundTrip()
    {
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(fen(text).fen()), text);
    }

    void fenReadsWhatItCan()
    {
        // An EPD line's four fields, or the placement alone, with defaults for the rest.
        QCOMPARE(fen("8/8/8/8/8/8/8/K6k b - -").fen(), "8/8/8/8/8/8/8/K6k b - - 0 1");
        // With the placement alone, White is to move, there are no castling rights and no en
        // passant square, and the counters are 0 and 1.
        QCOMPARE(fen("8/8/8/8/8/8/8/K6k").fen(), "8/8/8/8/8/8/8/K6k w - - 0 1");
        // Rights whose king or rook is not at home cannot be used.
        QCOMPARE(fen("r3k3/8/8/8/8/8/8/4K2R w KQkq -").fen(), "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1");
    }

    void fenRejected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("seven ranks") << "8/8/8/8/8/8/8 w";
        // K7k makes 1 + 7 + 1 = 9 squares.
        QTest::newRow("nine squares in a rank") << "8/8/8/8/8/8/8/K7k w";
        QTest::newRow("short rank") << "8/8/8/8/8/8/7/K6k w";
        // K5Xk adds up to eight squares, so only the letter X can be the reason for the refusal.
        QTest::newRow("unknown piece") << "8/8/8/8/8/8/8/K5Xk w";
        QTest::newRow("side") << "8/8/8/8/8/8/8/K6k x";
        QTest::newRow("castling letter") << "8/8/8/8/8/8/8/K6k w KX";
        // With White to move, the pawn that just made a double step is Black's, so the square
        // behind it lies on rank 6, as d6 does in fenRoundTrip.
        QTest::newRow("en passant on the wrong rank") << "8/8/8/8/8/8/8/K6k w - e4";
        QTest::newRow("en passant no square") << "8/8/8/8/8/8/8/K6k w - z9";
        QTest::newRow("negative clock") << "8/8/8/8/8/8/8/K6k w - - -1 1";
        // Move numbers start at 1, while the clock before it may be 0.
        QTest::newRow("move number 0") << "8/8/8/8/8/8/8/K6k w - - 0 0";
        QTest::newRow("extra field") << "8/8/8/8/8/8/8/K6k w - - 0 1 x";
    }
    void fenRejected()
    {
        QFETCH(QString, text);
        QVERIFY(!Position::fromFen(text.toStdString()));
    }

    void bookCellsMakeAPosition_data()
    {
        QTest::addColumn<QByteArray>("cells");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("fen");
        // The first puzzle of the sample book.
        QTest::newRow("sample puzzle") << QByteArray("rkb*cb*rppppqppp********************k********K**PPPP*PPPRKBQCB*R") << 0
                                       << "rnbqkb1r/pppp1ppp/5n2/4N3/8/8/PPPPQPPP/RNB1KB1R w KQkq - 0 1";
        // Cells run from a1 to h1 and on up to h8, with small letters for White and capitals for
        // Black; c is the king. White's king on a1 is not at home, so the rook on h1 brings no
        // right, while Black's king on e8 and rook on a8 give q.
        QTest::newRow("black to move, rights where king and rook are home")
            << QByteArray("c******r" + QByteArray(48, '*') + "R***C***") << 1 << "r3k3/8/8/8/8/8/8/K6R b q - 0 1";
        // The king lands on a1 only because the three leading blanks are dropped; counted as
        // cells, they would put it on d1.
        QTest::newRow("blanks trimmed, missing cells and odd letters empty")
            << QByteArray("   c*x*****") << 0 << "8/8/8/8/8/8/8/K7 w - - 0 1";
    }
    void bookCellsMakeAPosition()
    {
        QFETCH(QByteArray, cells);
        QFETCH(int, side);
        const Position position = Position::fromBookCells(cells.toStdString(), side ? Side::Black : Side::White);
        QTEST(QString::fromStdString(position.fen()), "fen");
    }

    void checkMateAndStalemate_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("mate");
        QTest::addColumn<bool>("stalemate");
        QTest::newRow("start") << Start << false << false << false;
        QTest::newRow("fool's mate") << "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3" << true << true << false;
        QTest::newRow("check with a way out") << "4k3/8/8/8/8/8/8/4K2r w - - 0 1" << true << false << false;
        // The rook on d1 checks along the first rank. White's own pawns and rook shut the king in
        // and nothing can step between, which leaves only the bishop's b3xd1.
        QTest::newRow("check answered only by a capture") << "7k/8/8/8/8/1B6/5PPP/3r2KR w - - 0 1" << true << false << false;
        QTest::newRow("stalemate") << "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1" << false << false << true;
        // The pawn that just gave check can be taken en passant, and only so.
        QTest::newRow("en passant answers the check") << "8/4B3/R7/7k/5pP1/5K2/8/8 b - g3 0 1" << true << false << false;
        // Only the en passant field differs from the row above. Without g3 the pawn on f4 cannot
        // take, and the same check is mate.
        QTest::newRow("same without the en passant square") << "8/4B3/R7/7k/5pP1/5K2/8/8 b - - 0 1" << true << true << false;
        // Without a king there is no check, and without a move that counts as stalemate.
        QTest::newRow("made up: no king, no piece to move") << "8/8/8/8/8/8/8/R7 b - - 0 1" << false << false << true;
        // The rook on h1 attacks the king on e1 but not the one on a3, so inCheck() has to
        // consider both kings.
        QTest::newRow("made up: the second white king in check") << "k7/8/8/8/8/K7/8/4K2r w - - 0 1" << true << false << false;
    }
    void checkMateAndStalemate()
    {
        QFETCH(QString, position);
        const Position p = fen(position);
        QTEST(p.inCheck(), "check");
        QTEST(p.isCheckmate(), "mate");
        QTEST(p.isStalemate(), "stalemate");
    }

    // What a move does to the whole position, rights and counters included.
    void after_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("result");
        // The square e3 is written even though no black pawn stands on d4 or f4 to use it.
        QTest::newRow("double step sets en passant") << Start << "e2e4"
                                                    << "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
        QTest::newRow("en passant takes the pawn beside")
            << "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3" << "e5d6"
            << "rnbqkbnr/ppp1pppp/3P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3";
        QTest::newRow("short castling") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 9" << "e1g1"
                                        << "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 4 9";
        // The clock goes from 3 to 4 since nothing was taken and no pawn moved, and the move
        // number from 9 to 10 because Black has moved. After White's castling above it stays 9.
        QTest::newRow("long castling for Black") << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 9" << "e8c8"
                                                 << "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 4 10";
        QTest::newRow("a rook's move ends its right") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1" << "a1a2"
                                                      << "r3k2r/8/8/8/8/8/R7/4K2R b Kkq - 1 1";
        // One move ends two rights: K because the rook leaves h1, and k because the rook on h8 is
        // gone. Qq remains.
        QTest::newRow("taking a rook at home ends its right") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1" << "h1h8"
                                                              << "r3k2R/8/8/8/8/8/8/R3K3 b Qq - 0 1";
        QTest::newRow("promotion to a knight") << "8/1P6/8/8/8/8/8/K6k w - - 5 60" << "b7b8n"
                                               << "1N6/8/8/8/8/8/8/K6k b - - 0 60";
        // The rook on f1 gives check to the king on h1, and this capture removes it.
        QTest::newRow("black promotion with capture") << "8/8/8/8/8/8/6p1/K4R1k b - - 0 60" << "g2f1q"
                                                      << "8/8/8/8/8/8/8/K4q1k w - - 0 61";
    }
    void after()
    {
        QFETCH(QString, position);
        QFETCH(QString, move);
        const Position p = fen(position);
        // QVERIFY leaves the slot when the move is not legal, so after() is reached only with a
        // legal one.
        QVERIFY(p.isLegal(coordinateMove(move)));
        QTEST(QString::fromStdString(p.after(coordinateMove(move)).fen()), "result");
    }

    void refused_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("move");
        const QString castle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        QTest::newRow("castling out of check") << "r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1" << "e1g1";
        // The rook on f2 attacks f1 but neither e1 nor g1, so only the square the king passes over
        // forbids the castling.
        QTest::newRow("castling through an attacked square") << "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1" << "e1g1";
        QTest::newRow("castling into check") << "r3k2r/8/8/8/8/8/6r1/R3K2R w KQkq - 0 1" << "e1g1";
        // The king's own path over d1 to c1 is free; the knight on b1 stands only in the rook's
        // way.
        QTest::newRow("castling over a piece") << "r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1" << "e1c1";
        QTest::newRow("castling without the right") << "r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1" << "e1c1";
        QTest::newRow("en passant exposing the king on the rank") << "8/8/8/KPp4r/8/8/8/7k w - c6 0 1" << "b5c6";
        QTest::newRow("en passant a move late") << "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3" << "e5d6";
        QTest::newRow("pinned knight") << "4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1" << "e2c3";
        QTest::newRow("king next to king") << "8/8/8/8/8/3k4/8/3K4 w - - 0 1" << "d1d2";
        // The pawn could promote from here: the same step with a piece letter, b7b8n, is accepted
        // in after_data.
        QTest::newRow("promotion without a piece") << "8/1P6/8/8/8/8/8/K6k w - - 0 1" << "b7b8";
        QTest::newRow("the other side's piece") << castle << "a8a7";
    }
    void refused()
    {
        QFETCH(QString, position);
        QFETCH(QString, move);
        // A position that cannot be read stops the program in fen(), so it cannot pass here as a
        // refused move.
        QVERIFY(!fen(position).isLegal(coordinateMove(move)));
    }

    // A book may hold any picture: no king, pawns on the first or last row.
    void madeUpPositionsStillFollowTheRules()
    {
        // White pawns on a1 and a8 and a black pawn on h8, with no king on either side. The one on
        // a8 has no rank left to move to.
        const QByteArray cells = "p*******" + QByteArray(48, '*') + "p******P";
        const Position white = Position::fromBookCells(cells.toStdString(), Side::White);
        QCOMPARE(white.legalMoves().size(), std::size_t(1));  // a1 pawn steps to a2; the h8 pawn cannot move
        QCOMPARE(white.legalMoves().front(), coordinateMove("a1a2"));
        QVERIFY(!white.inCheck());
        const Position black = Position::fromBookCells(cells.toStdString(), Side::Black);
        // The pawn on h8 steps down to h7 and gets no double step, just as the white one on a1
        // gets none.
        QCOMPARE(black.legalMoves().size(), std::size_t(1));
        QCOMPARE(black.legalMoves().front(), coordinateMove("h8h7"));
        // An empty text leaves all 64 squares empty, so White has neither a king in check nor a
        // move.
        QVERIFY(Position::fromBookCells("", Side::White).isStalemate());
    }

    void helperCellsMatchTheBook()
    {
        // The tests' own FEN-to-cells helper agrees with the reading of real cells.
        const QByteArray cells = bookCells(Start);
        // Cells hold no rights or counters. This works for Start because its kings and rooks are
        // all at home, which gives KQkq, and its counters are the defaults.
        QCOMPARE(QString::fromStdString(Position::fromBookCells(cells.toStdString(), Side::White).fen()), Start);
    }
};

// Starts the tests with a QCoreApplication, so they need no screen or window system.
QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
