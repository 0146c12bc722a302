// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For a class: the shelf of books that a teacher gives to players, and the report over
// every player of many data folders.
#include "ClassReport.h"
#include "ReportPage.h"
#include "books/BookFile.h"
#include "books/BookShelf.h"
#include "platform/FileLock.h"
#include "support/BookFixture.h"
#include "support/BookToolRun.h"
#include "support/FakeLockWait.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble;
using namespace mimble::booktool;
using namespace mimble::testing;

namespace {

// Checks the shelf of books and the class report, both by direct calls and through the book tool's
// command line. One temporary folder serves the whole run: initTestCase points the XDG data
// variables at it and lays out the shelf, which the later tests read and do not change. Tests that
// give books write a player's book first, in a state chosen by the enum below, and then compare
// its bytes. The report tests have makeClass build the data folders afresh, so they do not depend
// on each other.
enum class Target { Missing, AllOpen, OneDone, OneMissed };

// QVERIFY and QCOMPARE return only from the function they stand in, so a failure here is recorded
// but the calling test goes on.
void write(const QString& path, const QByteArray& bytes, const QDateTime& modified = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Flushed before the date is set; bytes still in the buffer would be written on closing and
    // move the date to now.
    QVERIFY(file.flush());
    // Without a date the file keeps the time it was written. The report takes its last day played
    // from such dates, so makeClass sets them.
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Two puzzles in book 1 and one in book 2, which the shelf test expects as the counts "21000".
const QByteArray Mates = bookFile({{1, 1}, {1, 2}, {2, 1}}, "Mates in two");
// One puzzle in book 1 and three in book 3, counted as "10300". The shelf lists this one as
// "openings", the name of its file.
const QByteArray Openings = bookFile({{1, 1}, {3, 1}, {3, 2}, {3, 3}}, "");

// The marks, as the report rows bear out: 'x' is open, ' ' is done and 'X' is missed. Only the
// last two count as a child's marks. Missing yields no bytes, and giveBook then writes no file at
// all.
QByteArray targetBook(Target target)
{
    switch (target) {
    case Target::Missing: return {};
    case Target::AllOpen: return bookFile({{1, 1, 'x'}, {1, 2, 'x'}});
    case Target::OneDone: return bookFile({{1, 1, 'x'}, {1, 2, ' '}});
    case Target::OneMissed: return bookFile({{1, 1, 'X'}, {1, 2, 'x'}});
    }
    return {};
}

// Every file under `folder` with its bytes and date, to show that nothing changed.
QStringList snapshot(const QString& folder)
{
    QStringList files;
    // Hidden files are included, so a lock or temporary file left behind under a dotted name would
    // show up too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // The hash shows changed bytes, and the date shows a file rewritten with the same bytes.
        files << path + QLatin1Char(' ') + QString::number(qHash(file.readAll())) + QLatin1Char(' ')
                     + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two snapshots can be compared only if theirs is the
    // same.
    files.sort();
    return files;
}

}  // namespace

// root_ lives as long as the test object, so the shelf laid out at the start is there for every
// test and is removed at the end.
class BookToolClassTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QString path(const QString& name) const { return QDir(root_.path()).filePath(name); }

private slots:
    // Qt Test calls this once before the first test, so the variables are set before anything asks
    // for the shelf.
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // The local shelf and two system ones; the local "mates.txt" hides the system's.
        qputenv("XDG_DATA_HOME", path(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (path(QStringLiteral("local-share")) + QLatin1Char(':') + path(QStringLiteral("share")))
                                     .toLocal8Bit());
        write(path(QStringLiteral("home/mimble/books/mates.txt")), Mates);
        // Its title and count differ from the local book's, so if it were not hidden it would
        // appear in the list as a line of its own.
        write(path(QStringLiteral("share/mimble/books/mates.txt")), bookFile({{1, 1}}, "The system's mates"));
        write(path(QStringLiteral("share/mimble/books/openings.txt")), Openings);
        // The copy is needed because replace changes the array in place and Mates is const. Only
        // the line ends differ, so a refusal of this book can only come from them.
        write(path(QStringLiteral("share/mimble/books/lf.txt")), QByteArray(Mates).replace("\r\n", "\n"));
        // A line end and nothing else: a book file without a puzzle, expected on the shelf with a
        // reason why it cannot be given.
        write(path(QStringLiteral("local-share/mimble/books/empty.txt")), "\r\n");
        // Expected nowhere in the list, which shows that the shelf does not take every file in its
        // folders.
        write(path(QStringLiteral("local-share/mimble/books/notes.md")), "not a book");
    }

