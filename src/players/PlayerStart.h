// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "players/PlayerFolders.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace mimble {

// Who plays when the program starts: the one player there is, the player named on the
// command line ("--player NAME" or "--player=NAME"), or, with two players or more, the
// one the chooser is asked for.
struct PlayerStart {
    Q_DECLARE_TR_FUNCTIONS(PlayerStart)

public:
    enum class Kind { Play, Choose, Refuse };
    Kind kind = Kind::Play;
    Player player;    // Play: this player
    QString message;  // Refuse: why, for standard error

    static constexpr int RefusedStatus = 2;  // the command line names no player there is

    // With one player this looks at the disk once (PlayerFolders::onlyHome) and at no
    // file: the start is what it was before there were players.
    static PlayerStart decide(const QStringList& arguments, const PlayerFolders& folders);

    // Makes the player's folder the one the program runs in, so that it reads and writes
    // that player's book and settings; a player without a book gets the sample first.
    // False, with the reason, when the folder cannot be entered.
    static bool enter(PlayerFolders& folders, const Player& player, const QString& sampleBook, QString& error);
};

}  // namespace mimble
