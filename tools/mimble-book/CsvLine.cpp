// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvLine.h"

#include <utility>

namespace mimble::booktool {

namespace {

// Gathers lines from a stream of bytes and splits a line into comma-separated fields. LineReader
// walks a view that covers first the bytes given to the constructor, then one chunk that fill
// overwrites each time, so a line may be pieced together from several chunks. splitCsvLine sees
// one gathered line, so a quoted field cannot run past a line end.
constexpr std::size_t ChunkSize = 1 << 16;

}  // namespace

LineReader::LineReader(ReadBytes read, std::string start, std::size_t longest)
    : read_(std::move(read)), start_(std::move(start)), buffer_(start_), longest_(longest)
{
}

// Called only when buffer_ is used up, since the read overwrites the chunk it may view. A read of
// 0 bytes leaves an empty view, which means the end.
bool LineReader::fill()
{
    if (!chunk_)
        chunk_ = std::make_unique_for_overwrite<char[]>(ChunkSize);
    buffer_ = std::string_view(chunk_.get(), read_(chunk_.get(), ChunkSize));
    at_ = 0;
    return !buffer_.empty();
}

bool LineReader::next(std::string& line, bool& cut)
{
    line.clear();
    cut = false;
    bool started = false;
    for (;;) {
        if (at_ == buffer_.size() && !fill())
            break;
        started = true;
        const std::size_t end = buffer_.find('\n', at_);
        const std::size_t stop = end == std::string_view::npos ? buffer_.size() : end;
        // With longest_ 8, up to 9 characters are kept: "12345678" and a CR loses the CR and is
        // whole, while nine other characters are cut to 8 below.
        const std::size_t room = longest_ + 1 - std::min(line.size(), longest_ + 1);  // one more for a CR
        line.append(buffer_.substr(at_, std::min(stop - at_, room)));
        cut = cut || stop - at_ > room;
        at_ = end == std::string_view::npos ? buffer_.size() : end + 1;
        if (end != std::string_view::npos)
            break;
    }
    // Tells a blank line, which is returned, from the end of the input.
    if (!started)
        return false;
    if (!line.empty() && line.back() == '\r' && !cut)
        line.pop_back();
    if (line.size() > longest_) {
        line.resize(longest_);
        cut = true;
    }
    ++lineNumber_;
    return true;
}

bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, std::size_t& count, std::string& error)
{
    count = 0;
    std::size_t at = 0;
    for (;;) {
        // The vector only grows; entries from count on are left over from earlier lines.
        if (fields.size() == count)
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (at < line.size() && line[at] == '"') {
            for (++at;; ++at) {
                if (at >= line.size()) {
                    error = "field " + std::to_string(count) + " opens a quote that the line does not close";
                    return false;
                }
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += line[at];
            }
            if (at < line.size() && line[at] != ',') {
                error = "field " + std::to_string(count) + " has text after its closing quote";
                return false;
            }
        } else {
            const std::size_t end = std::min(line.find(',', at), line.size());
            field.assign(line.substr(at, end - at));
            at = end;
        }
        // A comma at the end still opens a field: "a," gives "a" and an empty one, and an empty
        // line gives one empty field.
        if (at >= line.size())
            return true;
        ++at;  // the comma
    }
}

}  // namespace mimble::booktool
