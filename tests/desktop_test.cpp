// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real desktop: its own X server with a window manager, driven
// through the X server as a person would, for what the offscreen tests cannot see:
// repaints after an expose, activation and focus between windows and applications,
// stacking, and the processor time of a program at rest.
#include "support/BookFixture.h"
#include "support/Desktop.h"
#include "viewer_server.h"

#include <QtTest>

using namespace mimble::testing;

namespace {

// A program at rest costs next to nothing; only a loop or a spin gets near this.
constexpr double RestingLimit = 0.05;
constexpr int MeasuredMilliseconds = 4000;

// Book 1 with sixteen puzzles that each look different on the board, so every beat of
// the Setup Song changes the picture.
QByteArray showBook()
{
    QByteArray bytes = "Desktop test book\r\n";
    for (int puzzle = 1; puzzle <= 16; ++puzzle) {
        QByteArray front = "********", second = "********";
        front[(puzzle - 1) % 8] = "rkbqcp"[puzzle % 6];
        second[(puzzle / 2) % 8] = 'p';
        bytes += recordLine({1, puzzle, 'x', frontRows(front, second)});
    }
    return bytes + recordLine({2, 1, 'x', frontRows("rkbqcbkr")});
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    DesktopSession desktop;

    XScreen& screen() { return desktop.screen(); }

    // Windows are looked for by their titles each time: the toolkit may give a window
    // a new X window when it shows it again.
    const QString Main = QStringLiteral("Mimble and Chess");
    const QString About = QStringLiteral("About Quarnel");
    const QString Viewer = QStringLiteral("Quarnel");
    const QString Message = QStringLiteral("Darara r Uvire");
    const QString Other = QStringLiteral("Another program");

    XWindowId window(const QString& title) { return screen().find(title); }
    bool isShown(const QString& title)
    {
        const XWindowId shown = window(title);
        return shown && screen().isViewable(shown);
    }
    bool waitUntilShown(const QString& title)
    {
        return waitFor([&] { return isShown(title); });
    }
    bool waitUntilGone(const QString& title)
    {
        return waitFor([&] { return !isShown(title); });
    }
    bool isActive(const QString& title) { return screen().title(screen().activeWindow()) == title; }
    bool waitUntilActive(const QString& title)
    {
        return waitFor([&] { return isActive(title); });
    }
    bool activate(const QString& title)
    {
        return desktop.xdotool({QStringLiteral("windowactivate"), QString::number(window(title))}) && waitUntilActive(title);
    }
    // "&File" and "&FeedBack" share Alt+F, which takes turns between them: the menu bar
    // is reached with Alt alone instead, and "&FeedBack" is the item right of "&File".
    bool openViewer()
    {
        return key(QStringLiteral("alt")) && key(QStringLiteral("Right")) && key(QStringLiteral("Return"));
    }
    int stackingPlace(const QString& title) { return int(screen().stacking().indexOf(window(title))); }

    // Keys go to the active window, as a person's typing does.
    bool key(const QString& keys) { return desktop.xdotool({QStringLiteral("key"), keys}); }
    bool click(QPoint at)
    {
        return desktop.xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    // The board picture left of the grid: the main window's own area less its menu bar.
    QRect boardArea()
    {
        const QRect client = screen().geometry(window(Main));
        const int menuBar = client.height() - 499;
        return {client.x(), client.y() + menuBar, 490, 367};
    }

    // Processor time the program uses in four seconds once it has settled. Settled is
    // a second with next to no processor time: the drawing that a new window or an
    // expose asks for, or the web viewer's start, is work, not rest, and takes longer in
    // a sanitizer build; a program that redraws for ever never settles. The seconds
    // waited are the measurement itself, not a wait for something.
    static double processorTimeAtRest(MimbleRun& mimble)
    {
        const bool settled = waitFor(
            [&] {
                const double before = mimble.processorSeconds();
                QTest::qWait(1000);
                return mimble.processorSeconds() - before < RestingLimit / 4;
            },
            60000);
        if (!settled)
            return -1;
        const double before = mimble.processorSeconds();
        QTest::qWait(MeasuredMilliseconds);
        return mimble.processorSeconds() - before;
    }
    static bool rests(double seconds) { return seconds >= 0 && seconds < RestingLimit; }

    // Starts the program and waits for its main window, active after its first activation step.
    bool startMain(MimbleRun& mimble)
    {
        return mimble.start() && waitUntilShown(Main) && waitFor([&] { return mimble.activations() == 1; })
            && waitUntilActive(Main);
    }

    void startOtherProgram(QProcess& other)
    {
        endWithTheTest(other);
        other.setProcessEnvironment(desktop.environment());
        other.start(QStringLiteral("xmessage"),
                    {QStringLiteral("-geometry"), QStringLiteral("+0+0"), QStringLiteral("-title"), Other, Other});
    }

    // How many of the program's mappings are of a library whose path matches `pattern`.
    static int mapped(MimbleRun& mimble, const char* pattern)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(mimble.process.processId()));
        if (!maps.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromLatin1(maps.readAll()).count(QRegularExpression(QLatin1String(pattern))));
    }

