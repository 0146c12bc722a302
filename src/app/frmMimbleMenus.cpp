// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"

#include "Version.h"
#include "windows/AuxiliaryWindows.h"

namespace mimble {

AuxiliaryWindows& frmMimble::auxiliary()
{
    if (!auxiliary_) {
        auxiliary_ = std::make_unique<AuxiliaryWindows>(platform_, this);
        // Coming back from the About box or the web viewer runs the activation step.
        connect(auxiliary_.get(), &AuxiliaryWindows::activated, this, [this] { backFromAuxiliary_ = true; });
    }
    return *auxiliary_;
}

void frmMimble::mnuAbout_Click() { auxiliary().showAbout(); }

void frmMimble::mnuRegister_Click()
{
    // The desktop tests point the viewer at a page of their own.
    auxiliary().showFeedback(qEnvironmentVariable("MIMBLE_FEEDBACK_ADDRESS", QString::fromLatin1(FeedbackUrl)));
}

}  // namespace mimble
