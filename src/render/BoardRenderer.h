// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BoardPicture.h"
#include "platform/Surface.h"
#include "render/SpriteStores.h"

#include <cstdint>

namespace mimble {

class Board;
class EventPump;

// Draws the chequerboard and the line-up of white-set pieces on the board picture.
// The squares are kept in `picBack`; a frame is composed on `picWork` and copied to
// `PicBoard` in one block.
class BoardRenderer {
public:
    BoardRenderer(Board& board, BoardPicture& picture, const SpriteStores& sprites, EventPump& pump,
                  std::int16_t& flatError);

    void DrawRollUpBoard();
    void ChangeRollSquareColor();
    void SetBoardSize();
    void ShowCBoard();
    void ClearBoard();

    // Holds the board picture and the hidden pictures at another device pixel ratio,
    // keeping what they show; the next ShowCBoard draws everything at the new ratio.
    void setRatio(qreal ratio);

    // Piece placement grid: a cell's sprite corner on the board picture.
    static QPoint pieceCorner(int column, int row, char letter);

    QRgb BoardColor = 0xFF008000;
    QRgb SquareColor = 0xFF000000;

    Surface picBack, picWork, picWorkBoard;

private:
    Board& board_;
    BoardPicture& picture_;
    const SpriteStores& sprites_;
    EventPump& pump_;
    std::int16_t& flatError_;
};

}  // namespace mimble
