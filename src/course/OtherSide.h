// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "course/Level.h"
#include "rules/Position.h"

#include <optional>
#include <vector>

// How the other side (Black) answers in a level: by the level's written rule, never at
// random, so that a level plays the same every time.
namespace mimble::course {

// The worth of a piece for choosing what to take: pawn 1, knight and bishop 3, rook 5,
// queen 9; the king is never taken.
int pieceWorth(char piece);

// The best capture of a piece left hanging by the side that has just moved: a piece that
// cannot be taken back, or one worth more than the piece that takes it. The most
// valuable piece first, taken by the least valuable taker; then the first in the board's
// order (from a1). Nothing when no piece hangs.
std::optional<rules::Move> hangingCapture(const rules::Position& position);

// Black's answer in `position` (Black to move) by the level's steps, the first that gives
// a legal move: "take" a hanging piece, or the move named. When no step gives one, Black
// lets its turn pass, except in check, where it plays its first legal move in the
// board's order. Nothing when Black passes or has no move at all.
std::optional<rules::Move> answer(const rules::Position& position, const std::vector<AnswerStep>& steps);

}  // namespace mimble::course
