// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PromotionBar.h"

#include "play/EnterPresses.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <cctype>

namespace mimble {

namespace {

constexpr char Letters[4] = {'Q', 'R', 'B', 'N'};
const char* const Names[4] = {"Queen", "Rook", "Bishop", "Knight"};
constexpr int PictureSize = 48;

}  // namespace

/* TRANSLATOR mimble::PromotionBar
   Four buttons under the play window's board, each with a picture of a chess piece: the
   pieces a pawn on the last row may become. The names are those of children's chess
   books. Their Alt keys ("&") share the play window with its other buttons. */

QString PromotionBar::caption(char letter)
{
    switch (letter) {
    case 'Q': return tr("&Queen");
    case 'R': return tr("&Rook");
    case 'B': return tr("&Bishop");
    //: The chess piece.
    case 'N': return tr("&Knight");
    default: return {};
    }
}

PromotionBar::PromotionBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setText(caption(Letters[i]));
        button->setAccessibleName(caption(Letters[i]).remove(QLatin1Char('&')));
        button->setObjectName(QStringLiteral("cmdPromote") + QString::fromLatin1(Names[i]));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(PictureSize, PictureSize));
        const char letter = Letters[i];
        pressOnEnter(button);
        connect(button, &QToolButton::clicked, this, [this, letter] { emit chosen(letter); });
        row->addWidget(button);
        buttons_[i] = button;
    }
    row->addStretch();
}

void PromotionBar::offer(bool white)
{
    for (int i = 0; i < 4; ++i) {
        const char piece = white ? Letters[i] : char(std::tolower(static_cast<unsigned char>(Letters[i])));
        buttons_[i]->setIcon(QIcon(art_.picture(piece, PictureSize, devicePixelRatioF())));
    }
    show();
    buttons_[0]->setFocus();
}

QToolButton* PromotionBar::button(char letter) const
{
    for (int i = 0; i < 4; ++i)
        if (Letters[i] == letter)
            return buttons_[i];
    return nullptr;
}

}  // namespace mimble