    static bool endsWithStatusZero(MimbleRun& mimble)
    {
        return mimble.process.waitForFinished(30000) && mimble.process.exitStatus() == QProcess::NormalExit
            && mimble.process.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        const QString error = desktop.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void restsAfterAnExposeAndWhileOtherWindowsAreActive()
    {
        MimbleRun mimble(desktop, showBook());
        QVERIFY2(startMain(mimble), qPrintable(mimble.log()));
        QImage board;
        QVERIFY(waitFor([&] {
            board = screen().grab(boardArea());
            return board.pixel(1, 1) == qRgb(255, 255, 0) && board.pixel(100, 1) == qRgb(0, 128, 0);
        }));

        // An expose: the window unmapped and mapped again repaints the board, then rests.
        const QString main = QString::number(window(Main));
        QVERIFY(desktop.xdotool({QStringLiteral("windowunmap"), QStringLiteral("--sync"), main}));
        QVERIFY(desktop.xdotool({QStringLiteral("windowmap"), QStringLiteral("--sync"), main}));
        QVERIFY(waitUntilShown(Main));
        QVERIFY(waitFor([&] { return screen().grab(boardArea()) == board; }));
        const double afterExpose = processorTimeAtRest(mimble);
        QVERIFY2(rests(afterExpose), qPrintable(QString::number(afterExpose)));

        // Another program's window is active.
        QProcess other;
        startOtherProgram(other);
        QVERIFY(waitUntilShown(Other) && activate(Other));
        const double whileOtherActive = processorTimeAtRest(mimble);
        QVERIFY2(rests(whileOtherActive), qPrintable(QString::number(whileOtherActive)));

        // Back from it: no activation step. One would be reported before the About box
        // opens, since the program takes its events in order.
        QVERIFY(activate(Main));
        QVERIFY(key(QStringLiteral("alt+a")));
        QVERIFY(waitUntilActive(About));
        QCOMPARE(mimble.activations(), 1);
        const double whileAboutActive = processorTimeAtRest(mimble);
        QVERIFY2(rests(whileAboutActive), qPrintable(QString::number(whileAboutActive)));

        // Back from the About box: the activation step runs.
        QVERIFY(key(QStringLiteral("Escape")));
        QVERIFY(waitUntilGone(About));
        QVERIFY(waitFor([&] { return mimble.activations() == 2; }));

        // The web viewer opens maximised, the first time too, and the program rests behind it.
        QVERIFY(waitUntilActive(Main));
        QVERIFY(openViewer());
        QVERIFY(waitUntilActive(Viewer));
        QVERIFY(waitFor([&] { return screen().isMaximised(window(Viewer)); }));
        const double whileViewerActive = processorTimeAtRest(mimble);
        QVERIFY2(rests(whileViewerActive), qPrintable(QString::number(whileViewerActive)));

        // "&Quit" while the viewer is open: the program ends at once with status 0, the
        // viewer goes with it and stores no placement; the book is as it was.
        QVERIFY(activate(Main));
        QVERIFY(waitFor([&] { return mimble.activations() == 3; }));
        QVERIFY(key(QStringLiteral("alt+q")));
        QVERIFY2(endsWithStatusZero(mimble), qPrintable(mimble.log()));
        QVERIFY(!QFile::exists(mimble.path(QStringLiteral("config/Darara r Uvire.conf"))));
        QCOMPARE(mimble.book(), showBook());
        stopProcess(other);
    }

    // Start-up loads no OpenGL driver, no sound library, no printing library and no web engine. The first
    // "&FeedBack" brings the web engine, and the viewer shows the page, drawn with an
    // OpenGL context made then.
    void startsLightAndTheViewerStillShowsPages()
    {
        PageServer server;
        server.pages.insert("/green.htm", "<html style='background:#3cb371'><head><title>Green</title></head>"
                                          "<body style='margin:0'></body></html>");
        MimbleRun mimble(desktop, showBook());
        QProcessEnvironment environment = mimble.process.processEnvironment();
        environment.insert(QStringLiteral("MIMBLE_FEEDBACK_ADDRESS"), server.url("/green.htm").toString());
        mimble.process.setProcessEnvironment(environment);
        QVERIFY2(startMain(mimble), qPrintable(mimble.log()));
        const char* const OpenGL = "libGLX_mesa|_dri\\.so|libLLVM";
        QCOMPARE(mapped(mimble, OpenGL), 0);
        QCOMPARE(mapped(mimble, "libQt6Multimedia|libQt6TextToSpeech|libpulse"), 0);
        QCOMPARE(mapped(mimble, "libQt6WebEngine"), 0);
        QCOMPARE(mapped(mimble, "libQt6PrintSupport|libcups"), 0);

        QVERIFY(openViewer());
        QVERIFY(waitUntilActive(Viewer));
        const QRgb green = qRgb(0x3c, 0xb3, 0x71);
        const bool pageShown = waitFor(
            [&] {
                const QImage viewer = screen().grab(screen().geometry(window(Viewer)));
                qsizetype greenPixels = 0;
                for (int y = 0; y < viewer.height(); ++y)
                    for (int x = 0; x < viewer.width(); ++x)
                        greenPixels += viewer.pixel(x, y) == green;
                return greenPixels > viewer.width() * viewer.height() / 3;
            },
            120000);
        QVERIFY2(pageShown, qPrintable(mimble.log()));
        QCOMPARE(server.requests("/green.htm"), 1);
        QVERIFY(mapped(mimble, "libQt6WebEngineCore") > 0);
        QVERIFY(mapped(mimble, OpenGL) > 0);
    }

    void aboutBoxGoesBehindAndComesBackFresh()
    {
        MimbleRun mimble(desktop, showBook());
        QVERIFY2(startMain(mimble), qPrintable(mimble.log()));
        QVERIFY(key(QStringLiteral("alt+a")));
        QVERIFY(waitUntilActive(About));
        const QRect opened = screen().geometry(window(About));
        const QPoint offCentre = opened.center() - screen().geometry(window(Main)).center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

        // A click on the main window beside the box: the main window comes in front,
        // works, and runs its activation step.
        QVERIFY(click(boardArea().topLeft() + QPoint(20, 200)));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(waitFor([&] { return stackingPlace(About) < stackingPlace(Main); }));
        QVERIFY(waitFor([&] { return mimble.activations() == 2; }));

        // "&About" brings the same box in front, where it opened.
        QVERIFY(key(QStringLiteral("alt+a")));
        QVERIFY(waitUntilActive(About));
        QVERIFY(stackingPlace(About) > stackingPlace(Main));
        QCOMPARE(screen().geometry(window(About)), opened);

        // "&System Info..." finds no tool here: its message goes back to the box.
        QVERIFY(key(QStringLiteral("alt+s")));
        QVERIFY(waitUntilActive(Message));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY(waitUntilGone(Message));
        QVERIFY(waitUntilActive(About));

        // The next opening is a fresh box again: Enter is "OK" and closes it.
        QVERIFY(key(QStringLiteral("Escape")));
        QVERIFY(waitUntilGone(About));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(key(QStringLiteral("alt+a")));
        QVERIFY(waitUntilActive(About));
        QCOMPARE(screen().geometry(window(About)), opened);
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY(waitUntilGone(About));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(!isShown(Message));
    }

    void viewerRestoresToItsStoredPlacement()
    {
        MimbleRun mimble(desktop, showBook());
        const QRect stored(300, 200, 500, 400);
        QFile settings(mimble.path(QStringLiteral("config/Darara r Uvire.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral("[Settings]\nMainLeft=%1\nMainTop=%2\nMainWidth=%3\nMainHeight=%4\n")
                           .arg(stored.x() * 15)
                           .arg(stored.y() * 15)
                           .arg(stored.width() * 15)
                           .arg(stored.height() * 15)
                           .toLatin1());
        settings.close();
        QVERIFY2(startMain(mimble), qPrintable(mimble.log()));
        QVERIFY(openViewer());
        QVERIFY(waitUntilActive(Viewer));
        QVERIFY(waitFor([&] { return screen().isMaximised(window(Viewer)); }));
        screen().unmaximise(window(Viewer));
        QVERIFY(waitFor([&] { return screen().geometry(window(Viewer)) == stored; }));
    }

    void setupSongLeavesTheFocusWithAnotherProgram()
    {
        MimbleRun mimble(desktop, showBook());
        QVERIFY2(startMain(mimble), qPrintable(mimble.log()));
        QVERIFY(key(QStringLiteral("alt+s")));
        QProcess other;
        startOtherProgram(other);
        QVERIFY(waitUntilShown(Other) && activate(Other));

        // Two beats show their puzzles while the other program keeps the focus; the show
        // does not even ask the window manager for it.
        screen().watchActivationRequests();
        QImage shown = screen().grab(boardArea());
        for (int beat = 0; beat < 2; ++beat) {
            QVERIFY(waitFor([&] { return screen().grab(boardArea()) != shown; }));
            shown = screen().grab(boardArea());
            QVERIFY(isActive(Other));
        }
        QCOMPARE(screen().activationRequests(window(Main)), 0);

        // Back to the show (no activation step) and "&Quit" in the middle of it.
        QVERIFY(activate(Main));
        QVERIFY(key(QStringLiteral("alt+q")));
        QVERIFY2(endsWithStatusZero(mimble), qPrintable(mimble.log()));
        QCOMPARE(mimble.activations(), 1);
        QCOMPARE(mimble.book(), showBook());
        stopProcess(other);
    }
};

QTEST_GUILESS_MAIN(DesktopTest)
#include "desktop_test.moc"
