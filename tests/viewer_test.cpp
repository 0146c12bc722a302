// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer_server.h"

#include "support/MimbleRig.h"
#include "support/Settle.h"

#include "platform/EventPump.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"
#include "platform/ProgramLauncher.h"
#include "platform/RandomSource.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "platform/Speaker.h"
#include "windows/AuxiliaryWindows.h"
#include "windows/FeedbackViewer.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QtTest>

using namespace mimble;
using namespace mimble::testing;

namespace {

class NoRegistry final : public Registry {
public:
    bool query(std::uint32_t, const QString&, const QString&, Value&) const override { return false; }
};

// Notes every address the web engine is asked for beyond the test's own server, and lets
// none of them out: no test reaches the network.
class RequestLog final : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (info.requestUrl().host() == QLatin1String("127.0.0.1"))
            return;
        // Noted before it is blocked: feedbackCommandOpensTheFeedbackPage() reads the address from
        // here although the request goes nowhere.
        urls.append(info.requestUrl());
        info.block(true);
    }
    QList<QUrl> urls;
};

// A generous limit for the web engine's page loads: its first start is slow on a busy machine.
constexpr int PageLoad = 60000;

// The order of the stored lists below: left, top, width, height. Both helpers pair values with
// keys by position.
const char* const PlacementKeys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};

// A key that is not stored reads as an empty string, so the list has four entries even when the
// store is empty.
QStringList storedPlacement()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Darara r Uvire"));
    QStringList values;
    for (const char* key : PlacementKeys)
        values.append(store.value(QStringLiteral("Settings/") + QLatin1String(key)).toString());
    return values;
}

// Replaces the whole store. A shorter list leaves the later keys unset and an empty one leaves
// nothing; more than four values would run past PlacementKeys.
void storePlacement(const QStringList& values)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Darara r Uvire"));
    store.clear();
    for (int i = 0; i < values.size(); ++i)
        store.setValue(QStringLiteral("Settings/") + QLatin1String(PlacementKeys[i]), values[i]);
    store.sync();
}

}  // namespace

class ViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&requests_); }

    // QtTest calls this before each test, which so starts with an empty store, zeroed request
    // counts and a new, active owner. The server, the recorded messages and the request log are
    // shared by the tests.
    void init()
    {
        storePlacement({});
        server.forgetRequests();
        owner = new QWidget;
        owner->setObjectName(QStringLiteral("owner"));
        owner->setGeometry(200, 150, 757, 499);
        owner->show();
        QVERIFY(QTest::qWaitForWindowActive(owner));
        windows = new AuxiliaryWindows(Platform{pump, messages, settings, sound, speech, launcher, registry, random}, owner);
    }

    void cleanup()
    {
        delete owner;  // takes the viewer along
        // A test that fails between hold() and release() would otherwise leave the next one
        // waiting for its pages.
        server.release();
    }

    void firstFeedbackShowsThePageLoading()
    {
        // Held before the page is asked for, so the loading state lasts until the checks on it are
        // done.
        server.hold();
        windows->showFeedback(feedback());
        QMainWindow* frame = windows->viewer();
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->isMaximized());
        QCOMPARE(frame->windowTitle(), QStringLiteral("Quarnel"));

        QMdiSubWindow* page = pageWindow();
        QVERIFY(page->isVisible());
        QVERIFY(page->isMaximized());
        QCOMPARE(area()->activeSubWindow(), page);
        QCOMPARE(area()->subWindowList(QMdiArea::StackingOrder).last(), page);
        QCOMPARE(documentTitles(), QStringList{QStringLiteral("Document 1")});
        QMdiSubWindow* document = frame->findChild<QMdiSubWindow*>(QStringLiteral("frmDocument"));
        QVERIFY(document->isVisible());
        QVERIFY(!document->isEnabled());

        // The request is counted while its answer is held: from here the engine waits, and
        // "Working..." can be seen without a race.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests("/feedback.htm"), 1, PageLoad);
        QTRY_COMPARE_WITH_TIMEOUT(page->windowTitle(), QStringLiteral("Working..."), PageLoad);
        server.release();
        QTRY_COMPARE_WITH_TIMEOUT(page->windowTitle(), QStringLiteral("Feedback Page"), PageLoad);
        QCOMPARE(frame->windowTitle(), QStringLiteral("Quarnel"));
        QVERIFY(messages.texts.isEmpty());
    }

    // "Back" hides the frame and removes the browser view and the document. The next opening
    // fetches the page again, a second request, and goes on counting, so its document is number 2.
    void backThenFeedbackOpensAnew()
    {
        openPage();
        QMainWindow* frame = windows->viewer();
        frame->findChild<QAction*>(QStringLiteral("mnuBack"))->trigger();
        QVERIFY(!frame->isVisible());
        QVERIFY(!view());
        QVERIFY(documentTitles().isEmpty());
        QTRY_COMPARE(QApplication::activeWindow(), owner);

        windows->showFeedback(feedback());
        QVERIFY(windows->viewer()->isVisible());
        QCOMPARE(documentTitles(), QStringList{QStringLiteral("Document 2")});
        QTRY_COMPARE_WITH_TIMEOUT(server.requests("/feedback.htm"), 2, PageLoad);
        QTRY_COMPARE_WITH_TIMEOUT(pageWindow()->windowTitle(), QStringLiteral("Feedback Page"), PageLoad);
    }

    // A second "&FeedBack" brings the viewer forward, and the frame's activation that
    // follows hands the address over again; neither opens the page anew.
    void feedbackTwiceKeepsThePage()
    {
        openPage();
        QMainWindow* frame = windows->viewer();
        // A guarded pointer: if the view were replaced, it would turn null and the comparison with
        // view() below would fail instead of using a deleted object.
        QPointer<QWebEngineView> browser = view();
        // A page other than the feedback page makes a reload visible: it would bring the address
        // back to /feedback.htm.
        browser->load(server.url("/other.htm"));  // the user follows a link
        QTRY_COMPARE_WITH_TIMEOUT(pageWindow()->windowTitle(), QStringLiteral("Other Page"), PageLoad);
        owner->activateWindow();  // the user works in the main window meanwhile
        QTRY_COMPARE(QApplication::activeWindow(), owner);

        QSignalSpy loads(browser.data(), &QWebEngineView::loadStarted);
        windows->showFeedback(feedback());
        QTRY_COMPARE(QApplication::activeWindow(), frame);
        // The wait succeeds only when a load starts, so a passing run spends the full
        // SettleMilliseconds here.
        QVERIFY2(!loads.wait(SettleMilliseconds), "the page started loading again");

        QCOMPARE(view(), browser.data());
        QCOMPARE(browser->page()->requestedUrl(), server.url("/other.htm"));
        QCOMPARE(loads.size(), 0);
        QCOMPARE(browser->url(), server.url("/other.htm"));
        QCOMPARE(documentTitles(), QStringList{QStringLiteral("Document 1")});
        QCOMPARE(server.requests("/feedback.htm"), 1);
    }

    // Closing the page window leaves its object in the frame, hidden and without a view, so
    // pageWindow() still finds it. Activating the frame makes a new view and a second request.
    void closedPageWindowReopensWhenTheFrameIsActivated()
    {
        openPage();
        pageWindow()->close();
        QVERIFY(!pageWindow()->isVisible());
        QVERIFY(!view());
        QVERIFY(windows->viewer()->isVisible());

        // The frame has to lose the activation first, as activating a window that is already
        // active is no change to react to.
        owner->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), owner);
        windows->viewer()->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(view(), PageLoad);
        QVERIFY(pageWindow()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(server.requests("/feedback.htm"), 2, PageLoad);
        QTRY_COMPARE_WITH_TIMEOUT(pageWindow()->windowTitle(), QStringLiteral("Feedback Page"), PageLoad);
    }

    // The viewer opens maximised, so the place it would restore to is compared. That place is
    // centred on the owner; two pixels of slack leave room for centres rounded to whole pixels.
    void designPlacementWhenNothingIsStored()
    {
        windows->showFeedback(feedback());
        const QRect placement = windows->viewer()->normalGeometry();
        QCOMPARE(placement.size(), QSize(401, 333));
        QVERIFY((placement.center() - owner->frameGeometry().center()).manhattanLength() <= 2);
    }

    void placementKeptBetweenOpenings()
    {
        windows->showFeedback(feedback());
        QMainWindow* frame = windows->viewer();
        frame->showNormal();
        frame->setGeometry(40, 50, 500, 400);
        frame->findChild<QAction*>(QStringLiteral("mnuBack"))->trigger();
        // Fifteen stored units make a pixel: 40, 50, 500 and 400 become 600, 750, 7500 and 6000.
        const QStringList saved = {"600", "750", "7500", "6000"};
        QCOMPARE(storedPlacement(), saved);

        windows->showFeedback(feedback());
        QVERIFY(frame->isMaximized());
        QCOMPARE(frame->normalGeometry(), QRect(40, 50, 500, 400));
        frame->close();  // closed while maximised: the place to restore to is kept
        QCOMPARE(storedPlacement(), saved);
    }

    void minimisedFrameSavesNothing()
    {
        // Differs from the geometry set below, which would be stored as 150, 300, 4500 and 3750,
        // so that a save would show.
        const QStringList before = {"1500", "1500", "6000", "4500"};
        storePlacement(before);
        windows->showFeedback(feedback());
        QMainWindow* frame = windows->viewer();
        frame->showNormal();
        frame->setGeometry(10, 20, 300, 250);
        frame->showMinimized();
        QVERIFY(frame->isMinimized());
        frame->close();
        QVERIFY(!frame->isVisible());
        QCOMPARE(storedPlacement(), before);
    }

    // What a stored value that is no number does is ours to choose: the design size or place.
    void storedValueThatIsNoNumberIsIgnored_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QRect>("placement");
        // Each value stands or falls alone: 1500 / 15 = 100 for the place and 4500 / 15 = 300 for
        // the height, while the unreadable width falls back to 401.
        QTest::newRow("width not a number") << QStringList{"1500", "1500", "abc", "4500"} << QRect(100, 100, 401, 300);
        // Missing keys act like unreadable ones: the place is 100, 50 and the size is the design's
        // 401 by 333.
        QTest::newRow("only a place") << QStringList{"1500", "750"} << QRect(100, 50, 401, 333);
        QTest::newRow("empty height") << QStringList{"1500", "1500", "6000", ""} << QRect(100, 100, 400, 333);
    }

    void storedValueThatIsNoNumberIsIgnored()
    {
        QFETCH(QStringList, stored);
        QFETCH(QRect, placement);
        storePlacement(stored);
        windows->showFeedback(feedback());
        QCOMPARE(windows->viewer()->normalGeometry(), placement);
    }

    // The main window's own "&FeedBack" opens the feedback page of the maker's site.
    void feedbackCommandOpensTheFeedbackPage()
    {
        MimbleRig rig(bookFile({{1, 1}}));
        rig.start();
        // The log is shared, so what earlier tests or the start left in it must not satisfy the
        // wait below.
        requests_.urls.clear();
        rig.window->mnuRegister->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!requests_.urls.isEmpty(), PageLoad);
        QCOMPARE(requests_.urls.first().fileName(), QStringLiteral("DaveroZarar.htm"));
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }

    // "&Quit" with the viewer open takes the viewer along, without the viewer's own
    // closing step: no placement is stored.
    void quitWithTheViewerOpenStoresNoPlacement()
    {
        MimbleRig rig(bookFile({{1, 1}}));
        rig.start();
        rig.window->mnuRegister->trigger();
        QPointer<QMainWindow> frame = rig.window->findChild<QMainWindow*>(QStringLiteral("frmBrowserMain"));
        QVERIFY(frame && frame->isVisible());
        frame->showNormal();
        frame->setGeometry(30, 30, 450, 350);

        QTest::mouseClick(rig.window->cmdQuit, Qt::LeftButton);

        QVERIFY(rig.window->ended());
        QVERIFY(!rig.window->isVisible());
        QVERIFY(!frame || !frame->isVisible());
        // QStringList(4) is four empty strings, which is what storedPlacement() gives for a store
        // without these keys; a saved place would read 450, 450, 6750, 5250.
        QCOMPARE(storedPlacement(), QStringList(4));
    }

