// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace mimble {

// The list file "players.list" in the data folder: the players in the order they were
// added, with their pictures, as the last change left them. It is a cache: the players'
// folders are the truth. The list keeps the chooser's order and lets the chooser show a
// player whose folder cannot be read with its picture.
//
// UTF-8 text, one player a line: where ("home" for the data folder's own player,
// "folder" for one in the players folder), the picture and the name, between tabs.
// Lines starting with "#" are comments.
struct ListedPlayer {
    QString name;
    QString picture;
    bool home = false;

    bool operator==(const ListedPlayer&) const = default;
};

class PlayerList {
public:
    static inline const QString FileName = QStringLiteral("players.list");
    static constexpr int MaxPlayers = 100;        // more lines are left unread
    static constexpr qsizetype MaxBytes = 64 * 1024;  // only so much of a file is read

    // The players a list names. A line that is not a player (damaged, a name no folder
    // can have, a name or the home player named twice, a picture not known) is passed
    // over; the rest of the list still counts.
    static std::vector<ListedPlayer> parse(QByteArrayView bytes);
    static QByteArray text(const std::vector<ListedPlayer>& players);

    // The list in `dataFolder`; empty when it is missing or cannot be read.
    static std::vector<ListedPlayer> read(const QString& dataFolder);
    // Writes the list whole or not at all; a list that cannot be written is no harm.
    static void write(const QString& dataFolder, const std::vector<ListedPlayer>& players);
};

}  // namespace mimble
