// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/AuxiliaryWindows.h"

#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "render/Artwork.h"
#include "windows/FeedbackViewer.h"
#include "windows/ViewerModule.h"
#include "windows/frmAbout.h"

#include <QEvent>
#include <QWidget>

namespace mimble {

namespace {

class SettingsViewerHost final : public ViewerHost {
public:
    explicit SettingsViewerHost(SettingsStore& settings) : settings_(settings) {}
    ViewerPlacement readPlacement() const override { return settings_.readViewerPlacement(); }
    void writePlacement(float left, float top, float width, float height) override
    {
        settings_.writeViewerPlacement(left, top, width, height);
    }
    QIcon icon() const override { return Artwork::viewerIcon(); }

private:
    SettingsStore& settings_;
};

}  // namespace

AuxiliaryWindows::AuxiliaryWindows(const Platform& platform, QWidget* owner)
    : QObject(owner), platform_(platform), owner_(owner)
{
}

AuxiliaryWindows::~AuxiliaryWindows()
{
    // The viewer calls back into host_, so it goes first.
    delete viewer_.data();
    delete about_.data();
}

frmAbout* AuxiliaryWindows::about() const { return about_; }

FeedbackViewer* AuxiliaryWindows::viewer() const { return viewer_; }

void AuxiliaryWindows::showAbout()
{
    // One box for the whole run: closing hides it, and the next "&About" shows it again.
    // Deleting it on close left window-system events for a deleted window behind.
    if (!about_) {
        about_ = new frmAbout(platform_, owner_);
        about_->installEventFilter(this);
    }
    if (!about_->isVisible())
        about_->prepareOpening();
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void AuxiliaryWindows::showFeedback(const QString& address)
{
    if (!viewer_) {
        QString error;
        const ViewerFactory create = loadViewerModule(&error);
        if (!create) {
            qWarning("%s", qPrintable(error));
            //: "FeedBack" was chosen, but the program's web viewer module is missing.
            platform_.messages.show(tr("The feedback page cannot be shown: the web viewer is not installed."));
            return;
        }
        host_ = std::make_unique<SettingsViewerHost>(platform_.settings);
        viewer_ = create(*host_, owner_);
        viewer_->installEventFilter(this);
    }
    viewer_->setTag(address);
    viewer_->showPageWindow();
}

bool AuxiliaryWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && (watched == about_ || watched == viewer_))
        emit activated();
    return QObject::eventFilter(watched, event);
}

}  // namespace mimble
