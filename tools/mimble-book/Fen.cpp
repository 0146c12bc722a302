// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fen.h"

#include "SourceText.h"

#include <cctype>

namespace mimble::booktool {

namespace {

// Translates between FEN or EPD text and the book's 64-cell position text. parseFenLine cuts a
// line into tokens, checks the four leading fields and gathers the operations, but hands the
// placement on as plain text; positionFromPlacement is what checks that text and lays out the
// cells, and placementFromPosition goes the other way. Both directions look pieces up in this
// string and in BookCells, paired by index, so the two must keep the same length and order. The
// parsers report failure as an empty optional with the reason in `error`.
constexpr std::string_view FenPieces = "KQRBNPkqrbnp";
// Case is the reverse of FEN: index 4 is "N" above and "k" here, so a "k" is Black's king in a FEN
// but White's knight in a book.
constexpr std::string_view BookCells = "cqrbkpCQRBKP";

// The flags keep what the text alone cannot tell: a quoted ";" is text and ends no operation, and
// a quoted "12" is no number.
struct Token {
    std::string text;
    bool quotedString = false;
    bool semicolon = false;
};

// An unquoted token has at least one character, while "" gives an empty quoted one. Only spaces
// and tabs separate words. After a failure `tokens` still holds what was read before the open
// quote.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error)
{
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == ';') {
            tokens.push_back({";", false, true});
            ++i;
        } else if (c == '"') {
            Token token{{}, true, false};
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // A backslash is dropped and the character after it taken as it is, so an escaped
                // quote does not end the string. This undoes what quoted() writes.
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                token.text += line[i];
            }
            if (i >= line.size()) {
                error = "a quoted string has no closing quote";
                return false;
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            // A word also ends at a quote or semicolon, so "bm Nf3;" gives three tokens without a
            // space before the ";". At the end of the line `end` is npos and substr cuts the
            // length down to what is left.
            const std::size_t end = line.find_first_of(" \t;\"", i);
            tokens.push_back({std::string(line.substr(i, end - i)), false, false});
            i = end == std::string_view::npos ? line.size() : end;
        }
    }
    return true;
}

// At most six digits, so the value is 999999 or less and std::stoi cannot overflow.
bool isNumber(const Token& token)
{
    return !token.quotedString && !token.text.empty() && token.text.size() < 7
        && token.text.find_first_not_of("0123456789") == std::string::npos;
}

// Checks the letters only, not their order or repeats. The file letters A to H are taken too, as
// Chess960 FENs write them.
bool looksLikeCastling(const std::string& text)
{
    return text == "-" || (!text.empty() && text.find_first_not_of("KQkqABCDEFGHabcdefgh") == std::string::npos);
}

bool looksLikeSquare(const std::string& text)
{
    return text == "-" || (text.size() == 2 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1' && text[1] <= '8');
}

}  // namespace

char bookCell(char piece)
{
    const std::size_t i = FenPieces.find(piece);
    return i == std::string_view::npos || piece == 0 ? 0 : BookCells[i];
}

char fenPiece(char cell)
{
    const std::size_t i = BookCells.find(cell);
    return i == std::string_view::npos || cell == 0 ? 0 : FenPieces[i];
}

