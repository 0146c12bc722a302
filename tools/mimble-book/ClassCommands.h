// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandContext.h"

#include <string>
#include <vector>

namespace mimble::booktool {

// mimble-book report DATA_FOLDER... [--csv] -o FILE: the class report over the players of
// every data folder, as an HTML page or CSV ("-" for standard output). Only reads them.
int report(const Context& c, const std::vector<std::string>& args);

// mimble-book shelf [BOOK FILE [--replace]]: lists the shelf's books, or gives the book
// file FILE (a player's, with --player NAME) a copy of the shelf's BOOK.
int shelf(const Context& c, const std::vector<std::string>& args);

}  // namespace mimble::booktool
