// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMdiSubWindow>

class QTimer;
class QWebEngineView;

namespace mimble {

// The page window: a child of the viewer's frame whose web view opens StartingAddress.
// The object lives as long as the frame; closing the window drops its web view, and
// showing it again loads it anew.
class frmBrowser final : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit frmBrowser(const QIcon& icon);

    // The address the load step opens; it stays when the window is closed.
    QString StartingAddress;
    QWebEngineView* brwWebBrowser = nullptr;  // exists while the window is loaded
    QTimer* timTimer = nullptr;

    bool loaded() const { return brwWebBrowser != nullptr; }
    // Shows the window, loading it first when it is closed; an open window only comes forward.
    void showPage();
    // Closes the window and drops its page.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void timTimer_Timer();
    void showLocationName();
    void dropPage();

    bool busy_ = false;
};

}  // namespace mimble
