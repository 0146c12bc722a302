// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LenientNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

namespace mimble {

namespace {

// Only space and tab count as blanks; a newline is kept in the text and ends the number there.
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Blanks go first, then a hand-made scan marks where the number ends, and only that prefix is
// converted: "1 2.5e+x" packs to "12.5e+x" and reads as 12.5.
double lenientNumber(std::string_view text)
{
    std::string packed;
    packed.reserve(text.size());
    for (char c : text)
        if (!isBlank(c))
            packed.push_back(c);

    // Find the longest prefix that forms a decimal number.
    size_t i = 0;
    if (i < packed.size() && (packed[i] == '+' || packed[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < packed.size() && isDigit(packed[i])) { ++i; ++digits; }
    if (i < packed.size() && packed[i] == '.') {
        ++i;
        while (i < packed.size() && isDigit(packed[i])) { ++i; ++digits; }
    }
    // A lone sign or point has no digits and reads as 0. Past this check the text is not empty, so
    // its first character can be read below.
    if (digits == 0)
        return 0.0;
    // The exponent joins the number only if a digit follows its mark and sign; "3em" stays 3.
    size_t end = i;
    if (i < packed.size() && (packed[i] == 'e' || packed[i] == 'E')) {
        size_t j = i + 1;
        if (j < packed.size() && (packed[j] == '+' || packed[j] == '-'))
            ++j;
        if (j < packed.size() && isDigit(packed[j])) {
            while (j < packed.size() && isDigit(packed[j]))
                ++j;
            end = j;
        }
    }

    const char* first = packed.data();
    const char* last = packed.data() + end;
    // from_chars accepts a leading minus but not a plus.
    if (*first == '+')
        ++first;
    double value = 0.0;
    // from_chars leaves the value unchanged when out of range, so the direction is worked out from
    // the text.
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        // Too large gives an infinity of the right sign, too small gives 0.
        const std::string_view number(first, last);
        const size_t mark = number.find_first_of("eE");
        // strtol saturates an exponent with many digits; kept far inside the range of a
        // long, adding the digit count below cannot overflow.
        const long limit = std::numeric_limits<long>::max() / 4;
        const long exponent = mark == std::string_view::npos
            ? 0
            : std::clamp(std::strtol(std::string(number.substr(mark + 1)).c_str(), nullptr, 10), -limit, limit);
        const std::string_view mantissa = number.substr(0, mark);
        const size_t lead = mantissa.find_first_of("123456789");
        const size_t point = std::min(mantissa.find('.'), mantissa.size());
        // Places the first nonzero digit relative to the point: "123.4e400" gives 400 + 3 = 403,
        // too large; "0.001e-400" gives -400 - 3 = -403, too small.
        const long magnitude = exponent + (lead < point ? long(point - lead) : -long(lead - point));
        if (magnitude <= 0)
            return 0.0;
        return *first == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return value;
}

double lenientNumber(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return lenientNumber(std::string_view(bytes.constData(), size_t(bytes.size())));
}

float lenientSingle(const QString& text)
{
    const double value = lenientNumber(text);
    // Checked before narrowing, because converting a double beyond float's range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    return float(value);
}

QString singleText(float value)
{
    // Negative zero compares equal too, so it is written without a sign.
    if (value == 0.0f)
        return QStringLiteral("0");
    // Large or tiny values come out with an exponent (12345678 gives "1.234568e+07"), which
    // lenientNumber reads back.
    return QString::number(double(value), 'g', 7);
}

}  // namespace mimble
