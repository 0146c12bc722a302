// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CourseLevels.h"
#include "support/RulesText.h"

#include "course/CourseWords.h"
#include "course/LevelPlay.h"
#include "course/OtherSide.h"
#include "rules/Notation.h"

#include <QTest>

using namespace mimble;
using namespace mimble::course;
using mimble::testing::coordinateMove;
using mimble::testing::coordinateText;
using mimble::testing::levelFrom;

// Lets the enums be columns of test data. The macro must stand outside any namespace and before
// the first addColumn() or QFETCH that uses the type.
Q_DECLARE_METATYPE(mimble::course::Word)
Q_DECLARE_METATYPE(mimble::course::Verdict::Kind)

namespace {

// A FEN that can't be read is a mistake in the test, not a result, so it ends the whole run
// instead of failing one row.
rules::Position fen(const QString& text)
{
    const auto position = rules::Position::fromFen(text.toStdString());
    if (!position)
        qFatal("bad FEN in the test: %s", qPrintable(text));
    return *position;
}

// Plays moves in algebraic notation; the verdict of the last one.
Verdict playAll(LevelPlay& play, const QString& moves)
{
    // Without any moves the verdict stays as it is constructed here.
    Verdict verdict;
    for (const QString& text : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Each move is read in the position the play has reached, with Black's answer already made
        // or the level already set back. A move the rules forbid can't be read and ends the run,
        // so refusals are tested with coordinates instead.
        const auto move = rules::fromSan(play.position(), text.toStdString());
        if (!move)
            qFatal("not a move in the test: %s in %s", qPrintable(text), play.position().fen().c_str());
        // Earlier verdicts are dropped: a refusal or a new start halfway goes unnoticed unless it
        // changes the outcome.
        verdict = play.play(*move);
    }
    return verdict;
}

// The rook collects two pieces of cheese: three stars for two moves, one for four.
const QByteArray RookTwoCheese = "position: 8/8/8/8/3R4/8/8/8 w - - 0 1\ngoal: rook-cheese\ncheese: d8 h8\n"
                                 "stars: 2 3 4\nend: cheese\nsolution: Rd8 Rh8\n";

}  // namespace

