// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mimble::booktool {

struct Problem {
    int line = 0;
    int column = 0;  // 0: the whole line
    std::string text;
    bool solution = false;  // only the move text's solution is wrong; the program reads the record as meant
};

// The tables the program fills from the book file.
inline constexpr int MaxRecords = 301;
inline constexpr int MaxRecordsPerBook = 300;
inline constexpr int MaxPuzzleNumber = 20;
inline constexpr int GridBooks = 5;

// Everything in the file's bytes that the program would read other than the file
// means it: line ends, short or cut records, numbers outside the tables, books whose
// puzzles are out of order, too many records, the reserved mark, cells that are no piece.
std::vector<Problem> checkBook(std::string_view bytes);

std::string formatProblem(const std::string& fileName, const Problem& problem);

// What `check` reports and `import` warns about when a move text names a solution
// that cannot be played in its position: the first move that is not legal. Nothing
// when the solution plays or the text holds no moves.
std::optional<std::string> solutionProblem(std::string_view position, std::string_view moves);

}  // namespace mimble::booktool
