// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: what a diagram says of its puzzle, the paper, and the PDF that
// `mimble-book sheet` makes, read back with poppler-utils.
#include "support/BookFixture.h"
#include "support/BookToolRun.h"
#include "support/RulesText.h"

#include "books/BookFile.h"
#include "worksheet/Worksheet.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QString Fixtures = QStringLiteral(MIMBLE_FIXTURES "/worksheet/");
const QString Tool = QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble-book");

// A status of -1 stands for a program that did not start or did not end normally.
struct Output {
    int status = -1;
    QString out;
    QString err;
};

// A program run to its end, with `unset` taken out of its environment.
Output runProgram(const QString& program, const QStringList& args, const QStringList& unset = {},
                  const QStringList& set = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        environment.remove(name);
    // Each entry is NAME=value, cut at the first '=' only, so a value may hold more of them. This
    // comes after the removals, so a name in both lists ends up set.
    for (const QString& pair : set)
        environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
    process.setProcessEnvironment(environment);
    process.start(program, args);
    if (!process.waitForStarted(60000))
        return {-1, {}, program + QStringLiteral(" does not start (poppler-utils gives pdftotext, pdftoppm and pdfinfo)")};
    process.waitForFinished(60000);
    // exitCode() means something only after a normal exit; a crash is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The lines of text on page `page`, blanks run together, empty lines left out.
QStringList pageText(const QString& pdf, int page)
{
    // The same number for first and last page gives that page alone, and "-" sends the text to
    // standard output. -layout keeps columns side by side, so two puzzle names next to each other
    // come out as one line.
    const Output text = runProgram(QStringLiteral("pdftotext"),
                                   {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    QStringList lines;
    for (const QString& line : text.out.split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

// Multiline matching lets ^ and $ fit one line of pdfinfo's output. Without such a line, or when
// pdfinfo does not start, the result is 0.
int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    return pages.match(runProgram(QStringLiteral("pdfinfo"), {pdf}).out).captured(1).toInt();
}

// Returns the rest of the line, paper name included, as in "595 x 842 pts (A4)", or an empty
// string when there is none.
QString pageSize(const QString& pdf)
{
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+(.+)$"), QRegularExpression::MultilineOption);
    return size.match(runProgram(QStringLiteral("pdfinfo"), {pdf}).out).captured(1);
}

// A record of book 2 whose move text is `moves`.
QByteArray recordOf(int puzzle, const QByteArray& cells, const QByteArray& moves)
{
    return recordLine(FixtureRecord{2, puzzle, 'x', cells, moves});
}

}  // namespace

// The slots run in the order declared here. initTestCase() makes the book file that later tests
// read; the tests that read pdf_ make it anew first, so none depends on what another left there.
class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void diagramReadsItsPuzzle_data();
    void diagramReadsItsPuzzle();
    void paperFromTheLocale_data();
    void paperFromTheLocale();
    void toolMakesThePdfWithoutADisplay();
    void answersPage();
    void pageSizes_data();
    void pageSizes();
    void renderedPageMatchesTheReference();
    void twentyPuzzlesAndLongAnswers();
    void sheetRefuses_data();
    void sheetRefuses();

private:
    QString importFixture();

    QTemporaryDir dir_;
    QString book_;
    QString pdf_;
};

// The tool's own import makes the book file; if this fails, QtTest runs none of the tests.
void WorksheetTest::initTestCase()
{
    book_ = dir_.filePath("boards.txt");
    pdf_ = dir_.filePath("sheet.pdf");
    QCOMPARE(runBookTool({"import", "--output", book_, Fixtures + "puzzles.epd"}).status, 0);
}

// A placement alone does not tell whose turn it is, so the expected side has to come from the
// moves. Each text is split in three: the name stands before the first move, a goal sentence is
// lifted out of it, and everything from the first move on is the answer.
void WorksheetTest::diagramReadsItsPuzzle_data()
{
    QTest::addColumn<QByteArray>("position");  // FEN placement
    QTest::addColumn<QByteArray>("moves");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QString>("answer");
    const QByteArray backRank = "6k1/5ppp/8/8/8/8/5PPP/4R1K1";
    const QByteArray rookAndQueen = "4q1k1/3Qrppp/8/8/8/8/5PPP/3R2K1";
    QTest::newRow("name, goal, moves") << backRank << QByteArray("Back-rank mate. Mate in 1. 1.Re8#") << "Back-rank mate"
                                       << "Mate in 1" << true << "1.Re8#";
    // "22..." is a move by Black, so White is not to play. Both sentences before the goal make the
    // name, and the remark after the moves stays in the answer.
    QTest::newRow("Black first, themes and a comment after")
        << rookAndQueen << QByteArray("Back rank mate. Short. Mate in 2. 22...Re1+ 23.Rxe1 Qxe1# Puzzle 0Xk7q, rating 1364.")
        << "Back rank mate. Short" << "Mate in 2" << false << "22...Re1+ 23.Rxe1 Qxe1# Puzzle 0Xk7q, rating 1364.";
    QTest::newRow("goal in the middle") << backRank << QByteArray("Mate in 1. Back rank. 1.Re8#") << "Back rank"
                                        << "Mate in 1" << true << "1.Re8#";
    QTest::newRow("play and win") << QByteArray("R7/P6k/8/8/5K2/8/r7/8")
                                  << QByteArray("Rook ending trick. White to play and win. 1.Rh8+ Kxh8") << "Rook ending trick"
                                  << "Play and win" << true << "1.Rh8+ Kxh8";
    QTest::newRow("play and draw") << QByteArray("8/8/7k/8/p7/8/4K3/8")
                                   << QByteArray("The square of the pawn. White to play and draw. 1.Kd2 a3")
                                   << "The square of the pawn" << "Play and draw" << true << "1.Kd2 a3";
    QTest::newRow("White wins") << backRank << QByteArray("Back rank. White wins. 1.Re8#") << "Back rank"
                                << "Play and win" << true << "1.Re8#";
    // Here the goal is part of the sentence that names the puzzle, so it is read as "Mate in 1"
    // but not cut out of the name.
    QTest::newRow("mate in words") << backRank << QByteArray("Back rank, mate in one. 1.Re8#") << "Back rank, mate in one"
                                   << "Mate in 1" << true << "1.Re8#";
    QTest::newRow("a goal the sheet does not name stays in the name")
        << backRank << QByteArray("Win the queen. 1.Re8#") << "Win the queen" << "" << true << "1.Re8#";
    // "Checkmate in 1" contains "mate in 1", which must match only at the start of a word.
    QTest::newRow("a word that ends in mate is no goal") << backRank << QByteArray("Checkmate in 1 move. 1.Re8#")
                                                         << "Checkmate in 1 move" << "" << true << "1.Re8#";
    QTest::newRow("no moves: all name") << backRank << QByteArray("A quiet position. Mate in 3.") << "A quiet position"
                                        << "Mate in 3" << true << "";
    QTest::newRow("no text") << backRank << QByteArray() << "" << "" << true << "";
    QTest::newRow("moves that cannot be played: White, as written") << backRank << QByteArray("Wrong. 1.Rd8#") << "Wrong"
                                                                    << "" << true << "1.Rd8#";
    // The bytes 0x93, 0x94 and 0x96 are the curly quotes and the en dash of Windows-1252 and have
    // to come out as Unicode. In the literal, a letter from a to f must not follow such an escape
    // directly, as it would be read as another hex digit.
    QTest::newRow("the book's own quotes and dash") << backRank << QByteArray("The \x93Opera\x94 mate \x96 again. 1.Re8#")
                                                    << QStringLiteral("The \u201cOpera\u201d mate \u2013 again") << "" << true
                                                    << "1.Re8#";
}

void WorksheetTest::diagramReadsItsPuzzle()
{
    QFETCH(QByteArray, position);
    QFETCH(QByteArray, moves);
    BookRecord record;
    record.Position = bookCells(QString::fromLatin1(position)).toStdString();
    record.Moves = moves.toStdString();
    const SheetPuzzle puzzle = SheetPuzzle::fromRecord(record, 7);
    QCOMPARE(puzzle.number, 7);
    QTEST(puzzle.name, "name");
    QTEST(puzzle.goal, "goal");
    QTEST(puzzle.position.sideToMove() == rules::Side::White, "white");
    QTEST(puzzle.answer, "answer");
    QCOMPARE(QString::fromLatin1(bookCells(QString::fromStdString(puzzle.position.fen()))), bookCells(QString::fromLatin1(position)));
}

void WorksheetTest::paperFromTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("letter");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::newRow("C") << QLocale::c() << false;
}

void WorksheetTest::paperFromTheLocale()
{
    QFETCH(QLocale, locale);
    QTEST(localPaper(locale) == Paper::Letter, "letter");
}

// The program needs no display: with none in its environment it paints offscreen.
void WorksheetTest::toolMakesThePdfWithoutADisplay()
{
    // The variables are removed for the child process only. Removing QT_QPA_PLATFORM matters as
    // well, or a platform chosen for the test run would hide a tool that cannot choose one for
    // itself.
    const Output made = runProgram(Tool, {"sheet", book_, "--book", "2", "-o", pdf_, "--paper", "a4"},
                                   {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    QCOMPARE(made.out, pdf_ + ": 3 pages, 7 puzzles of book 2\n");
    QCOMPARE(pageCount(pdf_), 3);
    const QStringList first = pageText(pdf_, 1);
    QCOMPARE(first.first(), QStringLiteral("Chess puzzles, book 2 Name:"));
    QCOMPARE(first.last(), QStringLiteral("Page 1 of 3"));
    QVERIFY(first.contains(QStringLiteral("1 Back-rank mate 2 Rook and queen")));
}

// --paper is left out, so the size follows the locale. The whole page is compared, so an added
// line or a changed order fails. Puzzle 4 has no moves and gets a sentence in their place; puzzle
// 7 keeps the remark after its moves.
void WorksheetTest::answersPage()
{
    QCOMPARE(runBookTool({"sheet", book_, "--book", "2", "--output", pdf_}).status, 0);
    QCOMPARE(pageText(pdf_, 3), (QStringList{
                                    "Answers",
                                    "Chess puzzles, book 2",
                                    "1 Back-rank mate: 1.Re8#",
                                    "2 Rook and queen: 22...Re1+ 23.Rxe1 Qxe1#",
                                    "3 Rook ending trick: 1.Rh8+ Kxh8 2.a8=Q+ Kh7 3.Qxa2",
                                    "4 Kings only: walk your king to the middle: (The book gives no solution.)",
                                    QStringLiteral("5 The \u201cOpera\u201d mate \u2013 with a rook: 16.Rd8#"),
                                    "6 The square of the pawn: 1.Kd2 a3 2.Kc3 a2 3.Kb2",
                                    "7 Knight fork: 19.Nc7+ Ke7 20.Nxa8 and White wins the rook",
                                    "Page 3 of 3",
                                }));
}

// The options are paired with a locale that would give the other paper, so those rows pass only if
// the option wins. The last two rows have no option and follow the locale. Both spellings,
// "--paper letter" and "--paper=a4", are used.
void WorksheetTest::pageSizes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size");
    QTest::newRow("--paper letter") << QStringList{"--paper", "letter"} << "de_DE.UTF-8" << "612 x 792 pts (letter)";
    QTest::newRow("--paper a4") << QStringList{"--paper=a4"} << "en_US.UTF-8" << "595 x 842 pts (A4)";
    QTest::newRow("United States") << QStringList() << "en_US.UTF-8" << "612 x 792 pts (letter)";
    QTest::newRow("France") << QStringList() << "fr_FR.UTF-8" << "595 x 842 pts (A4)";
}

void WorksheetTest::pageSizes()
{
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    const QString pdf = dir_.filePath("paper.pdf");
    // LC_ALL outranks the other locale variables, so what the machine has set does not matter; it
    // is set for the child alone.
    const Output made = runProgram(Tool, QStringList{"sheet", book_, "--book", "2", "-o", pdf} << options, {},
                                   {"LC_ALL=" + language});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    QTEST(pageSize(pdf), "size");
}

// The first page at 30 dots an inch in greys, against a picture made once and looked at:
// the same within the differences of font rendering.
void WorksheetTest::renderedPageMatchesTheReference()
{
    // The paper is named because the size has to match the reference whatever the locale.
    QCOMPARE(runBookTool({"sheet", book_, "--book", "2", "--output", pdf_, "--paper", "a4"}).status, 0);
    const QString prefix = dir_.filePath("page");
    // -singlefile leaves the page number out of the name, so the picture is exactly prefix +
    // ".png".
    QCOMPARE(runProgram(QStringLiteral("pdftoppm"), {"-r", "30", "-gray", "-png", "-singlefile", "-f", "1", pdf_, prefix}).status, 0);
    const QImage page = QImage(prefix + ".png").convertToFormat(QImage::Format_Grayscale8);
    const QImage reference = QImage(Fixtures + "page-1.png").convertToFormat(QImage::Format_Grayscale8);
    // Must hold before the loops: they take their bounds from the page and read the reference at
    // the same places.
    QCOMPARE(page.size(), reference.size());
    // The sum catches a slight difference spread over the page, the count a small spot that is
    // quite different, such as a missing piece.
    long long total = 0, far = 0;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* a = page.constScanLine(y);
        const uchar* b = reference.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            const int difference = std::abs(int(a[x]) - int(b[x]));
            total += difference;
            far += difference > 64;
        }
    }
    const double pixels = double(page.width()) * page.height();
    QVERIFY2(total / pixels < 2.0, qPrintable(QString("mean difference %1").arg(total / pixels)));
    // At this size, about 248 by 351 pixels, 0.005 allows some 435 pixels that differ by more than
    // 64 of 255 grey levels.
    QVERIFY2(far / pixels < 0.005, qPrintable(QString("%1 pixels far apart").arg(far)));
}

