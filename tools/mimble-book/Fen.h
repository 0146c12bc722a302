// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

// Book cell for a FEN piece letter ("K" -> "c", "n" -> "K", ...); 0 for anything else.
char bookCell(char fenPiece);
// FEN piece letter for a book cell; 0 for "*" and every character that is no piece.
char fenPiece(char bookCell);

// The 64-cell position text (row 1 first, column 1 first) of a FEN placement field.
std::optional<std::string> positionFromPlacement(std::string_view placement, std::string& error);
// The FEN placement of a 64-cell position text. Cells that are no piece are written as
// empty squares; their indexes (0..63) are added to `oddCells` when it is given.
std::string placementFromPosition(std::string_view position, std::vector<int>* oddCells = nullptr);

struct EpdOperation {
    std::string opcode;
    std::vector<std::string> operands;
};

// One FEN or EPD line: the placement, side to move and full-move number, then the EPD
// operations that follow the fields (castling, en passant and clocks are read and left).
struct FenLine {
    std::string placement;
    bool whiteToMove = true;
    int fullmove = 1;
    std::vector<EpdOperation> operations;

    const EpdOperation* find(std::string_view opcode) const;
};

std::optional<FenLine> parseFenLine(std::string_view line, std::string& error);

// A string operand in double quotes, with \" and \\ for a quote and a backslash.
std::string quoted(std::string_view text);

}  // namespace mimble::booktool
