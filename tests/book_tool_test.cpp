// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BookToolRun.h"
#include "support/Faults.h"

#include "BookWrite.h"
#include "Checks.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble::booktool;
using mimble::testing::readAll;

namespace {

// The macro is a string literal that the compiler joins to the path. The slash at the end lets the
// tests append bare file names.
const QString Fixtures = QStringLiteral(MIMBLE_FIXTURES "/book-tool/");

using Run = mimble::testing::ToolRun;

// Runs a command and hands back its exit status, its output as bytes and its errors as text. The
// input is what the command reads where "-" is given as a file.
Run run(const QStringList& args, const QByteArray& input = {}) { return mimble::testing::runBookTool(args, input); }

// One record line without its line end: numbers as given, an empty board, no moves.
QByteArray record(const QByteArray& book, const QByteArray& puzzle, char mark = 'x')
{
    // Offsets in a record follow from these widths: book at 0, puzzle at 11, position at 22, move
    // text at 86, mark at 598. The 49 blanks after the mark bring the line to 648 characters, and
    // CR LF makes that 650 bytes in the file. Columns in messages count from 1, so the mark is
    // column 599.
    return book.leftJustified(11, ' ') + puzzle.leftJustified(11, ' ') + QByteArray(64, '*') + QByteArray(512, ' ')
         + QByteArray(1, mark) + QByteArray(49, ' ');
}

// A record with a position (64 cells) and a move text.
QByteArray puzzleRecord(const QByteArray& cells, const QByteArray& moves)
{
    // The numbers are book 1, puzzle 1; a test that puts several such records in one file
    // overwrites offset 11 to keep them in order. The cells must be exactly 64, or all later
    // fields shift. The move text replaces as many blanks as it is long, so the line keeps its
    // length for up to 512 characters.
    QByteArray line = record("1", "1");
    line.replace(22, 64, cells);
    line.replace(86, moves.size(), moves);
    return line;
}

// White: rook e1, king g1, pawns f2 g2 h2; Black: king g8, pawns f7 g7 h7. 1.Re8# mates.
const QByteArray BackRank = "****r*c******ppp" + QByteArray(37, '*') + "PPP******C*";

// The first line end closes an empty header line, so record n stands on line n + 1. A file of two
// records therefore has three line ends, which is the count the messages about wrong line ends
// give.
QByteArray bookFile(const QList<QByteArray>& records, const QByteArray& lineEnd = "\r\n")
{
    QByteArray bytes = lineEnd;
    for (const QByteArray& line : records)
        bytes += line + lineEnd;
    return bytes;
}

// A failed QVERIFY in here records the failure but returns from this helper alone; the test that
// called it goes on with its next line.
void writeAll(const QString& path, const QByteArray& bytes) { QVERIFY(mimble::testing::writeAll(path, bytes)); }

// Calls the checker directly, without a file or the command around it. Problems that concern a
// whole line have column 0 and show here as "2:0:", while the check command leaves the column out
// and prints "FILE:2:".
QStringList problemsOf(const QByteArray& bytes)
{
    QStringList list;
    for (const Problem& p : checkBook(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        list << QStringLiteral("%1:%2: %3").arg(p.line).arg(p.column).arg(QString::fromStdString(p.text));
    return list;
}

}  // namespace

// Each slot with a _data partner runs once for each row of it. Most slots call the commands in
// this process through run(); two start the built program, because its real exit code and a real
// standard output are what they look at. The tests share the temporary directory, so a file left
// by one row is still there for the next unless the test writes it anew or removes it.
class BookToolTest : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void checkReportsRecordsBeyondTheTables();
    void checkCommandExitStatus();
    void show();
    void exportWritesFenAndOperations();
    void exportDecodesAsTheProgramDoes();
    void fenToBookToFen_data();
    void fenToBookToFen();
    void bookToEpdToBook();
    void importMoveText_data();
    void importMoveText();
    void importPgnGames();
    void importWarnsAboutSolutionsAndKeepsThem();
    void importChoosesBooks_data();
    void importChoosesBooks();
    void importRefuses_data();
    void importRefuses();
    void badInput_data();
    void badInput();
    void usage_data();
    void usage();
    void help_data();
    void help();
    void mark_data();
    void mark();
    void markFindsTheRecordAsTheProgramDoes();
    void markRefusesAMissingPuzzle();
    void markRefusesAFileWithProblems_data();
    void markRefusesAFileWithProblems();
    void markTakesAFileWhoseOnlyProblemIsASolution();
    void byteOrderMarkIsSkipped_data();
    void byteOrderMarkIsSkipped();
    void importConvertsToTheBookEncoding();
    void exportImportRoundTripIsByteForByte();
    void cutLastRecordReadsOpen();
    void controlCharacterMarksShowEscaped();
    void fixLineEnds_data();
    void fixLineEnds();
    void programRunsFromTheCommandLine();
    void fullStandardOutputFails_data();
    void fullStandardOutputFails();

private:
    // One directory for the whole run, removed when the test object goes. Row functions build
    // paths from it too, so it has to exist before the first _data slot runs.
    QTemporaryDir dir_;
};

void BookToolTest::check_data()
{
    // The expected list is complete: check() compares the counts, so a row also proves that its
    // fault causes no further messages. The texts are beginnings and may stop early.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // Offset 96 lies in the move text, which runs from 86 to 597, and is reported as column 97.
    QByteArray crInField = record("1", "1");
    crInField[96] = '\r';
    QByteArray lfInField = record("1", "1");
    lfInField[96] = '\n';
    QByteArray oddCells = record("1", "1");
    // Offset 27 is column 28, the cell f1. The letter "n" is no piece here because the book writes
    // a knight as "k". The blank nine cells after the first is the second bad cell, which the
    // message merely counts.
    oddCells[22 + 5] = 'n';
    oddCells[22 + 9] = ' ';

    // Numbers may have a leading blank or a leading zero: " 1" is still book 1, and "01" is puzzle
    // 1.
    QTest::newRow("clean") << bookFile({record("1", "1"), record(" 1", "2"), record("2", "01")}) << QStringList();
    // The header line may hold any text, and a book without records is no problem.
    QTest::newRow("header only") << QByteArray("any header\r\n") << QStringList();
    // A file saved with other line ends is one problem, told at its first line end.
    QTest::newRow("LF line ends") << bookFile({record("1", "1"), record("1", "2")}, "\n")
                                  << QStringList{"1:0: this line and 2 more end with LF alone"};
    QTest::newRow("LF after a CR LF header") << QByteArray("\r\n" + record("1", "1") + "\n" + record("1", "2") + "\n")
                                             << QStringList{"2:0: this line and 1 more end with LF alone"};
    QTest::newRow("CR-only line ends") << bookFile({record("1", "1"), record("1", "2")}, "\r")
                                       << QStringList{"1:1: CR alone ends a line here and 2 more times (CR-only line ends)"};
    // The line has CR LF where it should but lacks fixed columns. The record after it is puzzle 2,
    // and it brings no message about a missing puzzle 1.
    QTest::newRow("short line") << QByteArray("\r\n" + record("1", "1").left(500) + "\r\n" + record("1", "2") + "\r\n")
                                << QStringList{"2:0: short record line: 500 characters before CR LF"};
    QTest::newRow("CR in a field") << bookFile({crInField}) << QStringList{"2:97: CR inside the 599 fixed columns"};
    // An LF inside the fields does not start a new record for the checker: the rest of the line
    // and the next record bring no messages of their own.
    QTest::newRow("LF in a field") << bookFile({lfInField, record("1", "2")})
                                   << QStringList{"2:97: LF inside the 599 fixed columns"};
    // Book numbers are reported at column 1 and puzzle numbers at column 12. The last record
    // breaks two rules, the range and the order, and gets a message for each.
    QTest::newRow("numbers outside the tables")
        << bookFile({record("0", "1"), record("6", "1"), record("1", "21")})
        << QStringList{"2:1: book number 0: the grid shows books 1 to 5 only",
                       "3:1: book number 6 is beyond the program's tables",
                       "4:12: puzzle number 21 is outside 1 to 20",
                       "4:12: book 1, puzzle 21 follows puzzle 0: puzzles 1 to 20 are missing"};
    // Order is kept for each book by itself, and "puzzle 0" stands for the start of a book. In
    // book 1 the 2 comes first, so 1 is missing, and then 1 comes after 2. Book 2 starts properly
    // with 1 and then jumps to 3.
    QTest::newRow("out of order and gaps")
        << bookFile({record("1", "2"), record("1", "1"), record("2", "1"), record("2", "3")})
        << QStringList{"2:12: book 1, puzzle 2 follows puzzle 0: puzzle 1 is missing",
                       "3:12: book 1, puzzle 1 comes after puzzle 2",
                       "5:12: book 2, puzzle 3 follows puzzle 1: puzzle 2 is missing"};
    // Numbers must rise strictly, so a repeated number is reported as out of order.
    QTest::newRow("one puzzle number twice") << bookFile({record("1", "1"), record("1", "2"), record("1", "2")})
                                             << QStringList{"4:12: book 1, puzzle 2 comes after puzzle 2"};
    // "0" is what show prints for a place without a record, so a record may not use it as its
    // mark.
    QTest::newRow("reserved mark") << bookFile({record("1", "1", '0')}) << QStringList{"2:599: mark \"0\" is kept"};
    // A last record needs 599 characters, up to and including its mark. With 300 it counts as cut;
    // the row below with exactly 599 is whole and lacks just its line end.
    QTest::newRow("last record cut short") << QByteArray("\r\n" + record("1", "1").left(300))
                                           << QStringList{"2:0: the last record is cut short: 300 of its 599"};
    QTest::newRow("no line end at the end") << QByteArray("\r\n" + record("1", "1"))
                                            << QStringList{"2:0: the last line does not end with CR LF"};
    QTest::newRow("the file ends at the last mark") << QByteArray("\r\n" + record("1", "1").left(599))
                                                    << QStringList{"2:0: the last line does not end with CR LF"};
    QTest::newRow("extra line at the end") << bookFile({record("1", "1")}) + "\r\n"
                                           << QStringList{"3:0: extra line ends or blanks after the last record"};
    QTest::newRow("CR alone after the fixed columns")
        << QByteArray("\r\n" + record("1", "1") + "\r" + record("1", "2") + "\r\n")
        << QStringList{"2:649: CR without LF"};
    QTest::newRow("cells that are no piece") << bookFile({oddCells})
                                             << QStringList{"2:28: position cell \"n\" is neither \"*\" nor a piece letter (and 1 more"};
    QTest::newRow("empty file") << QByteArray() << QStringList{"1:0: the file is empty"};
    // Neither line can be played from the back rank position. The rook on e1 cannot reach d8. In
    // the other line Re8 already mates, and Kh8 would leave the king on the rook's rank.
    QByteArray second = puzzleRecord(BackRank, "1.Rd8#"), third = puzzleRecord(BackRank, "Too long. 1.Re8+ Kh8 2.Rd8");
    second.replace(11, 1, "2");
    third.replace(11, 1, "3");
    // Words around the moves do no harm: the first record passes with text before and after its
    // move. The problem is put at column 87, where the move text starts, and "move 2" counts
    // single moves, so Black's first answer is move 2.
    QTest::newRow("solutions that cannot be played")
        << bookFile({puzzleRecord(BackRank, "Back rank. 1.Re8# and no more"), second, third})
        << QStringList{"3:87: the solution in the move text is not legal in this position: its move 1, \"Rd8#\", cannot be played",
                       "4:87: the solution in the move text is not legal in this position: its move 2, \"Kh8\", cannot be played"};
    // White's e5 is legal and Black's b3 is not; Black's e5 and then White's b3 are. "4." is White's.
    const QByteArray eitherE5 = "****c***" "*p******" "********" "****p***" "********" "****P***" "********" "****C***";
    // "4..." gives the first move to Black, so e5 is the pawn from e6 and b3 is then White's. With
    // "4.e5" White's pawn goes from e4 and it is Black who cannot play b3. A reader that ignored
    // the dots would treat both lines alike.
    QByteArray blackLine = puzzleRecord(eitherE5, "Sides. 4...e5 5.b3");
    blackLine.replace(11, 1, "2");
    QTest::newRow("a numbered first move is its side's")
        << bookFile({puzzleRecord(eitherE5, "Sides. 4.e5 b3"), blackLine})
        << QStringList{"2:87: the solution in the move text is not legal in this position: its move 2, \"b3\", cannot be played"};
}

void BookToolTest::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    const QStringList problems = problemsOf(bytes);
    // The count comes first, because QCOMPARE leaves the test when it fails and the loop below may
    // then use one index for both lists.
    QCOMPARE(problems.size(), expected.size());
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(problems[i].startsWith(expected[i]), qPrintable(problems[i]));
}

