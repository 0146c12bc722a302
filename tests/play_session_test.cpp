// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RulesText.h"

#include "play/art/PieceArt.h"
#include "play/PuzzleChoice.h"
#include "play/PuzzleSession.h"

#include <QImage>
#include <QTest>

using namespace mimble;
using namespace mimble::testing;
using Outcome = PuzzleSession::Outcome;

// Tests the rules behind the play window without opening a window: how a puzzle session judges
// moves, which side it gives the child, how a puzzle's name is cut from its text, which puzzle
// comes next, and how piece pictures are drawn. Most tests are tables: a "_data" slot fills the
// rows, and the slot of the same name runs once for each row. Positions are written as FEN text
// and turned into the book's cells. Moves are written as squares, such as "g1g7", with a piece
// letter added for a promotion. Each test builds its own objects, so none depends on another
// having run.
Q_DECLARE_METATYPE(std::vector<BookRecord>)

namespace {

// White mates in two: 1.Rg7+ Ke8 2.Rh8#.
const QString Ladder = QStringLiteral("8/3k4/7R/8/8/8/8/6RK w");
const QByteArray LadderText = "The rook ladder. Mate in 2. 1.Rg7+ Ke8 2.Rh8#";
// Both Rb8 and Qa8 mate; Qa2+ only checks.
const QString TwoMates = QStringLiteral("6k1/8/6K1/8/8/8/8/QR6 w");

// Turns an outcome into a word, so that a failed comparison shows readable lists. The switch has
// no default, which lets a compiler warn when an outcome is added without a word here.
QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Illegal: return QStringLiteral("illegal");
    case Outcome::Wrong: return QStringLiteral("wrong");
    case Outcome::Right: return QStringLiteral("right");
    case Outcome::Solved: return QStringLiteral("solved");
    case Outcome::Moved: return QStringLiteral("moved");
    }
    return {};
}

// Only the cells and the text reach the session as arguments. The side letter at the end of `fen`
// does not settle who plays: sideTheTextNumbers passes "w" and still expects Black in two rows.
PuzzleSession session(const QString& fen, const QByteArray& text)
{
    return PuzzleSession(bookCells(fen).toStdString(), text.toStdString());
}

// A record with only its mark set. That is enough for nextPuzzle, where the place in the vector
// gives the puzzle number; nextMissed also fills in the book number.
BookRecord withMark(char mark)
{
    BookRecord record;
    record.Status = std::string_view(&mark, 1);
    return record;
}

}  // namespace

