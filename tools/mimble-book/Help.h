// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace mimble::booktool {

// The help text of the program (empty command) or of one command; empty when the
// command is unknown.
std::string helpText(const std::string& command);

}  // namespace mimble::booktool
