// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Notation.h"

#include "rules/Squares.h"

#include <cstdlib>

namespace mimble::rules {

namespace {

char kindAt(const Position& position, int square)
{
    const char piece = position.pieceAt(square);
    return piece >= 'a' && piece <= 'z' ? char(piece - 'a' + 'A') : piece;
}

bool isCastling(const Position& position, const Move& move)
{
    return kindAt(position, move.from) == 'K' && std::abs(move.to - move.from) == 2;
}

// What a move's text says, before the position is looked at.
struct SanText {
    char kind = 'P';       // the moving piece, uppercase
    int castle = 0;        // 1 short, 2 long, 0 no castling
    int fromFile = -1;     // a file or rank the text gives for the moving piece
    int fromRank = -1;
    int to = -1;
    char promotion = 0;
};

std::string_view withoutSigns(std::string_view text)
{
    while (!text.empty() && std::string_view("!?+#").find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return text;
}

char promotionLetter(char c)
{
    switch (c) {
    case 'Q': case 'q': return 'Q';
    case 'R': case 'r': return 'R';
    case 'B': case 'b': return 'B';
    case 'N': case 'n': return 'N';
    default: return 0;
    }
}

std::optional<SanText> parseSan(std::string_view text)
{
    text = withoutSigns(text);
    SanText san;
    if (text == "O-O" || text == "0-0") {
        san.castle = 1;
        return san;
    }
    if (text == "O-O-O" || text == "0-0-0") {
        san.castle = 2;
        return san;
    }
    if (!text.empty() && std::string_view("KQRBN").find(text.front()) != std::string_view::npos) {
        san.kind = text.front();
        text.remove_prefix(1);
    }
    // A promotion at the end: "=Q", "Q", "(Q)" or "/Q" after the target square.
    if (san.kind == 'P') {
        std::string_view rest = text;
        if (!rest.empty() && rest.back() == ')')
            rest.remove_suffix(1);
        const char promotion = rest.empty() ? 0 : promotionLetter(rest.back());
        if (promotion) {
            rest.remove_suffix(1);
            if (!rest.empty() && std::string_view("=/(").find(rest.back()) != std::string_view::npos)
                rest.remove_suffix(1);
            if (!rest.empty() && rest.back() >= '1' && rest.back() <= '8') {
                san.promotion = promotion;
                text = rest;
            }
        }
    }
    if (text.size() < 2)
        return std::nullopt;
    const auto to = squareFromName(text.substr(text.size() - 2));
    if (!to)
        return std::nullopt;
    san.to = *to;
    text.remove_suffix(2);
    // What stands between the piece and the target: a file, a rank or both, then a
    // capture or a dash.
    if (!text.empty() && (text.back() == 'x' || text.back() == '-'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'h') {
        san.fromFile = text.front() - 'a';
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() >= '1' && text.front() <= '8') {
        san.fromRank = text.front() - '1';
        text.remove_prefix(1);
    }
    if (!text.empty())
        return std::nullopt;
    if (san.promotion && rankOf(san.to) != 7 && rankOf(san.to) != 0)
        return std::nullopt;
    return san;
}

}  // namespace

std::string toSan(const Position& position, const Move& move)
{
    const char kind = kindAt(position, move.from);
    std::string text;
    if (isCastling(position, move)) {
        text = move.to > move.from ? "O-O" : "O-O-O";
    } else if (kind == 'P') {
        if (fileOf(move.from) != fileOf(move.to))
            text = std::string{char('a' + fileOf(move.from)), 'x'};
        text += squareName(move.to);
        if (move.promotion)
            text += std::string{'=', move.promotion};
    } else {
        bool clash = false, sameFile = false, sameRank = false;
        const auto rival = [&](const Move& other) {
            return other.to == move.to && other.from != move.from && kindAt(position, other.from) == kind;
        };
        for (const Move& other : position.legalMovesThat(rival)) {
            clash = true;
            sameFile = sameFile || fileOf(other.from) == fileOf(move.from);
            sameRank = sameRank || rankOf(other.from) == rankOf(move.from);
        }
        text = kind;
        if (clash && (!sameFile || sameRank))
            text += char('a' + fileOf(move.from));
        if (clash && sameFile)
            text += char('1' + rankOf(move.from));
        if (position.pieceAt(move.to))
            text += 'x';
        text += squareName(move.to);
    }
    const Position next = position.after(move);
    if (next.inCheck())
        text += next.isCheckmate() ? '#' : '+';
    return text;
}

std::optional<Move> fromSan(const Position& position, std::string_view text)
{
    const std::optional<SanText> san = parseSan(text);
    if (!san)
        return std::nullopt;
    const auto named = [&](const Move& move) {
        if (san->castle)
            return isCastling(position, move) && (move.to > move.from) == (san->castle == 1);
        if (isCastling(position, move) && san->kind == 'K')
            return false;  // the king's two-square step is written as castling only
        // A pawn's move written without a file goes straight ahead: a capture names the
        // file it comes from ("dxc4", never "c4").
        const int fromFile = san->fromFile < 0 && san->kind == 'P' ? fileOf(san->to) : san->fromFile;
        return kindAt(position, move.from) == san->kind && move.to == san->to && move.promotion == san->promotion
            && (fromFile < 0 || fileOf(move.from) == fromFile)
            && (san->fromRank < 0 || rankOf(move.from) == san->fromRank);
    };
    const std::vector<Move> fitting = position.legalMovesThat(named);
    if (fitting.size() != 1)
        return std::nullopt;  // no move fits, or more than one
    return fitting.front();
}

bool looksLikeSan(std::string_view text) { return parseSan(text).has_value(); }

}  // namespace mimble::rules
