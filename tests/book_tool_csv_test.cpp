// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mimble-book import of the open puzzle database's CSV: the records it makes, the
// filters, bad lines, and the parts that read the stream.
#include "support/BookFixture.h"
#include "support/BookToolRun.h"
#include "support/RulesText.h"

#include "CsvLine.h"
#include "PuzzleCsv.h"
#include "PuzzleFilter.h"
#include "books/BookFile.h"
#include "rules/Solution.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble;
using namespace mimble::testing;

namespace {

// The tool begins its messages with the path just as it was given, so the tests build the expected
// output from this same string.
const QString Csv = QStringLiteral(MIMBLE_FIXTURES "/book-tool/puzzles.csv");
const QByteArray Header = "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags\n";
// Two lines of the fixture, to stand around a bad line.
const QByteArray BackRankLine = "00a1B,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2 e1e8,812,76,95,1530,"
                                "backRankMate endgame mate mateIn1 oneMove,https://example.org/g/Xq3v9TzA/black#50,\n";
// Like BackRankLine, this ends in a comma before the line end: OpeningTags is there but empty,
// which makes ten fields. Chopping two characters from BackRankLine takes off that comma too and
// leaves nine.
const QByteArray PromotionLine = "1bQ9z,r6k/1P4pp/8/8/8/8/6PP/6K1 b - - 0 40,a8a2 b7b8q,1050,79,97,2210,"
                                 "advancedPawn endgame mate mateIn1 oneMove promotion,https://example.org/g/Rt8sYu1P/black#80,\n";

// The fixture's four puzzles as book records: the position after the opponent's move
// and the move text, worked out by hand.
const FixtureRecord BackRank{1, 1, 'x', "****r*c****R*ppp" + QByteArray(37, '*') + "PPP******C*",
                             "Back rank mate. Endgame. Mate. One move. Mate in 1. 26.Re8# Puzzle 00a1B, rating 812."};
// The 64 squares run from a1 along each rank up to h8, White's men in lower case and Black's in
// capitals. Here White's queen has already taken on d7 and stands beside Black's rook on e7, hence
// "qR". The FEN has White to move at move 22, so Black's answer is written "22...Re1+".
const FixtureRecord TwoRooks{1, 2, 'x', "***r**c******ppp" + QByteArray(35, '*') + "qRPPP****Q*C*",
                             "Back rank mate. Mate. Middlegame. Short. Mate in 2. 22...Re1+ 23.Rxe1 Qxe1# "
                             "Puzzle 0Xk7q, rating 1364."};
// The king is the letter c. The FEN has Black to move at move 40 and a8a2 is already played, so
// the black rook stands on a2 and White's first move carries the number 41.
const FixtureRecord Promotion{1, 3, 'x', "******c*R*****pp" + QByteArray(33, '*') + "p****PP*******C",
                              "Advanced pawn. Endgame. Mate. One move. Promotion. Mate in 1. 41.b8=Q# "
                              "Puzzle 1bQ9z, rating 1050."};
// The letter k is a knight, here White's on b5, and not a king. No theme of this puzzle names a
// mate, so its text has no "Mate in" before the moves.
const FixtureRecord Fork{1, 4, 'x', "******c*pp***ppp***************Q*k**************PP***PPPR***C***",
                         "Crushing. Fork. Middlegame. Short. 19.Nc7+ Ke7 20.Nxa8 Puzzle 02tMf, rating 1480."};

// The ids of a book's records in file order, read from their move texts.
QStringList idsIn(const QByteArray& book)
{
    // A record without the word "Puzzle " still adds an empty string, so the list keeps one entry
    // for each record and a missing id shows up in its place.
    QStringList ids;
    for (const BookRecord& record : parseBookFile(book, 301).records) {
        // The length goes along with the pointer because a view need not end in a zero byte.
        const QString moves = QString::fromLatin1(record.Moves.view().data(), qsizetype(record.Moves.view().size()));
        const qsizetype at = moves.indexOf(QLatin1String("Puzzle "));
        // "Puzzle " is 7 characters long and the ids in these tests are 5, so "Puzzle 00a1B,
        // rating 812." gives "00a1B".
        ids << (at < 0 ? QString() : moves.mid(at + 7, 5));
    }
    return ids;
}

}  // namespace

