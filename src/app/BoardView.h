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
class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(BoardPicture& picture, QWidget* parent);
    std::function<void()> repaintBoard;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    BoardPicture& picture_;
    bool programFrame_ = false;
};

}  // namespace mimble
