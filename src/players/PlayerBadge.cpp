// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerBadge.h"

#include "players/PlayerPictures.h"
#include "players/PlayerSession.h"
#include "players/PlayersDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

/* TRANSLATOR mimble::PlayerBadge
   The player's name and picture above the play window's board, with the button that opens
   the players' dialog for parents. Its letter after "&" must differ from the play window's
   other buttons'. */

namespace mimble {

namespace {

constexpr int PictureSize = 48;

}  // namespace

PlayerBadge::PlayerBadge(PlayerSession& session, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent), session_(session), messages_(messages)
{
    setObjectName(QStringLiteral("PlayerBadge"));
    picPlayer = new QLabel(this);
    picPlayer->setObjectName(QStringLiteral("picPlayer"));
    picPlayer->setFixedSize(PictureSize, PictureSize);
    lblPlayer = new QLabel(this);
    lblPlayer->setObjectName(QStringLiteral("lblPlayer"));
    QFont big = font();
    big.setPointSizeF(std::max(12.0, big.pointSizeF() * 1.4));
    big.setBold(true);
    lblPlayer->setFont(big);
    cmdPlayers = new QPushButton(tr("Pla&yers..."), this);
    cmdPlayers->setObjectName(QStringLiteral("cmdPlayers"));
    cmdPlayers->setAccessibleName(tr("Players"));
    connect(cmdPlayers, &QPushButton::clicked, this, &PlayerBadge::showPlayers);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(picPlayer);
    row->addWidget(lblPlayer);
    row->addStretch(1);
    row->addWidget(cmdPlayers, 0, Qt::AlignTop);
    refresh();
}

void PlayerBadge::refresh()
{
    const bool named = session_.named();
    picPlayer->setVisible(named);
    lblPlayer->setVisible(named);
    if (!named)
        return;
    // The first player's name and picture are shown as they are now, also when the player
    // got them after the program started.
    if (session_.playing.home) {
        for (const Player& player : session_.folders.players())
            if (player.home)
                session_.playing = player;
    }
    const qreal ratio = devicePixelRatioF();
    picPlayer->setPixmap(PlayerPictures::pixmap(session_.playing.picture, PictureSize, ratio));
    picPlayer->setAccessibleName(PlayerPictures::animal(session_.playing.picture));
    lblPlayer->setText(session_.playing.name);
    lblPlayer->setAccessibleName(tr("Player: %1").arg(session_.playing.name));
}

void PlayerBadge::showPlayers()
{
    PlayersDialog dialog(
        PlayersDialog::Parts{session_.folders, messages_, session_.sample(), &session_.playing}, window());
    dialog.exec();
    refresh();
}

}  // namespace mimble
