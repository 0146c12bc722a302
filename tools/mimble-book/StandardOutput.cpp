// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardOutput.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace mimble::booktool {

// Collects output in the buffer and hands it to write when the buffer is full, on a flush and on
// destruction. All three go through drain, which keeps the first failure; after that nothing more
// is written.
StandardOutput::StandardOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

StandardOutput::~StandardOutput() { drain(); }

bool StandardOutput::drain()
{
    const char* data = pbase();
    std::size_t left = std::size_t(pptr() - pbase());
    while (left > 0 && failure_.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            failure_ = written < 0 ? std::strerror(errno) : "nothing could be written";
            break;
        }
        // write may take only part of the data, so the loop goes on with the rest.
        data += written;
        left -= std::size_t(written);
    }
    // The buffer is emptied even after a failure, which drops the unwritten characters.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_.empty();
}

StandardOutput::int_type StandardOutput::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int StandardOutput::sync() { return drain() ? 0 : -1; }

}  // namespace mimble::booktool
