// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A family's first hour with the installed package (first_hour_test.sh unpacks it and runs
// this without a network): a fresh home folder, a desktop with a window manager, and every
// button of the first hour pressed as a person would, through the X server.
#include "support/Desktop.h"

#include <QRegularExpression>
#include <QtTest>

using namespace mimble::testing;

namespace {

// A generous limit for the web engine's first start on a busy machine.
constexpr int PageLoad = 120000;

const QString Main = QStringLiteral("Mimble and Chess");
const QString About = QStringLiteral("About Quarnel");
const QString Viewer = QStringLiteral("Quarnel");
const QString Message = QStringLiteral("Darara r Uvire");
const QString FirstPuzzle = QStringLiteral("Play - Petrov Defence trap");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The letters the grid shows in one of its rows, the book's number and an "x" for each
// puzzle not done yet: runs of columns with ink between the grid's lines. Ink is dark,
// or light on the highlight of the current cell; a done puzzle is an empty cell.
int lettersInGridRow(const QImage& grid, int row)
{
    const auto isLine = [](QRgb pixel) { return qGray(pixel) >= 96 && qGray(pixel) <= 200; };
    QList<int> lines;  // the grid's horizontal lines, the top edge first
    for (int y = 0; y < grid.height(); ++y) {
        int onLine = 0;
        for (int x = 0; x < grid.width(); ++x)
            onLine += isLine(grid.pixel(x, y));
        if (onLine > grid.width() * 9 / 10)
            lines.append(y);
    }
    if (row + 1 >= lines.size())
        return -1;
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < grid.width(); ++x) {
        bool dark = false, light = false, highlight = false;
        for (int y = lines[row] + 1; y < lines[row + 1]; ++y) {
            const QRgb pixel = grid.pixel(x, y);
            dark |= qGray(pixel) < 96;
            light |= qGray(pixel) > 245;
            highlight |= qBlue(pixel) > 150 && qRed(pixel) < 100;
        }
        const bool ink = dark || (highlight && light);
        runs += ink && !inRun;
        inRun = ink;
    }
    return runs;
}

}  // namespace

class FirstHourTest : public QObject {
    Q_OBJECT
    DesktopSession desktop;
    QTemporaryDir home;
    QString root;
    QProcess mimble;

    XScreen& screen() { return desktop.screen(); }
    QString path(const QString& name) const { return QDir(home.path()).filePath(name); }
    QString book() const { return path(QStringLiteral(".local/share/mimble/boards.txt")); }

    bool isActive(const QString& title) { return screen().title(screen().activeWindow()) == title; }
    bool waitUntilActive(const QString& title, int ms = 30000)
    {
        return waitFor([&] { return isActive(title); }, ms);
    }
    bool isShown(const QString& title)
    {
        const XWindowId window = screen().find(title);
        return window && screen().isViewable(window);
    }
    bool key(const QString& keys) { return desktop.xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys}); }
    bool keys(const QStringList& keys)
    {
        return desktop.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
    }
    bool clickInto(const QString& title)
    {
        const QPoint centre = screen().geometry(screen().find(title)).center();
        return desktop.xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(centre.x()),
                                QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    // The puzzle grid on the screen: in the main window's area below its menu bar.
    QRect gridArea()
    {
        const QRect client = screen().geometry(screen().find(Main));
        const int menuBar = client.height() - 499;
        return {client.x() + 496, client.y() + menuBar + 136, 137, 85};
    }
    QImage grid() { return screen().grab(gridArea()); }
    // A click on a book's row shows the marks of every book.
    bool clickGridRow(int row)
    {
        const QRect area = gridArea();
        const QPoint at(area.x() + area.width() / 2, area.y() + area.height() * (2 * row + 1) / 12);
        return desktop.xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    bool startProgram()
    {
        mimble.start(root + QStringLiteral("/usr/games/mimble"), {});
        return mimble.waitForStarted(30000) && waitFor([&] { return isShown(Main); }, 60000) && waitUntilActive(Main);
    }

    bool quitProgram()
    {
        return waitUntilActive(Main) && key(QStringLiteral("alt+q")) && mimble.waitForFinished(60000)
            && mimble.exitStatus() == QProcess::NormalExit && mimble.exitCode() == 0;
    }

    // "&FeedBack", then the page's text as the viewer shows it: selected and copied there.
    QString feedbackPageText()
    {
        // "&File" and "&FeedBack" share Alt+F: the menu bar is reached with Alt alone.
        if (!keys({QStringLiteral("alt"), QStringLiteral("Right"), QStringLiteral("Return")}) || !waitUntilActive(Viewer))
            return {};
        QString text;
        waitFor(
            [&] {
                if (!clickInto(Viewer) || !keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}))
                    return false;
                QProcess clipboard;
                clipboard.setProcessEnvironment(desktop.environment());
                clipboard.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                          QStringLiteral("clipboard")});
                clipboard.waitForFinished(10000);
                text = QString::fromUtf8(clipboard.readAllStandardOutput());
                return text.contains(QStringLiteral("How is your child doing?"));
            },
            PageLoad);
        return text;
    }

