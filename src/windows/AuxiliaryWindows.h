// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace mimble {

class FeedbackViewer;
class ViewerHost;
class frmAbout;

// The About box and the web viewer of the main window: created when first shown,
// closed by the user, gone with the main window. Both are owned by the main window, so
// ending the program takes them along without running their own closing steps. They
// are ordinary windows, not kept above the main window: the user can put them behind
// it and bring them back.
class AuxiliaryWindows final : public QObject {
    Q_OBJECT
public:
    AuxiliaryWindows(const Platform& platform, QWidget* owner);
    ~AuxiliaryWindows() override;

    // "&About": opens the box as a fresh one, or brings the open one forward.
    void showAbout();
    // "&FeedBack": opens the viewer on `address`, loading the viewer module the first time.
    void showFeedback(const QString& address);

    frmAbout* about() const;
    FeedbackViewer* viewer() const;

signals:
    // The About box or the web viewer became the program's active window.
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Platform platform_;
    QWidget* owner_;
    QPointer<frmAbout> about_;
    std::unique_ptr<ViewerHost> host_;
    QPointer<FeedbackViewer> viewer_;
};

}  // namespace mimble
