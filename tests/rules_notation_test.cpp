// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Notation.h"
#include "rules/Solution.h"
#include "rules/SpokenMove.h"
#include "rules/UciMove.h"
#include "support/RulesText.h"

#include <QTest>

#include <set>

using namespace mimble;
using namespace mimble::rules;
using mimble::testing::bookCells;
using mimble::testing::coordinateMove;
using mimble::testing::coordinateText;

namespace {

const QString Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const QString Castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
const QString EnPassant = "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3";
const QString Promotion = "k7/4P3/1K6/8/8/8/8/8 w - - 0 1";
// The knights on b1 and f1 both reach d2, so "Nd2" alone names no single move.
const QString TwoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";

// A bad FEN ends the run here, so the tests need not check the position and a slip in a row is not
// blamed on the rules.
Position fen(const QString& text)
{
    const auto position = Position::fromFen(text.toStdString());
    if (!position)
        qFatal("bad FEN in the test: %s", qPrintable(text));
    return *position;
}

// "White: e2e4 e7e5", "problem at 2: Ke3" or "none".
QString describe(const SolutionReading& reading)
{
    // The solution is looked at first, so a problem is shown only when there is none. Its index
    // counts single moves from 0: in "1.e4 e5 2.Ke3" the king's move has index 2.
    if (reading.solution) {
        QString text = reading.solution->start.sideToMove() == Side::White ? "White:" : "Black:";
        for (const Move& move : reading.solution->moves)
            text += " " + coordinateText(move);
        return text;
    }
    if (reading.problem)
        return QString("problem at %1: %2").arg(reading.problem->index).arg(QString::fromStdString(reading.problem->move));
    return "none";
}

}  // namespace

