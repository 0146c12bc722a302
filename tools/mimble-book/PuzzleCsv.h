// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzles.h"
#include "rules/Position.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The open puzzle database's CSV: one puzzle a line, with the fields
// PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags.
// The FEN is the position before the opponent's last move; Moves is a line of moves in
// coordinate notation ("e2e4", "e7e8q") whose first is that move of the opponent and the
// rest the solution. Themes is a list of names such as "mateIn2 fork short".
namespace mimble::booktool {

// Where a line's fields stand.
struct CsvLayout {
    std::size_t id = 0;
    std::size_t fen = 1;
    std::size_t moves = 2;
    std::size_t rating = 3;
    std::size_t themes = 7;
    std::size_t fields = 10;  // a line has at most this many fields
    std::size_t fewest = 9;   // and at least this many (the documented 10, or 9 without OpeningTags)
};

// The layout that a header line names (its fields taken by name, in any order), or
// nothing when the line is not such a header.
std::optional<CsvLayout> csvHeader(std::string_view line);

// What the filters look at, read from a line without playing its moves.
struct CsvCandidate {
    std::string_view id;
    int rating = 0;
    std::string_view themes;
    std::string_view moves;
    rules::Position before;  // the FEN's position, before the opponent's move
};

// The fields of one line checked: their number, the rating, the FEN, the moves written
// as coordinates (at least the opponent's and one of the solution). False with `error`
// saying what is wrong.
bool readCsvCandidate(const std::vector<std::string>& fields, std::size_t count, const CsvLayout& layout,
                      CsvCandidate& candidate, std::string& error);

// The book puzzle of a line: the position after the opponent's move, and a move text of
// the theme words, the numbered solution in the book's notation, then the id and rating:
// "Fork. Mate in 2. 12...Nf3+ 13.Kh1 Qxh2# Puzzle 0aB3x, rating 1250." The words go where
// they fit into the record's 512 characters. False with `error` when a move is not
// legal, or when the book's position cannot hold the solution (it keeps no en passant
// square, for one).
bool csvPuzzle(const CsvCandidate& candidate, Puzzle& puzzle, std::string& error);

// The words of a theme name: "mateIn2" is "Mate in 2", "backRankMate" "Back rank mate".
// Empty for a name that is not made of letters and digits.
std::string themeWords(std::string_view theme);

}  // namespace mimble::booktool
