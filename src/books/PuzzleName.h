// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace mimble {

// A puzzle's move text in two parts, split at its first move number ("5.Nc6+",
// "5...Nc6", "5. e4"). The text is read in the book's own code page (BookText.h).

// The name of a puzzle: what its move text says before the first move number
// ("Scholar's mate. Mate in 1. 4.Qxf7#" is "Scholar's mate. Mate in 1"), without the
// full stop; empty when the text names nothing before its moves, or has no move number.
QString puzzleName(std::string_view moveText);

// The moves: the text from its first move number on, with what follows them ("4.Qxf7#
// and the queen wins"); empty when the text has no move number.
QString puzzleMoves(std::string_view moveText);

}  // namespace mimble
