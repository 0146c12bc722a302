// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace mimble {

struct BoardPicture;

// The widget behind `PicBoard`: shows the board picture's surface. A repaint that the
// window system asks for redraws the board through `repaintBoard` (unless the picture
// is persistent); the program's own frames are only shown, never recomposed.
// The surface's device pixels are shown one to one; when the widget's device pixel
// ratio is no longer the surface's (the window went to another screen), `ratioChanged`
// comes first.
class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(BoardPicture& picture, QWidget* parent);
    std::function<void()> repaintBoard;
    std::function<void(qreal)> ratioChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    BoardPicture& picture_;
    bool programFrame_ = false;  // the next paint shows a frame the program drew
    bool repainting_ = false;    // inside a paint's own redraw of the board
};

}  // namespace mimble
