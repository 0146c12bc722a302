// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mimble-book with --player: a player's name stands for the player's book file.
#include "Commands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace mimble::booktool;

namespace {

// One record of book 1 with the mark `mark`: an empty board, no moves.
QByteArray book(char mark)
{
    // The leading CR LF is an empty header line. The fixed fields take 11 + 11 + 64 + 512 = 598
    // bytes, so the mark stands at offset 598 of the record and at 600 of the file.
    return "\r\n" + QByteArray("1").leftJustified(11, ' ') + QByteArray("1").leftJustified(11, ' ') + QByteArray(64, '*')
        + QByteArray(512, ' ') + QByteArray(1, mark) + QByteArray(49, ' ') + "\r\n";
}

// A file that cannot be opened reads as empty, so a missing book fails the mark comparison instead
// of passing as unchanged.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // QFile creates the file but not its directories, so the player's directory has to exist
    // before the open.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

}  // namespace

class BookToolPlayersTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    QString path(const QString& name) const { return QDir(home_.path()).filePath(QStringLiteral("mimble/") + name); }

    // Runs the tool inside the test process with an empty standard input. The list starts at the
    // command, without a program name; out and err are replaced at each call.
    int run(const QStringList& args, QString& out, QString& err)
    {
        std::vector<std::string> list;
        for (const QString& arg : args)
            list.push_back(arg.toStdString());
        std::istringstream in;
        std::ostringstream output, errors;
        const int status = runBookTool(list, in, output, errors);
        out = QString::fromStdString(output.str());
        err = QString::fromStdString(errors.str());
        return status;
    }

private slots:
    // Has to come before the first run: the tool finds the players' books below this directory,
    // and path() names the same files.
    void initTestCase() { qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit()); }
    void init()
    {
        // QTest calls init() before each data row, so both books start again with the mark "x" and
        // a mark written by one row cannot reach the next.
        writeAll(path(QStringLiteral("boards.txt")), book('x'));
        writeAll(path(QStringLiteral("players/Ben/boards.txt")), book('x'));
    }

    void thePlayersBook_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");      // a part of the output, or of the errors
        QTest::addColumn<QByteArray>("first");  // the first player's mark afterwards
        QTest::addColumn<QByteArray>("ben");    // Ben's
        QTest::newRow("check") << QStringList{"check", "--player", "Ben"} << 0 << "players/Ben/boards.txt: 1 record" << QByteArray("x") << QByteArray("x");
        // The name matches whatever its case, and the form with "=" works like two arguments.
        // "done" is stored as a blank.
        QTest::newRow("mark") << QStringList{"mark", "--player=ben", "1", "1", "done"} << 0 << "is now done" << QByteArray("x") << QByteArray(" ");
        // "Player 1" stands for boards.txt in the data directory itself, not for a file below
        // players/.
        QTest::newRow("the first player") << QStringList{"mark", "--player", "Player 1", "1", "1", "missed"} << 0
                                          << "mimble/boards.txt: book 1, puzzle 1 is now missed" << QByteArray("X") << QByteArray("x");
        // A name that matches no player is a usage error with status 2, and both books keep their
        // marks.
        QTest::newRow("an unknown player") << QStringList{"mark", "--player", "Bne", "1", "1", "done"} << 2
                                           << "there is no player called \"Bne\"" << QByteArray("x") << QByteArray("x");
        QTest::newRow("no name") << QStringList{"check", "--player"} << 2 << "--player needs the NAME of a player" << QByteArray("x") << QByteArray("x");
        QTest::newRow("a path is no name") << QStringList{"mark", "--player", "players/Ben", "1", "1", "done"} << 2
                                           << "no player called" << QByteArray("x") << QByteArray("x");
        // After "--" the word --player is an input file. It cannot be read, which gives status 1
        // instead of the usage status 2.
        QTest::newRow("after --, a file name") << QStringList{"import", "--", "--player"} << 1 << "cannot read --player"
                                               << QByteArray("x") << QByteArray("x");
    }
    void thePlayersBook()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, said);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, ben);
        QString out, err;
        QCOMPARE(run(args, out, err), status);
        QVERIFY2((out + err).contains(said), qPrintable(out + err));
        const qsizetype mark = 2 + 598;
        QCOMPARE(readAll(path(QStringLiteral("boards.txt"))).mid(mark, 1), first);
        QCOMPARE(readAll(path(QStringLiteral("players/Ben/boards.txt"))).mid(mark, 1), ben);
    }

    void importAppendsToThePlayersBook()
    {
        const QString epd = QDir(home_.path()).filePath(QStringLiteral("more.epd"));
        writeAll(epd, "6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - id \"Back rank\"; pv Re8#;\n");
        QString out, err;
        QCOMPARE(run({"import", "--append", "--player", "Ben", "--book", "2", epd}, out, err), 0);
        QVERIFY2(out.contains(QStringLiteral("added 1 puzzle")), qPrintable(out + err));
        QVERIFY(readAll(path(QStringLiteral("players/Ben/boards.txt"))).contains("Back rank"));
        // Comparing the whole file shows that the import left the first player's book alone, not
        // just its mark.
        QCOMPARE(readAll(path(QStringLiteral("boards.txt"))), book('x'));
    }
};

QTEST_GUILESS_MAIN(BookToolPlayersTest)
#include "book_tool_players_test.moc"
