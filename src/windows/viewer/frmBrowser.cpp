// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/viewer/frmBrowser.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

namespace mimble {

frmBrowser::frmBrowser(const QIcon& icon)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowIcon(icon);
    resize(517, 453);  // design client area 7755 x 6795 twips
    timTimer = new QTimer(this);
    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);
}

void frmBrowser::showPage()
{
    if (!loaded()) {
        Form_Load();
        return;
    }
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    raise();
}

void frmBrowser::Form_Load()
{
    brwWebBrowser = new QWebEngineView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    //: The name screen readers give the page for parents in the viewer.
    brwWebBrowser->setAccessibleName(tr("Feedback page"));
    connect(brwWebBrowser, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
    connect(brwWebBrowser, &QWebEngineView::loadFinished, this, [this] {
        busy_ = false;
        showLocationName();
    });
    connect(brwWebBrowser, &QWebEngineView::urlChanged, this, &frmBrowser::showLocationName);
    connect(brwWebBrowser, &QWebEngineView::titleChanged, this, &frmBrowser::showLocationName);
    // As the window's only widget the view always fills it, at its top left corner.
    setWidget(brwWebBrowser);

    showMaximized();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    if (!StartingAddress.isEmpty()) {
        timTimer->start();
        busy_ = true;  // busy from the moment it is told to go, as the caption watch expects
        brwWebBrowser->load(QUrl::fromUserInput(StartingAddress));
    }
}

void frmBrowser::timTimer_Timer()
{
    if (busy_ && brwWebBrowser) {
        //: The page window's caption while the page loads.
        setWindowTitle(tr("Working..."));
        return;
    }
    timTimer->stop();
    showLocationName();
}

void frmBrowser::showLocationName()
{
    if (brwWebBrowser)
        setWindowTitle(brwWebBrowser->title());
}

void frmBrowser::unload()
{
    dropPage();
    hide();
}

void frmBrowser::closeEvent(QCloseEvent* event)
{
    dropPage();
    QMdiSubWindow::closeEvent(event);
}

void frmBrowser::dropPage()
{
    timTimer->stop();
    busy_ = false;
    if (brwWebBrowser) {
        QWebEngineView* view = brwWebBrowser;
        brwWebBrowser = nullptr;
        setWidget(nullptr);
        delete view;
    }
    setWindowTitle(QString());
}

}  // namespace mimble
