// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Square arithmetic shared by the rules and their users: squares 0..63 from a1,
// file first; files and ranks 0..7.
namespace mimble::rules {

inline int fileOf(int square) { return square % 8; }
inline int rankOf(int square) { return square / 8; }
inline bool onBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
inline int squareAt(int file, int rank) { return rank * 8 + file; }

// "e4" for square 28.
inline std::string squareName(int square)
{
    return {char('a' + fileOf(square)), char('1' + rankOf(square))};
}

// 28 for "e4"; nothing for anything but a file letter and a rank digit.
inline std::optional<int> squareFromName(std::string_view name)
{
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return std::nullopt;
    return squareAt(name[0] - 'a', name[1] - '1');
}

}  // namespace mimble::rules