// The first tests run the whole command through runBookTool; the last ones call splitCsvLine,
// LineReader, SampleRandom and themeWords directly. Qt Test calls a slot ending in _data first and
// then runs the slot of the same name once for each row, so the two must agree on column names and
// types.
class BookToolCsvTest : public QObject {
    Q_OBJECT

private slots:
    void importsTheFixtureByteForByte();
    void solutionsPlayAndTheBookIsClean();
    void filters_data();
    void filters();
    void badLines_data();
    void badLines();
    void notThisCsv_data();
    void notThisCsv();
    void moreThanABookHolds();
    void readingStopsAtTheLimit();
    void headerNamesTheColumns_data();
    void headerNamesTheColumns();
    void moveTextKeepsWhatFits();
    void usage_data();
    void usage();
    void themeWords_data();
    void themeWords();
    void csvFields_data();
    void csvFields();
    void lineReader_data();
    void lineReader();
    void sampleRandomDrawsThePublishedValues();

private:
    // One directory serves all the tests, so each test that writes a book uses a file name of its
    // own. Several of them check that their file does not exist, which another test's leftovers
    // would upset.
    QTemporaryDir dir_;
};

void BookToolCsvTest::importsTheFixtureByteForByte()
{
    const QString path = dir_.filePath("fixture.txt");
    // With --output the book goes to the file and standard output carries only the count; without
    // it, as in filters(), the book itself is the output.
    const ToolRun imported = runBookTool({"import", "--output", path, Csv});
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, path.toUtf8() + ": added 4 puzzles\n");
    QCOMPARE(imported.err, Csv + ": 4 lines read, 4 passed the filters\n");
    // Comparing the whole file also pins the order of the records, which is that of the CSV, and
    // every filler character between them.
    QCOMPARE(readAll(path), bookFile({BackRank, TwoRooks, Promotion, Fork}, ""));
}

// The solutions read back from the book are the database's own moves, and check finds
// nothing wrong with the book.
void BookToolCsvTest::solutionsPlayAndTheBookIsClean()
{
    const QString path = dir_.filePath("played.txt");
    QCOMPARE(runBookTool({"import", "--output", path, Csv}).status, 0);
    const ToolRun checked = runBookTool({"check", path});
    QCOMPARE(checked.status, 0);
    QCOMPARE(checked.out, path.toUtf8() + ": 4 records, no problems\n");

    // The first move of the CSV's Moves is missing here because the record's position already has
    // it: "d8d2 e1e8" leaves only e1e8.
    const QList<QStringList> solutions{{"e1e8"}, {"e7e1", "d1e1", "e8e1"}, {"b7b8q"}, {"b5c7", "e8e7", "c7a8"}};
    const std::vector<BookRecord> records = parseBookFile(readAll(path), 301).records;
    // This must come before the loop, which uses the record's index to look into the four
    // solutions.
    QCOMPARE(records.size(), std::size_t(4));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const rules::SolutionReading reading = rules::readSolution(records[i].Position.view(), records[i].Moves.view());
        // QVERIFY leaves the function when it fails, so the loop below never looks into a solution
        // that could not be read.
        QVERIFY(reading.solution);
        QStringList played;
        for (const rules::Move& move : reading.solution->moves)
            played << coordinateText(move);
        QCOMPARE(played, solutions[qsizetype(i)]);
    }
}

