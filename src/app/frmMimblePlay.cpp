// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"

#include "play/frmPlay.h"
#include "players/PlayerBadge.h"

#include <QBoxLayout>

namespace mimble {

void frmMimble::cmdPlay_Click()
{
    if (!playWindow_) {
        playWindow_ = new frmPlay(frmPlay::Parts{books, *play_, platform_.pump, platform_.messages, platform_.sound,
                                                 writer_, platform_.speech, platform_.settings, platform_.random},
                                  this);
        if (playerSession_)
            addPlayerBadge();
    }
    playWindow_->openCurrentPuzzle();
    playWindow_->show();
    playWindow_->raise();
    playWindow_->activateWindow();
}

// Whose book is open, above everything else in the play window.
void frmMimble::addPlayerBadge()
{
    if (auto* column = qobject_cast<QBoxLayout*>(playWindow_->layout()))
        column->insertWidget(0, new PlayerBadge(*playerSession_, platform_.messages, playWindow_));
}

}  // namespace mimble
