// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mimble::booktool {

// Puts the book file of the player named by "--player NAME" (or "--player=NAME") where
// the option stands, so that it is the FILE of any command. The players are those of
// the program's data folder, $XDG_DATA_HOME/mimble (~/.local/share/mimble). Arguments
// after "--" are left alone. Returns why, when the option names no player there is.
std::optional<std::string> namePlayerBooks(std::vector<std::string>& args);

// The program's data folder, where the players' folders are.
std::string playersDataFolder();

}  // namespace mimble::booktool
