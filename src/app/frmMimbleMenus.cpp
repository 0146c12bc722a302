// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"

#include "Version.h"
#include "platform/SettingsStore.h"
#include "players/PlayerSession.h"
#include "windows/AuxiliaryWindows.h"
#include "windows/FeedbackPage.h"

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

void frmMimble::mnuRegister_Click() { auxiliary().showFeedback(feedbackAddress()); }

QString frmMimble::feedbackAddress()
{
    // The desktop tests point the viewer at a page of their own.
    QString address = qEnvironmentVariable("MIMBLE_FEEDBACK_ADDRESS");
    if (address.isEmpty())
        address = platform_.settings.readFeedbackAddress();
    if (address.isEmpty())
        address = QString::fromUtf8(FeedbackPageAddress);
    if (!address.isEmpty())
        return address;
    // The page installed with the program, made afresh with the open book's progress. A
    // player beside the first has a page of its own, so two programs for two players
    // never write one file.
    QString cache = FeedbackPage::cacheFolder();
    if (playerSession_ && !playerSession_->playing.home)
        cache += QStringLiteral("/players/") + playerSession_->playing.name;
    return FeedbackPage::make(FeedbackPage::installedFolder(), books.BookFilePath, cache).toString();
}

}  // namespace mimble
