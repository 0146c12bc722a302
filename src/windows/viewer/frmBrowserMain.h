// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/FeedbackViewer.h"

#include <cstdint>

class QAction;
class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;

namespace mimble {

class frmBrowser;

// The web viewer's frame "Quarnel": a workspace holding the page window and document
// windows, the "&Back" command and a status bar. The object lives for the whole run;
// what a closed viewer forgets is reset when it closes.
class frmBrowserMain final : public FeedbackViewer {
    Q_OBJECT
public:
    frmBrowserMain(ViewerHost& host, QWidget* owner);

    void setTag(const QString& address) override;
    void showPageWindow() override;
    void OpenDocumentWindow();
    bool loaded() const { return loaded_; }

    QString Tag;
    std::int32_t DocumentCount = 0;  // never reset: each opening numbers its document anew
    QMdiArea* workspace = nullptr;
    QAction* mnuBack = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    frmBrowser* pageWindow = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildStatusBar();
    void showClock();
    void MDIForm_Load();
    void handOver();
    void savePlacement();
    QRect designGeometry() const;

    ViewerHost& host_;
    bool loaded_ = false;
    QLabel* datePanel_ = nullptr;
    QLabel* timePanel_ = nullptr;
    QTimer* clock_ = nullptr;
};

}  // namespace mimble