void BookToolCsvTest::filters_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("ids");
    // The ratings in file order are 812, 1364, 1050 and 1480; the rows below can be worked out
    // from these and the themes.
    QTest::newRow("none") << QStringList() << QStringList{"00a1B", "0Xk7q", "1bQ9z", "02tMf"};
    QTest::newRow("rating at most") << QStringList{"--rating-max", "1100"} << QStringList{"00a1B", "1bQ9z"};
    // The limits are exactly the ratings of two puzzles, so a comparison that left out either end
    // would lose one of them. The row also uses both ways to give a value, with = and as the next
    // argument.
    QTest::newRow("rating from, both ends included") << QStringList{"--rating-min=1050", "--rating-max", "1364"}
                                                     << QStringList{"0Xk7q", "1bQ9z"};
    QTest::newRow("a theme") << QStringList{"--themes", "mateIn1"} << QStringList{"00a1B", "1bQ9z"};
    // A puzzle needs all the themes of the list: 1bQ9z has mate but not backRankMate and drops
    // out.
    QTest::newRow("every theme, in any case") << QStringList{"--themes", "MATE,backrankmate"} << QStringList{"00a1B", "0Xk7q"};
    // No ids stands for a failed import. A search for part of a name would find mateIn1 here and
    // let puzzles through.
    QTest::newRow("a theme is a whole name") << QStringList{"--themes", "mateIn"} << QStringList();
    // Both 0Xk7q and 02tMf are short; the rating of 1364 then rules out the first.
    QTest::newRow("themes and rating") << QStringList{"--themes", "short", "--rating-min", "1400"} << QStringList{"02tMf"};
    QTest::newRow("the first that pass") << QStringList{"--limit", "3"} << QStringList{"00a1B", "0Xk7q", "1bQ9z"};
    QTest::newRow("the first that pass a filter") << QStringList{"--themes", "oneMove", "--limit=1"} << QStringList{"00a1B"};
    // Reservoir sampling with the published first values of SplitMix64: from seed 0 the
    // draws 0.883 x 3 and 0.432 x 4 put the fourth puzzle in the second place.
    QTest::newRow("a sample, seed 0") << QStringList{"--sample", "2"} << QStringList{"00a1B", "02tMf"};
    // The third puzzle takes the second place from 0Xk7q and the fourth is not drawn. These rows
    // hold only while the order of draws stays the same: one draw more or less before a puzzle
    // changes the choice.
    QTest::newRow("a sample, seed 1") << QStringList{"--sample", "2", "--seed", "1"} << QStringList{"00a1B", "1bQ9z"};
    QTest::newRow("a sample, seed 7") << QStringList{"--sample", "2", "--seed", "7"} << QStringList{"1bQ9z", "02tMf"};
    // Only three puzzles have the theme mate. Asking for five is no error: all three are kept.
    QTest::newRow("a sample larger than what passes") << QStringList{"--sample", "5", "--themes", "mate"}
                                                       << QStringList{"00a1B", "0Xk7q", "1bQ9z"};
}

void BookToolCsvTest::filters()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, ids);
    const ToolRun imported = runBookTool(QStringList{"import"} << options << Csv);
    // When nothing passes, the command fails with status 1 and prints no book, not even an empty
    // one.
    if (ids.isEmpty()) {
        QCOMPARE(imported.status, 1);
        // Only the end of the message is compared, so that other text may stand before it.
        QVERIFY2(imported.err.endsWith("no puzzle of the CSV passed the filters\n"), qPrintable(imported.err));
        QVERIFY(imported.out.isEmpty());
        return;
    }
    QCOMPARE(imported.status, 0);
    QCOMPARE(idsIn(imported.out), ids);
}

