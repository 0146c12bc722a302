// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerStart.h"

#include <QDir>

/* TRANSLATOR PlayerStart
   Errors of the command line's --player option, written to the terminal: keep "mimble:" and
   "--player" as they are. */

namespace mimble {

namespace {

constexpr QLatin1StringView Option("--player");

// The name given with --player; nullopt when the option is not there, an empty text when
// it has no name.
std::optional<QString> namedPlayer(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (argument == Option)
            return arguments.value(i + 1);
        if (argument.startsWith(Option + QLatin1Char('=')))
            return argument.mid(Option.size() + 1);
    }
    return std::nullopt;
}

}  // namespace

PlayerStart PlayerStart::decide(const QStringList& arguments, const PlayerFolders& folders)
{
    const std::optional<QString> named = namedPlayer(arguments);
    if (!named && PlayerFolders::onlyHome(folders.dataFolder()))
        return {Kind::Play, Player{QString(), QString(), folders.dataFolder(), true, QString()}, QString()};

    const std::vector<Player> players = folders.players();
    if (named) {
        if (named->isEmpty())
            return {Kind::Refuse, {}, tr("mimble: --player needs the name of a player.")};
        if (const std::optional<Player> player = folders.find(*named))
            return {Kind::Play, *player, QString()};
        return {Kind::Refuse, {},
                tr("mimble: there is no player called \"%1\". The players are: %2.")
                    .arg(*named, PlayerFolders::names(players).join(QStringLiteral(", ")))};
    }
    if (players.size() == 1)
        return {Kind::Play, players.front(), QString()};
    return {Kind::Choose, {}, QString()};
}

bool PlayerStart::enter(PlayerFolders& folders, const Player& player, const QString& sampleBook, QString& error)
{
    if (!folders.provideBook(player, sampleBook, error))
        return false;
    if (!QDir::setCurrent(player.folder)) {
        error = tr("The folder of %1 cannot be opened: %2").arg(player.name, player.folder);
        return false;
    }
    return true;
}

}  // namespace mimble
