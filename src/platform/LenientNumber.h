// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <QString>

namespace mimble {

// Reads numbers held as text the forgiving way: blanks anywhere are ignored, the
// leading decimal number ("." as the point, optional sign and exponent) is taken, and
// a text without one reads as 0. Overflow gives an infinity; callers decide.
double lenientNumber(std::string_view text);
double lenientNumber(const QString& text);

// A number read leniently and narrowed to single precision; anything that does not
// fit (overflow, not finite) reads as 0.
float lenientSingle(const QString& text);

// Decimal text of a single-precision number: at most 7 significant digits, no
// trailing zeros, "." as the point, no leading blank (0.0046 -> "0.0046").
QString singleText(float value);

}  // namespace mimble