void BookToolCsvTest::badLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    // The six fields after the rating. With the four that a row writes itself they make ten, so
    // the field count is right and the row fails for the reason it names.
    const QByteArray rest = ",80,90,100,mate mateIn1,https://example.org/g/x,";
    QTest::newRow("too few fields") << QByteArray("00zz1,8/8/8/8/8/8/8/8 w - - 0 1,e2e4,1000") << "the line has 4 fields, not 10";
    // trimmed() takes off the line end, so ",extra" stays on the same line as an eleventh field
    // after the empty tenth.
    QTest::newRow("too many fields") << BackRankLine.trimmed() + ",extra" << "the line has 11 fields, not 10";
    // The open quote swallows the commas after it, so this has to be reported as a quote and not
    // as a wrong number of fields.
    QTest::newRow("a quote left open") << QByteArray("00zz2,\"8/8/8/8/8/8/8/8 w - - 0 1,e2e4") + rest
                                       << "field 2 opens a quote that the line does not close";
    QTest::newRow("a rating that is no number") << "00zz3,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2 e1e8,15x0" + rest
                                                << "the rating \"15x0\" is not a whole number";
    // The text ends in a comma and rest begins with one, which leaves the fourth field empty.
    QTest::newRow("no rating") << "00zz4,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2 e1e8," + rest
                               << "the rating \"\" is not a whole number";
    // A FEN starts with rank 8, so the second group is rank 7: 5 empty squares and 4 pawns make 9.
    QTest::newRow("a rank too long") << "00zz5,3r2k1/5pppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2 e1e8,900" + rest
                                     << "does not read: rank 7 has more than 8 squares";
    QTest::newRow("a side that is neither") << "00zz6,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 x - - 3 25,d8d2 e1e8,900" + rest
                                            << "does not read: the side to move is \"x\", not w or b";
    // With Black to move, an en passant square can only lie on rank 3, behind a white pawn that
    // has just stepped two squares.
    QTest::newRow("an en passant square that cannot be") << "00zz7,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - e4 3 25,d8d2 e1e8,900" + rest
                                                         << "does not read: its side to move, castling, en passant square";
    QTest::newRow("no FEN") << "00zz8,,d8d2 e1e8,900" + rest << "the FEN is empty";
    QTest::newRow("only the opponent's move") << "00zz9,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2,900" + rest
                                              << "Moves holds 1 move; a puzzle needs the opponent's move and its answer";
    // Re8# is the right move, but Moves must be in coordinates, as e1e8.
    QTest::newRow("a move in other notation") << "00zza,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2 Re8#,900" + rest
                                              << "move 2 of Moves, \"Re8#\", is not written as a move";
    // The rook on d8 cannot move diagonally to e7. The opponent's move has a message of its own,
    // since it is played from the FEN's position before the solution begins.
    QTest::newRow("the opponent's move not legal") << "00zzb,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8e7 e1e8,900" + rest
                                                   << "the opponent's move \"d8e7\" is not legal in the FEN's position";
    QTest::newRow("a solution move not legal") << "00zzc,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2 e1f8,900" + rest
                                               << "move 2 of Moves, \"e1f8\", is not legal";
    // The opponent's pawn steps two squares and is taken en passant: a book record keeps
    // no en passant square, so the solution could not be played from it.
    QTest::newRow("en passant right after the opponent's move")
        << "00zzd,4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 30,d7d5 e5d6,900" + rest
        << "the solution cannot be played in a book record, which holds the pieces but no en passant square: "
           "its move 1, \"exd6\", cannot be played";
    // The reader has to pass over the rest of this line as well; if it took the remainder for a
    // new line, there would be a second message and a wrong count.
    QTest::newRow("a line too long to hold") << BackRankLine.trimmed() + QByteArray(9000, 'x')
                                             << "the line is longer than 8192 characters";
}

// A bad line is reported with its line number and skipped, the good ones around it are
// imported, and the count comes at the end; --strict makes it an error.
void BookToolCsvTest::badLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    const QByteArray input = Header + BackRankLine + line + "\n" + PromotionLine;

    const ToolRun imported = runBookTool({"import", "-"}, input);
    QCOMPARE(imported.status, 0);
    const QStringList err = imported.err.split('\n');
    // Two lines of text, the message and the count, and the empty string that split() leaves after
    // the last line end.
    QCOMPARE(err.size(), 3);
    QVERIFY2(err[0].startsWith("<stdin>:3: ") && err[0].contains(message), qPrintable(err[0]));
    QCOMPARE(err[1], QStringLiteral("<stdin>: 3 lines read, 2 passed the filters, 1 bad line skipped"));
    QCOMPARE(idsIn(imported.out), (QStringList{"00a1B", "1bQ9z"}));

    const QString path = dir_.filePath("strict.txt");
    const ToolRun strict = runBookTool({"import", "--strict", "--output", path, "-"}, input);
    QCOMPARE(strict.status, 1);
    QVERIFY2(strict.err.startsWith("<stdin>:3: ") && strict.err.contains(message), qPrintable(strict.err));
    QVERIFY2(strict.err.endsWith("--strict: 1 bad line in the CSV; nothing was written\n"), qPrintable(strict.err));
    // With --strict not even the two good puzzles are written.
    QVERIFY(!QFile::exists(path));
}

