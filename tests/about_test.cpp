// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestPlatform.h"

#include "platform/EventPump.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"
#include "platform/ProgramLauncher.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "windows/AuxiliaryWindows.h"
#include "windows/RegistryFile.h"
#include "windows/SystemInfo.h"
#include "windows/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace mimble;

namespace {

// MIMBLE_FIXTURES must be a string literal supplied by the build, since it is joined to
// "/registry/" at compile time.
QString fixture(const QString& name) { return QStringLiteral(MIMBLE_FIXTURES "/registry/") + name; }

const QString ToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString FolderTool = QStringLiteral("/opt/msinfo/MSINFO32.EXE");
const QString PathTool = QStringLiteral("/opt/tools/sysinfo");
// One slash and 1022 letters make 1023 bytes. With the closing zero that is 1024, the longest text
// the registry lookup is expected to accept.
const QString Path1023 = QLatin1Char('/') + QString(1022, QLatin1Char('x'));

// The services of the platform with a registry read from one fixture file.
struct Services : mimble::testing::BasicTestPlatform<RegistryFile> {
    // Takes the bare name of a fixture. Each test makes its own Services, so recorded messages and
    // started programs do not carry over.
    explicit Services(const QString& registryFile) : BasicTestPlatform(fixture(registryFile)) {}
};

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// and "_data". init() and cleanup() run around every row, so each row has a new owner window.
class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        owner = new QWidget;
        owner->setObjectName(QStringLiteral("owner"));
        owner->resize(757, 499);
        owner->show();
        // Several tests compare the active window, so the owner must be active before they start.
        QVERIFY(QTest::qWaitForWindowActive(owner));
    }
    // The pointer may be null here, after goesWithTheOwner(), and deleting null does nothing.
    void cleanup() { delete owner; }

    void loadShowsTheVersion()
    {
        Services services(QStringLiteral("none.reg"));
        // The box is a local object with a parent. It goes at the end of the test, before
        // cleanup() deletes the owner, so it is not deleted twice.
        frmAbout about(services.platform(), owner);
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Quarnel"));
        QCOMPARE(about.size(), QSize(637, 505));
        QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    }

    void systemInfo_data()
    {
        QTest::addColumn<QString>("registry");
        // `existing` lists the files a check finds and `startable` the programs that can be
        // launched. They are separate so that a row can tell a tool that was checked from one that
        // was simply started.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("startable");
        QTest::addColumn<QString>("started");  // empty: the message instead

        const QStringList all = {FolderTool, PathTool, Path1023};
        QTest::newRow("both entries absent") << "none.reg" << all << all << "";
        QTest::newRow("folder entry, tool in it") << "folder_only.reg" << all << all << FolderTool;
        // The folder's tool can be started but is not found by the check, so the message is
        // expected.
        QTest::newRow("folder entry, tool missing") << "folder_only.reg" << QStringList{PathTool} << all << "";
        QTest::newRow("path entry wins over folder") << "both.reg" << all << all << PathTool;
        // No file exists here, yet the tool is started: a path entry is used without looking for
        // the file.
        QTest::newRow("path entry started unchecked") << "both.reg" << QStringList{} << all << PathTool;
        // A failed start of the path's tool ends in the message. The folder's tool is not tried,
        // though it exists and could be started.
        QTest::newRow("path names no program") << "both.reg" << all << QStringList{FolderTool} << "";
        QTest::newRow("path of 1024 bytes with its end") << "path_1023.reg" << all << all << Path1023;
        // A path that is too long counts as absent, so the folder entry has its turn. The
        // unterminated path two rows below is an error instead and leads to the message.
        QTest::newRow("path over 1024 bytes is missing") << "path_1024.reg" << all << all << FolderTool;
        QTest::newRow("expandable path found empty") << "path_expandable.reg" << all << all << "";
        QTest::newRow("path without an end is an error") << "path_unterminated.reg" << all << all << "";
    }

    void systemInfo()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, startable);
        QFETCH(QString, started);

        Services services(registry);
        // The fake launcher must be filled before the click, which starts the search for a tool.
        services.launcher.existing = existing;
        services.launcher.startable = startable;
        frmAbout about(services.platform(), owner);
        about.show();
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);

        // Either one tool is started and no message appears, or one message appears and nothing is
        // started.
        if (started.isEmpty()) {
            QVERIFY(services.launcher.started.isEmpty());
            QCOMPARE(services.messages.texts, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
            QCOMPARE(services.messages.captions, QStringList{QStringLiteral("Darara r Uvire")});
        } else {
            QCOMPARE(services.launcher.started, QStringList{started});
            QVERIFY(services.messages.texts.isEmpty());
        }
        // The box stays open whether or not a tool was started.
        QVERIFY(about.isVisible());
    }

    // When the registry names no tool, the desktop's own system information program is
    // started, found by its name as an installed, executable program; the message comes
    // only when none is there. A tool the registry names keeps first place.
    void desktopTool_data()
    {
        QTest::addColumn<QString>("registry");
        // A list of desktop names separated by colons, split by the test before the call.
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");  // empty: the message instead
        QTest::addColumn<QStringList>("arguments");

        const QString kde = QStringLiteral("/usr/bin/kinfocenter");
        const QString gnome = QStringLiteral("/usr/bin/gnome-control-center");
        const QString gtk = QStringLiteral("/usr/local/bin/hardinfo");
        const QString cpu = QStringLiteral("/usr/bin/cpu-x");
        const QStringList overview{QStringLiteral("info-overview")};
        QTest::newRow("none installed") << "none.reg" << "" << QStringList{} << "" << QStringList{};
        // "gnome-control" is only the beginning of a program name on the list, so this row shows
        // that a partial match does not count.
        QTest::newRow("other programs only") << "none.reg" << "" << QStringList{"/usr/bin/xterm", "/usr/bin/gnome-control"}
                                             << "" << QStringList{};
        QTest::newRow("GTK profiler") << "none.reg" << "" << QStringList{gtk} << gtk << QStringList{};
        QTest::newRow("last of the list") << "none.reg" << "" << QStringList{cpu} << cpu << QStringList{};
        // The later entry wins here, so the program's own order of preference decides, not the
        // order in which programs are installed.
        QTest::newRow("GNOME's About page") << "none.reg" << "" << QStringList{cpu, gnome} << gnome << overview;
        QTest::newRow("KDE first") << "none.reg" << "" << QStringList{gtk, gnome, kde} << kde << QStringList{};
        // KDE's tool wins in the row above, but naming GNOME as the running desktop moves GNOME's
        // tool ahead of it.
        QTest::newRow("the desktop's own first") << "none.reg" << "ubuntu:GNOME" << QStringList{kde, gnome} << gnome
                                                 << overview;
        QTest::newRow("other desktop: the list's order") << "none.reg" << "XFCE" << QStringList{gtk, gnome} << gnome
                                                         << overview;
        QTest::newRow("registry tool wins") << "both.reg" << "" << QStringList{kde} << PathTool << QStringList{};
        // The registry names a tool that is not there. That ends in the message, even with a
        // desktop tool installed.
        QTest::newRow("registry tool missing: no other") << "folder_only.reg" << "" << QStringList{kde} << ""
                                                         << QStringList{};
    }
    void desktopTool()
    {
        QFETCH(QString, registry);
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        QFETCH(QStringList, arguments);

        Services services(registry);
        services.launcher.installed = installed;
        // The registry's tools are left out of `existing`, which makes the folder's tool missing.
        // PathTool is startable all the same, because a path entry is not checked.
        services.launcher.existing = installed;
        services.launcher.startable = installed + QStringList{PathTool};
        // Called directly, without a box, so that the row chooses the desktop names.
        StartSysInfo(services.registry, services.launcher, services.messages, desktop.split(':', Qt::SkipEmptyParts));

        if (started.isEmpty()) {
            QVERIFY(services.launcher.started.isEmpty());
            QCOMPARE(services.messages.texts, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
        } else {
            QCOMPARE(services.launcher.started, QStringList{started});
            // One list of arguments is recorded for each start, so this also checks that there was
            // exactly one.
            QCOMPARE(services.launcher.startedArguments, QList<QStringList>{arguments});
            QVERIFY(services.messages.texts.isEmpty());
        }
    }

    void getKeyValue_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        // `read` is the expected return value and `text` what the variable holds afterwards,
        // having started as "before".
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");

        QTest::newRow("string") << "both.reg" << ToolKey << "PATH" << true << PathTool;
        // A number is returned as decimal text.
        QTest::newRow("32-bit number") << "path_dword.reg" << ToolKey << "PATH" << true << "261";
        // Succeeds but leaves the variable as it was. With a variable that starts empty, the
        // caller gets an empty path, as in the expandable row of systemInfo_data().
        QTest::newRow("other type keeps the text") << "path_expandable.reg" << ToolKey << "PATH" << true << "before";
        QTest::newRow("longest string") << "path_1023.reg" << ToolKey << "PATH" << true << Path1023;
        // This failure empties the variable, while the missing end of text in the next row fails
        // and leaves it alone.
        QTest::newRow("string too long") << "path_1024.reg" << ToolKey << "PATH" << false << "";
        QTest::newRow("no end of text") << "path_unterminated.reg" << ToolKey << "PATH" << false << "before";
        QTest::newRow("value missing") << "both.reg" << ToolKey << "NOPATH" << false << "";
        QTest::newRow("key missing") << "folder_only.reg" << ToolKey << "PATH" << false << "";
        QTest::newRow("no registry file") << "absent.reg" << ToolKey << "PATH" << false << "";
    }

    void getKeyValue()
    {
        QFETCH(QString, registry);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(bool, read);
        QFETCH(QString, text);

        const RegistryFile file(fixture(registry));
        // A starting text that is not empty lets the test tell a variable left alone from one that
        // was cleared.
        QString KeyVal = QStringLiteral("before");
        QCOMPARE(GetKeyValue(file, HKEY_LOCAL_MACHINE_ROOT, key, name, KeyVal), read);
        QCOMPARE(KeyVal, text);
    }

    void aboutTwiceShowsOneBox()
    {
        Services services(QStringLiteral("none.reg"));
        AuxiliaryWindows windows(services.platform(), owner);
        windows.showAbout();
        frmAbout* first = windows.about();
        QVERIFY(first && first->isVisible());
        first->lblVersion->setText(QStringLiteral("marked"));  // a second load would reset it

        // Moves the focus away, so that the second call has to bring the existing box to the front
        // again.
        QApplication::setActiveWindow(owner);
        windows.showAbout();
        QCOMPARE(windows.about(), first);
        QCOMPARE(owner->findChildren<frmAbout*>().size(), 1);
        QCOMPARE(first->lblVersion->text(), QStringLiteral("marked"));
        // Window activation arrives through the event loop, so the comparison is repeated until it
        // holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), first);
    }

    void boxLeavesTheOwnerUsable()
    {
        Services services(QStringLiteral("none.reg"));
        // A child of the owner, so it is deleted along with it.
        auto* button = new QPushButton(QStringLiteral("Use"), owner);
        button->show();
        QSignalSpy clicks(button, &QPushButton::clicked);
        AuxiliaryWindows windows(services.platform(), owner);
        windows.showAbout();
        QVERIFY(windows.about()->isVisible());
        // A modal box would keep input from the owner; the click below must reach the button while
        // the box stays open.
        QVERIFY(!QApplication::activeModalWidget());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(windows.about()->isVisible());
    }

    void okClosesAndReturnsToOwner()
    {
        Services services(QStringLiteral("none.reg"));
        AuxiliaryWindows windows(services.platform(), owner);
        windows.showAbout();
        // A QPointer turns null when its object is deleted, so the checks after closing also show
        // that the box was hidden and not destroyed.
        QPointer<frmAbout> about = windows.about();
        QTRY_COMPARE(QApplication::activeWindow(), about.data());

        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        QVERIFY(!about->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), owner);

        windows.showAbout();  // a closed box shows again
        QCOMPARE(windows.about(), about.data());
        QVERIFY(about->isVisible());
        QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 1.0.0"));
    }

    // Each opening is what a fresh box would be: centred on its owner wherever the user
    // moved it, "OK" the default button with the focus, whichever button was used before.
    void everyOpeningIsFresh()
    {
        Services services(QStringLiteral("none.reg"));
        owner->move(200, 150);  // room around it for the taller box
        AuxiliaryWindows windows(services.platform(), owner);
        windows.showAbout();
        QPointer<frmAbout> about = windows.about();
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
        // The box is 637 x 505 and the owner 757 x 499, so centring puts the box a little above
        // the owner's top edge.
        QCOMPARE(about->geometry().center(), owner->geometry().center());
        QCOMPARE(about->focusWidget(), about->cmdOK);

        // Moves the focus off "OK" and leaves one message, which the last check of this test
        // counts on.
        QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
        QCOMPARE(services.messages.texts, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
        QCOMPARE(about->focusWidget(), about->cmdSysInfo);
        // The two windows move by different amounts, so a box that kept its old place would be off
        // centre by 20 and 16 pixels.
        about->move(about->pos() + QPoint(30, 36));
        owner->move(owner->pos() + QPoint(10, 20));
        about->close();

        windows.showAbout();
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
        QCOMPARE(about->geometry().center(), owner->geometry().center());
        QCOMPARE(about->focusWidget(), about->cmdOK);
        QVERIFY(about->cmdOK->isDefault());
        QTest::keyClick(about->focusWidget(), Qt::Key_Return);  // closes the box, starts nothing
        QVERIFY(!about->isVisible());
        QCOMPARE(services.messages.texts.size(), 1);
    }

    void closeBoxCloses()
    {
        Services services(QStringLiteral("none.reg"));
        AuxiliaryWindows windows(services.platform(), owner);
        windows.showAbout();
        QPointer<frmAbout> about = windows.about();
        // close() returns true when the window accepted it. The box must then be hidden but still
        // alive.
        QVERIFY(about->close());
        QVERIFY(about);
        QVERIFY(!about->isVisible());
    }

    void goesWithTheOwner()
    {
        Services services(QStringLiteral("none.reg"));
        auto* windows = new AuxiliaryWindows(services.platform(), owner);
        windows->showAbout();
        QPointer<frmAbout> about = windows->about();
        delete owner;
        // Without this, cleanup() would delete the owner a second time.
        owner = nullptr;
        QVERIFY(!about);
    }

    void registryReader_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        // The numbers are the Windows registry types: 1 text, 2 expandable text, 3 binary, 4 a
        // 32-bit number.
        QTest::addColumn<int>("type");  // 0: not found
        QTest::addColumn<QByteArray>("data");

        const QString test = QStringLiteral("SOFTWARE\\Mimble\\Test");
        const QString mixed = QStringLiteral("SOFTWARE\\Mimble\\Mixed");
        // An empty name asks for the key's default value. The length is given because the data
        // includes the closing zero: 12 letters and 1 zero make 13 bytes.
        QTest::newRow("default value") << "exported.reg" << test << "" << 1 << QByteArray("default text\0", 13);
        QTest::newRow("escapes") << "exported.reg" << test << "Quoted" << 1 << QByteArray("say \"hi\" to C:\\Games\\\0", 22);
        // Numbers are stored with the lowest byte first, so 05 01 00 00 is 0x105, or 261.
        QTest::newRow("dword") << "exported.reg" << test << "Number" << 4 << QByteArray("\x05\x01\0\0", 4);
        QTest::newRow("expandable, continued") << "exported.reg" << test << "Expand" << 2 << QByteArray("%A%\\b\0", 6);
        QTest::newRow("binary, continued") << "exported.reg" << test << "Blob" << 3 << QByteArray("\x01\x02\x03");
        // Text is expected as UTF-8 whatever the file's encoding: four accented letters of 2
        // bytes, three plain ones and the zero make 12. The UTF-8 fixture below must give the same
        // bytes.
        QTest::newRow("UTF-16 text") << "exported.reg" << test << "Wide" << 1 << QByteArray("Ünïcödé\0", 12);
        // Keys and names are matched without regard to case, and a backslash at the end of the key
        // is ignored.
        QTest::newRow("any case") << "exported.reg" << "software\\MIMBLE\\test\\" << "nUMBER" << 4 << QByteArray("\x05\x01\0\0", 4);
        QTest::newRow("HKLM") << "exported.reg" << "Software\\Mimble\\Short" << "Via" << 1 << QByteArray("abbreviation\0", 13);
        QTest::newRow("UTF-8 text") << "utf8.reg" << test << "Wide" << 1 << QByteArray("Ünïcödé\0", 12);
        QTest::newRow("REGEDIT4 string") << "regedit4.reg" << "SOFTWARE\\Mimble\\Old" << "Name" << 1 << QByteArray("old style\0", 10);
        QTest::newRow("REGEDIT4 narrow expandable") << "regedit4.reg" << "SOFTWARE\\Mimble\\Old" << "Expand" << 2 << QByteArray("%A%\0", 4);
        // A file without the header line yields no values at all.
        QTest::newRow("no header") << "no_header.reg" << test << "Name" << 0 << QByteArray();
        // Bad lines are skipped one by one: values before and after them are still read.
        QTest::newRow("good line among bad") << "malformed.reg" << mixed << "Good1" << 1 << QByteArray("kept\0", 5);
        QTest::newRow("good line after bad") << "malformed.reg" << mixed << "Good2" << 4 << QByteArray("\x2a\0\0\0", 4);
        // Each of these names belongs to a line that must not give a value.
        for (const char* bad : {"Unterminated", "NoEquals", "BadDword", "LongDword", "BadHex", "BadType", "Trailing",
                                "Removed"})
            QTest::newRow(bad) << "malformed.reg" << mixed << bad << 0 << QByteArray();
        QTest::newRow("value before any key") << "malformed.reg" << "" << "Orphan" << 0 << QByteArray();
        QTest::newRow("section without bracket") << "malformed.reg" << "SOFTWARE\\Mimble\\Bad" << "InBroken" << 0 << QByteArray();
        QTest::newRow("deleted key") << "malformed.reg" << "SOFTWARE\\Mimble\\Gone" << "Deleted" << 0 << QByteArray();
    }

    void registryReader()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, data);

        Registry::Value value;
        const bool found = RegistryFile(fixture(file)).query(HKEY_LOCAL_MACHINE_ROOT, key, name, value);
        // Type 0 stands for "not found", so the type and data are compared only for a value that
        // was found.
        QCOMPARE(found, type != 0);
        if (found) {
            QCOMPARE(int(value.type), type);
            QCOMPARE(value.data, data);
        }
    }

    void registryFileIsASetting()
    {
        SettingsStore settings;
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // With nothing stored, the path falls back to a file in the configuration folder, which
        // main() has pointed at a temporary one.
        QCOMPARE(settings.readRegistryFilePath(), config + QStringLiteral("/mimble/system.reg"));

        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mimble"));
        store.setValue(QStringLiteral("System/registry"), fixture(QStringLiteral("both.reg")));
        // Writes the value out, so that the settings object made earlier can read it from the
        // file.
        store.sync();
        QCOMPARE(settings.readRegistryFilePath(), fixture(QStringLiteral("both.reg")));
        // Shows that the value went to the file in this run's own folder.
        QVERIFY(QFile::exists(config + QStringLiteral("/Mimble.conf")));
    }

private:
    // Made by init() for each test and deleted by cleanup().
    QWidget* owner = nullptr;
};

int main(int argc, char* argv[])
{
    // Declared first, so the folder is removed only after the application and the tests are gone.
    QTemporaryDir config;  // the settings of this run, away from the user's own
    // Must be set before any settings are used, because Qt works out the configuration folder from
    // it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    AboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_test.moc"
