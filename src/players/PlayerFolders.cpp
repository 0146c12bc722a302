// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerFolders.h"

#include "Version.h"
#include "books/BookFile.h"
#include "platform/FileLock.h"
#include "platform/SettingsStore.h"
#include "players/PlayerList.h"
#include "players/PlayerName.h"
#include "players/PlayerPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

/* TRANSLATOR PlayerFolders
   Messages to parents when a player's folder, book or settings cannot be made, read or
   written. %1 is a player's name; the other placeholders are folders, files or the system's
   reason. */

namespace mimble {

namespace {

// Finds, adds, changes and removes players, whose data lies in folders. The home player uses the
// data folder itself, the others a folder each inside the players' folder, named after them.
// players() reads the disk anew on each call and takes from the saved list the order and whatever
// the folders do not tell. Adding, changing and removing check the request first, then touch the
// folders, and bring the list up to date last through updateList(). On failure they return false
// and put a text for the parent in error.
qsizetype placeInList(const Player& player, const std::vector<ListedPlayer>& listed)
{
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].home == player.home && (player.home || listed[i].name == player.name))
            return qsizetype(i);
    // A place past the end means "not listed": such players sort behind the listed ones, and
    // callers test for it by comparing with the size.
    return qsizetype(listed.size());
}

// A name that can stand as one part of a path inside the removed players' folder.
QString asideName(const QString& name)
{
    // A name that is merely too long is still accepted, since a folder may already bear it. No
    // other names are passed in, because remove() settles clashes with a number.
    const PlayerName::Problem problem = PlayerName::check(name, {});
    return problem == PlayerName::Problem::None || problem == PlayerName::Problem::TooLong ? name : QStringLiteral("player");
}

}  // namespace

// The path is made absolute once, so a later change of the working directory does not lead to
// another folder.
PlayerFolders::PlayerFolders(const QString& dataFolder, SettingsStore& settings, BookFileWriter& writer)
    : data_(QDir(dataFolder).absolutePath()), settings_(settings), writer_(writer)
{
}

// Looks for the players' folder but not into it, so false means that others may exist, not that
// they do.
bool PlayerFolders::onlyHome(const QString& dataFolder)
{
    return !QFileInfo(QDir(dataFolder).filePath(PlayersFolder)).isDir();
}

std::vector<Player> PlayerFolders::players() const
{
    const bool othersMayExist = !onlyHome(data_);
    const std::vector<ListedPlayer> listed = othersMayExist ? PlayerList::read(data_) : std::vector<ListedPlayer>();
    std::vector<Player> found;
    if (othersMayExist) {
        const QDir folder(QDir(data_).filePath(PlayersFolder));
        // Links are skipped. Hidden entries are not asked for, so on Unix the dot-named folder
        // that makeInPlace() is still filling does not show up as a player.
        const QFileInfoList entries = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                           QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
        for (const QFileInfo& entry : entries) {
            Player player;
            player.name = entry.fileName();
            player.folder = entry.absoluteFilePath();
            player.problem = problemOf(player.name, player.folder);
            // Settings are read only from a folder without a problem; otherwise the picture is
            // filled in further down.
            if (player.problem.isEmpty())
                player.picture = settings_.readPlayerSettings(player.folder).picture;
            found.push_back(player);
        }
    }
    // The home player counts when there is nobody else, or when its book or settings file is
    // there. Once remove() has moved both files away and others exist, it is gone from the result.
    const bool homePlays = found.empty() || QFileInfo::exists(QDir(data_).filePath(BookName))
        || SettingsStore::hasPlayerFile(data_);
    if (homePlays)
        found.insert(found.begin(), home(listed));

    // The sort must be stable: unlisted players compare as equal and keep the order from above,
    // home first and then by name.
    std::stable_sort(found.begin(), found.end(), [&](const Player& a, const Player& b) {
        return placeInList(a, listed) < placeInList(b, listed);
    });
    for (std::size_t i = 0; i < found.size(); ++i) {
        Player& player = found[i];
        if (PlayerPictures::known(player.picture))
            continue;
        const qsizetype place = placeInList(player, listed);
        // The player's own settings come first, then the list, then a picture by position: an
        // unlisted player in third place gets inTurn(2).
        player.picture = place < qsizetype(listed.size()) ? listed[std::size_t(place)].picture : PlayerPictures::inTurn(int(i));
    }
    return found;
}