void BookToolCsvTest::notThisCsv_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("why");
    QTest::newRow("EPD") << readAll(MIMBLE_FIXTURES "/book-tool/puzzles.epd") << "the line has 1 field, not 9 or 10";
    QTest::newRow("PGN") << readAll(MIMBLE_FIXTURES "/book-tool/games.pgn") << "the line has 1 field, not 9 or 10";
    QTest::newRow("a spreadsheet of something else") << QByteArray("name,age\nAnna,7\n") << "the line has 2 fields, not 9 or 10";
    // The length is needed because the data holds zero bytes: without it QByteArray would stop at
    // the first one, after 8 of the 16 bytes. The first line ends at the CR LF and has no comma,
    // hence one field.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "the line has 1 field";
}

// With --format csv a file that is not this CSV at all is one line of error.
void BookToolCsvTest::notThisCsv()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, why);
    const QString path = dir_.filePath("never.txt");
    const ToolRun imported = runBookTool({"import", "--format", "csv", "--output", path, "-"}, input);
    QCOMPARE(imported.status, 1);
    // A wrong file is refused at its first line, so there is one message in all and not one for
    // each line.
    QCOMPARE(imported.err.count('\n'), 1);
    QVERIFY2(imported.err.startsWith("<stdin>: this is not the puzzle database's CSV: its first line is neither the header "
                                     "(PuzzleId,FEN,Moves,Rating,...) nor a puzzle line (" + why),
             qPrintable(imported.err));
    QVERIFY(!QFile::exists(path));
}

// A book holds 20 puzzles: more passing without --limit or --sample writes nothing and
// says how to choose; the same line numbers are named as puzzle 21 would be.
void BookToolCsvTest::moreThanABookHolds()
{
    // All 25 lines are the same puzzle. Equal puzzles are not merged, so they count as 25 against
    // the 20 that fit.
    QByteArray input = Header;
    for (int i = 0; i < 25; ++i)
        input += BackRankLine;
    const QString path = dir_.filePath("too-many.txt");
    const ToolRun imported = runBookTool({"import", "--output", path, "-"}, input);
    QCOMPARE(imported.status, 1);
    QVERIFY2(imported.err.contains("more than 20 puzzles pass the filters and a book holds 20: choose some with --limit N "
                                   "or --sample N"),
             qPrintable(imported.err));
    QVERIFY(!QFile::exists(path));

    // The limit makes the same input acceptable, and the book it writes to the same path is the
    // full one that the next step tries to add to.
    QCOMPARE(runBookTool({"import", "--limit", "20", "--output", path, "-"}, input).status, 0);
    // The book now holds 20 puzzles of book 1: one more does not fit, so nothing is added.
    const ToolRun more = runBookTool({"import", "--book", "1", "--limit", "1", "--append", path, Csv});
    QCOMPARE(more.status, 1);
    QVERIFY2(more.err.contains(Csv + ":2: this would be puzzle 21 of book 1"), qPrintable(more.err));
}

// Reading stops as soon as the choice is made: the bad line after the limit is never read.
void BookToolCsvTest::readingStopsAtTheLimit()
{
    // If the last line were read, the count would be 3 and a bad line would be reported.
    const ToolRun imported = runBookTool({"import", "--limit", "2", "-"},
                                         Header + BackRankLine + PromotionLine + "not a puzzle line\n");
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.err, QStringLiteral("<stdin>: 2 lines read, 2 passed the filters\n"));
}