void BookToolTest::checkReportsRecordsBeyondTheTables()
{
    QList<QByteArray> records;
    for (int i = 1; i <= 301; ++i)
        records << record("1", QByteArray::number(i));
    records << record("2", "1");
    const QStringList problems = problemsOf(bookFile(records));
    // The test looks for single messages instead of comparing the list, since puzzle numbers above
    // 20 are reported as well.
    QVERIFY(problems.contains("302:0: book 1 has more than 300 records; the program reads 300 of a book"));
    QVERIFY(problems.contains("303:0: record 302: the program holds 301 records; this one and all after it are not read"));
}

void BookToolTest::checkCommandExitStatus()
{
    const Run clean = run({"check", Fixtures + "good.txt"});
    QCOMPARE(clean.status, 0);
    QCOMPARE(clean.out, QByteArray(Fixtures.toUtf8() + "good.txt: 5 records, no problems\n"));

    const QString bad = dir_.filePath("bad.txt");
    // Two faults of different kinds show the full wording and the summary line. Problems and their
    // count go to the error output and give status 1, while the line for a clean book goes to
    // standard output.
    writeAll(bad, bookFile({record("1", "1", '0'), record("1", "3")}));
    const Run found = run({"check", bad});
    QCOMPARE(found.status, 1);
    QCOMPARE(found.err, bad + ":2:599: mark \"0\" is kept for places without a puzzle; use \"x\" (open), \"X\" (missed) or a blank (done)\n"
                         + bad + ":3:12: book 1, puzzle 3 follows puzzle 1: puzzle 2 is missing\n" + bad + ": 2 problems\n");

    const Run missing = run({"check", dir_.filePath("none.txt")});
    QCOMPARE(missing.status, 1);
    QVERIFY(missing.err.startsWith("mimble-book: cannot read " + dir_.filePath("none.txt")));
}

