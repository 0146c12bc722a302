// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two children on one desktop account: the real program on a desktop of its own, started
// once through "Who is playing?" and once with --player, each child solving a different
// puzzle in the play window from the keyboard. Each book gets its own mark and each
// grid shows only its own.
#include "support/BookFixture.h"
#include "support/Desktop.h"
#include "support/RulesText.h"

#include <QtTest>

using namespace mimble::testing;

namespace {

const QByteArray Header = "Players desktop test";
// Puzzle 1: 1.Re8# (the rook from e1). Puzzle 2: 1.Ra8# (the rook from a1).
const QByteArray Book = bookFile({{1, 1, 'x', bookCells(QStringLiteral("6k1/5ppp/8/8/8/8/5PPP/4R1K1")), "Back-rank mate. 1.Re8#"},
                                  {1, 2, 'x', bookCells(QStringLiteral("7k/8/6K1/8/8/8/8/R7")), "Rook mate. 1.Ra8#"}},
                                 Header);

const QString Chooser = QStringLiteral("Who is playing?");
const QString Main = QStringLiteral("Mimble and Chess");
const QString FirstPuzzle = QStringLiteral("Play - Back-rank mate");
const QString SecondPuzzle = QStringLiteral("Play - Rook mate");

// The mark of a puzzle of book 1 in a book file.
char mark(const QByteArray& book, int puzzle)
{
    const qsizetype at = Header.size() + 2 + (puzzle - 1) * 650 + 598;
    return at < book.size() ? book.at(at) : '?';
}

// The lines of the grid in one direction: rows or columns of pixels that are nearly all
// line colour.
QList<int> gridLines(const QImage& grid, bool across)
{
    const auto isLine = [](QRgb pixel) { return qGray(pixel) >= 96 && qGray(pixel) <= 200; };
    const int length = across ? grid.width() : grid.height();
    QList<int> lines;
    for (int at = 0; at < (across ? grid.height() : grid.width()); ++at) {
        int onLine = 0;
        for (int along = 0; along < length; ++along)
            onLine += isLine(across ? grid.pixel(along, at) : grid.pixel(at, along));
        if (onLine > length * 9 / 10)
            lines.append(at);
    }
    return lines;
}

// Whether a cell of the grid shows a letter: dark ink, or light ink on the highlight of
// the current cell. A done puzzle's cell is empty.
bool cellShowsALetter(const QImage& grid, int row, int column)
{
    const QList<int> rows = gridLines(grid, true);
    const QList<int> columns = gridLines(grid, false);
    if (row + 1 >= rows.size() || column + 1 >= columns.size())
        return false;
    bool light = false, highlight = false;
    for (int y = rows[row] + 1; y < rows[row + 1]; ++y)
        for (int x = columns[column] + 1; x < columns[column + 1]; ++x) {
            const QRgb pixel = grid.pixel(x, y);
            if (qGray(pixel) < 96)
                return true;
            light |= qGray(pixel) > 245;
            highlight |= qBlue(pixel) > 150 && qRed(pixel) < 100;
        }
    return light && highlight;
}

}  // namespace

class PlayersDesktopTest : public QObject {
    Q_OBJECT
    DesktopSession desktop;

    XScreen& screen() { return desktop.screen(); }
    bool isShown(const QString& title)
    {
        const XWindowId window = screen().find(title);
        return window && screen().isViewable(window);
    }
    bool waitUntilActive(const QString& title)
    {
        return waitFor([&] { return screen().title(screen().activeWindow()) == title; }, 60000);
    }
    bool keys(const QStringList& keys)
    {
        return desktop.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
    }

    // Book 1's row of the grid of the main window: whether puzzles 1 and 2 show a letter.
    QString firstRow()
    {
        const QRect client = screen().geometry(screen().find(Main));
        const int menuBar = client.height() - 499;
        const QImage grid = screen().grab({client.x() + 496, client.y() + menuBar + 136, 137, 85});
        return QStringLiteral("%1%2").arg(cellShowsALetter(grid, 1, 1) ? 'x' : '_').arg(cellShowsALetter(grid, 1, 2) ? 'x' : '_');
    }

    bool quit(MimbleRun& mimble)
    {
        return waitUntilActive(Main) && keys({QStringLiteral("alt+q")}) && mimble.process.waitForFinished(60000)
            && mimble.process.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        const QString error = desktop.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void twoChildrenTwoBooks()
    {
        // Anna has played for a while and has a name; Ben has a folder of his own.
        MimbleRun mimble(desktop, Book);
        QDir(mimble.home.path()).mkpath(QStringLiteral("players/Ben"));
        QFile::copy(mimble.bookPath(), mimble.path(QStringLiteral("players/Ben/boards.txt")));
        for (const auto& [file, text] : {std::pair{"player.conf", "[Player]\nname=Anna\npicture=cat\n"},
                                         std::pair{"players/Ben/player.conf", "[Player]\npicture=dog\n"}}) {
            QFile conf(mimble.path(QString::fromLatin1(file)));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write(text);
        }
        const auto annasBook = [&] { return mimble.book(); };
        const auto bensBook = [&] {
            QFile book(mimble.path(QStringLiteral("players/Ben/boards.txt")));
            return book.open(QIODevice::ReadOnly) ? book.readAll() : QByteArray();
        };

        // Anna: "Who is playing?" first; Enter chooses the first picture, hers. The
        // first puzzle, solved from the keyboard: the rook from e1 to e8.
        QVERIFY(mimble.start());
        QVERIFY2(waitUntilActive(Chooser), qPrintable(mimble.log()));
        QVERIFY(keys({QStringLiteral("Return")}));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(keys({QStringLiteral("alt+p")}));
        QVERIFY(waitUntilActive(FirstPuzzle));
        QVERIFY(keys({"Right", "Right", "Right", "Right", "Return", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Return"}));
        QVERIFY(waitFor([&] { return mark(annasBook(), 1) == ' '; }, 60000));
        QVERIFY(keys({QStringLiteral("alt+c")}));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(waitFor([&] { return firstRow() == QLatin1String("_x"); }));
        QVERIFY(quit(mimble));

        // Ben, named on the command line: no chooser. He goes on to the second puzzle and
        // solves it: the rook from a1 to a8.
        mimble.process.start(QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble"), {QStringLiteral("--player"), QStringLiteral("Ben")});
        QVERIFY(waitUntilActive(Main));
        QVERIFY(!isShown(Chooser));
        QVERIFY(keys({QStringLiteral("alt+p")}));
        QVERIFY(waitUntilActive(FirstPuzzle));
        QVERIFY(keys({QStringLiteral("alt+n")}));
        QVERIFY(waitUntilActive(SecondPuzzle));
        QVERIFY(keys({"Return", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Return"}));
        QVERIFY(waitFor([&] { return mark(bensBook(), 2) == ' '; }, 60000));
        QVERIFY(keys({QStringLiteral("alt+c")}));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(waitFor([&] { return firstRow() == QLatin1String("x_"); }));
        QVERIFY(quit(mimble));

        // Each book holds its own child's mark only.
        QCOMPARE(QByteArray(1, mark(annasBook(), 1)) + mark(annasBook(), 2), QByteArray(" x"));
        QCOMPARE(QByteArray(1, mark(bensBook(), 1)) + mark(bensBook(), 2), QByteArray("x "));
    }
};

QTEST_GUILESS_MAIN(PlayersDesktopTest)
#include "players_desktop_test.moc"
