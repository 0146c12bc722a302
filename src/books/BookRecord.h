// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FixedText.h"

#include <string>

namespace mimble {

// One puzzle of the book file: fixed-width fields of a record line.
struct BookRecord {
    FixedText<11> BookNo;
    FixedText<11> PuzzleNo;
    FixedText<64> Position;
    FixedText<512> Moves;
    FixedText<50> Status;

    static constexpr std::size_t ReadWidth = 11 + 11 + 64 + 512 + 1;  // up to the status mark
    static constexpr std::size_t LineWidth = 11 + 11 + 64 + 512 + 50;

    int bookNumber() const;
    int puzzleNumber() const;
    char mark() const { return Status[0]; }

    friend bool operator==(const BookRecord&, const BookRecord&) = default;
};

// Status marks.
inline constexpr char DoneMark = ' ';
inline constexpr char OpenMark = 'x';
inline constexpr char MissedMark = 'X';
inline constexpr char NoRecordMark = '0';

// Whole number read leniently from a fixed field (" 3", "3   ", "03" all read 3);
// values beyond the range of a 16-bit number read as -1, which matches no table.
int recordNumber(std::string_view field);

}  // namespace mimble