void BookToolTest::show()
{
    const QString path = dir_.filePath("show.txt");
    // A blank mark shows as an empty cell, the later of two records for one place wins,
    // puzzle 11 and book 7 have no cell, places without a record show "0".
    writeAll(path, bookFile({record("1", "1"), record("1", "2", ' '), record("1", "3", 'X'), record("2", "1"),
                             record("2", "1", '?'), record("3", "11"), record("7", "1")}));
    const Run shown = run({"show", path});
    QCOMPARE(shown.status, 0);
    // A cell is a blank and then the mark, so the done puzzle 2 leaves three blanks between "x"
    // and "X". Book 2 shows "?" from its second record. Status 0 shows that show does not refuse a
    // file that check would complain about.
    QCOMPARE(shown.out, QByteArray("On 1 2 3 4 5 6 7 8 9 10\n"
                                   " 1 x   X 0 0 0 0 0 0 0\n"
                                   " 2 ? 0 0 0 0 0 0 0 0 0\n"
                                   " 3 0 0 0 0 0 0 0 0 0 0\n"
                                   " 4 0 0 0 0 0 0 0 0 0 0\n"
                                   " 5 0 0 0 0 0 0 0 0 0 0\n"));
}

void BookToolTest::exportWritesFenAndOperations()
{
    const Run exported = run({"export", Fixtures + "good.txt"});
    QCOMPARE(exported.status, 0);
    // A record has no place for castling rights, en passant or move counters, so these are written
    // as "- - 0 1", even where the text starts at move 40 or 4. The side to move comes from the
    // first move number: "40...Kg2" gives "b". Quotes in a move text get a backslash, and an empty
    // move text leaves out the moves operation.
    QCOMPARE(exported.out,
             QByteArray("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1 book 1; puzzle 1; mark \"x\"; moves \"Start. 1.e4 or 1.d4\";\n"
                        "6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1 book 1; puzzle 2; mark \" \"; moves \"Back rank. 1.Re8#\";\n"
                        "8/8/8/8/8/8/8/K6k b - - 0 1 book 1; puzzle 3; mark \"X\"; moves \"40...Kg2 41.Kb2 kings walk\";\n"
                        "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w - - 0 1 book 2; puzzle 1; mark \"x\"; "
                        "moves \"Say \\\"mate\\\": 4.Qxf7#\";\n"
                        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 book 2; puzzle 2; mark \"?\";\n"));
}

void BookToolTest::exportDecodesAsTheProgramDoes()
{
    // Leading blanks shift the whole position: the king lands on a1 and the last three
    // cells of row 8 become blanks, which are no pieces.
    QByteArray shifted = record("1", "1");
    // The text has 3 + 1 + 60 = 64 characters. Without the leading blanks "c" is cell 0 and the
    // stars fill cells 1 to 60, so cells 61 to 63 are left over: f8, g8 and h8.
    shifted.replace(22, 64, "   c" + QByteArray(60, '*'));
    const QString path = dir_.filePath("shifted.txt");
    writeAll(path, bookFile({shifted}));
    const Run exported = run({"export", path});
    // Cells that are no piece give status 1, yet the line is still written with empty squares in
    // their place.
    QCOMPARE(exported.status, 1);
    QVERIFY(exported.out.startsWith("8/8/8/8/8/8/8/K7 w - - 0 1 book 1; puzzle 1;"));
    QCOMPARE(exported.err.count("is no piece; written as an empty square"), 3);
    QVERIFY(exported.err.contains("the cell of column 6, row 8"));
}

void BookToolTest::fenToBookToFen_data()
{
    // A FEN placement starts with rank 8 and has White in capitals. The record starts with row 1,
    // has White in lowercase, and writes the king as "c" and the knight as "k". Each row needs all
    // three changes to come out right.
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QByteArray>("position");
    QTest::newRow("start") << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"
                           << QByteArray("rkbqcbkrpppppppp" + QByteArray(32, '*') + "PPPPPPPPRKBQCBKR");
    // The two kings stand on different rows, so a swap of rows or of sides would show. Black's
    // king on e5 is cell 4 * 8 + 4 = 36, after the 8 cells of row 1, 24 stars and 4 more.
    QTest::newRow("kings only") << "8/8/8/4k3/8/8/8/4K3"
                                << QByteArray("****c***" + QByteArray(24, '*') + "****C***" + QByteArray(24, '*'));
    QTest::newRow("every piece") << "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R"
                                 << QByteArray("r***c**rpppq*ppp**kpbk****b*p*****B*P*****KPBK**PPPQ*PPPR***C**R");
}

void BookToolTest::fenToBookToFen()
{
    QFETCH(QString, placement);
    QFETCH(QByteArray, position);
    // The fields after the placement are filled on purpose: the record cannot hold them, and the
    // export below gives "w - - 0 1" again. Black to move is lost too, because there is no move
    // text whose number could tell it.
    const Run imported = run({"import", "-"}, placement.toUtf8() + " b KQkq e3 5 20\n");
    QCOMPARE(imported.status, 0);
    // Skips the two bytes of the header line and the 22 of the two numbers.
    QCOMPARE(imported.out.mid(2 + 22, 64), position);
    const QString book = dir_.filePath("roundtrip.txt");
    writeAll(book, imported.out);
    // A line without operations becomes an open puzzle, so "x" is the mark that import gives by
    // default.
    QCOMPARE(run({"export", book}).out, placement.toUtf8() + " w - - 0 1 book 1; puzzle 1; mark \"x\";\n");
}

void BookToolTest::bookToEpdToBook()
{
    const QString epd = dir_.filePath("good.epd");
    // The exported text is the input of the import, so what the record keeps in its book, mark and
    // moves operations has to survive both directions byte for byte.
    writeAll(epd, run({"export", Fixtures + "good.txt"}).out);
    const Run again = run({"import", epd});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, readAll(Fixtures + "good.txt"));
}

