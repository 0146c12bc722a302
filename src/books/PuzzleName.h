// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace mimble {

// The name of a puzzle: what its move text says before the first move number
// ("Scholar's mate. Mate in 1. 4.Qxf7#" is "Scholar's mate. Mate in 1"), without the
// full stop; empty when the text names nothing before its moves. The text is read in
// the book's own code page (BookText.h).
QString puzzleName(std::string_view moveText);

}  // namespace mimble
