// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Players in the data folder: their names, the list file, how the program starts with
// one, two or a named player, adding, changing and removing players, and the faults
// on the way (a damaged list, an unreadable folder, a full disk).
#include "support/FakeLockWait.h"
#include "support/PlayerData.h"

#include "books/BookFile.h"
#include "players/PlayerFolders.h"
#include "players/PlayerList.h"
#include "players/PlayerName.h"
#include "players/PlayerStart.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

using namespace mimble;
using namespace mimble::testing;

// Exercises the rules for players by running that code on real files in a temporary data folder
// and comparing what is on disk afterwards with what should be there. Most tests lay out players
// with firstPlayer() and player(), build a PlayerFolders over the folder, call one operation and
// check names, file contents or a snapshot() taken before and after. Failures are staged by
// handing PlayerFolders a writer or a settings store that refuses to write, and waiting by handing
// it a writer with a fake clock. The paths come from data_, so init() has to run before a helper
// is used. The two metatype declarations let the enums serve as columns of the data tables.
Q_DECLARE_METATYPE(PlayerName::Problem)
Q_DECLARE_METATYPE(PlayerStart::Kind)

namespace {

// A writer that fails as a full disk does.
class FullDisk final : public BookFileWriter {
public:
    bool write(const QString&, const QByteArray&, QString& error) override
    {
        // The "book" row of addingOnAFullDisk looks for this text in the error of add(), so the
        // two have to change together.
        error = QStringLiteral("No space left on device");
        return false;
    }
};

// A settings store whose player files cannot be written.
class UnwritableSettings final : public SettingsStore {
protected:
    // Reports failure without touching the disk. Nothing else is overridden, so players that are
    // already there are read as usual.
    bool writeFile(const QString&, const QList<std::pair<QString, QString>>&) override { return false; }
};

// Every file under a folder with a digest of its bytes, hidden ones included: what a
// step wrote shows as a difference.
QStringList snapshot(const QString& folder)
{
    QStringList entries;
    // Without Hidden, a leftover such as .new-x1y2z3 would go unnoticed. Links are listed but not
    // followed, since FollowSymlinks is not set, so a link cannot pull files from elsewhere into
    // the result.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Eight hex digits are the first four bytes of the hash, enough to notice a changed file
        // while a failed comparison stays readable. For a folder the value is dropped on the next
        // line.
        const QByteArray digest = QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1).toHex().left(8);
        // A file gives its relative path, a blank and the digest, a folder just its path, so an
        // empty folder left behind shows too. start() builds one such entry by hand and depends on
        // this exact form.
        entries.append(QDir(folder).relativeFilePath(path) + (it.fileInfo().isDir() ? QString() : QLatin1Char(' ') + digest));
    }
    // QDirIterator promises no order, so two snapshots of the same folder could differ without
    // this.
    entries.sort();
    return entries;
}

// Puts a list into one comparable text, such as "home:cat:Anna|folder:fox:Ben": where, picture,
// name, in list order. No players give an empty text.
QString listed(const std::vector<ListedPlayer>& players)
{
    QStringList parts;
    for (const ListedPlayer& player : players)
        parts.append((player.home ? QStringLiteral("home:") : QStringLiteral("folder:")) + player.picture + QLatin1Char(':')
                     + player.name);
    return parts.join(QLatin1Char('|'));
}

// Keeps the order of the vector, so a comparison with "Player 1|Ben" checks the order as well as
// the names.
QString nameList(const std::vector<Player>& players) { return PlayerFolders::names(players).join(QLatin1Char('|')); }

}  // namespace

// One object serves all the tests. data_ and sample_ are replaced for each test function and data
// row, while config_, settings_ and writer_ last for the whole run. config_ is declared before
// data_, which is built from it, and so is destroyed after it.
class PlayersTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
    // Null outside a test, because cleanup() resets it; path(), dataFolder(), firstPlayer() and
    // player() dereference it unchecked and may be called only between init() and cleanup().
    std::unique_ptr<PlayerData> data_;
    QString sample_;
    SettingsStore settings_;
    BookFileWriter writer_;

    QString path(const QString& name) const { return data_->path(name); }
    QString dataFolder() const { return data_->folder.path(); }
    // Gives a new object with the ordinary store and writer. Tests that need a failing or waiting
    // one construct PlayerFolders themselves.
    PlayerFolders folders() { return PlayerFolders(dataFolder(), settings_, writer_); }
    // Tests that must show the first player's book untouched compare with this default text, so it
    // has to differ from the sample book.
    void firstPlayer(const QByteArray& book = "first's book\r\n") { data_->firstPlayer(book); }
    // The tests expect the book made here to carry the player's name, as in "Ben's book", which is
    // how they recognise a folder after it was renamed or moved.
    void player(const QString& name, const QString& picture = QStringLiteral("fox")) { data_->player(name, picture); }

