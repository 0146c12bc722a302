// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mimble::booktool {

// The book file with CR LF after every line: lines that end with LF alone or CR alone
// (or with no line end at the file's end) get CR LF, and blank lines after the last
// record go. Every line keeps its text, so every record keeps its fields and mark.
// Nothing is made when a record line is shorter than the 599 columns the program reads:
// it would read across the new line end into the next record; `error` says which line.
// A file that needs no change comes back as it is.
std::optional<std::string> withCrLfLineEnds(std::string_view bytes, std::string& error);

}  // namespace mimble::booktool
