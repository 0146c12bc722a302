// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/BookRecord.h"

#include "platform/LenientNumber.h"

#include <cmath>

namespace mimble {

int recordNumber(std::string_view field)
{
    const double value = std::round(lenientNumber(field));
    // The range is tested after rounding, so 32767.4 reads 32767 while 32767.5 reads -1. It must
    // come before the cast, because converting NaN or too large a double to int is undefined.
    if (!std::isfinite(value) || value < -32768 || value > 32767)
        return -1;
    return int(value);
}

int BookRecord::bookNumber() const { return recordNumber(BookNo.view()); }
int BookRecord::puzzleNumber() const { return recordNumber(PuzzleNo.view()); }

}  // namespace mimble
