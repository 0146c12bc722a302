// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/viewer/frmBrowserMain.h"

#include "windows/viewer/frmBrowser.h"
#include "windows/viewer/frmDocument.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

/* TRANSLATOR mimble::frmBrowserMain
   The web viewer that shows the page for parents: a frame window "Quarnel" (a name, not
   translated) with a menu bar, a page window and an empty document window. */

namespace mimble {

namespace {

constexpr float TwipsPerPixel = 15.0f;
// Design client area 6015 x 4995 twips.
constexpr QSize DesignSize(401, 333);

int pixels(std::optional<float> twips, int fallback)
{
    if (!twips)
        return fallback;
    return qRound(qBound(-1.0e6f, *twips / TwipsPerPixel, 1.0e6f));
}

}  // namespace

frmBrowserMain::frmBrowserMain(ViewerHost& host, QWidget* owner) : FeedbackViewer(owner, Qt::Window), host_(host)
{
    setObjectName(QStringLiteral("frmBrowserMain"));
    setWindowTitle(QStringLiteral("Quarnel"));  // a name: the same in every language
    setWindowIcon(host.icon());

    workspace = new QMdiArea(this);
    workspace->setObjectName(QStringLiteral("workspace"));
    workspace->setBackground(palette().brush(QPalette::Dark));  // the application workspace colour
    setCentralWidget(workspace);

    // The menu bar sits in a plain holder: a maximised child window then keeps its own
    // title bar instead of writing its caption into the frame's, which stays "Quarnel".
    auto* menuHolder = new QWidget(this);
    auto* menus = new QMenuBar(menuHolder);
    auto* holderLayout = new QVBoxLayout(menuHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(menus);
    setMenuWidget(menuHolder);
    //: The viewer's only menu command: closes the viewer and goes back to the main window.
    mnuBack = menus->addAction(tr("&Back"));
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    connect(mnuBack, &QAction::triggered, this, &QWidget::close);

    buildStatusBar();

    pageWindow = new frmBrowser(host.icon());
    workspace->addSubWindow(pageWindow);
    pageWindow->hide();
    resize(DesignSize);
}

void frmBrowserMain::buildStatusBar()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setFixedHeight(18);  // 270 twips
    sbStatusBar->setSizeGripEnabled(false);
    //: The first panel of the viewer's status bar; the others show the date and the time.
    sbStatusBar->addPermanentWidget(new QLabel(tr("Status")), 1);
    datePanel_ = new QLabel;
    timePanel_ = new QLabel;
    sbStatusBar->addPermanentWidget(datePanel_);
    sbStatusBar->addPermanentWidget(timePanel_);
    setStatusBar(sbStatusBar);
    // The date and time panels follow the clock while the frame is open. They show
    // minutes, so they change once a minute: every change repaints the whole frame,
    // which the web view makes a costly software drawing.
    clock_ = new QTimer(this);
    clock_->setSingleShot(true);
    connect(clock_, &QTimer::timeout, this, &frmBrowserMain::showClock);
    showClock();
}

void frmBrowserMain::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    datePanel_->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    timePanel_->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    if (isVisible())
        clock_->start(60'000 - now.time().second() * 1000 - now.time().msec() + 50);
}

void frmBrowserMain::setTag(const QString& address)
{
    if (!loaded_)
        MDIForm_Load();
    Tag = address;
}

void frmBrowserMain::showPageWindow()
{
    if (!loaded_)
        MDIForm_Load();
    // The frame's activation hands the address over too, but maybe only later; the page
    // window must have it before its load step looks at it. The page window's web view
    // also has to exist before the frame is first mapped: a web view added to a shown
    // frame makes the toolkit create the frame's window anew, which loses its maximised
    // state on the first opening.
    handOver();
    if (!isVisible()) {
        showMaximized();
        showClock();
    } else if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void frmBrowserMain::MDIForm_Load()
{
    // The stored placement is the frame's place and size when it is not maximised.
    setWindowState(Qt::WindowNoState);
    const QRect design = designGeometry();
    const ViewerPlacement stored = host_.readPlacement();
    const int width = pixels(stored.width, design.width());
    const int height = pixels(stored.height, design.height());
    setGeometry(pixels(stored.left, design.x()), pixels(stored.top, design.y()),
                width > 0 ? width : design.width(), height > 0 ? height : design.height());
    loaded_ = true;
    OpenDocumentWindow();
}

QRect frmBrowserMain::designGeometry() const
{
    QRect frame(QPoint(), DesignSize);
    if (const QWidget* owner = parentWidget())
        frame.moveCenter(owner->geometry().center());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.moveCenter(screen->availableGeometry().center());
    return frame;
}

void frmBrowserMain::OpenDocumentWindow()
{
    ++DocumentCount;
    //: The caption of an empty document window in the viewer; %1 counts them: Document 1, Document 2.
    auto* document = new frmDocument(tr("Document %1").arg(DocumentCount), windowIcon());
    workspace->addSubWindow(document);
    document->show();
}

void frmBrowserMain::handOver()
{
    pageWindow->StartingAddress = Tag;
    pageWindow->showPage();
}

bool frmBrowserMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && loaded_ && isVisible())
        handOver();
    return FeedbackViewer::event(event);
}

void frmBrowserMain::closeEvent(QCloseEvent* event)
{
    if (!isMinimized())
        savePlacement();
    pageWindow->unload();
    for (QMdiSubWindow* window : workspace->subWindowList())
        if (window != pageWindow)
            delete window;
    clock_->stop();
    Tag.clear();
    loaded_ = false;
    event->accept();
    // Back to the main window once the frame has gone; not every window system does that itself.
    if (QWidget* owner = parentWidget())
        QTimer::singleShot(0, owner, [owner] {
            if (owner->isVisible())
                owner->activateWindow();
        });
}

void frmBrowserMain::savePlacement()
{
    const QRect placement = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    host_.writePlacement(float(placement.x()) * TwipsPerPixel, float(placement.y()) * TwipsPerPixel,
                         float(placement.width()) * TwipsPerPixel, float(placement.height()) * TwipsPerPixel);
}

}  // namespace mimble