private slots:
    // Runs once, before the first init(), so that no test gets to the settings of the person
    // running it.
    void initTestCase() { isolateSettings(config_); }
    void init()
    {
        // A new folder for every row: files left by one row would otherwise turn up in the
        // snapshots of the next.
        data_ = std::make_unique<PlayerData>(config_);
        sample_ = data_->sample;
    }
    // QtTest calls this after a failed test too, so the folder goes in either case.
    void cleanup() { data_.reset(); }

    // --- Names --------------------------------------------------------------------------

    void nameRules_data()
    {
        // The columns have to be added before the first row, and each row must stream its values
        // in this order with exactly these types.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<PlayerName::Problem>("problem");
        using P = PlayerName::Problem;
        const QStringList none;
        QTest::newRow("plain") << "Anna" << QStringList{"Ben"} << P::None;
        // The blanks are dropped by clean(), not by check(); the test calls them in that order,
        // and this row depends on it.
        QTest::newRow("blanks around are dropped") << "  Anna  " << none << P::None;
        QTest::newRow("letters of other scripts") << QStringLiteral("Zoë Ørsted-Łukasz 明") << none << P::None;
        QTest::newRow("empty") << "" << none << P::Empty;
        QTest::newRow("blanks only") << "   " << none << P::Empty;
        // The longest name allowed; the next row is one over. Together they pin the limit from
        // both sides.
        QTest::newRow("30 characters") << QString(30, QLatin1Char('a')) << none << P::None;
        QTest::newRow("31 characters") << QString(31, QLatin1Char('a')) << none << P::TooLong;
        // Characters, not UTF-16 units: a decomposed letter is one, a fox face is one.
        QTest::newRow("30 decomposed letters") << QString(30, QLatin1Char('e')).replace(QStringLiteral("e"), QStringLiteral("e\u0301"))
                                               << none << P::None;
        // Each face is a surrogate pair, so this accepted name has a QString::size() of 60. A
        // limit on size() would refuse it from the sixteenth face on.
        QTest::newRow("30 fox faces") << QString::fromUtf8(QByteArray("\xf0\x9f\xa6\x8a").repeated(30)) << none << P::None;
        QTest::newRow("31 fox faces") << QString::fromUtf8(QByteArray("\xf0\x9f\xa6\x8a").repeated(31)) << none << P::TooLong;
        // Each text is also the name of its row. They cover the path separators, the other
        // characters that Windows bars from file names, and control characters.
        for (const char* bad : {"a/b", "a\\b", "a:b", "a*b", "what?", "\"q\"", "<a>", "a|b", "tab\there", "two\nlines", "bell\a"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << none << P::BadCharacter;
        // Breaks two rules, a leading dot and a slash, and the bad character is the one to be
        // reported. So the characters are judged before the dot; ".anna" below breaks the dot rule
        // alone.
        QTest::newRow("up and out") << "../etc" << none << P::BadCharacter;
        // The first half of a surrogate pair without its second, which is no character and has no
        // valid UTF-8 form for a file name.
        QTest::newRow("half a character") << QString(QChar(0xd83e)) << none << P::BadCharacter;
        QTest::newRow("dot") << "." << none << P::Dot;
        QTest::newRow("two dots") << ".." << none << P::Dot;
        QTest::newRow("hidden") << ".anna" << none << P::Dot;
        QTest::newRow("taken") << "Ben" << QStringList{"Anna", "Ben"} << P::Taken;
        // Names become folder names, and on a file system that ignores case "ben" and "BEN" would
        // be one folder.
        QTest::newRow("taken in other case") << "ben" << QStringList{"BEN"} << P::Taken;
        // The same letter as one code point and as e with a combining mark. The two look alike on
        // screen, so they count as one name although the strings differ.
        QTest::newRow("taken, decomposed") << QStringLiteral("Zoë") << QStringList{QStringLiteral("Zoe\u0308")} << P::Taken;
    }
    void nameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, taken);
        QFETCH(PlayerName::Problem, problem);
        QCOMPARE(PlayerName::check(PlayerName::clean(typed), taken), problem);
        // Ties the text to the verdict in both directions: no text for None, and some text for
        // every other problem in the table.
        QCOMPARE(PlayerName::problemText(problem).isEmpty(), problem == PlayerName::Problem::None);
    }

    // --- The list file ------------------------------------------------------------------

    void listFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The expected value is in the form that listed() produces.
        QTest::addColumn<QString>("players");
        // Shared by the rows that differ only in comments, blank lines and line ends, none of
        // which may change the result.
        const QString both = QStringLiteral("home:cat:Anna|folder:fox:Ben");
        QTest::newRow("written") << QByteArray("# players\nhome\tcat\tAnna\nfolder\tfox\tBen\n") << both;
        QTest::newRow("CR LF and blank lines") << QByteArray("home\tcat\tAnna\r\n\r\n\nfolder\tfox\tBen\r\n") << both;
        QTest::newRow("no last line end") << QByteArray("home\tcat\tAnna\nfolder\tfox\tBen") << both;
        QTest::newRow("empty") << QByteArray() << QString();
        // A line that cannot be used is dropped by itself and the lines after it still count. The
        // damaged rows below rest on the same rule.
        QTest::newRow("a field missing") << QByteArray("home\tcat\nfolder\tfox\tBen\n") << "folder:fox:Ben";
        QTest::newRow("where unknown") << QByteArray("garden\tcat\tAnna\nfolder\tfox\tBen\n") << "folder:fox:Ben";
        QTest::newRow("picture unknown") << QByteArray("home\tunicorn\tAnna\nfolder\tfox\tBen\n") << "folder:fox:Ben";
        // The first home line wins. The second is dropped although its name and picture are good,
        // as there can be one player in the data folder itself.
        QTest::newRow("two homes") << QByteArray("home\tcat\tAnna\nhome\tfox\tBen\n") << "home:cat:Anna";
        // ANNA counts as the same name as Anna, as it does when a name is typed, and the earlier
        // line is kept.
        QTest::newRow("a name twice") << QByteArray("home\tcat\tAnna\nfolder\tfox\tANNA\n") << "home:cat:Anna";
        QTest::newRow("a name no folder can have") << QByteArray("folder\tcat\t../x\nfolder\tfox\tBen\n") << "folder:fox:Ben";
        // Unlike a typed name, a listed one is not trimmed: the line is dropped.
        QTest::newRow("a name with blanks around") << QByteArray("folder\tcat\t Anna\nfolder\tfox\tBen\n") << "folder:fox:Ben";
        // The byte eb is a letter in Latin-1, but in UTF-8 it opens a longer sequence, which the
        // line end breaks off.
        QTest::newRow("no UTF-8") << QByteArray("folder\tcat\tZo\xeb\nfolder\tfox\tBen\n") << "folder:fox:Ben";
        // The extra tab makes a fourth field. The line is dropped, not read as a player called A.
        QTest::newRow("a tab in the name") << QByteArray("folder\tcat\tA\tB\nfolder\tfox\tBen\n") << "folder:fox:Ben";
    }
    void listFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, players);
        const std::vector<ListedPlayer> read = PlayerList::parse(bytes);
        QCOMPARE(listed(read), players);
        // What the program writes reads back as the same players.
        QCOMPARE(PlayerList::parse(PlayerList::text(read)), read);
    }

    // Of 150 good lines the first 100 are kept. The last name being p100 shows that the surplus is
    // cut from the end.
    void listFileHoldsAHundredPlayers()
    {
        QByteArray many;
        for (int i = 1; i <= 150; ++i)
            many += "folder\tcat\tp" + QByteArray::number(i) + "\n";
        const std::vector<ListedPlayer> read = PlayerList::parse(many);
        // QCOMPARE wants the same type on both sides, hence the std::size_t.
        QCOMPARE(read.size(), std::size_t(100));
        QCOMPARE(read.back().name, QStringLiteral("p100"));
    }

    // --- The start ----------------------------------------------------------------------

    // What shows first, which book is read, and what is written on the way.
    void start_data()
    {
        QTest::addColumn<QStringList>("setUp");  // "first": the first player's book; a name: that player's folder
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<PlayerStart::Kind>("kind");
        QTest::addColumn<QString>("book");        // the book read, relative to the data folder
        QTest::addColumn<QString>("written");     // a file the start adds, or empty
        QTest::addColumn<QString>("message");     // a part of the message to standard error
        using K = PlayerStart::Kind;
        const QStringList noArguments{"mimble"};
        QTest::newRow("an install from before players") << QStringList{"first"} << noArguments << K::Play << "boards.txt" << "" << "";
        // The book to be read is named although it does not exist. With nothing in the written
        // column, the row also demands that the start creates no file here, unlike the last row,
        // where a player in the players folder gets the sample.
        QTest::newRow("no book yet") << QStringList{} << noArguments << K::Play << "boards.txt" << "" << "";
        QTest::newRow("a half-made player does not count")
            << QStringList{"first", ".new-x1y2z3"} << noArguments << K::Play << "boards.txt" << "" << "";
        // With no book in the data folder itself, Ben is the one player, so there is nothing to
        // choose.
        QTest::newRow("the first player removed, one left")
            << QStringList{"Ben"} << noArguments << K::Play << "players/Ben/boards.txt" << "" << "";
        QTest::newRow("two players") << QStringList{"first", "Ben"} << noArguments << K::Choose << "" << "" << "";
        QTest::newRow("toolkit options are no name")
            << QStringList{"first", "Ben"} << QStringList{"mimble", "-style", "fusion"} << K::Choose << "" << "" << "";
        QTest::newRow("--player NAME") << QStringList{"first", "Ben", "Cleo"} << QStringList{"mimble", "--player", "Cleo"}
                                       << K::Play << "players/Cleo/boards.txt" << "" << "";
        QTest::newRow("--player=name in other case") << QStringList{"first", "Ben"} << QStringList{"mimble", "--player=ben"}
                                                     << K::Play << "players/Ben/boards.txt" << "" << "";
        // "Player 1" is what the first player is called while no name is set, and it works on the
        // command line like any other.
        QTest::newRow("--player names the first player")
            << QStringList{"first", "Ben"} << QStringList{"mimble", "--player", "Player 1"} << K::Play << "boards.txt" << "" << "";
        QTest::newRow("--player with one player") << QStringList{"first"} << QStringList{"mimble", "--player", "Player 1"}
                                                  << K::Play << "boards.txt" << "" << "";
        // The one row that checks the whole sentence, with the players in their usual order. The
        // other refusals look for a part of theirs.
        QTest::newRow("--player unknown")
            << QStringList{"first", "Ben"} << QStringList{"mimble", "--player", "Nobody"} << K::Refuse << "" << ""
            << "there is no player called \"Nobody\". The players are: Player 1, Ben.";
        QTest::newRow("--player unknown, one player") << QStringList{"first"} << QStringList{"mimble", "--player=Ben"}
                                                      << K::Refuse << "" << "" << "no player called \"Ben\"";
        // This path leads to a folder that exists, and is still refused: the argument is compared
        // with the names of the players and not used as a path.
        QTest::newRow("--player as a path") << QStringList{"first", "Ben"}
                                            << QStringList{"mimble", "--player", "players/Ben"} << K::Refuse << "" << ""
                                            << "no player called";
        QTest::newRow("--player up and out") << QStringList{"first", "Ben"} << QStringList{"mimble", "--player", ".."}
                                             << K::Refuse << "" << "" << "no player called";
        QTest::newRow("--player without a name")
            << QStringList{"first", "Ben"} << QStringList{"mimble", "--player"} << K::Refuse << "" << "" << "needs the name";
        // The part with the minus sign takes Ben's book away again, so it has to stand after "Ben"
        // in the set-up.
        QTest::newRow("a player without a book gets the sample")
            << QStringList{"first", "Ben", "-Ben/boards.txt"} << QStringList{"mimble", "--player", "Ben"} << K::Play
            << "players/Ben/boards.txt" << "players/Ben/boards.txt" << "";
    }
    void start()
    {
        QFETCH(QStringList, setUp);
        QFETCH(QStringList, arguments);
        QFETCH(PlayerStart::Kind, kind);
        QFETCH(QString, book);
        QFETCH(QString, written);
        QFETCH(QString, message);
        // The parts are carried out in order. "-Ben/boards.txt" loses its minus sign and deletes
        // players/Ben/boards.txt.
        for (const QString& part : setUp) {
            if (part == QLatin1String("first"))
                firstPlayer();
            else if (part.startsWith(QLatin1Char('-')))
                QFile::remove(path(QStringLiteral("players/") + part.mid(1)));
            else
                player(part);
        }
        // Taken before PlayerFolders is built, so that a write by its constructor, by decide() or
        // by enter() would show at the end.
        QStringList before = snapshot(dataFolder());
        PlayerFolders players = folders();
        const PlayerStart start = PlayerStart::decide(arguments, players);
        QCOMPARE(start.kind, kind);
        // Every text contains the empty one, so rows without an expected message check nothing
        // here.
        QVERIFY2(start.message.contains(message), qPrintable(start.message));
        if (kind == PlayerStart::Kind::Play) {
            QString error;
            QVERIFY2(PlayerStart::enter(players, start.player, sample_, error), qPrintable(error));
            // A relative name resolves against the current folder, so this shows that enter()
            // moved the program into the player's folder. The file need not exist, which the row
            // "no book yet" relies on.
            QCOMPARE(QFileInfo(QStringLiteral("boards.txt")).absoluteFilePath(), path(book));
        }
        if (!written.isEmpty()) {
            QCOMPARE(readFile(path(written)), SampleBook);
            // Adds the entry that snapshot() would give for the new book, path, blank and eight
            // digits. The file was missing before, so no older entry has to be replaced.
            before = (before << written + QStringLiteral(" ")
                          + QCryptographicHash::hash(SampleBook, QCryptographicHash::Sha1).toHex().left(8));
            // The entry was appended at the end, while snapshot() returns a sorted list.
            before.sort();
        }
        // Holds for refusals and for the chooser as well: deciding alone leaves the folder as it
        // was.
        QCOMPARE(snapshot(dataFolder()), before);
    }

    // Through the program itself: a clear message on standard error and status 2.
    void theProgramRefusesAnUnknownPlayer()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        const QStringList before = snapshot(dataFolder());
        QProcess mimble;
        mimble.setWorkingDirectory(dataFolder());
        mimble.start(QStringLiteral(MIMBLE_RUNTIME_DIR "/mimble"), {QStringLiteral("--player"), QStringLiteral("Bne")});
        // Also false when the program could not be started or is still running after a minute, for
        // instance because it opened a window instead of refusing.
        QVERIFY(mimble.waitForFinished(60000));
        // The exit code means something only after a normal exit, so this comes first.
        QCOMPARE(mimble.exitStatus(), QProcess::NormalExit);
        QCOMPARE(mimble.exitCode(), 2);
        const QString error = QString::fromLocal8Bit(mimble.readAllStandardError());
        // Here the message has the program's name in front and a line end behind. Looking for a
        // part leaves room for other output on standard error.
        QVERIFY2(error.contains(QStringLiteral("mimble: there is no player called \"Bne\". The players are: Player 1, Ben.\n")),
                 qPrintable(error));
        QCOMPARE(snapshot(dataFolder()), before);
    }

    // One player, as every install from before players: the start looks for a players
    // folder and at nothing else.
    void oneFirstPlayerReadsNothing()
    {
        firstPlayer();
        // The list calls the first player Anna, so reading it would show in the name checked
        // below.
        writeFile(path(PlayerList::FileName), "home\tcat\tAnna\n");  // left from players who were all removed
        PlayerFolders players = folders();
        const PlayerStart start = PlayerStart::decide({QStringLiteral("mimble")}, players);
        QCOMPARE(start.kind, PlayerStart::Kind::Play);
        QVERIFY(start.player.home);
        QCOMPARE(start.player.name, QString());  // not even the list was read
    }

    // --- Adding, changing, removing -----------------------------------------------------

    void addingMakesAFolderWithTheSample()
    {
        firstPlayer();
        // Set before add(), because the point further down is that adding Ben keeps this choice
        // for the first player and does not hand it on to him.
        SettingsStore().writeSpeak(false);  // the first child turned the voice off, before there were players
        PlayerFolders players = folders();
        QString error;
        // The blanks around the name must not reach the disk: the folder looked for next is
        // players/Ben.
        QVERIFY2(players.add(QStringLiteral("  Ben "), QStringLiteral("owl"), sample_, error), qPrintable(error));
        QCOMPARE(readFile(path(QStringLiteral("players/Ben/boards.txt"))), SampleBook);
        QCOMPARE(readFile(path(QStringLiteral("boards.txt"))), QByteArray("first's book\r\n"));
        // QCOMPARE leaves the test on a mismatch, so the find() dereferenced on the next line is
        // sure to have a Ben to return.
        QCOMPARE(nameList(players.players()), QStringLiteral("Player 1|Ben"));
        QCOMPARE(players.find(QStringLiteral("Ben"))->picture, QStringLiteral("owl"));
        // Ben's voice is on, the first child's stays off, now in a file of its own.
        QVERIFY(settings_.readSpeak(path(QStringLiteral("players/Ben"))));
        QVERIFY(!settings_.readSpeak(dataFolder()));
        QCOMPARE(settings_.readPlayerSettings(dataFolder()).name, QStringLiteral("Player 1"));
        // Read back from the data folder and not asked of the object, which shows that add() saved
        // the list, with the first player in it.
        QCOMPARE(listed(PlayerList::read(dataFolder())), QStringLiteral("home:cat:Player 1|folder:owl:Ben"));
        // Nothing else: no hidden folder is left behind.
        QCOMPARE(QDir(path(QStringLiteral("players"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Ben"});
    }

    void addingRefusesBadNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<PlayerName::Problem>("problem");
        using P = PlayerName::Problem;
        QTest::newRow("empty") << "" << P::Empty;
        QTest::newRow("a path") << "../Ben" << P::BadCharacter;
        QTest::newRow("two dots") << ".." << P::Dot;
        // No name was set for the first player, so the default "Player 1" is reserved too, in any
        // case of its letters.
        QTest::newRow("the first player's") << "player 1" << P::Taken;
        QTest::newRow("another's in other case") << "BEN" << P::Taken;
        QTest::newRow("too long") << QString(31, QLatin1Char('b')) << P::TooLong;
    }
    void addingRefusesBadNames()
    {
        QFETCH(QString, name);
        QFETCH(PlayerName::Problem, problem);
        firstPlayer();
        player(QStringLiteral("Ben"));
        const QStringList before = snapshot(dataFolder());
        QString error;
        QVERIFY(!folders().add(name, QStringLiteral("cat"), sample_, error));
        // The reason is passed on word for word, so whoever calls add() can show it as it is.
        QCOMPARE(error, PlayerName::problemText(problem));
        QCOMPARE(snapshot(dataFolder()), before);
    }

    // Whatever fails on the way, no player is half made and nothing is left behind.
    void addingOnAFullDisk_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // This text comes from FullDisk::write() and has to get through add() to the caller.
        QTest::newRow("the book cannot be written") << "book" << "No space left on device";
        QTest::newRow("the settings cannot be written") << "settings" << "settings of Ben could not be written";
        QTest::newRow("the sample is missing") << "sample" << "sample book";
    }
    void addingOnAFullDisk()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        firstPlayer();
        // With Anna there the players folder exists beforehand, so the snapshots can be compared
        // without allowing for a new one.
        player(QStringLiteral("Anna"));
        const QStringList before = snapshot(dataFolder());
        FullDisk fullDisk;
        UnwritableSettings unwritable;
        // Both conditionals yield references to the base type and copy nothing, so the overrides
        // of the failing objects stay in force. One part fails per row and the others are the
        // working ones.
        PlayerFolders players(dataFolder(), fault == QLatin1String("settings") ? unwritable : settings_,
                              fault == QLatin1String("book") ? static_cast<BookFileWriter&>(fullDisk) : writer_);
        QString error;
        QVERIFY(!players.add(QStringLiteral("Ben"), QStringLiteral("cat"), fault == QLatin1String("sample") ? path(QStringLiteral("none")) : sample_, error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(snapshot(dataFolder()), before);
        // Asks the object that just failed: Ben must not linger in it either.
        QCOMPARE(nameList(players.players()), QStringLiteral("Player 1|Anna"));
    }

    void changingRenamesTheFolder()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        player(QStringLiteral("Cleo"));
        PlayerFolders players = folders();
        QString error;
        QVERIFY(players.add(QStringLiteral("Dan"), QStringLiteral("frog"), sample_, error));  // the list now holds the order
        QVERIFY2(players.change(*players.find(QStringLiteral("Ben")), QStringLiteral("Benjamin"), QStringLiteral("lion"), error),
                 qPrintable(error));
        // Ben's own text under the new name shows that the folder was moved, not made afresh with
        // the sample.
        QCOMPARE(readFile(path(QStringLiteral("players/Benjamin/boards.txt"))), QByteArray("Ben's book\r\n"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("players/Ben"))));
        QCOMPARE(nameList(players.players()), QStringLiteral("Player 1|Benjamin|Cleo|Dan"));
        QCOMPARE(players.find(QStringLiteral("Benjamin"))->picture, QStringLiteral("lion"));
        // In other case only: the player's own name is not taken.
        QVERIFY2(players.change(*players.find(QStringLiteral("Cleo")), QStringLiteral("CLEO"), QStringLiteral("fox"), error),
                 qPrintable(error));
        QCOMPARE(nameList(players.players()), QStringLiteral("Player 1|Benjamin|CLEO|Dan"));
        // The other side of the case rule: a name that differs only in case is refused when it
        // belongs to another player.
        QVERIFY(!players.change(*players.find(QStringLiteral("Dan")), QStringLiteral("benjamin"), QStringLiteral("fox"), error));
        QCOMPARE(error, PlayerName::problemText(PlayerName::Problem::Taken));
    }

    // Another program adds a player while this one renames one: this one waits for the
    // list's lock, and its change goes into the list as the other program left it.
    void listChangesWaitForEachOther()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        // The fields are name, picture and home, an order other than that of listed() and of the
        // lines in the file.
        const ListedPlayer first{QStringLiteral("Player 1"), QStringLiteral("cat"), true};
        PlayerList::write(dataFolder(), {first, {QStringLiteral("Ben"), QStringLiteral("fox"), false}});
        // The name has to come from FileLock, or this lock and the one taken by change() would be
        // on different files and nobody would wait.
        QLockFile other(FileLock::lockFileName(path(PlayerList::FileName)));
        QVERIFY(other.tryLock(0));
        FakeLockWait wait;
        // Plays the other program while change() waits. It gives up the lock last, after the
        // folder and the list are complete; if it never did, change() could not get on.
        wait.at(1.0, [&] {
            player(QStringLiteral("Cleo"), QStringLiteral("owl"));
            // Cleo goes in front of Ben. The final order Cleo, Bea can come only from this version
            // of the list, not from one read before the wait.
            PlayerList::write(dataFolder(), {first, {QStringLiteral("Cleo"), QStringLiteral("owl"), false},
                                             {QStringLiteral("Ben"), QStringLiteral("fox"), false}});
            other.unlock();
        });
        // Not writer_, because the waiting has to go through the fake.
        BookFileWriter writer(wait);
        PlayerFolders players(dataFolder(), settings_, writer);
        QString error;
        QVERIFY2(players.change(*players.find(QStringLiteral("Ben")), QStringLiteral("Bea"), QStringLiteral("fox"), error),
                 qPrintable(error));
        // Shows that the lock was really in the way; without this the test could pass although
        // nobody waited.
        QVERIFY(wait.waited() >= 1.0);
        QCOMPARE(listed(PlayerList::read(dataFolder())), QStringLiteral("home:cat:Player 1|folder:owl:Cleo|folder:fox:Bea"));
    }

    // The first player's book is where it always was: a new name is a setting.
    void changingTheFirstPlayerLeavesItsBook()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        const QFileInfo book(path(QStringLiteral("boards.txt")));
        const QDateTime written = book.lastModified();
        PlayerFolders players = folders();
        QString error;
        QVERIFY2(players.change(*players.find(QStringLiteral("Player 1")), QStringLiteral("Anna"), QStringLiteral("rabbit"), error),
                 qPrintable(error));
        QCOMPARE(nameList(players.players()), QStringLiteral("Anna|Ben"));
        QCOMPARE(players.players().front().picture, QStringLiteral("rabbit"));
        // Needs a new QFileInfo, since book may hold on to the time it has already read and would
        // then agree with itself.
        QCOMPARE(QFileInfo(book.filePath()).lastModified(), written);
        QCOMPARE(readFile(book.filePath()), QByteArray("first's book\r\n"));
    }

    void removingMovesTheFolderAside()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        player(QStringLiteral("Cleo"));
        PlayerFolders players = folders();
        // Cleo is the bystander: removing Ben must leave that folder the same down to the bytes.
        const QStringList cleo = snapshot(path(QStringLiteral("players/Cleo")));
        QString error;
        QVERIFY2(players.remove(*players.find(QStringLiteral("Ben")), error), qPrintable(error));
        QCOMPARE(readFile(path(QStringLiteral("removed-players/Ben/boards.txt"))), QByteArray("Ben's book\r\n"));
        QCOMPARE(nameList(players.players()), QStringLiteral("Player 1|Cleo"));
        QCOMPARE(snapshot(path(QStringLiteral("players/Cleo"))), cleo);
        QCOMPARE(readFile(path(QStringLiteral("boards.txt"))), QByteArray("first's book\r\n"));
        // A second Ben, removed as well, goes beside the first.
        player(QStringLiteral("Ben"));
        QVERIFY(players.remove(*players.find(QStringLiteral("Ben")), error));
        // removed-players/Ben is taken by the first Ben, so the second gets a number. Moving him
        // onto the same name would mix or lose a child's book.
        QVERIFY(QFileInfo::exists(path(QStringLiteral("removed-players/Ben 2/boards.txt"))));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("removed-players/Ben/boards.txt"))));
    }

    void removingTheFirstPlayer()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        PlayerFolders players = folders();
        QString error;
        // The first player has no folder whose name could be reused, so the name set here decides
        // where the files go: removed-players/Anna.
        QVERIFY(players.change(*players.find(QStringLiteral("Player 1")), QStringLiteral("Anna"), QStringLiteral("cat"), error));
        QVERIFY2(players.remove(*players.find(QStringLiteral("Anna")), error), qPrintable(error));
        QCOMPARE(readFile(path(QStringLiteral("removed-players/Anna/boards.txt"))), QByteArray("first's book\r\n"));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("removed-players/Anna/player.conf"))));
        // The book has to be moved, not copied, because a boards.txt left here would still count
        // as a player.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("boards.txt"))));
        QCOMPARE(nameList(players.players()), QStringLiteral("Ben"));
        // Ben is the one player now: the program starts for Ben.
        const PlayerStart start = PlayerStart::decide({QStringLiteral("mimble")}, players);
        QCOMPARE(start.kind, PlayerStart::Kind::Play);
        QCOMPARE(start.player.name, QStringLiteral("Ben"));
        // And the last player stays.
        QVERIFY(!players.remove(start.player, error));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("players/Ben/boards.txt"))));
    }

    // --- Faults -------------------------------------------------------------------------

    void theFoldersAreTheTruth_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("players");
        // The first player leads and the others follow by name. Anna stands before Ben although
        // the test makes Ben first, so the order is not that of creation.
        const QString byName = QStringLiteral("Player 1|Anna|Ben");
        // Empty bytes stand for no file at all, as the test writes the list only when there is
        // something in it.
        QTest::newRow("no list") << QByteArray() << byName;
        static const char damaged[] = "\0\xff\tho\nme\tcat\nfolder\tfo";
        // The length is given because the text begins with a zero byte, at which the plain
        // constructor would stop, making this row the same as "no list". The minus one leaves out
        // the zero that ends the literal.
        QTest::newRow("a damaged list") << QByteArray(damaged, sizeof damaged - 1) << byName;
        // The list supplies the order and also the name X for the first player, who has set none.
        QTest::newRow("a list in another order") << QByteArray("folder\tcat\tBen\nhome\tcat\tX\nfolder\tcat\tAnna\n")
                                                 << "Ben|X|Anna";
        // Gone has no folder and is left out. Ben keeps the place the list gives, and the players
        // it does not mention follow in the usual order.
        QTest::newRow("a listed player without a folder") << QByteArray("folder\tcat\tGone\nfolder\tcat\tBen\n")
                                                          << "Ben|Player 1|Anna";
    }
    void theFoldersAreTheTruth()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, players);
        firstPlayer();
        player(QStringLiteral("Ben"));
        player(QStringLiteral("Anna"));
        if (!list.isEmpty())
            writeFile(path(PlayerList::FileName), list);
        // Not players: a file, a link to a folder elsewhere, a half-made folder.
        writeFile(path(QStringLiteral("players/notes.txt")), "a file");
        // A link of this kind would lead the program, and a later removal, out of the data folder.
        QFile::link(config_.path(), path(QStringLiteral("players/Elsewhere")));
        QDir(dataFolder()).mkpath(QStringLiteral("players/.new-abcdef"));
        QCOMPARE(nameList(folders().players()), players);
    }

    // The chooser says why; the others can still be chosen (see player_windows_test).
    void anUnreadablePlayer()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        player(QStringLiteral("Cleo"));
        // mkpath() cannot make a folder where a file of that name stands, so the book has to go
        // first.
        QFile::remove(path(QStringLiteral("players/Ben/boards.txt")));
        QDir(dataFolder()).mkpath(QStringLiteral("players/Ben/boards.txt"));  // no file to read, also for root
        // Ben was made with a fox, so the dog found below can have come only from this list. The
        // list also fixes the order that the indexes rely on.
        writeFile(path(PlayerList::FileName), "home\tcat\tPlayer 1\nfolder\tdog\tBen\nfolder\tfox\tCleo\n");
        const std::vector<Player> players = folders().players();
        // An unreadable book does not take Ben off the list, and after this check the indexes 1
        // and 2 are sure to exist.
        QCOMPARE(nameList(players), QStringLiteral("Player 1|Ben|Cleo"));
        QVERIFY2(players[1].problem.contains(QStringLiteral("The puzzle book of Ben cannot be read: ")), qPrintable(players[1].problem));
        QVERIFY(players[1].problem.contains(path(QStringLiteral("players/Ben/boards.txt"))));
        QCOMPARE(players[1].picture, QStringLiteral("dog"));  // from the list
        QVERIFY(players[0].problem.isEmpty());
        QVERIFY(players[2].problem.isEmpty());
    }

    // The first player's name comes from a file a person can edit; it never leads out.
    void aStrangeFirstPlayerNameStaysInside()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        writeFile(path(QStringLiteral("player.conf")), "[Player]\nname=../../outside\n");
        PlayerFolders players = folders();
        const Player first = players.players().front();
        // A name from the file has to meet the same rules as a typed one; this one breaks them, so
        // the default takes its place.
        QCOMPARE(first.name, QStringLiteral("Player 1"));
        QString error;
        QVERIFY(players.remove(first, error));
        // The name becomes a folder under removed-players. Used as written, ../../outside would
        // climb from there to a place beside the data folder.
        QCOMPARE(QDir(path(QStringLiteral("removed-players"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Player 1"});
    }

    // --- Each player's own settings -----------------------------------------------------

    void speakBelongsToThePlayer()
    {
        firstPlayer();
        player(QStringLiteral("Ben"));
        const QString ben = path(QStringLiteral("players/Ben"));
        SettingsStore settings;
        settings.writeSpeak(false, dataFolder());  // no file of its own: where it always was
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("player.conf"))));
        // With no player.conf in the data folder, the choice lands in the common settings file,
        // which lies under config_ here.
        QVERIFY(readFile(settingsFile(config_, QStringLiteral("Mimble"))).contains("[Play]\nspeak=0\n"));
        QVERIFY(settings.readSpeak(ben));  // not Ben's choice
        settings.writeSpeak(false, ben);
        QVERIFY2(readFile(QDir(ben).filePath(QStringLiteral("player.conf"))).contains("[Play]\nspeak=0\n"),
                 readFile(QDir(ben).filePath(QStringLiteral("player.conf"))).constData());
        settings.writeSpeak(true, dataFolder());
        // The two players now hold opposite values, so reading the wrong file would give the wrong
        // answer in one of these two checks.
        QVERIFY(!settings.readSpeak(ben));
        QVERIFY(settings.readSpeak(dataFolder()));
        // The default folder is the one the program runs in: the player's.
        QDir::setCurrent(ben);
        QVERIFY(!settings.readSpeak());
        // A damaged player file reads as empty: the voice is on.
        writeFile(QDir(ben).filePath(QStringLiteral("player.conf")), "[Play]\nspeak=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)\n");
        // The same call gave false just before, so true shows that the file was read again and the
        // damaged value not taken as off.
        QVERIFY(settings.readSpeak());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(PlayersTest)
#include "players_test.moc"
