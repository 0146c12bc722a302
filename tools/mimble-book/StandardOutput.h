// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace mimble::booktool {

// The tool's standard output: a buffer over file descriptor 1 that remembers why a
// write failed (a full disk, a closed pipe), so the tool can say so and exit 1 instead
// of leaving an empty or cut file behind a reported success.
class StandardOutput final : public std::streambuf {
public:
    StandardOutput();
    ~StandardOutput() override;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // The system's description of the first failed write; empty while all went well.
    const std::string& failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    std::array<char, 1 << 16> buffer_{};
    std::string failure_;
};

}  // namespace mimble::booktool
