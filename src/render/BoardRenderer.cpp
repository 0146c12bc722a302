// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BoardRenderer.h"

#include "platform/EventPump.h"
#include "positions/Board.h"

namespace mimble {

namespace {
// Paints the chequered squares and the pieces of the Board model through hidden pictures.
// DrawRollUpBoard must have filled picBack before ShowCBoard can lay pieces over the squares.
// After the board picture changes size, SetBoardSize has to follow, since whole frames are copied
// between the pictures.
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Black = 0xFF000000;
constexpr int SquareSize = 92;
}  // namespace

// The surfaces are built from the parameter `picture` because they are declared before picture_,
// which is not yet bound then. The references must outlive the renderer.
BoardRenderer::BoardRenderer(Board& board, BoardPicture& picture, const SpriteStores& sprites, EventPump& pump,
                             std::int16_t& flatError)
    : picBack(picture.surface.width(), picture.surface.height(), DarkGrey, picture.surface.ratio()),
      picWork(picture.surface.width(), picture.surface.height(), DarkGrey, picture.surface.ratio()),
      picWorkBoard(picture.surface.width(), picture.surface.height(), DarkGrey, picture.surface.ratio()),
      board_(board), picture_(picture), sprites_(sprites), pump_(pump), flatError_(flatError)
{
    // The hidden pictures start at the board picture's designed size.
}

void BoardRenderer::ChangeRollSquareColor()
{
    // Any colour other than BoardColor, such as the black at the start, turns into BoardColor
    // first.
    SquareColor = SquareColor == BoardColor ? Yellow : BoardColor;
}

void BoardRenderer::DrawRollUpBoard()
{
    pump_.yield();
    if (pump_.stopped())
        return;  // once the program ends nothing more is drawn
    for (int i = 1; i <= 8; ++i) {
        // This extra change shifts the pattern by one square per column: column 1 starts yellow,
        // column 2 with BoardColor. The 72 changes in all end on yellow, so the next drawing
        // starts alike.
        ChangeRollSquareColor();
        for (int j = 1; j <= 8; ++j) {
            ChangeRollSquareColor();
            const int x1 = SquareSize * (i - 1), y1 = SquareSize * (j - 1);
            const int x2 = SquareSize * i, y2 = SquareSize * j;
            for (Surface* surface : {&picture_.surface, &picWorkBoard, &picWork, &picBack})
                surface->fillBox(x1, y1, x2, y2, SquareColor);
        }
    }
    picture_.show();
}

void BoardRenderer::SetBoardSize()
{
    const int width = picture_.surface.width(), height = picture_.surface.height();
    for (Surface* surface : {&picWork, &picWorkBoard, &picBack})
        surface->resize(width, height);
}

void BoardRenderer::setRatio(qreal ratio)
{
    for (Surface* surface : {&picture_.surface, &picWorkBoard, &picWork, &picBack})
        surface->setRatio(ratio);
}

QPoint BoardRenderer::pieceCorner(int column, int row, char letter)
{
    // A 'p' in column 3, row 1 lands at (180, 190), other letters there at (180, 160). From row 3
    // on, the corner lies above the picture's top edge.
    return {90 * (column - 1), 320 - 160 * row + (letter == 'p' ? 30 : 0)};
}

void BoardRenderer::ShowCBoard()
{
    if (pump_.stopped())
        return;  // once the program ends nothing more is drawn
    const int width = picture_.surface.width(), height = picture_.surface.height();
    // Wipes the pieces of the last frame.
    picWork.blt(0, 0, width, height, picBack, 0, 0, RasterOp::SrcCopy);
    flatError_ = 200;
    // From the back row to the front, so nearer pieces cover those behind them.
    for (int row = 8; row >= 1; --row) {
        for (int column = 1; column <= 8; ++column) {
            const char cell = board_(column, row);
            if (const SpritePair* sprite = sprites_.piece(cell)) {
                const QPoint corner = pieceCorner(column, row, cell);
                drawSprite(picWork, corner.x(), corner.y(), *sprite);
            }
        }
    }
    picWork.boxOutline(0, 0, width - 1, height - 1, Black);
    picture_.surface.blt(0, 0, width, height, picWork, 0, 0, RasterOp::SrcCopy);
    picture_.surface.boxOutline(0, 0, width - 1, height - 1, Black);
    picture_.show();
}

// Changes only the model; the picture keeps its pieces until the next ShowCBoard.
void BoardRenderer::ClearBoard()
{
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            board_.set(column, row, '*');
}

}  // namespace mimble
