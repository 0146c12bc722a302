// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace mimble::booktool {

enum ExitStatus { Ok = 0, Problems = 1, Usage = 2 };

// Runs one command line (without the program name). Results go to `out`, messages
// to `err`; `in` is read for the input "-".
int runBookTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace mimble::booktool
