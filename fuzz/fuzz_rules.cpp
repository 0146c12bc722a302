// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on any input: the first 64 bytes as book cells and the rest as a move
// text give a playable line, a problem or nothing, never a crash; every move of the
// line is legal and its notation reads back as the same move. Any text that reads as a
// FEN writes back to a FEN that reads as the same position.
#include "FuzzCheck.h"

#include "rules/Notation.h"
#include "rules/Position.h"
#include "rules/Solution.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace mimble::rules;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min<std::size_t>(64, size);

    const SolutionReading reading = readSolution(text.substr(0, split), text.substr(split));
    FUZZ_CHECK(!(reading.solution && reading.problem));
    if (reading.problem)
        FUZZ_CHECK(reading.problem->index >= 0 && !reading.problem->move.empty());
    if (reading.solution) {
        Position position = reading.solution->start;
        for (const Move& move : reading.solution->moves) {
            FUZZ_CHECK(position.isLegal(move));
            const auto again = fromSan(position, toSan(position, move));
            FUZZ_CHECK(again && *again == move);
            position = position.after(move);
        }
    }

    if (const auto position = Position::fromFen(text)) {
        const auto again = Position::fromFen(position->fen());
        FUZZ_CHECK(again && *again == *position);
    }
    return 0;
}