// A book's puzzles 1 to 20 make four pages of diagrams; answers too long for one page go
// on to the next.
void WorksheetTest::twentyPuzzlesAndLongAnswers()
{
    const QByteArray cells = bookCells("6k1/5ppp/8/8/8/8/5PPP/4R1K1");
    QByteArray bytes = "\r\n";
    // One record more than the sheet takes: the 21st must be left out. The answers are padded to
    // be long, with 240 / 16 = 15 repeats of a 16-character phrase.
    for (int puzzle = 1; puzzle <= 21; ++puzzle)
        bytes += recordOf(puzzle, cells, "Long. 1.Re8# " + QByteArray(240, 'x').replace(QByteArray(16, 'x'), "and a long note "));
    const QString book = dir_.filePath("long.txt");
    QVERIFY(writeAll(book, bytes));
    const ToolRun made = runBookTool({"sheet", book, "--book", "2", "-o", pdf_, "--paper", "a4"});
    QCOMPARE(made.status, 0);
    QCOMPARE(made.out, pdf_.toUtf8() + ": 6 pages, 20 puzzles of book 2\n");
    QCOMPARE(pageCount(pdf_), 6);
    QCOMPARE(pageText(pdf_, 4).first(), QStringLiteral("Chess puzzles, book 2 Name:"));
    QCOMPARE(pageText(pdf_, 5).first(), QStringLiteral("Answers"));
    const QStringList last = pageText(pdf_, 6);
    QCOMPARE(last.first(), QStringLiteral("Answers, continued"));
    // The line break before the number ties it to the start of a line, so a "20" inside another
    // line does not count; the next check does the same for 21.
    QVERIFY(last.join('\n').contains(QStringLiteral("\n20 Long: 1.Re8# and a long note")));
    QVERIFY(!last.join('\n').contains(QStringLiteral("\n21 ")));
}