Player PlayerFolders::home(const std::vector<ListedPlayer>& listed) const
{
    Player player;
    player.home = true;
    player.folder = data_;
    const PlayerSettings own = SettingsStore::hasPlayerFile(data_) ? settings_.readPlayerSettings(data_) : PlayerSettings();
    const auto listedHome = std::find_if(listed.begin(), listed.end(), [](const ListedPlayer& p) { return p.home; });
    // A stored name is used only if it passes the check and cleaning would not alter it. After
    // that comes the name in the list, then "Player 1".
    if (PlayerName::check(own.name, {}) == PlayerName::Problem::None && own.name == PlayerName::clean(own.name))
        player.name = own.name;
    else if (listedHome != listed.end())
        player.name = listedHome->name;
    else
        player.name = tr("Player 1");
    player.picture = own.picture;
    player.problem = problemOf(player.name, player.folder);
    return player;
}

// An empty text means no problem. A missing book is not one either, as provideBook() can supply it
// for players other than home.
QString PlayerFolders::problemOf(const QString& name, const QString& folder) const
{
    if (!QDir(folder).isReadable())
        return tr("The folder of %1 cannot be read: %2").arg(name, folder);
    QFile book(QDir(folder).filePath(BookName));
    // Opening the file is the real test, and it also gives the system's reason for the message.
    if (book.exists() && !book.open(QIODevice::ReadOnly))
        return tr("The puzzle book of %1 cannot be read: %2 (%3)").arg(name, book.fileName(), book.errorString());
    return {};
}

std::optional<Player> PlayerFolders::find(const QString& name) const
{
    const std::vector<Player> all = players();
    // Two passes over the players: an exact match anywhere wins over a looser one that comes
    // earlier. The plus sign turns the lambda into a function pointer, so that both entries of the
    // list have the same type.
    for (const auto matches : {+[](const QString& a, const QString& b) { return a == b; }, &PlayerName::same}) {
        const auto it = std::find_if(all.begin(), all.end(), [&](const Player& p) { return matches(p.name, name); });
        if (it != all.end())
            return *it;
    }
    return std::nullopt;
}

QStringList PlayerFolders::names(const std::vector<Player>& players)
{
    QStringList names;
    for (const Player& player : players)
        names.append(player.name);
    return names;
}

bool PlayerFolders::add(const QString& typed, const QString& picture, const QString& sampleBook, QString& error)
{
    const std::vector<Player> before = players();
    const QString name = PlayerName::clean(typed);
    const PlayerName::Problem problem = PlayerName::check(name, names(before));
    if (problem != PlayerName::Problem::None) {
        error = PlayerName::problemText(problem);
        return false;
    }
    const QDir folder(QDir(data_).filePath(PlayersFolder));
    // Has to be asked before mkpath() makes the folder; it decides whether a failure takes the
    // folder away again.
    const bool firstOther = !folder.exists();
    if (!folder.mkpath(QStringLiteral("."))) {
        error = tr("The players' folder %1 cannot be made.").arg(folder.path());
        return false;
    }
    const QString look = PlayerPictures::known(picture) ? picture : PlayerPictures::unused({});
    if (!makeInPlace(name, look, sampleBook, error)) {
        if (firstOther)
            QDir().rmdir(folder.path());  // only if still empty: a start with one player stays as it was
        return false;
    }
    // The first player keeps its name, picture and voice switch in a file of its own from
    // now on, so that it stays as the chooser shows it.
    const auto first = std::find_if(before.begin(), before.end(), [](const Player& p) { return p.home; });
    // The values come from the players read before the new one was added, so they are what was
    // shown until then. An existing file is left alone.
    if (first != before.end() && !SettingsStore::hasPlayerFile(data_))
        settings_.writePlayerSettings(data_, {first->name, first->picture, settings_.readSpeak(data_)});

    updateList([&](std::vector<ListedPlayer>& listed) {
        // A leftover entry of the same name would give the new player an old place; without it the
        // player joins at the end.
        std::erase_if(listed, [&](const ListedPlayer& p) { return !p.home && p.name == name; });
        listed.push_back({name, look, false});
    });
    return true;
}

// The new player's folder is made whole under a hidden name and then renamed into place
// in one step; on the way a failure takes the hidden folder away again.
bool PlayerFolders::makeInPlace(const QString& name, const QString& picture, const QString& sampleBook, QString& error)
{
    const QDir folder(QDir(data_).filePath(PlayersFolder));
    // Made next to its target, so the rename stays within one folder. The early returns below rely
    // on the destructor to delete it with its contents.
    QTemporaryDir made(folder.filePath(QStringLiteral(".new-XXXXXX")));
    if (!made.isValid()) {
        error = tr("The folder of %1 cannot be made in %2: %3").arg(name, folder.path(), made.errorString());
        return false;
    }
    if (!copySample(sampleBook, QDir(made.path()).filePath(BookName), error))
        return false;
    // The name is left empty because the folder's name is the player's name; only home keeps its
    // name in the settings.
    if (!settings_.writePlayerSettings(made.path(), {QString(), picture, std::nullopt})) {
        error = tr("The settings of %1 could not be written in %2.").arg(name, folder.path());
        return false;
    }
    const QString target = folder.filePath(name);
    // exists() follows links and is false for a broken one, hence the second test. This also
    // catches files and links that players() does not list.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        error = PlayerName::problemText(PlayerName::Problem::Taken);
        return false;
    }
    if (!QDir().rename(made.path(), target)) {
        error = tr("The folder of %1 could not be put in place in %2.").arg(name, folder.path());
        return false;
    }
    // The temporary path no longer exists after the rename, so the destructor has nothing left to
    // clean up.
    made.setAutoRemove(false);
    return true;
}

