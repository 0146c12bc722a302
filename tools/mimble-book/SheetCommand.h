// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandContext.h"

#include <string>
#include <vector>

namespace mimble::booktool {

// mimble-book sheet FILE [--book N] --output PDF [--paper a4|letter]: a worksheet of one
// book's puzzles as a PDF file, written atomically. Needs a QGuiApplication (the tool
// starts one for this command).
int sheet(const Context& c, const std::vector<std::string>& args);

}  // namespace mimble::booktool