// Status 2 goes with a command line that is wrong, 1 with a right one that fails on its files or
// their content. Book 6 is out of range and gives 2; book 4 is a valid number but has no puzzles
// in this file and gives 1.
void WorksheetTest::sheetRefuses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The same file as book_, made by initTestCase(). The name kept.pdf below must match the one
    // sheetRefuses() checks afterwards.
    const QString book = dir_.filePath("boards.txt");
    const QString pdf = dir_.filePath("kept.pdf");
    QTest::newRow("no file") << QStringList{"-o", pdf} << 2 << "sheet needs one FILE";
    QTest::newRow("no output") << QStringList{book} << 2 << "sheet needs --output FILE for the PDF";
    QTest::newRow("a paper we do not make") << QStringList{book, "-o", pdf, "--paper", "a5"} << 2 << "--paper needs a4 or letter";
    QTest::newRow("a book beyond the grid") << QStringList{book, "-o", pdf, "--book", "6"} << 2 << "--book needs a book number from 1 to 5";
    QTest::newRow("an unknown option") << QStringList{book, "-o", pdf, "--colour"} << 2 << "unknown option --colour";
    QTest::newRow("a missing book file") << QStringList{dir_.filePath("none.txt"), "-o", pdf} << 1 << "cannot read " + dir_.filePath("none.txt");
    QTest::newRow("a book without puzzles") << QStringList{book, "-o", pdf, "--book", "4"} << 1 << book + " has no puzzle in book 4";
    QTest::newRow("a folder that is not there") << QStringList{book, "--book", "2", "-o", dir_.filePath("none/sheet.pdf")} << 1
                                                << "cannot write " + dir_.filePath("none/sheet.pdf");
}

// Nothing is written, and a PDF already there stays as it was.
void WorksheetTest::sheetRefuses()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString kept = dir_.filePath("kept.pdf");
    // Written anew for each row, so a row that damaged it does not spoil the next.
    QVERIFY(writeAll(kept, "an older sheet"));
    const ToolRun made = runBookTool(QStringList{"sheet"} << args);
    QCOMPARE(made.status, status);
    QVERIFY2(made.err.startsWith("mimble-book: " + message), qPrintable(made.err));
    QCOMPARE(readAll(kept), QByteArray("an older sheet"));
}

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