    // The shelf's books by name, each with its puzzles per book; a local book hides the
    // system's of the same file name; a file the program would not read whole is listed
    // with the reason it cannot be given.
    void shelfListsItsBooks()
    {
        const QStringList folders = BookShelf::folders();
        // The user's own folder comes first, then the system ones in the order of XDG_DATA_DIRS.
        // This order decides which of two files with one name is hidden.
        QCOMPARE(folders, (QStringList{path(QStringLiteral("home/mimble/books")), path(QStringLiteral("local-share/mimble/books")),
                                       path(QStringLiteral("share/mimble/books"))}));
        const std::vector<ShelfBook> books = BookShelf::books();
        QStringList listed;
        for (const ShelfBook& book : books) {
            // One digit for each of the five books, run together; this stays readable because no
            // count here reaches ten. A " !" marks a book that has a problem.
            QString counts;
            for (const int n : book.puzzles)
                counts += QString::number(n);
            listed << book.name + QLatin1Char(' ') + counts + (book.problem.isEmpty() ? QString() : QStringLiteral(" !"));
        }
        // Six files were laid out and four are listed. "empty" stands before "Mates in two", so
        // the order ignores case; by plain character codes the capital M would come first.
        QCOMPARE(listed, (QStringList{QStringLiteral("empty 00000 !"), QStringLiteral("Mates in two 21000"),
                                      QStringLiteral("Mates in two 00000 !"), QStringLiteral("openings 10300")}));
        // Two books share the title "Mates in two", so their paths have to tell them apart: the
        // one in the home folder comes first.
        QVERIFY(books[1].path.startsWith(path(QStringLiteral("home"))));
        QVERIFY(books[2].path.endsWith(QLatin1String("lf.txt")));
        QVERIFY(books[2].problem.contains(QLatin1String("CR LF")));
        QCOMPARE(BookShelf::find(books, QStringLiteral("MATES IN TWO"))->path, books[1].path);  // the first of that name
        QCOMPARE(BookShelf::find(books, QStringLiteral("lf"))->path, books[2].path);            // by file name
        QCOMPARE(BookShelf::find(books, QStringLiteral("openings"))->name, QStringLiteral("openings"));
        // An unknown name gives an empty result, not a nearby match.
        QVERIFY(!BookShelf::find(books, QStringLiteral("endings")));

        const ToolRun run = runBookTool({QStringLiteral("shelf")});
        QCOMPARE(run.status, 0);
        // The three lines are matched as one piece, so the path and the counts must belong to this
        // title and not to the other book that bears it.
        QVERIFY2(run.out.contains("Mates in two\n  " + path(QStringLiteral("home/mimble/books/mates.txt")).toUtf8()
                                  + "\n  3 puzzles (2 1 0 0 0 in books 1 to 5)\n"),
                 run.out.constData());
        QVERIFY2(run.out.contains("empty\n  " + path(QStringLiteral("local-share/mimble/books/empty.txt")).toUtf8()
                                  + "\n  cannot be given: it holds no puzzle of books 1 to 5\n"),
                 run.out.constData());
    }