// The player is matched by its old name, so the caller passes it as it was before the change.
bool PlayerFolders::change(const Player& player, const QString& typed, const QString& picture, QString& error)
{
    const std::vector<Player> before = players();
    const QString name = PlayerName::clean(typed);
    QStringList others = names(before);
    // Without this the player's own name would count as taken, and changing just the picture would
    // fail.
    others.removeOne(player.name);
    const PlayerName::Problem problem = PlayerName::check(name, others);
    if (problem != PlayerName::Problem::None) {
        error = PlayerName::problemText(problem);
        return false;
    }
    QString folder = player.folder;
    // Home's folder is the data folder and keeps its name; a new name for home goes into its
    // settings below.
    if (!player.home && name != player.name) {
        const QString target = QDir(QDir(data_).filePath(PlayersFolder)).filePath(name);
        if (!QDir().rename(player.folder, target)) {
            error = tr("%1 could not be renamed: the folder %2 could not be renamed.").arg(player.name, player.folder);
            return false;
        }
        // The settings must go to the new place, as player.folder no longer exists.
        folder = target;
    }
    const QString look = PlayerPictures::known(picture) ? picture : player.picture;
    if (!settings_.writePlayerSettings(folder, {player.home ? name : QString(), look, std::nullopt})) {
        error = tr("The settings of %1 could not be written in %2.").arg(name, folder);
        return false;
    }

    // The entry is replaced where it stands, so a renamed player keeps its place. Otherwise
    // updateList() would drop the old name and add the new one as a stranger.
    updateList([&](std::vector<ListedPlayer>& listed) {
        for (ListedPlayer& entry : listed)
            if (entry.home == player.home && (player.home || entry.name == player.name))
                entry = {name, look, player.home};
    });
    return true;
}

// Nothing is deleted: the player's files are moved into the removed players' folder under a free
// name.
bool PlayerFolders::remove(const Player& player, QString& error)
{
    std::vector<Player> before = players();
    if (before.size() <= 1) {
        error = tr("%1 is the only player: there must always be one.").arg(player.name);
        return false;
    }
    const QDir data(data_);
    if (!data.mkpath(RemovedFolder)) {
        error = tr("The folder %1 cannot be made.").arg(data.filePath(RemovedFolder));
        return false;
    }
    const QDir removed(data.filePath(RemovedFolder));
    QString aside = removed.filePath(asideName(player.name));
    // If "Anna" is taken there, "Anna 2" is tried, then "Anna 3". Broken links count as taken too.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = removed.filePath(QStringLiteral("%1 %2").arg(asideName(player.name)).arg(n));
    const QString failed = tr("%1 could not be moved aside to %2.").arg(player.name, aside);

    if (player.home) {
        // The first player's files share the data folder with everything else: they go
        // into a folder of their own there, and back again if one cannot be moved.
        if (!QDir().mkdir(aside)) {
            error = failed;
            return false;
        }
        QStringList moved;
        for (const QString& file : {BookName, SettingsStore::PlayerFileName}) {
            // Home may lack either file; whatever is there gets moved.
            if (!QFileInfo::exists(data.filePath(file)))
                continue;
            if (!QFile::rename(data.filePath(file), QDir(aside).filePath(file))) {
                // If the book was moved and the settings file then fails, the book goes back.
                // rmdir() removes only an empty folder, so a file that could not return is not
                // lost with it.
                for (const QString& back : moved)
                    QFile::rename(QDir(aside).filePath(back), data.filePath(back));
                QDir().rmdir(aside);
                error = failed;
                return false;
            }
            moved.append(file);
        }
    } else if (!QDir().rename(player.folder, aside)) {
        error = failed;
        return false;
    }

    updateList([&](std::vector<ListedPlayer>& listed) {
        std::erase_if(listed, [&](const ListedPlayer& p) { return p.home == player.home && p.name == player.name; });
    });
    return true;
}