void BookToolTest::importMoveText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("moves");
    // The id comes first and gets a full stop, then the moves get their numbers: White's moves are
    // numbered, Black's answers are not.
    QTest::newRow("id and pv") << QByteArray("8/8/8/8/8/8/8/8 w - - 0 1 id \"Mate in 2\"; pv Qg7+ Kxg7 Nf5#;")
                               << QByteArray("Mate in 2. 1.Qg7+ Kxg7 2.Nf5#");
    // The last field of the FEN is the move number, here 2, and Black to move turns it into
    // "2...".
    QTest::newRow("black to move") << QByteArray("8/8/8/8/8/8/8/8 b KQkq - 0 2 pv Qh4# ;") << QByteArray("2...Qh4#");
    // Alternatives of bm are joined with "or" and each gets the same move number. The id leads
    // although it stands last in the line, and its question mark takes no extra full stop.
    QTest::newRow("bm alternatives") << QByteArray("8/8/8/8/8/8/8/8 w - - bm Qd5 Qe4; id \"Which one?\";")
                                     << QByteArray("Which one? 1.Qd5 or 1.Qe4");
    QTest::newRow("comment") << QByteArray("8/8/8/8/8/8/8/8 w - - c0 \"draw\";") << QByteArray("draw");
    // A moves operation wins over pv and is taken as it stands, with just the backslashes before
    // quotes and backslashes removed.
    QTest::newRow("moves kept as written") << QByteArray("8/8/8/8/8/8/8/8 w - - pv e4; moves \"a \\\\ b \\\"c\\\"\";")
                                           << QByteArray("a \\ b \"c\"");
    QTest::newRow("plain FEN") << QByteArray("8/8/8/8/8/8/8/8 w - - 0 1") << QByteArray();
}

void BookToolTest::importMoveText()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, moves);
    const Run imported = run({"import", "-"}, line);
    QCOMPARE(imported.status, 0);
    // The move text starts at 2 + 86 = 88, and trimming removes the blanks that fill it up to 512.
    // The boards in these rows are empty, so moves such as Qg7+ cannot be played; import still
    // exits with 0.
    QCOMPARE(imported.out.mid(2 + 86, 512).trimmed(), moves);
}

void BookToolTest::importPgnGames()
{
    const Run imported = run({"import", Fixtures + "games.pgn"});
    QCOMPARE(imported.status, 0);
    const QList<QByteArray> lines = imported.out.split('\n');
    QCOMPARE(lines.size(), 4);  // header, two records, nothing after the last CR LF
    QCOMPARE(lines[1].mid(22, 64), QByteArray("**cr****ppp**ppp*q**********p*******P*b*****Q***P**K*PPP****CB*R"));
    QCOMPARE(lines[1].mid(86, 512).trimmed(), QByteArray("Opera mate. 16.Qb8+ Nxb8 17.Rd8#"));
    QCOMPARE(lines[2].mid(86, 512).trimmed(), QByteArray("30...Kxh1?? 31.Ke2"));
    // Each number fills 11 characters, so these 22 hold book 1, puzzle 2. Games without a chosen
    // book follow each other in book 1.
    QCOMPARE(lines[2].left(22), QByteArray("1          2          "));
}

void BookToolTest::importWarnsAboutSolutionsAndKeepsThem()
{
    const QString path = dir_.filePath("warned.txt");
    // The same position twice, with a move that mates and one the rook cannot make. The second is
    // told by its input line, but both puzzles are written and the status is 0.
    const Run imported = run({"import", "--output", path, "-"},
                             "6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1 pv Re8#;\n"
                             "6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1 pv Rd8#;\n");
    const QString words = "the solution in the move text is not legal in this position: its move 1, \"Rd8#\", cannot be played\n";
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.err, "<stdin>:2: " + words);
    QCOMPARE(imported.out, QByteArray(path.toUtf8() + ": added 2 puzzles\n"));

    // check reports the record with the same words, and the file still takes more puzzles.
    QCOMPARE(run({"check", path}).err, path + ":3:87: " + words + path + ": 1 problem\n");
    // The record that caused the warning is already in the file. Appending neither refuses the
    // file for it nor warns of it again.
    const Run appended = run({"import", "--append", path, "-"}, "4k3/8/8/8/8/8/8/4K3 w - - 0 1\n");
    QCOMPARE(appended.status, 0);
    QCOMPARE(appended.err, QString());
}

void BookToolTest::importChoosesBooks_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("appendToGood");
    QTest::addColumn<QByteArray>("grid");
    // A grid row without its book number, so that each expected grid can put its own number in
    // front.
    const QByteArray empty = " 0 0 0 0 0 0 0 0 0 0\n";
    const QByteArray good = " 1 x   X 0 0 0 0 0 0 0\n 2 x ? 0 0 0 0 0 0 0 0\n";
    // The input has five puzzles. Three name no book, or book 1, and two go to book 2, which gives
    // the grid of good.txt here.
    QTest::newRow("new file: book 1 and the lines' own books")
        << QStringList() << false << QByteArray(good + " 3" + empty + " 4" + empty + " 5" + empty);
    // The option overrides the books named in the lines: all five puzzles follow each other in
    // book 3.
    QTest::newRow("new file: --book puts all into one book")
        << QStringList{"--book", "3"} << false
        << QByteArray(" 1" + empty + " 2" + empty + " 3 x   X x ? 0 0 0 0 0\n 4" + empty + " 5" + empty);
    // The highest book in good.txt is 2, so three puzzles go to book 3. The two lines that name
    // book 2 still go there and continue after its two puzzles.
    QTest::newRow("append: the book after the highest, unless a line names its book")
        << QStringList() << true
        << QByteArray(" 1 x   X 0 0 0 0 0 0 0\n 2 x ? x ? 0 0 0 0 0 0\n 3 x   X 0 0 0 0 0 0 0\n 4" + empty + " 5" + empty);
    QTest::newRow("append: --book=N") << QStringList{"--book=4"} << true
                                      << QByteArray(good + " 3" + empty + " 4 x   X x ? 0 0 0 0 0\n 5" + empty);
    // Book 1 had 3 puzzles and gets 5 more, so they become puzzles 4 to 8 and the last two places
    // stay "0".
    QTest::newRow("append: --book continues a book")
        << QStringList{"--book", "1"} << true << QByteArray(" 1 x   X x   X x ? 0 0\n 2 x ? 0 0 0 0 0 0 0 0\n 3" + empty + " 4" + empty + " 5" + empty);
}

void BookToolTest::importChoosesBooks()
{
    QFETCH(QStringList, options);
    QFETCH(bool, appendToGood);
    QFETCH(QByteArray, grid);
    const QString path = dir_.filePath("chosen.txt");
    // The file of the row before has to go, so that a row starts either without a file or with a
    // fresh copy of good.txt.
    QFile::remove(path);
    if (appendToGood)
        writeAll(path, readAll(Fixtures + "good.txt"));
    const Run imported = run(QStringList{"import"} << options << (appendToGood ? "--append" : "--output") << path
                                                   << Fixtures + "puzzles.epd");
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, path.toUtf8() + ": added 5 puzzles\n");
    QCOMPARE(run({"show", path}).out, "On 1 2 3 4 5 6 7 8 9 10\n" + grid);
    // The new numbers leave no gaps, whether a book was empty or already had puzzles.
    QCOMPARE(run({"check", path}).status, 0);
    // Appending adds bytes after the old ones and rewrites none of them.
    if (appendToGood)
        QVERIFY(readAll(path).startsWith(readAll(Fixtures + "good.txt")));
}