    // Giving a player a book: a book without a child's marks is replaced, one with marks
    // only when told to; nothing else is ever written.
    void giveBook_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("replaceMarks");
        QTest::addColumn<BookShelf::Given>("given");
        QTest::newRow("a player without a book") << Target::Missing << false << BookShelf::Given::Copied;
        QTest::newRow("a book with every puzzle open") << Target::AllOpen << false << BookShelf::Given::Copied;
        // A single mark is enough to protect the book, whether the puzzle was done or, as in the
        // next row, missed.
        QTest::newRow("a puzzle done") << Target::OneDone << false << BookShelf::Given::HasMarks;
        QTest::newRow("a puzzle missed") << Target::OneMissed << false << BookShelf::Given::HasMarks;
        QTest::newRow("a puzzle done, replaced when told") << Target::OneDone << true << BookShelf::Given::Copied;
    }
    // Runs once for each row above, each time with a new player folder, so no row sees what
    // another wrote.
    void giveBook()
    {
        QFETCH(Target, target);
        QFETCH(bool, replaceMarks);
        QFETCH(BookShelf::Given, given);
        QTemporaryDir player;
        const QString book = QDir(player.path()).filePath(QStringLiteral("boards.txt"));
        if (target != Target::Missing)
            write(book, targetBook(target));
        // For the row without a book this asks about a path that does not exist, which has to
        // count as no marks.
        QCOMPARE(BookShelf::hasMarks(book), target == Target::OneDone || target == Target::OneMissed);

        // "mates" is the file's name, not its title, and has to lead to the local book, whose
        // bytes are compared below.
        const std::optional<ShelfBook> mates = BookShelf::find(BookShelf::books(), QStringLiteral("mates"));
        BookFileWriter writer;
        QString error;
        // Keeping a book with marks is a result of its own, not a failure, so the error text must
        // stay empty for it as well.
        QCOMPARE(BookShelf::give(*mates, book, writer, replaceMarks, error), given);
        QVERIFY(error.isEmpty());
        // Compares whole files: a copy has the shelf book's exact bytes, and a refused one has
        // those from before.
        QCOMPARE(readAll(book), given == BookShelf::Given::Copied ? Mates : targetBook(target));
        // Hidden files are listed too, so a lock or temporary file left beside the book would fail
        // the test.
        QCOMPARE(QDir(player.path()).entryList(QDir::Files | QDir::Hidden),
                 target == Target::Missing && given != BookShelf::Given::Copied ? QStringList()
                                                                                : QStringList{QStringLiteral("boards.txt")});
    }

    // A book that cannot be given, and a player's book that another program keeps locked:
    // nothing is written, and the reason is told.
    void giveBookFails()
    {
        QTemporaryDir player;
        const QString book = QDir(player.path()).filePath(QStringLiteral("boards.txt"));
        const QByteArray before = targetBook(Target::AllOpen);
        write(book, before);
        const std::vector<ShelfBook> books = BookShelf::books();

        BookFileWriter writer;
        QString error;
        // replaceMarks is true and the player's book has no marks, so only the shelf book's line
        // ends can be the reason for the refusal.
        QCOMPARE(BookShelf::give(*BookShelf::find(books, QStringLiteral("lf")), book, writer, true, error),
                 BookShelf::Given::Failed);
        QVERIFY2(error.contains(QLatin1String("CR LF")), qPrintable(error));

        // Takes the lock file that belongs to the player's book, as another program would, and
        // keeps it until the test returns. tryLock(0) does not wait.
        QLockFile holder(FileLock::lockFileName(book));
        QVERIFY(holder.tryLock(0));
        FakeLockWait wait;
        BookFileWriter waiting(wait);
        // Cleared so that the reason left from the first refusal cannot pass for the second one's.
        error.clear();
        QCOMPARE(BookShelf::give(*BookShelf::find(books, QStringLiteral("mates")), book, waiting, true, error),
                 BookShelf::Given::Failed);
        QVERIFY2(error.contains(QLatin1String("nothing was written")), qPrintable(error));
        // Checked after both attempts, so it covers the unfit book as well as the locked one.
        QCOMPARE(readAll(book), before);
    }

    // The book tool gives books by their names, to a file or to a player by name.
    void shelfGivesThroughTheTool_data()
    {
        QTest::addColumn<QStringList>("args");  // "BOOK" stands for the player's book file
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("copied");
        QTest::newRow("to a file") << QStringList{"shelf", "Mates in two", "BOOK"} << Target::AllOpen << 0
                                   << "now a copy of \"Mates in two\", 3 puzzles" << true;
        // Ben is named here, not his file. The test looks for the copy at the same path as in the
        // other rows, so the tool has to find his book from the data folder.
        QTest::newRow("to a player") << QStringList{"shelf", "openings", "--player", "Ben"} << Target::AllOpen << 0
                                     << "now a copy of \"openings\"" << true;
        // A refusal exits with 1, and a command line that lacks an argument, as in the last row,
        // with 2.
        QTest::newRow("marks kept") << QStringList{"shelf", "mates", "BOOK"} << Target::OneDone << 1
                                    << "holds a child's marks" << false;
        QTest::newRow("marks replaced") << QStringList{"shelf", "mates", "BOOK", "--replace"} << Target::OneDone << 0
                                        << "now a copy" << true;
        // The message has to name what the shelf does hold, so that a mistyped name can be put
        // right.
        QTest::newRow("no such book") << QStringList{"shelf", "endings", "BOOK"} << Target::AllOpen << 1
                                      << "no book called \"endings\" on the shelf; the shelf holds: empty, Mates in two"
                                      << false;
        QTest::newRow("a book without its file") << QStringList{"shelf", "mates"} << Target::AllOpen << 2
                                                 << "shelf needs a BOOK of the shelf and the FILE" << false;
    }
    void shelfGivesThroughTheTool()
    {
        QFETCH(QStringList, args);
        QFETCH(Target, target);
        QFETCH(int, status);
        QFETCH(QString, says);
        QFETCH(bool, copied);
        const QString book = path(QStringLiteral("home/mimble/players/Ben/boards.txt"));
        // Written anew for each row; otherwise the copy made by the row before would still be
        // there.
        write(book, targetBook(target));
        write(path(QStringLiteral("home/mimble/boards.txt")), targetBook(Target::AllOpen));
        // The rows are built as plain data, so the real path is put in only here. The match is
        // case-sensitive and leaves words such as "mates" alone.
        args.replaceInStrings(QStringLiteral("BOOK"), book);
        const ToolRun run = runBookTool(args);
        QCOMPARE(run.status, status);
        // Output and error text are joined, so a row need not say on which of the two its message
        // appears.
        QVERIFY2((run.out + run.err.toUtf8()).contains(says.toUtf8()), qPrintable(run.out + run.err));
        const QByteArray now = readAll(book);
        // Asks only whether the book changed, which is enough because no target book equals a
        // shelf book. giveBook checks the exact bytes.
        QVERIFY(copied ? now != targetBook(target) : now == targetBook(target));
    }

    // The report's rows: each player of each data folder with its books, missed puzzles,
    // stars and last day played; a folder, player or book that cannot be read is a row
    // that says why.
    void reportRows()
    {
        const QString anna = makeClass();
        // Four folders give five rows, because Ben's data folder holds two players.
        const std::vector<ReportRow> rows = classReport(
            {anna, path(QStringLiteral("class/ben")), path(QStringLiteral("class/nobody")), path(QStringLiteral("class/file"))});
        QStringList summary;
        for (const ReportRow& row : rows) {
            QString books;
            // Done, open and missed for each book. A row that could not be read still has its five
            // books, all at zero.
            for (const BookProgress& book : row.books)
                books += QStringLiteral("%1/%2/%3 ").arg(book.done).arg(book.open).arg(book.missed.size());
            // Folding each row into one line lets a single comparison cover the order, the fields
            // and the problems. A row without a course shows "-", which differs from one with no
            // stars.
            summary << QStringLiteral("%1|%2|%3|%4|%5|%6")
                           .arg(row.name, row.picture, books.trimmed(),
                                row.course ? QStringLiteral("%1 in %2").arg(row.course->stars).arg(row.course->levels)
                                           : QStringLiteral("-"),
                                row.lastPlayed.toString(Qt::ISODate), row.problem);
        }
        // Anna's book 1 has marks 'X', ' ' and 'X', so one done, none open and two missed. Her
        // stars are 3 for rook-1, not 2 + 3, and 2 for en-passant-2: 5 in 2 levels. Her last day
        // is that of the stars file, 7 March, which is later than her book's, 5 March.
        QCOMPARE(summary, (QStringList{
                              "Anna|cat|1/0/2 0/1/0 0/0/0 0/0/0 0/0/0|5 in 2|2024-03-07|",
                              "Player 1|cat|0/2/0 0/0/0 0/0/0 0/0/0 0/0/0|-|2024-03-01|",
                              "Ben|fox|0/0/0 0/0/0 0/0/0 0/0/0 0/0/0|-||no puzzle book yet: the program was not started "
                              "for this player",
                              "||0/0/0 0/0/0 0/0/0 0/0/0 0/0/0|-||there is no such folder",
                              "||0/0/0 0/0/0 0/0/0 0/0/0 0/0/0|-||this is no folder",
                          }));
        // The name is the part of the puzzle's text before the moves, "<Fork> & pin" out of
        // "<Fork> & pin. 1.e4". The second missed puzzle has only moves and so no name.
        QCOMPARE(rows[0].books[0].missed[0].name, QStringLiteral("<Fork> & pin"));
        QCOMPARE(rows[0].books[0].missed[1].name, QString());
    }

    // The report as CSV and as a printable page, made by the tool; reading the folders
    // changes nothing in them, not even a lock file.
    void reportFiles()
    {
        const QString anna = makeClass();
        // Taken after makeClass has written the folders and before the tool first runs, so any
        // difference at the end comes from the tool.
        const QStringList before = snapshot(path(QStringLiteral("class")));
        // Both outputs lie beside the class folder, not in it, or they would turn up in the second
        // snapshot.
        const QString csv = path(QStringLiteral("class.csv")), page = path(QStringLiteral("class.html"));
        ToolRun run = runBookTool({"report", anna, path(QStringLiteral("class/nobody")), "--csv", "-o", csv});
        QCOMPARE(run.status, 0);
        // A folder that is not there still gives a row, so two folders make two rows, one of them
        // with a problem.
        QCOMPARE(run.out, csv.toUtf8() + ": 2 rows, 1 of them says what could not be read\n");
        const QList<QByteArray> lines = readAll(csv).split('\n');
        // A header and two rows, each ended by CR LF. Splitting at the line feed leaves the
        // carriage return on each line and an empty fourth piece.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith("data folder,player,picture,book 1 done,book 1 open,book 1 missed,book 2 done,"));
        QVERIFY(lines[0].endsWith(",missed puzzles,first steps stars,first steps levels,last played,problem\r"));
        // The missed puzzle without a name is given by its number, "puzzle 3".
        QCOMPARE(lines[1], anna.toUtf8() + ",Anna,cat,1,0,2,0,1,0,0,0,0,0,0,0,0,0,0,"
                                           "book 1: <Fork> & pin; book 1: puzzle 3,5,2,2024-03-07,\r");
        // The counts are left blank, not 0, so an unread folder cannot be taken for a player who
        // has done nothing.
        QCOMPARE(lines[2], path(QStringLiteral("class/nobody")).toUtf8() + ",,,,,,,,,,,,,,,,,,,,,,there is no such folder\r");

        run = runBookTool({"report", anna, path(QStringLiteral("class/ben")), "-o", page});
        QCOMPARE(run.status, 0);
        const QByteArray html = readAll(page);
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        // Anna and the unnamed first player in Ben's folder both have the cat: its drawing is
        // defined once and used twice.
        QCOMPARE(html.count("<symbol id=\"animal-cat\" viewBox=\"0 0 100 100\">"), 1);  // once, for two players
        QCOMPARE(html.count("<use href=\"#animal-cat\"/>"), 2);
        QCOMPARE(html.count("<symbol id="), 2);  // the cat and Ben's fox
        // The puzzle's name holds '<' and '&', which would break the page if they were written as
        // they are.
        QVERIFY(html.contains("&lt;Fork&gt; &amp; pin"));
        QVERIFY(html.contains("<td class=\"count\">1 / 0 / 2</td>"));
        QVERIFY(html.contains("5 stars in 2 levels"));
        QVERIFY(html.contains("from 2 data folders: 3 players."));
        // Covers both runs, the CSV and the page.
        QCOMPARE(snapshot(path(QStringLiteral("class"))), before);
    }

    void reportCsvFieldsStayText()
    {
        // Each value is awkward in its own way: a comma in the folder, a formula as the name, and
        // quotes in the problem.
        ReportRow row{QStringLiteral("/home/a,b"), QStringLiteral("=SUM(A1)"), {}, {}, {}, {}, QStringLiteral("say \"hi\"")};
        row.books[0].missed.push_back({1, QStringLiteral("+2 pawns")});
        const QByteArray csv = reportCsv({row});
        // The comma puts the folder in quotes. The name gets an apostrophe in front, so that a
        // spreadsheet shows it as text and does not work it out.
        QVERIFY2(csv.contains("\"/home/a,b\",'=SUM(A1),,"), csv.constData());
        // The plus sign needs no apostrophe here, because the field starts with "book 1: " and not
        // with the sign.
        QVERIFY2(csv.contains(",book 1: +2 pawns,"), csv.constData());
        // Quotes inside a field are doubled and the field is put in quotes, as CSV readers expect.
        QVERIFY2(csv.endsWith(",\"say \"\"hi\"\"\"\r\n"), csv.constData());
    }

