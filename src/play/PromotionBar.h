// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/art/PieceArt.h"

#include <QWidget>

class QToolButton;

namespace mimble {

// The choice of what a pawn on the last row becomes: four buttons with the pictures of
// the queen, rook, bishop and knight of the child's colour.
class PromotionBar final : public QWidget {
    Q_OBJECT
public:
    explicit PromotionBar(QWidget* parent = nullptr);

    // Shows the pieces of the white set (`white`) or the black set.
    void offer(bool white);
    // The button for a promotion letter ('Q', 'R', 'B', 'N').
    QToolButton* button(char letter) const;

signals:
    void chosen(char letter);  // 'Q', 'R', 'B' or 'N'

private:
    static QString caption(char letter);  // "&Queen" for 'Q'

    PieceArt art_;
    QToolButton* buttons_[4] = {};
};

}  // namespace mimble
