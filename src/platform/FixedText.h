// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace mimble {

// A fixed-width text field: storing a shorter text pads it with blanks on the right,
// storing a longer one keeps its leading characters. Bytes, one per character.
template <std::size_t Width>
class FixedText {
public:
    FixedText() { chars_.fill(' '); }
    FixedText(std::string_view text) { assign(text); }  // NOLINT: behaves like a text

    void assign(std::string_view text)
    {
        const std::size_t n = std::min(Width, text.size());
        std::copy_n(text.data(), n, chars_.begin());
        std::fill(chars_.begin() + n, chars_.end(), ' ');
    }
    FixedText& operator=(std::string_view text) { assign(text); return *this; }

    std::string_view view() const { return {chars_.data(), Width}; }
    char operator[](std::size_t i) const { return chars_[i]; }
    static constexpr std::size_t width() { return Width; }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char, Width> chars_;
};

// Text without leading and trailing blanks (the character 32 only).
inline std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace mimble