private slots:
    void initTestCase()
    {
        root = qEnvironmentVariable("MIMBLE_INSTALLED_ROOT");
        QVERIFY2(QFile::exists(root + QStringLiteral("/usr/games/mimble")), "MIMBLE_INSTALLED_ROOT holds no installed program");
        const QString error = desktop.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // A stand-in for the desktop's system information program, found on PATH as the
        // real one would be; it notes that it ran.
        QDir(home.path()).mkpath(QStringLiteral("tools"));
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile tool(path(QStringLiteral("tools/kinfocenter")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\necho \"$0 $*\" > \"$HOME/system-info-ran\"\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A fresh home: nothing of the machine's own user folders.
        QProcessEnvironment environment = desktop.environment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP",
                                 "MIMBLE_FEEDBACK_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("PATH"), path(QStringLiteral("tools")) + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The web engine refuses to run as root with its sandbox; tests may run as root.
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        mimble.setProcessEnvironment(environment);
        mimble.setWorkingDirectory(home.path());
        mimble.setStandardOutputFile(path(QStringLiteral("mimble.log")));
        mimble.setStandardErrorFile(path(QStringLiteral("mimble.log")), QIODevice::Append);
        endWithTheTest(mimble);
    }

    void cleanupTestCase() { stopProcess(mimble); }

    void firstHour()
    {
        // The first start copies the sample book, in which nothing is done yet, and times
        // the pieces once.
        QVERIFY2(startProgram(), readAll(path(QStringLiteral("mimble.log"))).constData());
        QVERIFY(waitFor([&] { return readAll(path(QStringLiteral(".config/Mimble.conf"))).contains("speed="); }, 120000));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(clickGridRow(1));
        QVERIFY(waitFor([&] { return lettersInGridRow(grid(), 2) == 11; }));  // book 2: its number, ten open puzzles
        QCOMPARE(lettersInGridRow(grid(), 1), 11);

        // "&FeedBack" shows the page for parents with its progress, and "&Back" closes it.
        QString page = feedbackPageText();
        QVERIFY2(page.contains(QStringLiteral("Mimble and Chess: a page for parents")), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("Solved so far: 0 of 100 puzzles.")), qPrintable(page));
        QVERIFY(key(QStringLiteral("alt+b")));
        QVERIFY(waitFor([&] { return !isShown(Viewer); }));
        QVERIFY(waitUntilActive(Main));

        // "&System Info..." starts the desktop's tool; no message, and the box stays.
        QVERIFY(key(QStringLiteral("alt+a")));
        QVERIFY(waitUntilActive(About));
        QVERIFY(key(QStringLiteral("alt+s")));
        QVERIFY(waitFor([&] { return readAll(path(QStringLiteral("system-info-ran"))).startsWith(path(QStringLiteral("tools/kinfocenter")).toUtf8()); }));
        QTest::qWait(1000);  // a message would show within this settle time
        QVERIFY(!isShown(Message));
        QVERIFY(isShown(About));
        QVERIFY(key(QStringLiteral("Escape")));
        QVERIFY(waitUntilActive(Main));

        // "&Play", and the first puzzle solved from the keyboard: the knight from e5 to c6.
        QVERIFY(key(QStringLiteral("alt+p")));
        QVERIFY(waitUntilActive(FirstPuzzle));
        QVERIFY(keys({"Right", "Right", "Right", "Right", "Up", "Up", "Up", "Up", "Return", "Left", "Left", "Up", "Return"}));
        const qsizetype firstMarkAt = 2 + 598;  // past the empty header line and the first record's fields
        const auto firstMark = [&] { return readAll(book()).mid(firstMarkAt, 1); };
        QVERIFY(waitFor([&] { return firstMark() == " "; }, 60000));
        QVERIFY(key(QStringLiteral("alt+c")));
        QVERIFY(waitUntilActive(Main));
        QVERIFY(waitFor([&] { return lettersInGridRow(grid(), 1) == 10; }));  // one puzzle done
        QVERIFY(quitProgram());

        // Another day: the puzzle is still done, and the page counts it.
        QVERIFY(startProgram());
        QVERIFY(clickGridRow(1));
        QVERIFY(waitFor([&] { return lettersInGridRow(grid(), 2) == 11; }));
        QCOMPARE(lettersInGridRow(grid(), 1), 10);
        page = feedbackPageText();
        QVERIFY2(page.contains(QStringLiteral("Solved so far: 1 of 100 puzzles.")), qPrintable(page));
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("Book 1\\s+1\\s+19\\s+0"))), qPrintable(page));
        QVERIFY(key(QStringLiteral("alt+b")));
        QVERIFY(quitProgram());
    }
};

QTEST_GUILESS_MAIN(FirstHourTest)
#include "first_hour_test.moc"