void BookToolCsvTest::headerNamesTheColumns_data()
{
    // Each input holds the same back rank puzzle, so one expected book serves all the rows,
    // however the columns are ordered or quoted.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("columns in another order, one more")
        << QByteArray("Note,Moves,Themes,Rating,FEN,PuzzleId\n"
                      "\"a, b\",d8d2 e1e8,backRankMate endgame mate mateIn1 oneMove,812,"
                      "3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,00a1B\n")
        << QStringList();
    // If the byte-order mark stayed on, the first column would not be called PuzzleId. A CR left
    // at the end of a line would likewise become part of its last field.
    QTest::newRow("CR LF line ends and a byte-order mark")
        << QByteArray("\xef\xbb\xbf" + Header.chopped(1) + "\r\n" + BackRankLine.chopped(1) + "\r\n") << QStringList();
    // Without a header the fields are taken in the database's own order, and the last one,
    // OpeningTags, may be missing.
    QTest::newRow("no header, nine fields") << BackRankLine.chopped(2) + "\n" << QStringList{"--format", "csv"};
    QTest::newRow("no header, quoted fields")
        << QByteArray("\"00a1B\",\"3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25\",d8d2 e1e8,\"812\",76,95,1530,"
                      "\"backRankMate endgame mate mateIn1 oneMove\",https://example.org/g/Xq3v9TzA/black#50,\n")
        << QStringList{"--format=csv"};
}

void BookToolCsvTest::headerNamesTheColumns()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, options);
    const ToolRun imported = runBookTool(QStringList{"import"} << options << "-", input);
    QCOMPARE(imported.err, QStringLiteral("<stdin>: 1 line read, 1 passed the filters\n"));
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, bookFile({BackRank}, ""));
}

// Themes give way to the 512 characters of the move text, from the last; the goal, the
// solution, the id and the rating stay.
void BookToolCsvTest::moveTextKeepsWhatFits()
{
    // Each of the 40 names becomes 24 characters, as in "Some long theme name a. ", which makes
    // 960 in all. The goal, the solution, the id and the rating take 61 of the 512, so at most 18
    // names fit: 18 x 24 + 61 = 493, while 19 would make 517.
    QByteArray themes;
    for (int i = 0; i < 40; ++i)
        themes += "someLongThemeName" + QByteArray(1, char('A' + i % 26)) + " ";
    const ToolRun imported = runBookTool(
        {"import", "-"}, Header + "0Xk7q,4q1k1/3prppp/8/8/8/8/3Q1PPP/3R2K1 w - - 0 22,d2d7 e7e1 d1e1 e8e1,1364,81,92,820,"
                             + themes + "mateIn2,https://example.org/g/Lm2WcQ7e#43,\n");
    QCOMPARE(imported.status, 0);
    // The move text of the first record begins 88 characters into the book.
    const QByteArray moves = imported.out.mid(2 + 86, 512);
    QVERIFY2(moves.startsWith("Some long theme name a. Some long theme name b. "), moves.constData());
    QVERIFY2(moves.trimmed().endsWith(" Mate in 2. 22...Re1+ 23.Rxe1 Qxe1# Puzzle 0Xk7q, rating 1364."), moves.constData());
    // The size shows that the output was long enough for a full field, as mid() returns less at
    // the end of the data. The space at the end shows that a text shorter than the field is filled
    // up.
    QVERIFY(moves.size() == 512 && moves.endsWith(' '));
}

void BookToolCsvTest::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("a limit beyond a book") << QStringList{"--limit", "21"} << "--limit needs a number from 1 to 20";
    QTest::newRow("an empty sample") << QStringList{"--sample", "0"} << "--sample needs a number from 1 to 20";
    QTest::newRow("limit and sample") << QStringList{"--limit", "2", "--sample", "2"} << "give --limit or --sample, not both";
    QTest::newRow("a seed without a sample") << QStringList{"--seed", "4"} << "--seed goes with --sample";
    QTest::newRow("a seed that is no number") << QStringList{"--sample", "2", "--seed", "x"} << "--seed needs a whole number";
    QTest::newRow("ratings the wrong way round") << QStringList{"--rating-min", "1500", "--rating-max", "1000"}
                                                 << "--rating-min is above --rating-max";
    QTest::newRow("a rating that is no number") << QStringList{"--rating-max", "high"} << "--rating-max needs a rating";
    // A lone comma splits into no names at all, which is refused and not taken for "no filter".
    QTest::newRow("no themes") << QStringList{"--themes", ","} << "--themes needs theme names";
    QTest::newRow("another format") << QStringList{"--format", "pgn"} << "--format needs csv";
}

