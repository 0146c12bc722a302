// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The players' list file over any bytes: nothing crashes; every player read has a known
// picture and a name a folder can have, no name comes twice and at most one is the first
// player; no more than the limit are read; and what the program would write back reads
// as the same players.
#include "FuzzCheck.h"

#include "players/PlayerList.h"
#include "players/PlayerName.h"
#include "players/PlayerPictures.h"

#include <cstdint>

using namespace mimble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<ListedPlayer> players = PlayerList::parse(bytes);
    FUZZ_CHECK(players.size() <= std::size_t(PlayerList::MaxPlayers));
    QStringList names;
    int homes = 0;
    for (const ListedPlayer& player : players) {
        FUZZ_CHECK(PlayerPictures::known(player.picture));
        FUZZ_CHECK(player.name == PlayerName::clean(player.name));
        FUZZ_CHECK(PlayerName::check(player.name, names) == PlayerName::Problem::None);
        names.append(player.name);
        homes += player.home;
    }
    FUZZ_CHECK(homes <= 1);
    FUZZ_CHECK(PlayerList::parse(PlayerList::text(players)) == players);
    return 0;
}
