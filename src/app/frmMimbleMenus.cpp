// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"

#include "Version.h"
#include "windows/AuxiliaryWindows.h"

namespace mimble {

void frmMimble::mnuAbout_Click()
{
    if (!auxiliary_)
        auxiliary_ = std::make_unique<AuxiliaryWindows>(platform_, this);
    auxiliary_->showAbout();
}

void frmMimble::mnuRegister_Click()
{
    if (!auxiliary_)
        auxiliary_ = std::make_unique<AuxiliaryWindows>(platform_, this);
    auxiliary_->showFeedback(QString::fromLatin1(FeedbackUrl));
}

}  // namespace mimble