void BookToolCsvTest::usage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const ToolRun result = runBookTool(QStringList{"import"} << args << Csv);
    // Status 2 is for a wrong command line; a CSV that cannot be imported gives 1. The CSV named
    // here is the good fixture, so only the options can be at fault.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.startsWith("mimble-book: " + message), qPrintable(result.err));
}

void BookToolCsvTest::themeWords_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("words");
    QTest::newRow("mate in") << "mateIn2" << "Mate in 2";
    QTest::newRow("two digits") << "mateIn12" << "Mate in 12";
    QTest::newRow("three words") << "backRankMate" << "Back rank mate";
    QTest::newRow("one letter") << "xRayAttack" << "X ray attack";
    // Capitals at the end of a name stay together as one word, and keep their case.
    QTest::newRow("capitals kept") << "superGM" << "Super GM";
    // The last capital of a run begins the next word when small letters follow: GMGame splits into
    // GM and Game, not GMG and ame.
    QTest::newRow("capitals before a word") << "GMGame" << "GM game";
    // A capital with a digit after it is read as a square and written small, each one a word of
    // its own.
    QTest::newRow("squares") << "attackingF2F7" << "Attacking f2 f7";
    QTest::newRow("one word") << "fork" << "Fork";
    // One character that does not belong in a name empties the whole result; nothing is cut out or
    // kept in part.
    QTest::newRow("not a name") << "fork;rm" << "";
    QTest::newRow("empty") << "" << "";
}

void BookToolCsvTest::themeWords()
{
    QFETCH(QString, theme);
    QTEST(QString::fromStdString(booktool::themeWords(theme.toStdString())), "words");
}

void BookToolCsvTest::csvFields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("fields");  // empty: the line does not split
    QTest::newRow("plain") << QByteArray("a,b c,d") << QStringList{"a", "b c", "d"};
    QTest::newRow("empty fields") << QByteArray(",,") << QStringList{"", "", ""};
    // An empty line is one empty field, not none, so the count is 1.
    QTest::newRow("empty line") << QByteArray() << QStringList{""};
    QTest::newRow("quoted comma and quote") << QByteArray("\"a,b\",\"say \"\"hi\"\"\",c") << QStringList{"a,b", "say \"hi\"", "c"};
    QTest::newRow("quoted empty at the end") << QByteArray("a,\"\"") << QStringList{"a", ""};
    // A quote has a meaning only at the start of a field; further in it is plain text.
    QTest::newRow("a quote inside a plain field") << QByteArray("a\"b,c") << QStringList{"a\"b", "c"};
    QTest::newRow("a quote left open") << QByteArray("a,\"b,c") << QStringList();
    QTest::newRow("text after a closing quote") << QByteArray("\"a\"b,c") << QStringList();
}

void BookToolCsvTest::csvFields()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, fields);
    // The vector starts with old text, as it would when used again for the next line. A field that
    // was not overwritten would show: the empty line must give "" and not "left over".
    std::vector<std::string> split{"left over", "from before", "a", "b"};
    std::size_t count = 0;
    std::string error;
    const bool ok = booktool::splitCsvLine(line.toStdString(), split, count, error);
    QCOMPARE(ok, !fields.isEmpty());
    if (!ok)
        return;
    QStringList got;
    // Only the first count entries belong to this line; the vector may be longer.
    for (std::size_t i = 0; i < count; ++i)
        got << QString::fromStdString(split[i]);
    QCOMPARE(got, fields);
}

