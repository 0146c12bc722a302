// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsStore.h"
#include "players/PlayerFolders.h"

namespace mimble {

// The player the program runs for, among the players of its data folder.
struct PlayerSession {
    PlayerFolders& folders;
    QString sampleBook;  // what a new player's book is copied from; empty: the installed one
    Player playing;

    // Looked for only when a player is added, not at start-up.
    QString sample() const { return sampleBook.isEmpty() ? PlayerFolders::sampleBook() : sampleBook; }

    // Whether the player has a name to show: not so for a first player who has always
    // been the only one.
    bool named() const
    {
        return !playing.home || !PlayerFolders::onlyHome(folders.dataFolder())
            || SettingsStore::hasPlayerFile(folders.dataFolder());
    }
};

}  // namespace mimble