void BookToolTest::importRefuses_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    // Without --book the puzzles would go to the book after the highest one, and there is no book
    // 6.
    QTest::newRow("append after book 5") << bookFile({record("5", "1")}) << QStringList{"--append"}
                                         << "the file already has book 5; give --book 1 to 5";
    QTest::newRow("a 21st puzzle") << QByteArray() << QStringList{"--output"}
                                   << "<stdin>:21: this would be puzzle 21 of book 1; the program reaches puzzles 1 to 20";
    // The file starts with puzzle 2, so puzzle 1 is missing and check would report it. Import adds
    // nothing to such a file.
    QTest::newRow("append to a file with problems") << bookFile({record("1", "2")}) << QStringList{"--append"}
                                                    << "has problems; nothing was added";
}

void BookToolTest::importRefuses()
{
    QFETCH(QByteArray, existing);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QByteArray input;
    for (int i = 0; i < 21; ++i)
        input += "8/8/8/8/8/8/8/8 w - -\n";
    const QString path = dir_.filePath("refused.txt");
    QFile::remove(path);
    // An empty value in the row means that no file exists before the import.
    if (!existing.isEmpty())
        writeAll(path, existing);
    const Run imported = run(QStringList{"import"} << options << path << "-", input);
    QCOMPARE(imported.status, 1);
    QVERIFY2(imported.err.contains(message), qPrintable(imported.err));
    QCOMPARE(readAll(path), existing);  // unchanged, or never made
}

void BookToolTest::badInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    // These are 22 characters including the last blank, so whatever a row adds starts at column
    // 23. This gives the columns in the messages below.
    const QByteArray empty = "8/8/8/8/8/8/8/8 w - - ";
    QTest::newRow("long rank") << QByteArray("rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -") << "<stdin>:1: rank 7 has more than 8 squares";
    QTest::newRow("short rank") << QByteArray("# first\nrnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -") << "<stdin>:2: rank 7 has 7 squares, not 8";
    QTest::newRow("seven ranks") << QByteArray("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w - -") << "the placement has 7 ranks, not 8";
    QTest::newRow("no piece letter") << QByteArray("rnbqkbnx/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -") << "'x' in the placement is no piece letter";
    QTest::newRow("side to move") << QByteArray("8/8/8/8/8/8/8/8 x - -") << "the side to move is \"x\", not w or b";
    QTest::newRow("too few fields") << QByteArray("hello world") << "<stdin>:1: too few fields: 2 fields where a FEN or EPD line starts with 4";
    QTest::newRow("EPD without castling and en passant") << QByteArray("8/8/8/8/8/8/8/8 w id \"x\";") << "too few fields: 3 fields";
    QTest::newRow("castling") << QByteArray("8/8/8/8/8/8/8/8 w KQx -") << "the castling field is \"KQx\"";
    QTest::newRow("open quote") << empty + "id \"open" << "a quoted string has no closing quote";
    QTest::newRow("no placement") << QByteArray("\"Mate in 2\" 8/8/8/8/8/8/8/8") << "does not start with a FEN placement";
    // A puzzle that is imported exists, so it may not take the mark that stands for an empty
    // place.
    QTest::newRow("reserved mark") << empty + "mark \"0\";" << "mark \"0\" is not done, open, missed";
    QTest::newRow("book beyond the grid") << empty + "book 9;" << "book 9 is not one of 1 to 5";
    // One character more than the 512 of the field: a long text is refused, not cut.
    QTest::newRow("long move text") << empty + "moves \"" + QByteArray(513, 'a') + "\";" << "the move text has 513 characters; a book record holds 512";
    // Characters the book file cannot hold are named where they stand in the input.
    QTest::newRow("character beyond one byte") << "# figurines\n" + empty + "id \"K\xe2\x99\x94\";"
                                               << "<stdin>:2:28: \"\u2654\" (U+2654) is a character the book file cannot hold";
    // The columns count characters: 22 for the start of the line and 6 for the word mark, a blank
    // and the quote put the king sign at 29. In the row above, the id and its K take 5, which
    // gives 28.
    QTest::newRow("character beyond one byte in a mark") << empty + "mark \"\xe2\x99\x94\";" << "<stdin>:1:29: \"\u2654\"";
    QTest::newRow("character beyond one byte in a PGN title")
        << QByteArray("[Event \"Mate \xe2\x99\x94\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 *\n") << "<stdin>:1:14: \"\u2654\"";
    QTest::newRow("PGN without FEN") << QByteArray("[Event \"x\"]\n\n1. e4 e5 *\n") << "<stdin>:1: the game has no FEN tag";
    QTest::newRow("PGN open comment") << QByteArray("[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 {oops\n") << "<stdin>:2: this comment { ... } is not closed";
    QTest::newRow("PGN bad FEN") << QByteArray("[Event \"x\"]\n[FEN \"8/8/8 w - - 0 1\"]\n1. e4 *\n") << "<stdin>:2: FEN tag: the placement has 3 ranks";
    QTest::newRow("nothing") << QByteArray("# only a comment\n\n") << "<stdin>: no puzzle found in the input";
    // Text that is no text, or whose lines end with CR alone, is named as such and never echoed.
    QTest::newRow("CR-only line ends") << empty + "\r" + empty + "\r" << "<stdin>:1:23: this line ends with CR alone";
    // The length is given because the bytes contain NULs, at which a plain string literal would
    // end. The first byte is already no valid start of a UTF-8 character, so it is the one named.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "<stdin>:1:1: byte 0x89 is no UTF-8 text";
    // The length of 3 keeps the bytes from the NUL on. The message names the NUL in column 2, not
    // the control character in front of it.
    QTest::newRow("NUL byte") << empty + "\n" + QByteArray("\x01\0\x02", 3) << "<stdin>:2:2: a NUL byte: this is binary data";
    // Control characters reach the message as escapes, so a strange input cannot disturb the
    // terminal that shows it.
    QTest::newRow("control characters in a mark") << empty + "mark \"\a\t\";" << "mark \"\\x07\\t\" is not done, open, missed";
    QTest::newRow("control character as the side to move") << QByteArray("8/8/8/8/8/8/8/8 \x1b - -") << "the side to move is \"\\x1B\"";
}

void BookToolTest::badInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const QString path = dir_.filePath("never.txt");
    const Run imported = run({"import", "--output", path, "-"}, input);
    QCOMPARE(imported.status, 1);
    QVERIFY2(imported.err.contains(message), qPrintable(imported.err));
    // The king sign may appear in a message, so letters beyond ASCII pass. Control characters
    // other than the line end, DEL and the replacement character that stands for broken UTF-8 do
    // not.
    for (const QChar c : imported.err)
        QVERIFY2(c == '\n' || (c >= ' ' && c != QChar(0x7f) && c != QChar::ReplacementCharacter), qPrintable(imported.err));
    // Bad input is found before the output file is made, so not even an empty file is left behind.
    QVERIFY(!QFile::exists(path));
}

