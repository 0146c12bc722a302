// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Position.h"

// Why the rules do not allow a move, in the terms a child learns them: the piece does not
// move like that, something is in the way, the king is or would be in check, castling
// is not allowed now.
namespace mimble::course {

enum class Refusal {
    NotYours,            // no piece of the side to move on the first square
    OwnPiece,            // a piece of the same side stands on the second square
    MovesOtherwise,      // the piece never moves like that, even on an empty board
    InTheWay,            // it would, but another piece stands in between
    KingInCheck,         // the king is in check and the move does not help
    KingWouldBeInCheck,  // the move puts or leaves the king in check
    CastleThroughCheck,  // castling out of, through or into check
    CastleMoved,         // castling with a king or rook that has moved
};

// The reason `move` is refused; `move` must not be legal in `position`.
Refusal whyRefused(const rules::Position& position, const rules::Move& move);

}  // namespace mimble::course