// Qt Test pairs a table with its test by name, so renaming a slot means renaming its "_data" slot
// too. The column names must also match those given to QFETCH and QTEST.
class PlaySessionTest : public QObject {
    Q_OBJECT

private slots:
    // The child's moves in turn; after a right move the book's reply is played.
    void childMoves_data()
    {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("outcomes");

        // The list holds the child's moves only: g1g7 is right, the loop in childMoves plays the
        // reply Ke8, and h6h8 then mates.
        QTest::newRow("solution with the book's reply") << Ladder << LadderText << QStringList{"g1g7", "h6h8"}
                                                        << QStringList{"right", "solved"};
        // The rook must still stand on g1 after the wrong g1g6, or the g1g7 that follows could not
        // be right.
        QTest::newRow("a wrong move changes nothing") << Ladder << LadderText << QStringList{"g1g6", "g1g7", "h6h8"}
                                                      << QStringList{"wrong", "right", "solved"};
        QTest::newRow("not a move, or the other side's piece")
            << Ladder << LadderText << QStringList{"g1h2", "d7d6", "g1g7"} << QStringList{"illegal", "illegal", "right"};
        // Qa8 is accepted because the book's own last move, Rb8, is also a mate.
        QTest::newRow("another mate on the last move") << TwoMates << QByteArray("1.Rb8#") << QStringList{"a1a8"}
                                                       << QStringList{"solved"};
        // Here the book's last move only checks, so the mate Rb8 is not taken in its place and the
        // session goes on waiting for Qa2.
        QTest::newRow("a mate where the book only checks")
            << TwoMates << QByteArray("1.Qa2+ and wins") << QStringList{"b1b8", "a1a2"} << QStringList{"wrong", "solved"};
        // Rb8 mates at once, but the book's line has a second move for the child, so the first
        // move must be the book's.
        QTest::newRow("a mate before the last move is wrong")
            << TwoMates << QByteArray("1.Qa2+ Kh8 2.Qh2#") << QStringList{"b1b8"} << QStringList{"wrong"};
        QTest::newRow("black plays first") << QStringLiteral("r5k1/8/8/8/8/8/6PP/7K b") << QByteArray("1...Ra1#")
                                           << QStringList{"a8a1"} << QStringList{"solved"};
        // After Rh8+ Kxh8 the pawn may promote. The rook "a7a8r" is legal but wrong, and the queen
        // "a7a8q" is right, so the promotion piece is compared as well as the squares.
        QTest::newRow("a promotion must be the book's piece")
            << QStringLiteral("R7/P6k/8/8/5K2/8/r7/8 w") << QByteArray("Trick. 1.Rh8+ Kxh8 2.a8=Q+ Kh7 3.Qxa2")
            << QStringList{"a8h8", "a7a8r", "a7a8q", "a8a2"} << QStringList{"right", "wrong", "right", "solved"};
        // In free play the child moves both sides in turn: White's g1g7, then Black's d7e8. The
        // last move is illegal because the rook has already left g1.
        QTest::newRow("no moves in the text: free play") << Ladder << QByteArray("Two rooks and a king")
                                                         << QStringList{"g1g7", "d7e8", "g1h2"}
                                                         << QStringList{"moved", "moved", "illegal"};
        // There is no queen on this board, so the line cannot be used. The session then answers
        // "moved" and not "wrong".
        QTest::newRow("moves not legal there: free play") << Ladder << QByteArray("1.Qh5#") << QStringList{"g1g7"}
                                                          << QStringList{"moved"};
    }
    void childMoves()
    {
        QFETCH(QString, fen);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, moves);
        QFETCH(QStringList, outcomes);
        PuzzleSession puzzle = session(fen, text);
        QStringList seen;
        for (const QString& move : moves) {
            Outcome outcome = puzzle.play(coordinateMove(move));
            // A right move may leave a reply waiting, and the child cannot move until it is
            // played. The word stays "right" unless the reply itself ends the puzzle.
            if (outcome == Outcome::Right && puzzle.pendingReply())
                outcome = puzzle.playReply() == Outcome::Solved ? Outcome::Solved : outcome;
            seen << outcomeName(outcome);
        }
        QCOMPARE(seen, outcomes);
        QCOMPARE(puzzle.solved(), outcomes.last() == "solved");
        // Holds after wrong and illegal moves too, since they leave the turn with the child, and
        // the loop has already played any waiting reply.
        QCOMPARE(puzzle.childToMove(), !puzzle.solved());
    }

    // The side the text numbers moves first, also when its line cannot be played there.
    void sideTheTextNumbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("solution");
        // White can play e4-e5, but Black has no pawn that could reach b3. The line fails, yet the
        // number still makes White the child's side.
        QTest::newRow("White's e5, then no b3 for Black") << QByteArray("4.e5 b3") << false << false;
        QTest::newRow("Black's e5, then White's b3") << QByteArray("4...e5 5.b3") << true << true;
        // White could play b2-b3 here, but "4..." names Black, and the number wins over the side
        // that could play the move.
        QTest::newRow("Black numbered, no b3 for Black") << QByteArray("4...b3") << true << false;
        // Tried for White, the line fails at Black's b3. Tried for Black, e6-e5 and then b2-b3 are
        // both legal, so Black is chosen.
        QTest::newRow("no number: the side whose line holds") << QByteArray("e5 b3") << true << true;
    }
    void sideTheTextNumbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, black);
        // Both sides can play a pawn to e5 here, and only White can play b3. That lets the rows
        // tell the numbering apart from the legality of the moves.
        const PuzzleSession puzzle = session(QStringLiteral("4k3/8/4p3/8/4P3/8/1P6/4K3 w"), text);
        QCOMPARE(puzzle.childSide(), black ? rules::Side::Black : rules::Side::White);
        QCOMPARE(puzzle.position().sideToMove(), puzzle.childSide());
        QTEST(puzzle.hasSolution(), "solution");
    }

    void blackPlaysFromTheBottom()
    {
        const PuzzleSession puzzle = session(QStringLiteral("r5k1/8/8/8/8/8/6PP/7K b"), "1...Ra1#");
        QCOMPARE(puzzle.childSide(), rules::Side::Black);
        QCOMPARE(puzzle.position().sideToMove(), rules::Side::Black);
    }

    void hintsWrongMovesAndRestart()
    {
        PuzzleSession puzzle = session(Ladder, LadderText);
        QCOMPARE(puzzle.hintSquare(), coordinateMove("g1g7").from);
        QCOMPARE(puzzle.play(coordinateMove("g1g2")), Outcome::Wrong);
        QCOMPARE(puzzle.play(coordinateMove("h6h5")), Outcome::Wrong);
        QCOMPARE(puzzle.wrongMoves(), 2);
        QCOMPARE(puzzle.play(coordinateMove("g1g7")), Outcome::Right);
        QVERIFY(!puzzle.hintSquare());  // the book's turn
        QVERIFY(!puzzle.childToMove());
        // h6h8 is the child's next right move, but it is refused while the reply is still waiting.
        QCOMPARE(puzzle.play(coordinateMove("h6h8")), Outcome::Illegal);
        // The reply gives "right" and not "solved" because the child still has Rh8 to play.
        QCOMPARE(puzzle.playReply(), Outcome::Right);
        QCOMPARE(puzzle.hintSquare(), coordinateMove("h6h8").from);
        puzzle.restart();
        QCOMPARE(puzzle.position(), puzzle.start());
        QCOMPARE(puzzle.wrongMoves(), 0);
        QCOMPARE(puzzle.hintSquare(), coordinateMove("g1g7").from);
    }

    void puzzleNames_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("name and comment") << QByteArray("Petrov Defence trap. 5.Nc6+ uncovers check") << "Petrov Defence trap";
        // A number with a full stop does not end the name by itself: "1910." is followed by a
        // word, while "9." is followed by a move.
        QTest::newRow("a year in the name") << QByteArray("Reti vs Tartakower, Vienna 1910. Mate in 3. 9.Qd8+ Kxd8")
                                            << "Reti vs Tartakower, Vienna 1910. Mate in 3";
        QTest::newRow("black's move number") << QByteArray("Endgame. 40...Kg2 41.Kb2") << "Endgame";
        QTest::newRow("a goal before a word that starts like a piece")
            << QByteArray("Mate in 1. Back rank. Queen's move. 12.Qxh7#") << "Mate in 1. Back rank. Queen's move";
        QTest::newRow("castling first") << QByteArray("Safe king. 9.O-O") << "Safe king";
        // Bytes 0x80 to 0x9F of the book's code page: quotes and a dash, not control characters.
        QTest::newRow("typographic quotes and a dash")
            << QByteArray("Boden\x92s mate \x96 \x93two bishops\x94. 1.Qxc6+ bxc6 2.Ba6#")
            << QString::fromUtf8("Boden’s mate – “two bishops”");
        QTest::newRow("moves only") << QByteArray("1.e4 e5") << "";
        // Without moves there is nothing to mark where a name ends, so the text gives an empty
        // name and not the whole sentence.
        QTest::newRow("no moves") << QByteArray("A nice position") << "";
    }
    void puzzleNames()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QCOMPARE(puzzleName(text.toStdString()), name);
    }

    void nextPuzzle_data()
    {
        // 'x' is open, 'X' is missed and a space is done. A result of 0 means that no puzzle is
        // left to play.
        QTest::addColumn<QByteArray>("marks");  // one mark per puzzle, in order
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("the next one") << QByteArray("xxx") << 1 << 2;
        QTest::newRow("past a done one") << QByteArray("x x") << 1 << 3;
        QTest::newRow("missed counts as open") << QByteArray("x X") << 2 << 3;
        QTest::newRow("around to the first") << QByteArray("x  ") << 2 << 1;
        // The search goes once round and looks at the current puzzle last: 3 and 1 are done, so 2
        // comes up again.
        QTest::newRow("back to the current one") << QByteArray(" x ") << 2 << 2;
        QTest::newRow("every one done") << QByteArray("   ") << 1 << 0;
        QTest::newRow("from no puzzle") << QByteArray(" xx") << 0 << 2;
        // A current number outside the book's three puzzles does no harm: 1 is done, so 2 is
        // found, just as from 0.
        QTest::newRow("from beyond the book") << QByteArray(" xx") << 7 << 2;
        // The 21st record is open but beyond the limit, so the answer is 0.
        QTest::newRow("only puzzles 1 to 20 count") << QByteArray(20, ' ') + "x" << 20 << 0;
    }
    void nextPuzzle()
    {
        QFETCH(QByteArray, marks);
        QFETCH(int, current);
        QFETCH(int, next);
        std::vector<BookRecord> records;
        for (char mark : marks)
            records.push_back(withMark(mark));
        QCOMPARE(nextPuzzleToPlay(records, current), next);
    }

    // "Missed ones" goes through the missed puzzles of every book in file order.
    void nextMissed_data()
    {
        QTest::addColumn<QByteArray>("records");  // each a book digit and its mark, in file order
        QTest::addColumn<QPoint>("current");      // book, puzzle
        QTest::addColumn<QString>("next");        // "book.puzzle", or "" for none
        QTest::newRow("from no puzzle: the first") << QByteArray("1x1X2 2X") << QPoint(0, 0) << "1.2";
        QTest::newRow("on to the next book") << QByteArray("1x1X2 2X") << QPoint(1, 2) << "2.2";
        QTest::newRow("around to the first") << QByteArray("1x1X2 2X") << QPoint(2, 2) << "1.2";
        QTest::newRow("from a puzzle that is not missed") << QByteArray("1x1X2 2X") << QPoint(2, 1) << "2.2";
        // The last record is the third in the file but the second of book 1, hence "1.2".
        QTest::newRow("books mixed: each counts its own puzzles") << QByteArray("2X1x1X") << QPoint(2, 1) << "1.2";
        QTest::newRow("the only one is the one shown") << QByteArray("1x1X") << QPoint(1, 2) << "1.2";
        QTest::newRow("none missed") << QByteArray("1x2 ") << QPoint(1, 1) << "";
        QTest::newRow("books 1 to 5 only") << QByteArray("0X6X1x") << QPoint(0, 0) << "";
        QTest::newRow("puzzles 1 to 20 only") << QByteArray("1 ").repeated(20) + "1X" << QPoint(1, 1) << "";
    }
    void nextMissed()
    {
        QFETCH(QByteArray, records);
        QFETCH(QPoint, current);
        std::vector<BookRecord> file;
        // Two bytes make one record, so "1x1X2 2X" gives 1.1 open, 1.2 missed, 2.1 done and 2.2
        // missed.
        for (qsizetype i = 0; i + 1 < records.size(); i += 2) {
            BookRecord record = withMark(records.at(i + 1));
            record.BookNo = std::string_view(records.constData() + i, 1);
            file.push_back(record);
        }
        const std::optional<PuzzlePlace> next = nextMissedPuzzle(file, current.x(), current.y());
        const QString found = next ? QStringLiteral("%1.%2").arg(next->book).arg(next->puzzle) : QString();
        QTEST(found, "next");
        // `record` is an index into the whole file, unlike `puzzle`, which counts within its book.
        // This checks that the two lead to the same missed record.
        if (next)
            QCOMPARE(file.at(next->record).mark(), 'X');
    }

    void piecesRenderAtTheDeviceSize()
    {
        PieceArt art;
        // 48 logical pixels at a ratio of 2.0 make a picture of 96 by 96 device pixels.
        const QPixmap sharp = art.picture('N', 48, 2.0);
        QCOMPARE(sharp.size(), QSize(96, 96));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        // Equal cache keys show that the second call hands out the same picture again and does not
        // draw a new one.
        QCOMPARE(art.picture('N', 48, 2.0).cacheKey(), sharp.cacheKey());
        QCOMPARE(art.picture('n', 80).size(), QSize(80, 80));
        QVERIFY(art.picture('x', 48).isNull());
        QVERIFY(art.picture('c', 48).isNull());  // book letters are not pieces here
    }

    // The two sets differ only in their skin: the dark one is clearly darker.
    void darkSetIsDarker()
    {
        PieceArt art;
        // Averages the grey value over fully opaque pixels only, so that the transparent ground
        // and the soft edges do not count. A light piece with no opaque pixel gives 0 and fails
        // the comparison below.
        auto lightness = [&](char piece) {
            const QImage image = art.picture(piece, 64).toImage();
            qint64 sum = 0, count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255) {
                        sum += qGray(image.pixel(x, y));
                        ++count;
                    }
            return count ? sum / count : 0;
        };
        for (char piece : {'K', 'Q', 'R', 'B', 'N', 'P'}) {
            const char dark = char(QChar(piece).toLower().toLatin1());
            // Capital letters are the light set and small letters the dark one. On the grey scale
            // of 0 to 255, a dark piece at 60 needs a light one of at least 101.
            QVERIFY2(lightness(piece) > lightness(dark) + 40, QByteArray(1, piece).constData());
        }
    }
};

// Sets up the application object before the tests run; the picture tests need it, because QPixmap
// cannot be used without a GUI application.
QTEST_MAIN(PlaySessionTest)
#include "play_session_test.moc"
