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
const char* const Captions[4] = {"&Queen", "&Rook", "&Bishop", "&Knight"};
const char* const Names[4] = {"Queen", "Rook", "Bishop", "Knight"};
constexpr int PictureSize = 48;

}  // namespace

PromotionBar::PromotionBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromLatin1(Captions[i]));
        button->setAccessibleName(QString::fromLatin1(Names[i]));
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
