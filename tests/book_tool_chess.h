// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small rules checker for the sample book's solutions: it plays moves given in
// standard algebraic notation and tells check, mate and forced mates in one or two.
// Squares are numbered 0..63 from a1, file first; pieces use FEN letters.
namespace chesscheck {

struct Position {
    std::array<char, 64> board{};  // '.' for an empty square
    bool whiteToMove = true;
    std::array<bool, 4> castling{};  // K, Q, k, q
    int enPassant = -1;
    int fullmove = 1;
};

struct Move {
    int from = 0;
    int to = 0;
    char promotion = 0;  // uppercase piece letter, 0 for none
};

// Reads placement, side, castling, en passant and an optional full-move number.
std::optional<Position> fromFen(std::string_view fen);
std::string placement(const Position& position);

bool inCheck(const Position& position, bool white);
std::vector<Move> legalMoves(const Position& position);
Position play(const Position& position, const Move& move);
bool isMate(const Position& position);

// The move's notation with "+" or "#" when it checks or mates.
std::string san(const Position& position, const Move& move);
// The legal move written `text` (annotation signs "!" and "?" ignored; the check
// sign must be right).
std::optional<Move> findSan(const Position& position, std::string_view text);

// The side to move mates in at most `moves` moves whatever the other side does,
// starting with `first` when it is given.
bool forcesMate(const Position& position, int moves, const std::optional<Move>& first = std::nullopt);

}  // namespace chesscheck
