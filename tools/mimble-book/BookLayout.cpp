// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookLayout.h"

#include "books/BookRecord.h"

#include <algorithm>

namespace mimble::booktool {

namespace {

// Finds where each record stands in the bytes of a book file, and turns byte offsets into lines
// and columns. locateRecords takes a fixed width first and only then looks for a CR, so a line end
// inside that width does not end the record. LineIndex stores the LF offsets once and answers each
// lookup by binary search.
std::size_t afterLineEnd(std::string_view bytes, std::size_t cr)
{
    if (cr == std::string_view::npos)
        return bytes.size();
    return cr + 1 < bytes.size() && bytes[cr + 1] == '\n' ? cr + 2 : cr + 1;
}

}  // namespace

std::vector<RecordSpan> locateRecords(std::string_view bytes)
{
    std::vector<RecordSpan> spans;
    std::size_t at = afterLineEnd(bytes, bytes.find('\r'));
    // The test looks at all that is left, not just the next byte, so an empty line between two
    // records becomes the start of the next span.
    while (at < bytes.size() && bytes.find_first_not_of("\r\n \t\x1a", at) != std::string_view::npos) {
        RecordSpan span;
        span.start = at;
        at += BookRecord::ReadWidth;
        span.cut = at > bytes.size();
        span.lineEnd = span.cut ? std::string_view::npos : bytes.find('\r', at);
        at = span.cut ? bytes.size() : afterLineEnd(bytes, span.lineEnd);
        spans.push_back(span);
    }
    return spans;
}

LineIndex::LineIndex(std::string_view bytes)
{
    for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n', i + 1))
        lineFeeds_.push_back(i);
}

int LineIndex::line(std::size_t offset) const
{
    return int(std::lower_bound(lineFeeds_.begin(), lineFeeds_.end(), offset) - lineFeeds_.begin()) + 1;
}

int LineIndex::column(std::size_t offset) const
{
    const auto it = std::lower_bound(lineFeeds_.begin(), lineFeeds_.end(), offset);
    const std::size_t lineStart = it == lineFeeds_.begin() ? 0 : *std::prev(it) + 1;
    return int(offset - lineStart) + 1;
}

}  // namespace mimble::booktool
