// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/art/PieceArt.h"
#include "rules/Position.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace mimble {

// The play window's board: 8 x 8 squares with the pieces of a position, coordinates
// along the left and bottom edges, the side that plays at the bottom, and the marks of
// play (the piece picked up and its legal squares, the hint, the last move, a piece
// gliding or dragged). It decides nothing about moves: it reports presses and drops,
// and the window tells it what to show.
//
// Mouse: a press on a square is reported; moving with the button held drags the piece
// picked up; letting go reports the drop. Keyboard: the arrow keys move the focus square,
// Enter or Space presses it. Each square is an accessible element ("e4", described by
// its piece) whose "press" action presses it.
class PlayBoard final : public QWidget {
    Q_OBJECT
public:
    explicit PlayBoard(QWidget* parent = nullptr);

    void setPosition(const rules::Position& position);
    const rules::Position& position() const { return position_; }
    void setBottom(rules::Side side);
    rules::Side bottom() const { return bottom_; }

    // The piece picked up and the squares it may go to; nullopt puts it down.
    void setPickedUp(std::optional<int> square, const std::vector<int>& targets = {});
    std::optional<int> pickedUp() const { return pickedUp_; }
    const std::vector<int>& targets() const { return targets_; }
    // The hint: the piece to move, and the square it goes to once the hint says so.
    void setHint(std::optional<int> square, std::optional<int> target = std::nullopt);
    std::optional<int> hint() const { return hint_; }
    std::optional<int> hintTarget() const { return hintTarget_; }
    void setLastMove(std::optional<rules::Move> move);

    // A piece on its way from one square to another, `progress` from 0 to 1. The piece
    // on `hidden` is not drawn meanwhile (the one that moves, or the one it covers).
    void setGlide(char piece, int from, int to, double progress, int hidden);
    void endGlide();
    bool gliding() const { return glide_.has_value(); }

    int focusSquare() const { return focusSquare_; }
    void setFocusSquare(int square);
    // Square and board geometry in widget coordinates; -1 outside the board.
    QRect squareRect(int square) const;
    int squareAt(QPoint point) const;

    // Column and row on screen (0, 0 at the top left) of a square, and back (-1 outside).
    QPoint screenCell(int square) const;
    int squareOfCell(int column, int row) const;

    // "e4"; "white knight" or "empty".
    static QString squareName(int square);
    QString pieceDescription(int square) const;
    // The piece description, with what the hint says of the square when it marks it.
    QString squareDescription(int square) const;

    // A press of a square by click, key or assistive tool.
    void pressSquare(int square);

    QSize sizeHint() const override { return {520, 520}; }
    QSize minimumSizeHint() const override { return {300, 300}; }

signals:
    void squarePressed(int square);
    // A dragged piece was let go on `to` (-1: off the board).
    void pieceDropped(int from, int to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Layout {
        int square = 0;
        QPoint origin;  // top left of the squares
        int band = 0;   // width of the coordinate band
    };
    Layout layout() const;
    QPoint squareCentre(int square) const;
    void paintCoordinates(QPainter& painter, const Layout& layout);
    void paintMarks(QPainter& painter, const Layout& layout);
    void paintPieces(QPainter& painter, const Layout& layout);
    void paintHintArrow(QPainter& painter, const Layout& layout);
    void announceFocus();

    PieceArt art_;
    rules::Position position_;
    rules::Side bottom_ = rules::Side::White;
    std::optional<int> pickedUp_;
    std::vector<int> targets_;
    std::optional<int> hint_;
    std::optional<int> hintTarget_;
    std::optional<rules::Move> lastMove_;
    int focusSquare_ = 0;

    struct Glide {
        char piece = 0;
        int from = 0, to = 0, hidden = -1;
        double progress = 0;
    };
    std::optional<Glide> glide_;

    std::optional<int> pressedSquare_;
    bool pressedPickedUp_ = false;  // the press fell on the piece already picked up
    QPoint pressPoint_;
    bool dragging_ = false;
    QPoint dragPoint_;
};

}  // namespace mimble
