// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookShelf.h"
#include "players/PlayerList.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mimble {

class BookFileWriter;
class SettingsStore;

struct Player {
    QString name;
    QString picture;
    QString folder;     // its folder, an absolute path
    bool home = false;  // the data folder's own player
    QString problem;    // why its folder cannot be used; empty when it can
};

// The players in the program's data folder, the folder the program starts in
// (~/.local/share/mimble through the launcher). Each player's folder holds its book,
// boards.txt, and its own settings file (SettingsStore::PlayerFileName):
//
//   <data folder>/                  the first player's: the book from before there were
//                                   players stays where it is
//   <data folder>/players/<name>/   every further player's, named by the player
//   <data folder>/removed-players/  removed players' folders, set aside, never deleted
//   <data folder>/players.list      a cache of the players' order and pictures
//
// The folders are the truth. The data folder is a player when it holds a book or a
// player settings file, or when there is no other player. A folder of players/ is a
// player unless it is hidden (new players are made there under a hidden name and then
// renamed into place, so a half-made player never shows) or a link (a player's files
// stay inside the players folder).
class PlayerFolders {
    Q_DECLARE_TR_FUNCTIONS(PlayerFolders)

public:
    static inline const QString PlayersFolder = QStringLiteral("players");
    static inline const QString RemovedFolder = QStringLiteral("removed-players");
    static inline const QString BookName = QStringLiteral("boards.txt");

    PlayerFolders(const QString& dataFolder, SettingsStore& settings, BookFileWriter& writer);

    const QString& dataFolder() const { return data_; }

    // True when the data folder's own player is the only one there can be: there is no
    // players folder. Costs one look at the disk, so a start with one player costs
    // nothing else.
    static bool onlyHome(const QString& dataFolder);

    // Every player, in the order they were added.
    std::vector<Player> players() const;
    // The player of that name (the same letters first, then without regard to case).
    std::optional<Player> find(const QString& name) const;
    static QStringList names(const std::vector<Player>& players);

    // Adds a player with a copy of the sample book, made whole under a hidden name and
    // renamed into place. False, with a sentence for the parent, when it cannot be done;
    // then nothing is left behind.
    bool add(const QString& name, const QString& picture, const QString& sampleBook, QString& error);
    // Gives a player another name and picture. The first player's name is a setting; any
    // other's is its folder's, which is renamed.
    bool change(const Player& player, const QString& name, const QString& picture, QString& error);
    // Moves a player's folder (for the first player: its book and settings file) aside
    // into removed-players/, under its name, numbered when that is taken. The last
    // player cannot be removed.
    bool remove(const Player& player, QString& error);

    // Makes sure a player's folder holds a book: a copy of the sample when it has none, as
    // the launcher does for the first player. Never replaces a book.
    bool provideBook(const Player& player, const QString& sampleBook, QString& error);

    // The sample book installed with the program (beside it in a build tree).
    static QString sampleBook();

    // The player's book file.
    static QString bookOf(const Player& player);
    // Gives the player a copy of a book of the shelf. A book with marks (a puzzle done or
    // missed) is replaced only with `replaceMarks`: a window asks first (BookShelf::hasMarks).
    BookShelf::Given giveBook(const Player& player, const ShelfBook& book, bool replaceMarks, QString& error);

private:
    Player home(const std::vector<ListedPlayer>& listed) const;
    QString problemOf(const QString& name, const QString& folder) const;
    bool makeInPlace(const QString& name, const QString& picture, const QString& sampleBook, QString& error);
    bool copySample(const QString& sampleBook, const QString& book, QString& error);
    static bool readSample(const QString& sampleBook, QByteArray& bytes, QString& error);
    // Changes the list file as one program at a time does: under its lock, from the list as
    // it is then. A list that cannot be locked or written is no harm.
    void updateList(const std::function<void(std::vector<ListedPlayer>&)>& edit);

    QString data_;
    SettingsStore& settings_;
    BookFileWriter& writer_;
};

}  // namespace mimble
