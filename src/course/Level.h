// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The levels of the course "First steps" as data, read from the course file
// (data/course.txt, CourseFile.h) and played by LevelPlay. Nothing here is code per level.
namespace mimble::course {

// What must be true after a move of the child for the level to end with stars. A level
// lists one or more; all of them must hold at once.
enum class End {
    Cheese,      // every piece of cheese eaten
    TakeAll,     // no black piece left but the king
    Check,       // the move gives check
    Mate,        // the move gives checkmate
    OutOfCheck,  // the child's king was in check before the move
    Capture,     // the move takes a piece
    Block,       // the move puts a piece other than the king between the king and the check
    Castle,      // the move is castling
    EnPassant,   // the move takes en passant
    Promote,     // a pawn of the child has become another piece in this level
    Stalemate,   // the move leaves Black no move, without check
    SetUp,       // every piece of the hand stands on its square (a level of placing pieces)
};

// The most moves (or tries) for three, two and one star. More than `one` without the
// goal, and the level starts again.
struct StarCounts {
    int three = 0;
    int two = 0;
    int one = 0;
};

// What Black does after each move of the child that stays on the board, tried in order
// each time: the first step that gives a move is played.
struct AnswerStep {
    bool takeHanging = false;  // take a white piece left hanging (OtherSide.h)
    QString move;              // else: this move in algebraic notation, when it is legal now
};

// Levels whose goal is one move take back a move that misses it; in the others every
// legal move stays and counts.
enum class Miss { Stays, GoesBack };

struct Level {
    QString id;          // "<stage id>-<number>": "rook-1"
    int line = 0;        // where its block starts in the course file
    rules::Position start;
    // A level of placing pieces: the board to build. The pieces it has beyond `start`
    // are the child's hand.
    std::optional<rules::Position> target;
    QString goal;        // the key of its goal sentence (CourseTexts.h)
    std::vector<int> cheese;
    StarCounts stars;
    std::vector<AnswerStep> answer;  // empty: Black never moves
    std::vector<End> ends;
    Miss miss = Miss::Stays;
    QStringList solution;  // the child's moves in algebraic notation, or placements "R@a1"
};

struct Stage {
    QString id;       // also the key of its name (CourseTexts.h)
    int line = 0;
    std::vector<Level> levels;
};

}  // namespace mimble::course