// Checks how moves are written and read: toSan and spokenMove turn a move into text, fromSan and
// fromUci turn text into a move, and readSolution takes a whole line out of running words. Moves
// in the rows are mostly given from-to, such as "g1f3", so that writing SAN is not checked by
// reading SAN; roundTrip then joins the two.
class RulesNotationTest : public QObject {
    Q_OBJECT

private slots:
    void toSan_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("san");
        QTest::newRow("pawn") << Start << "e2e4" << "e4";
        QTest::newRow("piece") << Start << "g1f3" << "Nf3";
        QTest::newRow("file tells two knights apart") << TwoKnights << "b1d2" << "Nbd2";
        // The rooks on a1 and a5 share a file, so the file would not tell them apart and the rank
        // is written instead.
        QTest::newRow("rank tells two rooks apart") << "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1" << "a1a3" << "R1a3";
        // The queen on a1 shares its file with the one on a3 and its rank with the one on c1, and
        // all three reach b2, so it takes both file and rank to name it.
        QTest::newRow("file and rank for three queens") << "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1" << "a1b2" << "Qa1b2";
        // The knight on c3 is pinned to its king by the bishop on b4. Only legal moves count as
        // rivals, so plain "Ne2" is enough.
        QTest::newRow("a pinned knight needs no telling apart") << "4k3/8/8/8/1b6/2N5/8/4K1N1 w - - 0 1" << "g1e2" << "Ne2";
        QTest::newRow("short castling") << Castles << "e1g1" << "O-O";
        QTest::newRow("long castling") << Castles << "e1c1" << "O-O-O";
        QTest::newRow("en passant") << EnPassant << "e5d6" << "exd6";
        QTest::newRow("promotion that mates") << Promotion << "e7e8q" << "e8=Q#";
        QTest::newRow("under-promotion") << Promotion << "e7e8n" << "e8=N";
        // The knight gives no check itself; leaving e5 opens the file for the queen on e2. The
        // sign must come from the position after the move, not from the piece moved.
        QTest::newRow("discovered check") << "rnbqkb1r/pppp1ppp/5n2/4N3/8/8/PPPPQPPP/RNB1KB1R w KQkq - 0 5" << "e5c6" << "Nc6+";
        QTest::newRow("capture that mates")
            << "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 2 4" << "f3f7" << "Qxf7#";
    }
    void toSan()
    {
        QFETCH(QString, position);
        QFETCH(QString, move);
        // The prefix rules:: is needed because the slot of the same name hides the function inside
        // the class. The other tests named after the function they call do the same.
        QTEST(QString::fromStdString(rules::toSan(fen(position), coordinateMove(move))), "san");
    }

    // The words said aloud for a move: who moves where, what is taken, what the pawn
    // becomes and what the move does to the other king.
    void spokenMove_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("words");
        QTest::newRow("pawn") << Start << "e2e4" << "Pawn to e4";
        QTest::newRow("black knight") << "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1" << "g8f6"
                                      << "Knight to f6";
        QTest::newRow("white short castling") << Castles << "e1g1" << "Castling on the king's side";
        QTest::newRow("white long castling") << Castles << "e1c1" << "Castling on the queen's side";
        QTest::newRow("black short castling") << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1" << "e8g8"
                                              << "Castling on the king's side";
        QTest::newRow("a king's one step is no castling") << Castles << "e1f1" << "King to f1";
        // The pawn taken stands on d5 and not on the square moved to, so the words have to name
        // both squares.
        QTest::newRow("en passant takes the pawn beside") << EnPassant << "e5d6"
                                                          << "Pawn takes the pawn on d5 and goes to d6";
        QTest::newRow("check") << "rnbqkb1r/pppp1ppp/5n2/4N3/8/8/PPPPQPPP/RNB1KB1R w KQkq - 0 5" << "e5c6"
                               << "Knight to c6, check";
        QTest::newRow("capture that mates")
            << "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 2 4" << "f3f7"
            << "Queen takes the pawn on f7, checkmate!";
        QTest::newRow("promotion that mates") << Promotion << "e7e8q" << "Pawn to e8, and becomes a queen, checkmate!";
        QTest::newRow("under-promotion") << Promotion << "e7e8n" << "Pawn to e8, and becomes a knight";
        // All parts in one sentence, in their fixed order: the capture, the new piece, then the
        // check.
        QTest::newRow("promotion by capture with check") << "1r5k/P7/8/8/8/8/8/K7 w - - 0 1" << "a7b8q"
                                                         << "Pawn takes the rook on b8, and becomes a queen, check";
        // The words name a stalemate, for which SAN has no sign.
        QTest::newRow("stalemate") << "k7/8/8/8/8/8/8/KQ6 w - - 0 1" << "b1b6" << "Queen to b6, stalemate";
    }
    void spokenMove()
    {
        QFETCH(QString, position);
        QFETCH(QString, move);
        QTEST(QString::fromStdString(rules::spokenMove(fen(position), coordinateMove(move))), "words");
    }

    // Every legal move gets its own name, and reading the name gives the move back.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("position");
        QTest::newRow("start") << Start;
        QTest::newRow("castling and pins") << "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
        QTest::newRow("promotions") << "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
        // The position of the row above with the board turned over and the colours swapped, so
        // that Black goes through the same cases as White.
        QTest::newRow("Black promotes") << "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1";
        QTest::newRow("three queens") << "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1";
        QTest::newRow("en passant") << EnPassant;
    }
    void roundTrip()
    {
        QFETCH(QString, position);
        const Position p = fen(position);
        std::set<std::string> names;
        for (const Move& move : p.legalMoves()) {
            const std::string san = rules::toSan(p, move);
            // insert() reports false when the name is already in the set, that is, when two legal
            // moves of this position were written alike.
            QVERIFY2(names.insert(san).second, san.c_str());
            const std::optional<Move> read = fromSan(p, san);
            QVERIFY2(read && *read == move, san.c_str());
        }
    }

    void fromSanTolerant_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("move");  // "" for no move
        QTest::newRow("annotation") << Start << "Nf3!" << "g1f3";
        QTest::newRow("two annotations") << Start << "Nf3?!" << "g1f3";
        // A wrong check sign is passed over, and so is a missing mate sign in the next row: the
        // move is found by piece and squares alone.
        QTest::newRow("check sign that is wrong") << Start << "e4+" << "e2e4";
        QTest::newRow("mate sign missing")
            << "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 2 4" << "Qxf7" << "f3f7";
        QTest::newRow("castling with zeros") << Castles << "0-0" << "e1g1";
        QTest::newRow("long castling with zeros") << Castles << "0-0-0+" << "e1c1";
        QTest::newRow("promotion without =") << Promotion << "e8Q" << "e7e8q";
        QTest::newRow("promotion lowercase") << Promotion << "e8=n" << "e7e8n";
        QTest::newRow("promotion in brackets") << Promotion << "e8(R)" << "e7e8r";
        QTest::newRow("pawn capture without x") << EnPassant << "ed6" << "e5d6";
        QTest::newRow("more than needed") << Start << "Ngf3" << "g1f3";
        QTest::newRow("from and to") << Start << "Ng1-f3" << "g1f3";
        QTest::newRow("pawn from and to") << Start << "e2e4" << "e2e4";
        // A bare square means a pawn push. Only the pawn on e5 can reach d6, by capture, so the
        // text gives no move instead of a guess.
        QTest::newRow("pawn capture needs its file") << EnPassant << "d6" << "";
        // The pawn on c2 is blocked and the one on d3 would have to capture, which a bare "c4"
        // does not say.
        QTest::newRow("only dxc4 reaches c4") << "4k3/8/8/8/2p5/3P4/2P5/4K3 w - - 0 1" << "c4" << "";
        QTest::newRow("the pawn of the file pushes") << "4k3/8/8/8/2p5/3P4/2P5/4K3 w - - 0 1" << "c3" << "c2c3";
        QTest::newRow("ambiguous") << TwoKnights << "Nd2" << "";
        QTest::newRow("illegal") << Start << "Qh5" << "";
        // The move is stored from e1 to g1, yet as SAN it has only the castling name, so this text
        // must not find it.
        QTest::newRow("king's castling step is no king move") << Castles << "Kg1" << "";
        // No queen is assumed when the piece is left out. The next row is the reverse case: a
        // piece named where no pawn promotes is refused too, not passed over.
        QTest::newRow("promotion needs its piece") << Promotion << "e8" << "";
        QTest::newRow("promotion on the wrong rank") << Start << "e4=Q" << "";
        QTest::newRow("a word") << Start << "Mate" << "";
        QTest::newRow("empty") << Start << "" << "";
    }
    void fromSanTolerant()
    {
        QFETCH(QString, position);
        QFETCH(QString, text);
        const std::optional<Move> move = fromSan(fen(position), text.toStdString());
        // No move becomes an empty text, which matches the rows that expect none.
        QTEST(move ? coordinateText(*move) : QString(), "move");
    }

    // Moves written from-to, as the puzzle database writes them; "" for no move.
    void fromUci_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("san");
        QTest::newRow("pawn") << Start << "e2e4" << "e4";
        QTest::newRow("short castling as the king's move") << Castles << "e1g1" << "O-O";
        QTest::newRow("long castling") << Castles << "e1c1" << "O-O-O";
        QTest::newRow("en passant") << EnPassant << "e5d6" << "exd6";
        QTest::newRow("promotion") << Promotion << "e7e8q" << "e8=Q#";
        QTest::newRow("under-promotion") << Promotion << "e7e8n" << "e8=N";
        QTest::newRow("a promotion needs its piece") << Promotion << "e7e8" << "";
        // This reader is stricter than the one for SAN, which takes a promotion letter in either
        // case.
        QTest::newRow("promotion letters are small") << Promotion << "e7e8Q" << "";
        QTest::newRow("no promotion to a king") << Promotion << "e7e8k" << "";
        QTest::newRow("a piece where no promotion is") << Start << "e2e4q" << "";
        QTest::newRow("not legal") << Start << "e2e5" << "";
        QTest::newRow("the other side's move") << Start << "e7e5" << "";
        QTest::newRow("off the board") << Start << "e2e9" << "";
        QTest::newRow("algebraic") << Start << "Nf3" << "";
        QTest::newRow("too long") << Start << "e2e4e5" << "";
        QTest::newRow("empty") << Start << "" << "";
    }
    void fromUci()
    {
        QFETCH(QString, position);
        QFETCH(QString, text);
        const Position start = fen(position);
        const std::optional<Move> move = rules::fromUci(start, text.toStdString());
        // The move is compared by its SAN, which also shows that e1g1 was read as castling and not
        // as a step of the king.
        QTEST(move ? QString::fromStdString(rules::toSan(start, *move)) : QString(), "san");
    }

    void looksLikeSan_data()
    {
        // No position is given, so only the shape of the word counts: "a6" passes whether or not
        // it could be played, and "Bd" fails for want of a rank. Each word also serves as the name
        // of its row.
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("move");
        for (const char* move : {"Nc6+", "O-O", "0-0-0", "exd6", "e8=Q#", "Qa1b2", "Kb1!?", "a6"})
            QTest::newRow(move) << move << true;
        for (const char* word : {"Mate", "in", "a", "1921.", "Kasparov", "Reti,", "1-0", "(the", "Bd", "x"})
            QTest::newRow(word) << word << false;
    }
    void looksLikeSan()
    {
        QFETCH(QString, word);
        QTEST(rules::looksLikeSan(word.toStdString()), "move");
    }

    void readSolution_data()
    {
        // The reader gets only the board and the text, so whose move it is has to come from the
        // line. Some rows therefore give no more than the board part of a FEN.
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reading");
        const QString afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR";
        const QString knights = "4k3/8/2n5/8/8/8/2N5/4K3";
        QTest::newRow("numbers and a name") << Start << "Opening. 1.e4 e5 2.Nf3 Nc6 and so on"
                                            << "White: e2e4 e7e5 g1f3 b8c6";
        QTest::newRow("numbers standing apart") << Start << "1. e4 e5 2. Nf3" << "White: e2e4 e7e5 g1f3";
        QTest::newRow("number in the name") << Promotion << "Mate in 1. 5.e8=Q#" << "White: e7e8q";
        // The first word that is no move ends the line, so Ra7 further on is neither played nor
        // reported as a problem.
        QTest::newRow("comment after ends the line, moves in it too")
            << Castles << "Castles. 9.O-O! and then Ra7 wins" << "White: e1g1";
        QTest::newRow("comma after a move") << Start << "1.Nf3, the quiet move; Nc3 is fine too" << "White: g1f3";
        QTest::newRow("signs left out or added") << Castles << "1.0-0+ O-O-O?" << "White: e1g1 e8c8";
        QTest::newRow("Black numbered 5...") << afterE4 << "Reply. 5...e5 6.Nf3" << "Black: e7e5 g1f3";
        QTest::newRow("Black numbered apart") << afterE4 << "1... e5 2. Nf3" << "Black: e7e5 g1f3";
        // White can push e4-e5, but Black then has no Nf3. Only when the line is begun by Black do
        // both moves hold.
        QTest::newRow("Black when White's line fails") << afterE4 << "e5 Nf3" << "Black: e7e5 g1f3";
        QTest::newRow("White first when both can") << knights << "Both. 12.Nd4" << "White: c2d4";
        QTest::newRow("5... says Black when both can") << knights << "Both. 12...Nd4" << "Black: c6d4";
        QTest::newRow("two dots say Black too") << knights << "Both. 12..Nd4" << "Black: c6d4";
        // Here d5 is played within the line, so the capture in passing is known to be allowed. In
        // the next row the board alone cannot tell that the pawn has just moved two squares, and
        // exd6 fails.
        QTest::newRow("en passant inside the line") << "rnbqkbnr/pppppppp/8/4P3/8/8/PPPP1PPP/RNBQKBNR"
                                                    << "3...d5 4.exd6" << "Black: d7d5 e5d6";
        QTest::newRow("no en passant before the first move") << "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR"
                                                             << "1.exd6" << "problem at 0: exd6";
        // The problem keeps the word as written, signs included but without its number.
        QTest::newRow("illegal first move as written") << Start << "Oops. 1.Ke2+! wins" << "problem at 0: Ke2+!";
        QTest::newRow("illegal later move") << Start << "1.e4 e5 2.Ke3 Nf6" << "problem at 2: Ke3";
        QTest::newRow("ambiguous move") << TwoKnights << "1.Nd2" << "problem at 0: Nd2";
        // White's e5 is legal here and Black's b3 is not; Black's e5 and then White's b3 are.
        const QString eitherE5 = "4k3/8/4p3/8/4P3/8/1P6/4K3";
        // The number settles the side before any move is tried. White's e5 can be played and
        // Black's b3 cannot, so the problem is at 1, and the line is not tried again for Black.
        QTest::newRow("4. is White's, even when Black's line holds") << eitherE5 << "Sides. 4.e5 b3" << "problem at 1: b3";
        QTest::newRow("4. standing apart is White's") << eitherE5 << "4. e5 b3" << "problem at 1: b3";
        QTest::newRow("4... is Black's") << eitherE5 << "4...e5 5.b3" << "Black: e6e5 b2b3";
        QTest::newRow("4... is Black's, even when White could") << eitherE5 << "4...b3" << "problem at 0: b3";
        QTest::newRow("no number: White, then Black") << eitherE5 << "e5 b3" << "Black: e6e5 b2b3";
        // Only a number before the first move chooses the side. This one stands before the second,
        // so both sides are tried as in the row above.
        QTest::newRow("a later number does not choose") << eitherE5 << "e5 5.b3" << "Black: e6e5 b2b3";
        // Without a single move there is neither a solution nor a problem, even though the text
        // holds a number.
        QTest::newRow("no moves, a number") << Start << "A fine puzzle. Mate in 1." << "none";
        QTest::newRow("empty") << Start << "" << "none";
        QTest::newRow("blanks of a record") << Start << QString(512, ' ') << "none";
    }
    void readSolution()
    {
        QFETCH(QString, position);
        QFETCH(QString, text);
        const QByteArray cells = bookCells(position);
        QTEST(describe(rules::readSolution(cells.toStdString(), text.toStdString())), "reading");
    }

    // A line that cannot be played still says whose its first move is: the play window
    // shows that side to move.
    void firstSideOfALineThatFails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("white");
        QTest::newRow("numbered for White") << "4.e5 b3" << true;
        QTest::newRow("numbered for Black") << "4...b3" << false;
        QTest::newRow("numbered apart for Black") << "4... b3" << false;
        // Neither side can play this through: begun by White it breaks at b3 after three moves,
        // begun by Black at once at Kd1. White is expected.
        QTest::newRow("no number") << "Kd1 Kd7 Kd2 b3" << true;
    }
    void firstSideOfALineThatFails()
    {
        QFETCH(QString, text);
        const QByteArray cells = bookCells("4k3/8/4p3/8/4P3/8/1P6/4K3");
        const SolutionReading reading = rules::readSolution(cells.toStdString(), text.toStdString());
        // A failed check leaves the test here, so the next line can count on a problem being
        // there.
        QVERIFY(reading.problem && !reading.solution);
        QTEST(reading.problem->firstSide == Side::White, "white");
    }
};

// This main starts without a GUI. The .moc file is included below it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RulesNotationTest)
#include "rules_notation_test.moc"