void BookToolTest::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString good = Fixtures + "good.txt";
    QTest::newRow("nothing") << QStringList() << "no command given";
    QTest::newRow("unknown command") << QStringList{"frob"} << "no such command: frob";
    QTest::newRow("help on an unknown command") << QStringList{"help", "frob"} << "no such command: frob";
    QTest::newRow("check without a file") << QStringList{"check"} << "check needs one FILE";
    QTest::newRow("show with two files") << QStringList{"show", good, good} << "show needs one FILE";
    QTest::newRow("import without input") << QStringList{"import", "--book", "2"} << "import needs at least one INPUT";
    QTest::newRow("book beyond the grid") << QStringList{"import", "--book", "9", good} << "--book needs a book number from 1 to 5";
    QTest::newRow("output and append") << QStringList{"import", "--output", "a", "--append", "b", good} << "give --output or --append, not both";
    QTest::newRow("unknown option") << QStringList{"import", "--colour", good} << "unknown option --colour";
    // A word that is itself an option is not taken as the value of the option before it. Otherwise
    // this call would write to a file named "--book".
    QTest::newRow("an option where a file belongs") << QStringList{"import", "--output", "--book", "2", good}
                                                    << "--output needs a FILE, not the option --book";
    QTest::newRow("an option where a number belongs") << QStringList{"import", "--book", "--output", "x", good}
                                                      << "--book needs a book number from 1 to 5, not the option --output";
    QTest::newRow("mark word") << QStringList{"mark", good, "1", "1", "solved"} << "the mark must be done, open or missed";
    QTest::newRow("mark book") << QStringList{"mark", good, "6", "1", "done"} << "BOOK must be a number from 1 to 5";
    QTest::newRow("mark puzzle") << QStringList{"mark", good, "1", "one", "done"} << "PUZZLE must be a number from 1";
}

void BookToolTest::usage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run result = run(args);
    // Status 2 means that the call itself was wrong; 1 is kept for files and input that cannot be
    // used. The error also points the user to --help.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.startsWith("mimble-book: " + message), qPrintable(result.err));
    QVERIFY(result.err.contains("--help"));
}

void BookToolTest::help_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("usage");
    QTest::newRow("program") << QStringList{"--help"} << "Usage: mimble-book COMMAND";
    QTest::newRow("check") << QStringList{"check", "--help"} << "Usage: mimble-book check FILE";
    QTest::newRow("show") << QStringList{"show", "-h"} << "Usage: mimble-book show FILE";
    QTest::newRow("import") << QStringList{"help", "import"} << "Usage: mimble-book import [--book N]";
    // The request for help counts even after a file name, and the file "x" is not looked at: the
    // status is 0 without an error.
    QTest::newRow("export") << QStringList{"export", "x", "--help"} << "Usage: mimble-book export FILE";
    QTest::newRow("mark") << QStringList{"mark", "--help"} << "Usage: mimble-book mark FILE BOOK PUZZLE";
    QTest::newRow("fix-line-ends") << QStringList{"fix-line-ends", "--help"} << "Usage: mimble-book fix-line-ends FILE";
    QTest::newRow("version") << QStringList{"--version"} << "mimble-book 1.0.0\n";
}

void BookToolTest::help()
{
    QFETCH(QStringList, args);
    QFETCH(QString, usage);
    const Run result = run(args);
    QCOMPARE(result.status, 0);
    QVERIFY(result.out.startsWith(usage.toUtf8()));
    QVERIFY(result.err.isEmpty());
}

void BookToolTest::mark_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("word");
    // Counts the records of good.txt from 0. Book 1 has three records, so puzzle 2 of book 2 is
    // index 4.
    QTest::addColumn<int>("recordIndex");
    QTest::addColumn<char>("mark");
    QTest::newRow("done") << "1" << "1" << "done" << 0 << ' ';
    QTest::newRow("open") << "1" << "2" << "open" << 1 << 'x';
    QTest::newRow("missed") << "2" << "2" << "missed" << 4 << 'X';
}

void BookToolTest::mark()
{
    QFETCH(QString, book);
    QFETCH(QString, puzzle);
    QFETCH(QString, word);
    QFETCH(int, recordIndex);
    QFETCH(char, mark);
    const QString path = dir_.filePath("mark.txt");
    QByteArray expected = readAll(Fixtures + "good.txt");
    writeAll(path, expected);
    const Run marked = run({"mark", path, book, puzzle, word});
    QCOMPARE(marked.status, 0);
    QCOMPARE(marked.out, QStringLiteral("%1: book %2, puzzle %3 is now %4\n").arg(path, book, puzzle, word).toUtf8());
    // A record takes 650 bytes with its line end. For index 4 the mark is at 2 + 4 * 650 + 598 =
    // 3200. Comparing the whole file shows that no other byte changed.
    expected[2 + recordIndex * 650 + 598] = mark;
    QCOMPARE(readAll(path), expected);
}

void BookToolTest::markFindsTheRecordAsTheProgramDoes()
{
    // Puzzle 1 of book 1 is the first record of book 1 in the file, whatever its number
    // says; the text after column 648 and the header stay as they were. (The command
    // refuses such a file; the writer itself still finds the record the program sets up.)
    const QByteArray before = "old header\r\n" + record("1", "2") + "  a note\r\n" + record("2", "1") + "\r\n"
                            + record("1", "1") + "\r\n";
    std::string bytes = before.toStdString(), error;
    // Calls the writer directly, since the mark command would stop at the check of the file.
    // Puzzle 1 here means the first record of book 1, although that record says 2 and a later one
    // says 1.
    QVERIFY(setMark(bytes, 1, 1, 'X', error));
    QByteArray expected = before;
    // The header has 10 characters and CR LF, so the first record starts at 12. The note makes
    // that line longer than 650 bytes, so the writer cannot rely on a fixed step from record to
    // record.
    expected[12 + 598] = 'X';
    QCOMPARE(QByteArray::fromStdString(bytes), expected);
}

void BookToolTest::markRefusesAMissingPuzzle()
{
    const QString path = dir_.filePath("missing.txt");
    writeAll(path, readAll(Fixtures + "good.txt"));
    const Run marked = run({"mark", path, "2", "3", "done"});
    QCOMPARE(marked.status, 1);
    // The message tells how many puzzles the book has, so the user sees which numbers would work.
    QCOMPARE(marked.err, "mimble-book: " + path + ": book 2 has 2 puzzles, so there is no puzzle 3\n");
    QCOMPARE(readAll(path), readAll(Fixtures + "good.txt"));
    QCOMPARE(run({"mark", dir_.filePath("none.txt"), "1", "1", "done"}).status, 1);
}

