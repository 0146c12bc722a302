// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerList.h"

#include "players/PlayerName.h"
#include "players/PlayerPictures.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace mimble {

namespace {

// Turns the players' list into text and back, and moves that text to and from its file. read()
// takes a limited number of bytes and hands them to parse(), which judges each line by itself and
// keeps only those that pass every test; write() saves what text() makes. This header starts with
// "#" and ends its own line, so parse() passes over it.
constexpr char Header[] = "# The players of Mimble and Chess, kept to show them quickly; their folders are the truth.\n";
constexpr QByteArrayView Home("home");
constexpr QByteArrayView Folder("folder");

}  // namespace

std::vector<ListedPlayer> PlayerList::parse(QByteArrayView bytes)
{
    std::vector<ListedPlayer> players;
    bool homeListed = false;
    qsizetype start = 0;
    // The limit counts the players accepted so far, so comments and damaged lines do not use it
    // up.
    while (start < bytes.size() && int(players.size()) < MaxPlayers) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // In "folder", tab, "cat", tab, "Anna" the tabs are at 6 and 10: the picture is the 3
        // bytes from 7, the name all from 11. A further tab stays in the name, which
        // PlayerName::check then refuses.
        const qsizetype firstTab = line.indexOf('\t');
        const qsizetype secondTab = firstTab < 0 ? -1 : line.indexOf('\t', firstTab + 1);
        if (secondTab < 0)
            continue;
        const QByteArrayView where = line.first(firstTab);
        const QByteArrayView picture = line.sliced(firstTab + 1, secondTab - firstTab - 1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(line.sliced(secondTab + 1));
        const bool home = where == Home;
        if ((!home && where != Folder) || (home && homeListed) || utf8.hasError())
            continue;
        const ListedPlayer player{name, QString::fromLatin1(picture), home};
        QStringList taken;
        for (const ListedPlayer& listed : players)
            taken.append(listed.name);
        // A name must already be in its kept form; it is not tidied here. Of "Anna" and a later
        // "anna", the first stays.
        if (!PlayerPictures::known(player.picture) || name != PlayerName::clean(name)
            || PlayerName::check(name, taken) != PlayerName::Problem::None)
            continue;
        // Set only once a line is accepted, so a damaged home line does not shut out a good one
        // after it.
        homeListed |= home;
        players.push_back(player);
    }
    return players;
}

QByteArray PlayerList::text(const std::vector<ListedPlayer>& players)
{
    QByteArray bytes = Header;
    // Names are written as they are, so they must hold no tab or line break.
    for (const ListedPlayer& player : players)
        bytes += (player.home ? Home : Folder).toByteArray() + '\t' + player.picture.toUtf8() + '\t' + player.name.toUtf8() + '\n';
    return bytes;
}

std::vector<ListedPlayer> PlayerList::read(const QString& dataFolder)
{
    QFile file(QDir(dataFolder).filePath(FileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(MaxBytes);
    // A full buffer may end inside a line, so everything after the last line break is dropped;
    // with no line break at all, -1 + 1 leaves nothing.
    if (bytes.size() == MaxBytes)
        bytes.truncate(bytes.lastIndexOf('\n') + 1);  // no line cut short
    return parse(bytes);
}

void PlayerList::write(const QString& dataFolder, const std::vector<ListedPlayer>& players)
{
    // QSaveFile replaces the old list only at commit(); if opening or writing fails, the old one
    // stays.
    QSaveFile file(QDir(dataFolder).filePath(FileName));
    if (file.open(QIODevice::WriteOnly) && file.write(text(players)) >= 0)
        file.commit();
}

}  // namespace mimble