void BookToolCsvTest::lineReader_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QStringList>("lines");  // a cut line ends in "|cut"
    QTest::newRow("LF and CR LF") << QByteArray() << QByteArray("a\r\nb\n\nc") << 10 << QStringList{"a", "b", "", "c"};
    QTest::newRow("a last line end") << QByteArray() << QByteArray("a\n") << 10 << QStringList{"a"};
    QTest::newRow("nothing") << QByteArray() << QByteArray() << 10 << QStringList();
    // The start holds bytes already taken from the stream. Its unfinished "cd" must join the "ef"
    // read later into one line.
    QTest::newRow("bytes read before") << QByteArray("ab\ncd") << QByteArray("ef\ngh") << 10 << QStringList{"ab", "cdef", "gh"};
    // The CR belongs to the line end and does not count: "abcd" is exactly 4 long and must not be
    // cut.
    QTest::newRow("exactly the longest, with CR") << QByteArray() << QByteArray("abcd\r\nx") << 4 << QStringList{"abcd", "x"};
    QTest::newRow("one more than the longest") << QByteArray() << QByteArray("abcde\nx") << 4 << QStringList{"abcd|cut", "x"};
    // At 7000 bytes a call this line takes at least 29 calls. Only 3 characters are kept, the rest
    // is dropped, and z must still come out as the second line.
    QTest::newRow("far longer, over many pieces") << QByteArray() << QByteArray(200000, 'y') + "\nz" << 3
                                                  << QStringList{"yyy|cut", "z"};
    QTest::newRow("lines across pieces") << QByteArray() << QByteArray(65535, 'q') + "\nr\n" << 70000
                                         << QStringList{QString(65535, 'q'), "r"};
}

void BookToolCsvTest::lineReader()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, rest);
    QFETCH(int, longest);
    qsizetype at = 0;
    // The stream hands out at most 7000 bytes at a time, as a pipe might.
    booktool::LineReader reader(
        [&](char* data, std::size_t size) {
            // The least of the space offered, the bytes left and 7000. Once everything is handed
            // out this is 0, which tells the reader that the stream has ended.
            const qsizetype n = std::min<qsizetype>({qsizetype(size), rest.size() - at, 7000});
            std::copy_n(rest.constData() + at, n, data);
            at += n;
            return std::size_t(n);
        },
        start.toStdString(), std::size_t(longest));
    QStringList lines;
    std::string line;
    bool cut = false;
    while (reader.next(line, cut)) {
        lines << QString::fromStdString(line) + (cut ? "|cut" : "");
        // Line numbers start at 1 and go up by one for each line returned, also for a line that
        // was cut, so messages name the right line.
        QCOMPARE(reader.lineNumber(), lines.size());
    }
    QTEST(lines, "lines");
}

// SplitMix64 from seed 0 gives these first values in its authors' reference code.
void BookToolCsvTest::sampleRandomDrawsThePublishedValues()
{
    booktool::SampleRandom random(0);
    QCOMPARE(random.next(), Q_UINT64_C(0xe220a8397b1dcdaf));
    QCOMPARE(random.next(), Q_UINT64_C(0x6e789e6aa1b965f4));
    QCOMPARE(random.next(), Q_UINT64_C(0x06c45d188009454f));
    QCOMPARE(random.next(), Q_UINT64_C(0xf88bb8a8724c81ec));
    // A fresh generator, so that the bounded draws start again from the first value. 0.883 x 3 is
    // 2.65 and gives 2; 0.432 x 4 is 1.73 and gives 1. In a sample of two, 2 is no place and the
    // third puzzle is dropped, while 1 is the second place.
    booktool::SampleRandom bounded(0);
    QCOMPARE(bounded.below(3), Q_UINT64_C(2));  // 0.883 of 3
    QCOMPARE(bounded.below(4), Q_UINT64_C(1));  // 0.432 of 4
}

QTEST_GUILESS_MAIN(BookToolCsvTest)
#include "book_tool_csv_test.moc"