// Ranks come from 8 down to 1 in the text but are stored from 1 up: a8 is cell 56 and h1 is cell
// 7. In "4P3" the count moves `file` to 4, the pawn takes cell 4 of its rank, and the last count
// brings `file` to 8, as each rank needs.
std::optional<std::string> positionFromPlacement(std::string_view placement, std::string& error)
{
    std::string position(64, '*');
    int rank = 8, file = 0;
    for (std::size_t at = 0; at < placement.size(); ++at) {
        const char c = placement[at];
        if (c == '/') {
            if (file != 8) {
                error = "rank " + std::to_string(rank) + " has " + std::to_string(file) + " squares, not 8";
                return std::nullopt;
            }
            if (--rank < 1) {
                error = "the placement has more than 8 ranks";
                return std::nullopt;
            }
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else if (const char cell = bookCell(c)) {
            // A ninth piece would land in the next rank, or past the end on rank 8. It is not
            // stored, but still counted, so that the check below reports the rank.
            if (file < 8)
                position[std::size_t((rank - 1) * 8 + file)] = cell;
            ++file;
        } else {
            std::size_t next = at;
            nextCharacter(placement, next);
            error = "'" + printable(placement.substr(at, next - at)) + "' in the placement is no piece letter (KQRBNP, kqrbnp) or count";
            return std::nullopt;
        }
        if (file > 8) {
            error = "rank " + std::to_string(rank) + " has more than 8 squares";
            return std::nullopt;
        }
    }
    if (rank != 1 || file != 8) {
        // `rank` is the one being filled, so stopping at rank 3 means 9 - 3 = 6 ranks were given.
        error = rank != 1 ? "the placement has " + std::to_string(9 - rank) + " ranks, not 8"
                          : "rank 1 has " + std::to_string(file) + " squares, not 8";
        return std::nullopt;
    }
    return position;
}

// Empty squares are counted up and written as one digit before the next piece or at the end of the
// rank; the count restarts with each rank, so it stays at 8 or less. Indexes are added to
// `oddCells` from rank 8 down, after whatever it already holds.
std::string placementFromPosition(std::string_view position, std::vector<int>* oddCells)
{
    std::string text;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const int index = (rank - 1) * 8 + file;
            // Cells missing from a short position read as a space, so they count as odd cells
            // instead of being read out of bounds.
            const char cell = std::size_t(index) < position.size() ? position[std::size_t(index)] : ' ';
            const char piece = fenPiece(cell);
            if (!piece) {
                if (cell != '*' && oddCells)
                    oddCells->push_back(index);
                ++empty;
                continue;
            }
            if (empty)
                text += char('0' + empty);
            empty = 0;
            text += piece;
        }
        if (empty)
            text += char('0' + empty);
        if (rank > 1)
            text += '/';
    }
    return text;
}

// Gives the first operation of that name; a repeated one stays hidden. The pointer is good only as
// long as `operations` is not changed.
const EpdOperation* FenLine::find(std::string_view opcode) const
{
    for (const EpdOperation& operation : operations)
        if (operation.opcode == opcode)
            return &operation;
    return nullptr;
}

std::optional<FenLine> parseFenLine(std::string_view line, std::string& error)
{
    std::vector<Token> tokens;
    if (!tokenize(line, tokens, error))
        return std::nullopt;
    if (tokens.empty() || tokens[0].quotedString || tokens[0].semicolon) {
        error = "the line does not start with a FEN placement";
        return std::nullopt;
    }
    auto plain = [&](std::size_t i) { return i < tokens.size() && !tokens[i].quotedString && !tokens[i].semicolon; };
    std::size_t fields = 0;
    while (fields < 4 && plain(fields))
        ++fields;
    if (fields < 4) {
        error = "too few fields: " + std::to_string(fields) + (fields == 1 ? " field" : " fields")
              + " where a FEN or EPD line starts with 4 (placement, side to move, castling, en passant square)";
        return std::nullopt;
    }
    FenLine fen;
    fen.placement = tokens[0].text;
    if (tokens[1].text != "w" && tokens[1].text != "b") {
        error = "the side to move is \"" + printable(tokens[1].text) + "\", not w or b";
        return std::nullopt;
    }
    fen.whiteToMove = tokens[1].text == "w";
    if (!looksLikeCastling(tokens[2].text)) {
        error = "the castling field is \"" + printable(tokens[2].text) + "\", not \"-\" or letters of KQkq";
        return std::nullopt;
    }
    if (!looksLikeSquare(tokens[3].text)) {
        error = "the en passant field is \"" + printable(tokens[3].text) + "\", not \"-\" or a square";
        return std::nullopt;
    }
    std::size_t next = 4;
    // The clocks count only as a pair. A single number is left for the operations loop, which
    // refuses it because a name must start with a letter. A full-move number of 0 becomes 1.
    if (next + 1 < tokens.size() && isNumber(tokens[next]) && isNumber(tokens[next + 1])) {
        fen.fullmove = std::max(1, std::stoi(tokens[next + 1].text));
        next += 2;
    }
    // An operation runs to the next semicolon or the end of the line, and stray semicolons are
    // skipped. "bm Nf3 e4; id "A 1";" gives bm with two operands and id with the single operand "A
    // 1", its quotes gone.
    while (next < tokens.size()) {
        if (tokens[next].semicolon) {
            ++next;
            continue;
        }
        const Token& opcode = tokens[next++];
        if (opcode.quotedString || !std::isalpha(static_cast<unsigned char>(opcode.text[0]))) {
            error = "\"" + printable(opcode.text) + "\" is no EPD operation name";
            return std::nullopt;
        }
        EpdOperation operation{opcode.text, {}};
        while (next < tokens.size() && !tokens[next].semicolon)
            operation.operands.push_back(tokens[next++].text);
        fen.operations.push_back(std::move(operation));
    }
    return fen;
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace mimble::booktool