// Plays small levels, written as text, through LevelPlay and checks the verdict of each try
// together with the state left behind. The verdicts differ in what they keep: Played lets the move
// stand, Refused changes and counts nothing, TakenBack restores the board but keeps the count,
// StartAgain restores both, and Finished gives the stars. Squares are numbered from a1 = 0 along
// the ranks to h8 = 63, so d8 is 7 * 8 + 3 = 59. The last test calls the rule for Black's answers
// directly, without a level.
class CoursePlayTest : public QObject {
    Q_OBJECT

private slots:
    // Stars by the number of moves; too many moves without the goal start the level again.
    void starsByMoves_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<Verdict::Kind>("kind");
        QTest::addColumn<int>("stars");
        QTest::newRow("fewest moves") << "Rd8 Rh8" << Verdict::Kind::Finished << 3;
        QTest::newRow("one more") << "Rd7 Rd8 Rh8" << Verdict::Kind::Finished << 2;
        // "stars: 2 3 4" gives the most moves for three, two and one star, so the fourth move
        // still earns one.
        QTest::newRow("the last move for a star") << "Rd7 Rd6 Rd8 Rh8" << Verdict::Kind::Finished << 1;
        // The fourth move eats the cheese on d8 but leaves h8. No star can be earned any more, so
        // the level starts again at once and not on a fifth move.
        QTest::newRow("too many") << "Rd7 Rd6 Rd5 Rd8" << Verdict::Kind::StartAgain << 0;
    }
    void starsByMoves()
    {
        QFETCH(QString, moves);
        LevelPlay play(levelFrom(RookTwoCheese));
        const Verdict verdict = playAll(play, moves);
        QTEST(verdict.kind, "kind");
        QTEST(verdict.stars, "stars");
        // The play must agree with its verdict, also after a new start, where both say 0.
        QTEST(play.stars(), "stars");
        if (verdict.kind == Verdict::Kind::StartAgain) {
            // All back as it began: the board, the cheese (the d8 piece was eaten), the count.
            QCOMPARE(verdict.word, Word::TooManyMoves);
            // The verdict still tells what the last move ate, although the play itself has its
            // cheese back.
            QCOMPARE(verdict.eaten, std::vector<int>{59});
            QCOMPARE(play.position(), play.level().start);
            QCOMPARE(play.cheese(), play.level().cheese);
            QCOMPARE(play.moves(), 0);
        }
    }

    void cheeseIsEatenWhereAPieceLands()
    {
        LevelPlay play(levelFrom(RookTwoCheese));
        Verdict verdict = playAll(play, "Rd6");
        QCOMPARE(verdict.kind, Verdict::Kind::Played);
        QVERIFY(verdict.eaten.empty());
        QCOMPARE(verdict.word, Word::None);
        // With Black never moving, White is to move again.
        QCOMPARE(play.position().sideToMove(), rules::Side::White);
        verdict = playAll(play, "Rd8");
        QCOMPARE(verdict.eaten, std::vector<int>{59});
        QCOMPARE(verdict.word, Word::Yum);
        // Only h8 is left, square 63.
        QCOMPARE(play.cheese(), std::vector<int>{63});

        // Castling eats with the rook too.
        LevelPlay castle(levelFrom("position: 4k3/8/8/8/8/8/8/4K2R w K - 0 1\ngoal: castle-short\ncheese: f1 g1\n"
                                   "stars: 1 2 3\nend: cheese\nsolution: O-O\n"));
        verdict = playAll(castle, "O-O");
        QCOMPARE(verdict.kind, Verdict::Kind::Finished);
        // The king's square g1 comes first, then the rook's f1. The extra parentheses keep the
        // comma in the braces from splitting the macro's arguments.
        QCOMPARE(verdict.eaten, (std::vector<int>{6, 5}));
    }

    // A move the rules refuse changes nothing, counts nothing, and says why in a child's terms.
    void refusedMovesSayWhy_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("move");
        QTest::addColumn<Word>("word");
        QTest::addColumn<char>("piece");
        QTest::newRow("a rook going diagonally") << "8/8/8/8/3R4/8/8/8 w - - 0 1" << "d4e5" << Word::MovesOtherwise << 'R';
        QTest::newRow("a knight going straight") << "8/8/8/8/3N4/8/8/8 w - - 0 1" << "d4d6" << Word::MovesOtherwise << 'N';
        QTest::newRow("a pawn going back") << "8/8/8/8/3P4/8/8/8 w - - 0 1" << "d4d3" << Word::MovesOtherwise << 'P';
        QTest::newRow("a pawn taking nothing") << "8/8/8/8/3P4/8/8/8 w - - 0 1" << "d4e5" << Word::MovesOtherwise << 'P';
        // Two squares are a castling move only from the king's home square; from d4 it is simply
        // not how a king moves.
        QTest::newRow("a king going two squares") << "8/8/8/8/3K4/8/8/8 w - - 0 1" << "d4d6" << Word::MovesOtherwise << 'K';
        QTest::newRow("a rook through a piece") << "8/8/8/3p4/3R4/8/8/8 w - - 0 1" << "d4d7" << Word::InTheWay << 'R';
        // The knight stands on d3, the square passed over, while d4 itself is free.
        QTest::newRow("a pawn's double step blocked") << "8/8/8/8/8/3n4/3P4/8 w - - 0 1" << "d2d4" << Word::InTheWay << 'P';
        // The piece is the one on the square the move starts from, lower case for Black, and '\0'
        // when that square is empty.
        QTest::newRow("a black piece") << "8/8/8/3p4/3R4/8/8/8 w - - 0 1" << "d5d4" << Word::NotYours << 'p';
        QTest::newRow("an empty square") << "8/8/8/8/3R4/8/8/8 w - - 0 1" << "e4e5" << Word::NotYours << '\0';
        QTest::newRow("onto a piece of its own") << "8/8/8/8/3R4/8/3P4/8 w - - 0 1" << "d4d2" << Word::OwnPiece << 'R';
        // The bishop shields its king from the rook on e8. The king is not in check yet, but would
        // be after the move, which sets this word apart from the one for a check left standing.
        QTest::newRow("a pinned piece") << "4r1k1/8/8/8/8/8/4B3/4K3 w - - 0 1" << "e2d3" << Word::KingWouldBeInCheck << 'B';
        QTest::newRow("the king into an attack") << "4r1k1/8/8/8/8/8/8/3K4 w - - 0 1" << "d1e1" << Word::KingWouldBeInCheck
                                                 << 'K';
        QTest::newRow("no help against a check") << "4r1k1/8/8/8/8/8/8/R3K3 w - - 0 1" << "a1a2" << Word::KingInCheck << 'R';
        // King and rook stand at home with free squares between them; just the missing K in the
        // castling rights forbids the move.
        QTest::newRow("castling with a rook that moved") << "4k3/8/8/8/8/8/8/R3K2R w Q - 0 1" << "e1g1" << Word::CastleMoved
                                                         << 'K';
        // The bishop on a6 attacks f1, which the king passes; g1, where it would land, is not
        // attacked.
        QTest::newRow("castling through check") << "4k3/8/b7/8/8/8/8/R3K2R w KQ - 0 1" << "e1g1"
                                                << Word::CastleThroughCheck << 'K';
        // The king is in check from e8, yet the word is the one about castling and not the general
        // one about a check.
        QTest::newRow("castling out of check") << "4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1" << "e1c1"
                                               << Word::CastleThroughCheck << 'K';
        // The king's way over d1 to c1 is free. The knight on b1 blocks the rook alone, and that
        // is enough.
        QTest::newRow("castling over a piece") << "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1" << "e1c1" << Word::InTheWay << 'K';
    }
    void refusedMovesSayWhy()
    {
        QFETCH(QString, position);
        QFETCH(QString, move);
        // A level that no move can finish, so that every allowed move would stand.
        LevelPlay play(levelFrom(QStringLiteral("position: %1\ngoal: take-all\nstars: 5 6 7\nend: mate\nsolution: -\n")
                                     .arg(position)
                                     .toUtf8()));
        // Given by coordinates, since a forbidden move has no algebraic notation that could be
        // read in this position.
        const Verdict verdict = play.play(coordinateMove(move));
        QCOMPARE(verdict.kind, Verdict::Kind::Refused);
        QTEST(verdict.word, "word");
        QTEST(verdict.piece, "piece");
        QCOMPARE(play.position(), fen(position));
        QCOMPARE(play.moves(), 0);
        // Every refusal in the table must have a sentence to show for its word and piece.
        QVERIFY(!CourseWords::text(verdict.word, verdict.piece).isEmpty());
    }

    // In a one-move level a move that misses the goal goes back, counts as a try and says
    // what was missing.
    void missesGoBack_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QString>("move");
        QTest::addColumn<Word>("word");
        const QByteArray mate = "position: 7k/Q7/5K2/8/8/8/8/8 w - - 0 1\ngoal: mate\nstars: 1 2 3\nend: mate\nmiss: back\n"
                                "solution: Qg7#\n";
        // The queen on b7 covers g7 and h7 but leaves g8 open, so this is neither check nor
        // stalemate.
        QTest::newRow("no check") << mate << "Qb7" << Word::MissMate;
        // No white piece guards h7, so the king simply takes the queen.
        QTest::newRow("check, but the king escapes") << mate << "Qh7+" << Word::MissMateEscapes;
        // From f7 the queen covers g7, g8 and h7 without attacking h8. That has a word of its own,
        // ahead of the plain missing mate.
        QTest::newRow("stalemate instead of mate") << mate << "Qf7" << Word::MadeStalemate;
        QTest::newRow("no check given") << QByteArray("position: 4k3/8/8/8/8/8/R7/4K3 w - - 0 1\ngoal: check\nstars: 1 2 3\n"
                                                      "end: check\nmiss: back\nsolution: Re2+\n")
                                        << "Ra3" << Word::MissCheck;
        // The king does get out of check; what fails is the second condition of the goal, the
        // capture.
        QTest::newRow("out of check, but not by taking")
            << QByteArray("position: k3r3/8/8/1B6/8/8/8/4K3 w - - 0 1\ngoal: escape-take\nstars: 1 2 3\n"
                          "end: out-of-check capture\nmiss: back\nsolution: Bxe8\n")
            << "Kd2" << Word::MissCapture;
        QTest::newRow("out of check, but not by blocking")
            << QByteArray("position: 4r2k/8/8/8/8/8/R7/4K3 w - - 0 1\ngoal: escape-block\nstars: 1 2 3\n"
                          "end: out-of-check block\nmiss: back\nsolution: Re2\n")
            << "Kd1" << Word::MissBlock;
        // Both pawns could take, but exf6 takes the pawn on f6 in the ordinary way.
        QTest::newRow("a capture, but not en passant")
            << QByteArray("position: 4k3/8/5p2/1Pp1P3/8/8/8/4K3 w - c6 0 1\ngoal: en-passant\nstars: 1 2 3\n"
                          "end: en-passant\nmiss: back\nsolution: bxc6\n")
            << "exf6" << Word::MissEnPassant;
        QTest::newRow("no castling") << QByteArray("position: 4k3/8/8/8/8/8/8/4K2R w K - 0 1\ngoal: castle-short\n"
                                                   "stars: 1 2 3\nend: castle\nmiss: back\nsolution: O-O\n")
                                     << "Kf1" << Word::MissCastle;
    }
    void missesGoBack()
    {
        QFETCH(QByteArray, level);
        QFETCH(QString, move);
        LevelPlay play(levelFrom(level));
        const Verdict verdict = playAll(play, move);
        QCOMPARE(verdict.kind, Verdict::Kind::TakenBack);
        QTEST(verdict.word, "word");
        QCOMPARE(play.position(), play.level().start);
        // The try stays counted although the board went back, unlike a new start, which clears the
        // count.
        QCOMPARE(play.moves(), 1);
        // The next try that reaches the goal earns the stars of two tries.
        const Verdict solved = playAll(play, play.level().solution.join(QLatin1Char(' ')));
        QCOMPARE(solved.kind, Verdict::Kind::Finished);
        // The miss and the solution make two moves, and "stars: 1 2 3" gives two stars for two.
        QCOMPARE(solved.stars, 2);
    }

    // Black takes a piece left hanging, and the level starts again; a piece kept safe
    // leaves Black nothing to take.
    void aHangingPieceIsLost()
    {
        LevelPlay play(levelFrom("position: 8/8/7r/8/8/8/8/3Q4 w - - 0 1\ngoal: safe-cheese\ncheese: g6\nstars: 3 4 6\n"
                                 "answer: take\nend: cheese\nsolution: Qc1 Qxh6 Qg6\n"));
        // On g4 the queen is out of reach of the rook on h6.
        Verdict verdict = playAll(play, "Qg4");
        QCOMPARE(verdict.kind, Verdict::Kind::Played);
        QVERIFY(!verdict.answer);  // nothing hangs: Black lets its turn pass
        // Eating the last piece of cheese where the rook can take the queen: Black
        // answers before the level is done.
        verdict = playAll(play, "Qg6");
        // The last cheese is gone, but the answer is weighed before the goal, and losing the queen
        // counts for more.
        QCOMPARE(verdict.kind, Verdict::Kind::StartAgain);
        QCOMPARE(verdict.word, Word::LostPiece);
        QCOMPARE(verdict.piece, 'Q');
        QVERIFY(verdict.answer);
        QCOMPARE(coordinateText(*verdict.answer), QStringLiteral("h6g6"));
        // Square 46 is g6: 5 * 8 + 6. The verdict keeps the board after Black's capture, while the
        // play has already gone back to the start.
        QCOMPARE(verdict.afterAnswer.pieceAt(46), 'r');
        QCOMPARE(play.position(), play.level().start);
        QVERIFY(!CourseWords::text(verdict.word, verdict.piece).isEmpty());
    }

    // Where it is not the goal, a stalemate or a checkmate starts the level again, and so
    // does a move after which the child has no move left.
    void deadEndsStartAgain_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<Word>("word");
        // The white king on c7 covers b7 and b8, which leaves a7 as the black king's one way out.
        // The solution goes to d2 first, so that Black can step to a7 and the queen then reaches
        // d4 with check.
        const QByteArray boxedKing = "position: k7/2K5/8/8/8/8/8/3Q4 w - - 0 1\ngoal: stalemate-cheese\ncheese: d4 h4\n"
                                     "stars: 3 4 6\nanswer: Ka7 Ka8\nend: cheese\nsolution: Qd2 Qd4+ Qh4\n";
        // Going to d4 at once eats a piece of cheese but also covers a7: Black has no move and
        // isn't in check.
        QTest::newRow("stalemate") << boxedKing << "Qd4" << Word::StalemateAgain;
        QTest::newRow("checkmate") << boxedKing << "Qa4" << Word::MateNotGoal;
        // Black's listed answer stands in front of the pawn.
        QTest::newRow("no move left") << QByteArray("position: 8/8/3p4/8/8/3P4/8/8 w - - 0 1\ngoal: pawn-cheese\n"
                                                    "cheese: d8\nstars: 5 6 7\nanswer: d5\nend: cheese\nsolution: -\n")
                                      << "d4" << Word::NoMovesLeft;
    }
    void deadEndsStartAgain()
    {
        QFETCH(QByteArray, level);
        QFETCH(QString, moves);
        LevelPlay play(levelFrom(level));
        const Verdict verdict = playAll(play, moves);
        QCOMPARE(verdict.kind, Verdict::Kind::StartAgain);
        QTEST(verdict.word, "word");
        QCOMPARE(play.position(), play.level().start);
        // The count is cleared too, so that the next attempt can still earn all stars.
        QCOMPARE(play.moves(), 0);
    }

    void promotionWithoutAPieceMakesAQueen()
    {
        LevelPlay play(levelFrom("position: 8/4P3/8/8/8/8/8/8 w - - 0 1\ngoal: pawn-promote\nstars: 1 2 3\nend: promote\n"
                                 "solution: e8=Q\n"));
        // The coordinates name no piece to promote to; the play has to fill in the queen.
        const Verdict verdict = play.play(coordinateMove(QStringLiteral("e7e8")));
        QCOMPARE(verdict.kind, Verdict::Kind::Finished);
        // Square 60 is e8.
        QCOMPARE(verdict.afterMove.pieceAt(60), 'Q');
    }

    // Placing pieces: a piece on its own square stays, a wrong square sends it back to the
    // hand with a word about where it stands, a taken square is refused without a count.
    void placingPieces()
    {
        LevelPlay play(levelFrom("position: 8/8/8/8/8/8/8/8 w - - 0 1\ntarget: 8/8/8/8/8/8/8/RN4NR w - - 0 1\n"
                                 "goal: setup-pieces\nstars: 4 5 6\nend: setup\nsolution: R@a1 R@h1 N@b1 N@g1\n"));
        QVERIFY(play.placing());
        // The hand lists the pieces of the target from a1 to h1.
        QCOMPARE(play.hand(), std::string("RNNR"));
        // Square 0 is a1, where the target has a rook. The try counts, and the knight returns to
        // its place in the hand.
        Verdict verdict = play.place('N', 0);
        QCOMPARE(verdict.kind, Verdict::Kind::TakenBack);
        QCOMPARE(verdict.word, Word::WrongSquare);
        QCOMPARE(verdict.piece, 'N');
        QCOMPARE(play.hand(), std::string("RNNR"));
        QCOMPARE(play.place('R', 0).kind, Verdict::Kind::Played);
        verdict = play.place('N', 0);
        QCOMPARE(verdict.kind, Verdict::Kind::Refused);
        QCOMPARE(verdict.word, Word::SquareTaken);
        QCOMPARE(play.place('Q', 3).kind, Verdict::Kind::Refused);  // not in the hand
        // The misplaced knight and the rook count; the taken square and the queen that isn't in
        // the hand do not.
        QCOMPARE(play.moves(), 2);
        // Placing a rook takes one R out of the hand and leaves the other.
        QCOMPARE(play.hand(), std::string("NNR"));
        QCOMPARE(play.place('N', 1).kind, Verdict::Kind::Played);
        QCOMPARE(play.place('N', 6).kind, Verdict::Kind::Played);
        verdict = play.place('R', 7);
        QCOMPARE(verdict.kind, Verdict::Kind::Finished);
        // One wrong try and four right ones make five, which "stars: 4 5 6" rewards with two.
        QCOMPARE(verdict.stars, 2);
        QVERIFY(play.hand().empty());
        // The rook could make this move on the board, but a level about placing takes no moves.
        QCOMPARE(play.play(coordinateMove(QStringLiteral("a1a2"))).kind, Verdict::Kind::Refused);
    }

    // Black's answer by the level's rule, on a table of positions (Black to move).
    void otherSidesRule_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("answer");  // coordinates; empty: Black lets its turn pass
        QTest::newRow("an unguarded piece is taken") << "8/8/8/3r4/8/3N4/8/8 b - - 0 1" << "take" << "d5d3";
        // The pawn on e2 would take back, and a knight is not worth a rook. With a queen on d3, as
        // in the next row, the exchange pays.
        QTest::newRow("a guarded piece worth less is left") << "8/8/8/3r4/8/3N4/4P3/8 b - - 0 1" << "take" << "";
        QTest::newRow("a guarded piece worth more is taken") << "8/8/8/3r4/8/3Q4/4P3/8 b - - 0 1" << "take" << "d5d3";
        // The rook can take on a5 or d3, both unguarded, and chooses the rook over the knight.
        QTest::newRow("the most valuable piece first") << "8/8/8/R2r4/8/3N4/8/8 b - - 0 1" << "take" << "d5a5";
        // Both the rook on d6 and the pawn on e5 can take the queen; the pawn does.
        QTest::newRow("taken by the least valuable piece") << "8/8/3r4/4p3/3Q4/8/8/8 b - - 0 1" << "take" << "e5d4";
        // The two rooks guard each other along the first rank, so taking either would put the king
        // in check.
        QTest::newRow("the king takes only what is unguarded") << "8/8/8/8/8/8/5k2/4R1R1 b - - 0 1" << "take" << "";
        QTest::newRow("nothing hangs: the next step") << "6k1/8/8/8/8/8/8/R6K b - - 0 1" << "take Kh8 Kg8" << "g8h8";
        // The king already stands on h8, so the first step can't be played and the second one is.
        QTest::newRow("a listed move that cannot be played is passed over") << "7k/8/8/8/8/8/8/R6K b - - 0 1"
                                                                            << "Kh8 Kg8" << "h8g8";
        // The rook covers both h7 and g8. The king could take it, but without a "take" step that
        // is not tried.
        QTest::newRow("no step fits: the turn passes") << "7k/6R1/8/8/8/8/8/7K b - - 0 1" << "Kh7 Kg8" << "";
        QTest::newRow("Black never moves") << "7k/8/8/8/8/8/8/R6K b - - 0 1" << "" << "";
        // A check can't be passed over, so even an empty rule gives a move. Of the legal ones, g8
        // comes before g7.
        QTest::newRow("in check, the first legal move") << "7k/8/8/8/8/8/8/7R b - - 0 1" << "" << "h8g8";
        QTest::newRow("in check, taking the checker") << "7k/6Q1/8/8/8/8/8/8 b - - 0 1" << "take" << "h8g7";
    }
    void otherSidesRule()
    {
        QFETCH(QString, position);
        QFETCH(QString, steps);
        std::vector<AnswerStep> rule;
        // "take" sets the flag and leaves the move empty; anything else is a listed move in
        // algebraic notation.
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            rule.push_back(step == QLatin1String("take") ? AnswerStep{true, {}} : AnswerStep{false, step});
        const auto move = answer(fen(position), rule);
        // No answer becomes an empty string, which is how the table writes a turn that passes.
        QTEST(move ? coordinateText(*move) : QString(), "answer");
        // The same board always gets the same answer.
        QCOMPARE(answer(fen(position), rule), move);
    }
};

QTEST_GUILESS_MAIN(CoursePlayTest)
#include "course_play_test.moc"
