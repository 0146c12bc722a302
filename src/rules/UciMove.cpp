// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/UciMove.h"

#include "rules/Squares.h"

namespace mimble::rules {

namespace {

// The promotion piece of the fifth letter, uppercase as Move holds it.
char promotionOf(char letter)
{
    switch (letter) {
    case 'q': return 'Q';
    case 'r': return 'R';
    case 'b': return 'B';
    case 'n': return 'N';
    default: return 0;
    }
}

}  // namespace

bool looksLikeUci(std::string_view text)
{
    return (text.size() == 4 || (text.size() == 5 && promotionOf(text[4]))) && squareFromName(text.substr(0, 2))
        && squareFromName(text.substr(2, 2));
}

std::optional<Move> fromUci(const Position& position, std::string_view text)
{
    if (!looksLikeUci(text))
        return std::nullopt;
    const Move move{*squareFromName(text.substr(0, 2)), *squareFromName(text.substr(2, 2)),
                    text.size() == 5 ? promotionOf(text[4]) : char(0)};
    if (!position.isLegal(move))
        return std::nullopt;
    return move;
}

}  // namespace mimble::rules
