// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// Where a reader's bytes come from: fills `data` with up to `size` bytes and says how
// many; 0 at the end.
using ReadBytes = std::function<std::size_t(char* data, std::size_t size)>;

// Reads a stream one line at a time, holding one buffer and one line however large the
// stream is: a file of millions of lines is read in the same memory as a short one.
class LineReader {
public:
    // `start` holds bytes already taken from the stream; they are read first. A line
    // longer than `longest` characters comes back cut to `longest`, and the rest of it
    // is passed over without being kept.
    LineReader(ReadBytes read, std::string start, std::size_t longest);
    LineReader(const LineReader&) = delete;  // buffer_ points into the reader itself
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end (LF, or CR LF); false at the end of the input.
    // `cut` tells whether the line was longer than `longest`.
    bool next(std::string& line, bool& cut);
    // The line number (from 1) of the line `next` gave last.
    long long lineNumber() const { return lineNumber_; }

private:
    bool fill();

    ReadBytes read_;
    std::string start_;
    // Allocated at the first read and never cleared: filling it is the stream's job.
    std::unique_ptr<char[]> chunk_;
    std::string_view buffer_;  // the bytes not yet split: in start_, then in chunk_
    std::size_t at_ = 0;
    std::size_t longest_;
    long long lineNumber_ = 0;
};

// Splits one line of comma-separated values into its fields. A field in double quotes
// may hold commas, and a quote doubled (""); the quotes themselves are not part of the
// field. False, with `error` saying why, when a quote is not closed or text follows a
// closing quote in the same field. `fields` keeps its strings from line to line, so a
// long file is split without new allocations.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, std::size_t& count, std::string& error);

}  // namespace mimble::booktool