void BookToolTest::programRunsFromTheCommandLine()
{
    const QString lf = dir_.filePath("lf.txt");
    writeAll(lf, bookFile({record("1", "1")}, "\n"));
    QProcess tool;
    // Here the built program runs as a process of its own, which tests what run() passes over: its
    // main function, the real streams and the exit code.
    tool.start(QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble-book"), {"check", lf});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardError().contains(":1: this line and 1 more end with LF alone"));

    tool.start(QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble-book"), {"show", Fixtures + "good.txt"});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(tool.readAllStandardOutput().startsWith("On 1 2 3 4 5 6 7 8 9 10\n 1 x   X 0"));

    // The same QProcess can start again because the run before has finished. Without arguments the
    // exit code is 2, as for other wrong calls.
    tool.start(QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble-book"), {});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 2);
}

void BookToolTest::markRefusesAFileWithProblems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstProblem");
    // A 598-character line: the mark would land on its CR.
    QTest::newRow("short record line") << QByteArray("\r\n" + record("1", "1").left(598) + "\r\n")
                                       << ":2: short record line: 598 characters";
    QTest::newRow("LF line ends") << bookFile({record("1", "1")}, "\n") << ":1: this line and 1 more end with LF alone";
    // Both records break the order, but the row names just the first message, which has to open
    // the error output.
    QTest::newRow("puzzles out of order") << bookFile({record("1", "2"), record("1", "1")}) << ":2:12: book 1, puzzle 2 follows puzzle 0";
    QTest::newRow("last record cut short") << QByteArray("\r\n" + record("1", "1").left(300)) << ":2: the last record is cut short";
}

void BookToolTest::markRefusesAFileWithProblems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstProblem);
    const QString path = dir_.filePath("problems.txt");
    writeAll(path, bytes);
    const Run marked = run({"mark", path, "1", "1", "done"});
    QCOMPARE(marked.status, 1);
    // The file's problems come first, worded as check words them, and the refusal follows.
    // Standard output stays empty, so nothing there looks like a success.
    QVERIFY2(marked.err.startsWith(path + firstProblem), qPrintable(marked.err));
    QVERIFY2(marked.err.contains("nothing was changed"), qPrintable(marked.err));
    QVERIFY(marked.out.isEmpty());
    QCOMPARE(readAll(path), bytes);
}

// An unplayable solution leaves the file readable, so the mark still goes where the
// program reads it (as import --append still adds to such a file).
void BookToolTest::markTakesAFileWhoseOnlyProblemIsASolution()
{
    QByteArray unplayable = record("1", "1");
    // The board is empty, so no queen can go to h5. The five characters replace five blanks and
    // the mark stays at offset 598.
    unplayable.replace(86, 5, "1.Qh5");
    const QString path = dir_.filePath("solution.txt");
    writeAll(path, bookFile({unplayable}));
    QVERIFY(run({"check", path}).err.contains("cannot be played"));
    QCOMPARE(run({"mark", path, "1", "1", "done"}).status, 0);
    unplayable[598] = ' ';
    QCOMPARE(readAll(path), bookFile({unplayable}));
}

void BookToolTest::byteOrderMarkIsSkipped_data()
{
    QTest::addColumn<QByteArray>("text");
    // One row for each kind of input, because the three bytes would stand in front of the first
    // field or tag that tells the kinds apart.
    QTest::newRow("EPD") << readAll(Fixtures + "puzzles.epd");
    QTest::newRow("FEN") << QByteArray("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\r\n");
    QTest::newRow("PGN") << readAll(Fixtures + "games.pgn");
}

void BookToolTest::byteOrderMarkIsSkipped()
{
    QFETCH(QByteArray, text);
    const Run plain = run({"import", "-"}, text);
    QCOMPARE(plain.status, 0);
    // The three bytes are the byte order mark in UTF-8. The result must equal the one without
    // them, with no warning.
    const Run marked = run({"import", "-"}, "\xef\xbb\xbf" + text);
    QCOMPARE(marked.err, QString());
    QCOMPARE(marked.status, 0);
    QCOMPARE(marked.out, plain.out);
}

void BookToolTest::importConvertsToTheBookEncoding()
{
    const Run imported = run({"import", "-"}, "8/8/8/8/8/8/8/8 w - - id \"Caf\xc3\xa9 \xe2\x80\x93 \xe2\x80\x9c\xe2\x82\xac\xe2\x80\x9d\"; "
                                              "mark \"\xc3\xa9\";");
    QCOMPARE(imported.status, 0);
    // Each character becomes one byte, as in Windows-1252: the dash 0x96, the curly quotes 0x93
    // and 0x94, the euro sign 0x80. The last full stop is the one that import adds after an id.
    QCOMPARE(imported.out.mid(2 + 86, 512).trimmed(), QByteArray("Caf\xe9 \x96 \x93\x80\x94."));
    QCOMPARE(imported.out.at(2 + 598), '\xe9');
}

void BookToolTest::exportImportRoundTripIsByteForByte()
{
    // Every byte from the blank up, quotes and backslashes among them, and marks beyond ASCII.
    QByteArray everyByte;
    // The 224 bytes from 0x20 to 0xff fit into the 512 of the move text. Among them are the
    // characters that export has to write with a backslash.
    for (int byte = 0x20; byte <= 0xff; ++byte)
        everyByte += char(byte);
    QByteArray first = record("1", "1", '\xe9'), second = record("1", "2", '\x81'), third = record("2", "1", ' ');
    first.replace(86, everyByte.size(), everyByte);
    // A tab, a byte from the range where the book's encoding differs from Latin-1, and a quote:
    // three bytes for three blanks.
    second.replace(86, 3, "\t\x80\"");
    const QByteArray book = bookFile({first, second, third});
    const QString path = dir_.filePath("every-byte.txt");
    writeAll(path, book);
    QCOMPARE(run({"check", path}).status, 0);

    const Run exported = run({"export", path});
    QCOMPARE(exported.status, 0);
    const QString text = QString::fromUtf8(exported.out);
    // Decoding replaces broken UTF-8 with another character, so the bytes come back equal just
    // when the output was valid.
    QCOMPARE(text.toUtf8(), exported.out);  // valid UTF-8
    QVERIFY(text.contains(QStringLiteral("mark \"\u00e9\"; moves \" !\\\"#")));
    // 0x81 has no character of its own in Windows-1252. It goes out as U+0081, which lets import
    // turn it back into the same byte.
    QVERIFY(text.contains(QStringLiteral("\u20ac\u0081\u201a")));  // 0x80 0x81 0x82
    const Run imported = run({"import", "-"}, exported.out);
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, book);
}

