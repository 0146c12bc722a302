// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/PositionEdit.h"

#include "rules/Squares.h"

#include <array>
#include <sstream>
#include <vector>

namespace mimble::course {

namespace {

std::vector<std::string> fenFields(const rules::Position& position)
{
    std::istringstream text(position.fen());
    std::vector<std::string> fields;
    for (std::string field; text >> field;)
        fields.push_back(field);
    return fields;
}

// The board as a FEN placement with every empty square written "1": the rules read it
// as well as the short form, and the position writes the short form back.
std::string placement(const std::array<char, 64>& board)
{
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        for (int file = 0; file < 8; ++file) {
            const char piece = board[std::size_t(rules::squareAt(file, rank))];
            text += piece ? piece : '1';
        }
        if (rank)
            text += '/';
    }
    return text;
}

// The position's fields with another board, read back; the fields stay valid for any
// board, so the reading cannot fail.
rules::Position rebuilt(const rules::Position& position, const std::array<char, 64>& board)
{
    std::vector<std::string> fields = fenFields(position);
    fields[0] = placement(board);
    std::string fen;
    for (const std::string& field : fields)
        fen += field + ' ';
    return rules::Position::fromFen(fen).value_or(position);
}

std::array<char, 64> boardOf(const rules::Position& position)
{
    std::array<char, 64> board{};
    for (int square = 0; square < 64; ++square)
        board[std::size_t(square)] = position.pieceAt(square);
    return board;
}

}  // namespace

rules::Position keepOnly(const rules::Position& position, const std::function<bool(int, char)>& keep)
{
    std::array<char, 64> board = boardOf(position);
    for (int square = 0; square < 64; ++square)
        if (board[std::size_t(square)] && !keep(square, board[std::size_t(square)]))
            board[std::size_t(square)] = 0;
    return rebuilt(position, board);
}

rules::Position passTurn(const rules::Position& position)
{
    std::vector<std::string> fields = fenFields(position);
    fields[1] = fields[1] == "w" ? "b" : "w";
    fields[3] = "-";
    std::string fen;
    for (const std::string& field : fields)
        fen += field + ' ';
    return rules::Position::fromFen(fen).value_or(position);
}

rules::Position withPiece(const rules::Position& position, int square, char piece)
{
    std::array<char, 64> board = boardOf(position);
    board[std::size_t(square)] = piece;
    return rebuilt(position, board);
}

std::string castlingRights(const rules::Position& position) { return fenFields(position)[2]; }

}  // namespace mimble::course