private:
    // Anna plays alone in her data folder, with marks and stars; Ben's data folder holds
    // its first player, never named, and Ben, whose program never started.
    QString makeClass()
    {
        // Clears what an earlier test left, so each caller starts from the same files and dates.
        QDir(path(QStringLiteral("class"))).removeRecursively();
        const QString anna = path(QStringLiteral("class/anna"));
        write(anna + QStringLiteral("/boards.txt"),
              bookFile({{1, 1, 'X', QByteArray(64, '*'), "<Fork> & pin. 1.e4"}, {1, 2, ' '}, {1, 3, 'X', QByteArray(64, '*'), "1.e4"},
                        {2, 1, 'x'}}),
              QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        write(anna + QStringLiteral("/player.conf"), "[Player]\nname=Anna\npicture=cat\n");
        // Holds more than good lines on purpose: a comment, a level given twice, a blank line, a
        // line without a number and a level with 9 stars. The last two add nothing to the 5 stars
        // in 2 levels that the tests expect.
        write(anna + QStringLiteral("/course-stars.txt"), "# stars\nrook-1 2\nrook-1 3\n\nen-passant-2 2\nbroken\nrook-3 9\n",
              QDateTime(QDate(2024, 3, 7), QTime(9, 0)));
        const QString ben = path(QStringLiteral("class/ben"));
        write(ben + QStringLiteral("/boards.txt"), bookFile({{1, 1, 'x'}, {1, 2, 'x'}}), QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        // No name is set, so the report has to fall back to "Player 1".
        write(ben + QStringLiteral("/player.conf"), "[Player]\npicture=cat\n");
        // A settings file without a boards.txt beside it gives the row that says the program was
        // not started for this player.
        write(ben + QStringLiteral("/players/Ben/player.conf"), "[Player]\npicture=fox\n");
        // A plain file where a folder is expected, for the row that says "this is no folder".
        write(path(QStringLiteral("class/file")), "not a folder");
        return anna;
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(BookToolClassTest)
#include "book_tool_class_test.moc"