void BookToolTest::cutLastRecordReadsOpen()
{
    // The file ends before the mark column of the last record: the program reads it as
    // open, and so does the tool; check still reports the cut.
    const QString path = dir_.filePath("cut.txt");
    // Both records are made with a blank, the mark of a done puzzle, but the second loses it: 500
    // characters end inside the move text. So the "x" below can come only from the rule for a cut
    // record.
    writeAll(path, bookFile({record("1", "1", ' ')}) + record("1", "2", ' ').left(500));
    QVERIFY(run({"show", path}).out.contains("\n 1   x 0 0"));
    QVERIFY(run({"export", path}).out.contains("puzzle 2; mark \"x\";"));
    QVERIFY(run({"check", path}).err.contains(":3: the last record is cut short: 500 of its 599"));
}

void BookToolTest::controlCharacterMarksShowEscaped()
{
    const QString path = dir_.filePath("control.txt");
    writeAll(path, bookFile({record("1", "1", '\t'), record("1", "2", '\x07'), record("1", "3", '\x80')}));
    // A tab or a bell is written as an escape, which makes its cell wider than one character. 0x80
    // is no control character in the book's encoding and shows as the euro sign.
    QVERIFY(run({"show", path}).out.startsWith("On 1 2 3 4 5 6 7 8 9 10\n 1 \\t \\x07 \u20ac 0 0"));
}

void BookToolTest::fixLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("fixed");  // the file afterwards; empty: the clean book below
    const QByteArray clean = bookFile({record("1", "1"), record("1", "2", 'X'), record("2", "1", ' ')});
    // Both start as copies of the clean book, and the replacement turns each CR LF into one
    // character, the header's included.
    QByteArray lf = clean, cr = clean;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    QTest::newRow("LF") << lf << 0 << "every line now ends with CR LF; 3 records" << QByteArray();
    QTest::newRow("CR alone") << cr << 0 << "every line now ends with CR LF; 3 records" << QByteArray();
    // Dropping the first byte removes the LF of the header, so a proper header stands before
    // records that end with LF.
    QTest::newRow("CR LF header, LF records") << "\r\n" + lf.mid(1) << 0 << "now ends with CR LF" << QByteArray();
    // Blank lines after the last record are dropped, and the result is the clean book again.
    QTest::newRow("no line end at the end, blank lines before it") << lf + "\n  \n" << 0 << "now ends with CR LF"
                                                                    << QByteArray();
    QTest::newRow("no line end at the end") << clean.chopped(2) << 0 << "now ends with CR LF" << QByteArray();
    QTest::newRow("already CR LF") << clean << 0 << "every line already ends with CR LF; nothing to change"
                                   << QByteArray();
    // A record line of 599 characters ends at its mark: the shortest line that stays one record.
    const QByteArray shortest = bookFile({record("1", "1").left(599), record("1", "2", 'X').left(599)});
    // The replacement changes an array in place, so it works on a copy and "shortest" stays as the
    // expected result. The lines are not filled up to 648 characters.
    QTest::newRow("599-character record lines") << QByteArray(shortest).replace("\r\n", "\n") << 0
                                                << "every line now ends with CR LF; 2 records" << shortest;
    // The program would read on across a line that lacks columns: nothing is changed.
    QTest::newRow("short record line") << QByteArray("\n" + record("1", "1") + "\n" + record("1", "2").left(500) + "\n")
                                       << 1 << "line 3 has 500 characters, and a record needs 599" << QByteArray();
    // The two records stand on either side of the limit: 599 characters are accepted, 598 are
    // refused.
    QTest::newRow("598-character record line")
        << QByteArray("\n" + record("1", "1").left(599) + "\n" + record("1", "2").left(598) + "\n") << 1
        << "line 3 has 598 characters, and a record needs 599" << QByteArray();
    // Between records a blank line counts as a record line with 0 characters, unlike the blank
    // lines at the end of the file.
    QTest::newRow("blank line between records") << QByteArray("\n" + record("1", "1") + "\n\n" + record("1", "2") + "\n")
                                                 << 1 << "line 3 has 0 characters" << QByteArray();
}

void BookToolTest::fixLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QByteArray, fixed);
    const QString path = dir_.filePath("line-ends.txt");
    writeAll(path, bytes);
    const Run result = run({"fix-line-ends", path});
    QCOMPARE(result.status, status);
    // The message is looked for in the output after a success and in the errors after a failure.
    QVERIFY2((status == 0 ? QString::fromUtf8(result.out) : result.err).contains(message), qPrintable(result.err));
    // A refused file and one that was already right must both come out byte for byte as they went
    // in.
    if (status != 0 || message.contains("nothing to change")) {
        QCOMPARE(readAll(path), bytes);
        return;
    }
    // Every record and mark kept, in a file the program reads as it is meant.
    if (fixed.isEmpty())
        fixed = bookFile({record("1", "1"), record("1", "2", 'X'), record("2", "1", ' ')});
    QCOMPARE(readAll(path), fixed);
}

// Standard output on the always-full device: each command that writes there says so
// and exits 1 instead of reporting a success.
void BookToolTest::fullStandardOutputFails_data()
{
    QTest::addColumn<QStringList>("args");
    const QString good = Fixtures + "good.txt";
    QTest::newRow("check") << QStringList{"check", good};
    QTest::newRow("show") << QStringList{"show", good};
    QTest::newRow("export") << QStringList{"export", good};
    QTest::newRow("import") << QStringList{"import", Fixtures + "puzzles.epd"};
    // This command writes the book to a file, so it is the report about the added puzzles that
    // meets the full device.
    QTest::newRow("import --output") << QStringList{"import", "--output", dir_.filePath("full-import.txt"), Fixtures + "puzzles.epd"};
    QTest::newRow("mark") << QStringList{"mark", dir_.filePath("full-mark.txt"), "1", "1", "done"};
    QTest::newRow("fix-line-ends") << QStringList{"fix-line-ends", dir_.filePath("full-lf.txt")};
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
}

void BookToolTest::fullStandardOutputFails()
{
    // /dev/full is a Linux device on which each write fails for lack of space. Where there is
    // none, the fault cannot be produced.
    if (!QFileInfo::exists("/dev/full"))
        MIMBLE_SKIP_FAULT("this machine has no always-full device");
    QFETCH(QStringList, args);
    // Written before each row, since these commands change their files: a book already marked or
    // already repaired would take another path through the command.
    writeAll(dir_.filePath("full-mark.txt"), readAll(Fixtures + "good.txt"));
    writeAll(dir_.filePath("full-lf.txt"), bookFile({record("1", "1")}, "\n"));
    QProcess tool;
    // Has to be set before start(), because the process gets its standard output when it starts.
    tool.setStandardOutputFile(QStringLiteral("/dev/full"));
    tool.start(QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble-book"), args);
    QVERIFY(tool.waitForFinished(60000));
    // A crash is told apart first, as the exit code means something only after a normal exit.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    const QByteArray err = tool.readAllStandardError();
    // The message has to be the last thing written. Its reason is the system's own text for the
    // failed write.
    QVERIFY2(err.endsWith("mimble-book: cannot write to standard output: No space left on device\n"), err.constData());
}

// The guiless main makes an application object without a window system, so the tests also run on a
// machine without a display.
QTEST_GUILESS_MAIN(BookToolTest)
#include "book_tool_test.moc"
