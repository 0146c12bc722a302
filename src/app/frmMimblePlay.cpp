// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"

#include "play/frmPlay.h"

namespace mimble {

void frmMimble::cmdPlay_Click()
{
    if (!playWindow_)
        playWindow_ = new frmPlay(frmPlay::Parts{books, *play_, platform_.pump, platform_.messages, platform_.sound,
                                                 writer_, platform_.speech, platform_.settings, platform_.random},
                                  this);
    playWindow_->openCurrentPuzzle();
    playWindow_->show();
    playWindow_->raise();
    playWindow_->activateWindow();
}

}  // namespace mimble
