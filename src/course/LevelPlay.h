// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "course/CourseWords.h"
#include "course/Level.h"
#include "rules/Position.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace mimble::course {

// The sound of a piece of cheese eaten: the wave file "Eat.wav" beside the program, as
// the program's other songs.
inline const QString EatSound = QStringLiteral("Eat");
// The picture of a piece of cheese, drawn on its square (art/ARTWORK.md).
inline const QString CheesePicture = QStringLiteral(":/course-art/cheese.svg");

// What became of a move (or a placed piece) of the child, for the window to show.
struct Verdict {
    enum class Kind {
        Refused,     // not allowed by the rules (or not the child's piece): nothing changes
        Played,      // the move stands, and Black may have answered
        TakenBack,   // allowed, but it misses the goal of a one-move level: it goes back
        Finished,    // the goal is reached: the level ends with stars
        StartAgain,  // the level starts again from the beginning (the word says why)
    };
    Kind kind = Kind::Refused;
    Word word = Word::None;
    char piece = 0;               // the piece the word is about (FEN letter)
    std::vector<int> eaten;       // squares whose cheese was eaten by this move
    std::optional<rules::Move> answer;  // Black's answer, played after the move
    // The boards to show: after the child's move (Refused: the board as it stays;
    // TakenBack: the move shown before it goes back), and after Black's answer (afterMove
    // when there is none). After TakenBack and StartAgain the level is at position().
    rules::Position afterMove;
    rules::Position afterAnswer;
    int stars = 0;                // Finished: 1 to 3
};

struct MoveEvents;  // what a move did (LevelPlay.cpp)

// One level being played: the board, the cheese still there, the moves counted, and the
// judgement of each move of the child by the level's ends, its star counts and its rule
// for Black. Starting again puts it back as it began.
class LevelPlay {
public:
    explicit LevelPlay(Level level);

    const Level& level() const { return level_; }
    const rules::Position& position() const { return position_; }
    const std::vector<int>& cheese() const { return cheese_; }  // not yet eaten
    int moves() const { return moves_; }  // moves, or tries, counted so far
    bool finished() const { return stars_ > 0; }
    int stars() const { return stars_; }  // 1 to 3 once finished, else 0
    // The stars a finish after `moves` moves earns: 0 beyond the count for one star.
    int starsFor(int moves) const;

    // A level of placing pieces: the child puts the pieces of the hand on the board.
    bool placing() const { return level_.target.has_value(); }
    // The pieces still to place (FEN letters), in the order of their squares from a1.
    std::string hand() const;

    // The child's move. A pawn's move to the last row without a piece becomes a queen.
    Verdict play(rules::Move move);
    // The child puts `piece` (FEN letter, from the hand) on `square`.
    Verdict place(char piece, int square);
    void restart();

private:
    Verdict finish(Verdict verdict);
    Verdict startAgain(Verdict verdict, Word word, char piece = 0);
    Verdict missed(Verdict verdict, const MoveEvents& events) const;
    bool reached(const MoveEvents& events) const;

    Level level_;
    rules::Position position_;
    std::vector<int> cheese_;
    int moves_ = 0;
    bool promoted_ = false;
    int stars_ = 0;
};

}  // namespace mimble::course
