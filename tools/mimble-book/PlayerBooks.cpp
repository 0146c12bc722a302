// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerBooks.h"

#include "books/BookFile.h"
#include "platform/SettingsStore.h"
#include "players/PlayerFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace mimble::booktool {

namespace {

const std::string Option = "--player";

// Returns nothing on success, with the path in `book`; otherwise returns the message and leaves
// `book` as it was.
std::optional<std::string> bookOf(const std::string& name, std::string& book)
{
    SettingsStore settings;
    BookFileWriter writer;
    const PlayerFolders folders(QString::fromStdString(playersDataFolder()), settings, writer);
    const QString wanted = QString::fromLocal8Bit(name.data(), qsizetype(name.size()));
    // An empty name, as from "--player=", is not looked up and gets the same message as an unknown
    // one, with the list of players.
    if (const std::optional<Player> player = wanted.isEmpty() ? std::nullopt : folders.find(wanted)) {
        book = QDir(player->folder).filePath(PlayerFolders::BookName).toLocal8Bit().toStdString();
        return std::nullopt;
    }
    return QCoreApplication::translate("PlayerBooks", "there is no player called \"%1\" in %2; the players are: %3")
        .arg(wanted, QString::fromStdString(playersDataFolder()),
             PlayerFolders::names(folders.players()).join(QStringLiteral(", ")))
        .toLocal8Bit()
        .toStdString();
}

}  // namespace

std::string playersDataFolder()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/mimble"))
        .toLocal8Bit()
        .toStdString();
}

std::optional<std::string> namePlayerBooks(std::vector<std::string>& args)
{
    // The size is read again on each turn because the erase below shortens args. Every option
    // before "--" is replaced, not just the first.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name;
        if (args[i] == "--") {
            break;
        } else if (args[i] == Option) {
            if (i + 1 == args.size())
                return QCoreApplication::translate("PlayerBooks", "--player needs the NAME of a player").toStdString();
            name = args[i + 1];
            // Only NAME is removed here; the option's own slot stays and receives the path. So
            // {"--player", "NAME", "x"} becomes {"--player", "x"} and then {path, "x"}.
            args.erase(args.begin() + std::ptrdiff_t(i) + 1);
        } else if (args[i].rfind(Option + "=", 0) == 0) {
            // rfind with position 0 matches only at the start of the argument. The name begins
            // after the 8 characters of the option and the '='.
            name = args[i].substr(Option.size() + 1);
        } else {
            continue;
        }
        // `name` is a copy, so writing the path into args[i] cannot disturb it. On a problem args
        // may already be changed: earlier options are replaced and this NAME may be gone.
        if (const std::optional<std::string> problem = bookOf(name, args[i]))
            return problem;
    }
    return std::nullopt;
}

}  // namespace mimble::booktool
