// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lenient number reading: any text reads as a number (never NaN); the single-precision
// reading is finite; a finite single written as text reads back to within the 7
// significant digits the text keeps.
#include "FuzzCheck.h"

#include "platform/LenientNumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace mimble;

namespace {

void checkRoundTrip(float value)
{
    if (!std::isfinite(value))
        return;
    const QString text = singleText(value);
    FUZZ_CHECK(!text.startsWith(QLatin1Char(' ')));
    const float back = lenientSingle(text);
    FUZZ_CHECK(back == value || std::fabs(back - value) <= std::fabs(value) * 1e-6f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const double number = lenientNumber(bytes);
    FUZZ_CHECK(!std::isnan(number));

    const QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    FUZZ_CHECK(lenientNumber(text) == number);
    const float single = lenientSingle(text);
    FUZZ_CHECK(std::isfinite(single));
    if (std::fabs(number) <= double(std::numeric_limits<float>::max()))
        FUZZ_CHECK(single == float(number));
    checkRoundTrip(single);

    // The first four bytes as a float's bits reach values no text above would.
    if (size >= 4) {
        float bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        checkRoundTrip(bits);
    }
    return 0;
}