// Runs the caller's edit on the list, fits the result to the folders and writes it, all under one
// lock. Call it after the folders have changed, since it reads them again.
void PlayerFolders::updateList(const std::function<void(std::vector<ListedPlayer>&)>& edit)
{
    FileLock lock(QDir(data_).filePath(PlayerList::FileName), writer_.lockWait());
    QString busy;
    if (!lock.lock(busy))
        return;  // the list is a cache: the folders stay the truth
    // Read after locking, so that an entry another program has just written under the lock is not
    // overwritten.
    std::vector<ListedPlayer> listed = PlayerList::read(data_);
    edit(listed);
    // The list follows the folders as they are now: players gone leave it, and players
    // it misses join it where the chooser shows them.
    const std::vector<Player> now = players();
    auto listedAt = [&](const Player& player) { return placeInList(player, listed); };
    std::erase_if(listed, [&](const ListedPlayer& entry) {
        return std::none_of(now.begin(), now.end(), [&](const Player& p) {
            // Home is matched without its name, as there is one at most; the others are matched by
            // name.
            return p.home == entry.home && (p.home || p.name == entry.name);
        });
    });
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (listedAt(now[i]) < qsizetype(listed.size()))
            continue;
        // A missing player goes in front of the nearest one after it that is listed, or at the end
        // if there is none. Example: the players are home and Anna, the list holds just Anna. The
        // place starts at 1, Anna is found at 0, and home is inserted at 0.
        qsizetype before = qsizetype(listed.size());
        for (std::size_t j = i + 1; j < now.size() && before == qsizetype(listed.size()); ++j)
            before = std::min(before, listedAt(now[j]));
        listed.insert(listed.begin() + before, {now[i].name, now[i].picture, now[i].home});
    }
    PlayerList::write(data_, listed);
}

bool PlayerFolders::provideBook(const Player& player, const QString& sampleBook, QString& error)
{
    const QString book = QDir(player.folder).filePath(BookName);
    // A broken link counts as a book, so it is not replaced by the sample.
    auto present = [&book] { return QFileInfo::exists(book) || QFileInfo(book).isSymLink(); };
    // Home succeeds even without a book; none is made for it here.
    if (player.home || present())
        return true;
    QByteArray sample;
    if (!readSample(sampleBook, sample, error))
        return false;
    // Another program may provide the book at the same moment: only one copy is made.
    bool there = false;
    QString why;
    const bool made = writer_.change(book, [&](QByteArray& bytes, QString&) {
        // Tested again inside the change, because the first answer may be out of date by now. A
        // book that has turned up is left as it is.
        there = present();
        if (!there)
            bytes = sample;
        return !there;
    }, why, BookFileWriter::Missing::ReadsEmpty);
    // Either this call wrote the book or one was found there; both leave the player with a book,
    // so why matters only when neither is true.
    if (made || there)
        return true;
    error = tr("The book %1 could not be written: %2").arg(book, why);
    return false;
}

bool PlayerFolders::readSample(const QString& sampleBook, QByteArray& bytes, QString& error)
{
    QFile sample(sampleBook);
    if (!sample.open(QIODevice::ReadOnly)) {
        error = tr("The sample book %1 cannot be read: %2").arg(sampleBook, sample.errorString());
        return false;
    }
    bytes = sample.readAll();
    return true;
}

// Unlike provideBook(), this does not look for an existing book: makeInPlace() calls it for a
// folder it has just made.
bool PlayerFolders::copySample(const QString& sampleBook, const QString& book, QString& error)
{
    QByteArray bytes;
    if (!readSample(sampleBook, bytes, error))
        return false;
    QString why;
    if (!writer_.write(book, bytes, why)) {
        error = tr("The book %1 could not be written: %2").arg(book, why);
        return false;
    }
    return true;
}

QString PlayerFolders::sampleBook()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed =
        QDir::cleanPath(program.filePath(QString::fromUtf8(SampleBookFolderFromProgram) + QLatin1Char('/') + BookName));
    if (QFileInfo::exists(installed))
        return installed;
    // The place beside the program is returned without a test; if nothing is there, readSample()
    // reports it with this path.
    return program.filePath(QStringLiteral("sample/") + BookName);
}

QString PlayerFolders::bookOf(const Player& player) { return QDir(player.folder).filePath(BookName); }

// Writes to the player's own book file through the same writer as the sample copies; the result
// and the error text are those of BookShelf::give().
BookShelf::Given PlayerFolders::giveBook(const Player& player, const ShelfBook& book, bool replaceMarks, QString& error)
{
    return BookShelf::give(book, bookOf(player), writer_, replaceMarks, error);
}

}  // namespace mimble
