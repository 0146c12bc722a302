// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// Where the program's reader finds each record in the file's bytes: it skips line 1
// up to its CR (and a LF after it), takes 599 characters across any line end, then
// skips to the next CR and a LF after it, until only line ends and blanks are left.
// parseBookFile reads the fields; this says where they stood, for messages and edits.
struct RecordSpan {
    std::size_t start = 0;
    bool cut = false;            // the file ends inside the 599 characters
    std::size_t lineEnd = 0;     // offset of the CR that ends the record's line, or npos
};

std::vector<RecordSpan> locateRecords(std::string_view bytes);

// Line (from 1, counted by LF) and column (from 1) of a byte offset.
class LineIndex {
public:
    explicit LineIndex(std::string_view bytes);
    int line(std::size_t offset) const;
    int column(std::size_t offset) const;

private:
    std::vector<std::size_t> lineFeeds_;
};

}  // namespace mimble::booktool