private:
    QString feedback() const { return server.url("/feedback.htm").toString(); }

    void openPage()
    {
        windows->showFeedback(feedback());
        QTRY_COMPARE_WITH_TIMEOUT(pageWindow()->windowTitle(), QStringLiteral("Feedback Page"), PageLoad);
    }

    // These lookups go through the viewer each time, as the view can be replaced between two
    // calls; showFeedback() must have run before.
    QMdiArea* area() const { return windows->viewer()->findChild<QMdiArea*>(); }
    QMdiSubWindow* pageWindow() const { return windows->viewer()->findChild<QMdiSubWindow*>(QStringLiteral("frmBrowser")); }
    QWebEngineView* view() const { return pageWindow()->findChild<QWebEngineView*>(QStringLiteral("brwWebBrowser")); }

    // Creation order gives the titles as the documents were opened; the page window is in the same
    // area and is left out by its object name.
    QStringList documentTitles() const
    {
        QStringList titles;
        for (QMdiSubWindow* window : area()->subWindowList(QMdiArea::CreationOrder))
            if (window->objectName() == QLatin1String("frmDocument"))
                titles.append(window->windowTitle());
        return titles;
    }

    PageServer server;
    FakeClock clock;
    EventPump pump{clock};
    RecordedMessageBoxes messages;
    SettingsStore settings;
    RecordedSoundPlayer sound;
    RecordedSpeaker speech;
    RecordedLauncher launcher;
    NoRegistry registry;
    ScriptedRandom random;
    QWidget* owner = nullptr;
    AuxiliaryWindows* windows = nullptr;
    RequestLog requests_;
};

// Written out instead of QTEST_MAIN because the environment has to be set before QApplication is
// created.
int main(int argc, char* argv[])
{
    // The web engine's sandbox does not run as root in the test machines; the program keeps it.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QTemporaryDir config;  // the settings of this run, away from the user's own
    // On Unix, QSettings finds the user's settings through this variable. It must be set before
    // the first store is opened, as storePlacement() clears everything in it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    ViewerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "viewer_test.moc"
