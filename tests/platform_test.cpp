// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestPlatform.h"

#include "platform/FixedText.h"
#include "platform/IniStoredObjects.h"
#include "platform/LenientNumber.h"
#include "platform/SoundModule.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtNumeric>

#include <algorithm>
#include <cmath>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Counts the alerts instead of sounding them.
class CountingModulePlayer final : public ModuleSoundPlayer {
public:
    using ModuleSoundPlayer::ModuleSoundPlayer;
    // Public so that a test can read the tally after a play.
    int alerts = 0;

protected:
    // Stands in for the audible alert, so the test stays silent and can tell one failed sound from
    // two.
    void alert() override { ++alerts; }
};

// Tells whether a library is loaded in this very process, by searching the kernel's list of mapped
// files. The match is on part of the path, so version suffixes and folders don't matter. A list
// that cannot be opened reads as "not mapped", which a later check for a loaded library would
// expose.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

// The settings folder is shared by all the tests of the class, so a test has to leave behind
// nothing that init() does not clear away.
class PlatformTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }
    // Qt Test runs this before each test function and again before each data row, so a value
    // stored by one row cannot reach the next. Removing a file that is not there merely returns
    // false, which is fine here.
    void init()
    {
        QFile::remove(settingsFile(config_, QStringLiteral("Mimble")));
        QFile::remove(settingsFile(config_, QStringLiteral("Darara r Uvire")));
    }

    void lenientNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("padded") << QByteArray("  3        ") << 3.0;
        QTest::newRow("trailing blanks") << QByteArray("3          ") << 3.0;
        QTest::newRow("leading zero") << QByteArray("03") << 3.0;
        // Blanks are skipped rather than ending the number, so the two digits join into 12.
        QTest::newRow("blanks inside") << QByteArray(" 1 2 ") << 12.0;
        QTest::newRow("tabs are blanks") << QByteArray("\t1\t2 ") << 12.0;
        QTest::newRow("decimal") << QByteArray("0.0046") << 0.0046;
        QTest::newRow("stops at letters") << QByteArray("12abc") << 12.0;
        QTest::newRow("exponent") << QByteArray("1.5e2") << 150.0;
        // An exponent mark with no digits after it is left out, and the 7 before it still counts.
        QTest::newRow("dangling exponent") << QByteArray("7e") << 7.0;
        QTest::newRow("negative") << QByteArray("-2.5") << -2.5;
        QTest::newRow("no number") << QByteArray("abc") << 0.0;
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("only point") << QByteArray(".") << 0.0;
        QTest::newRow("leading point") << QByteArray(".5") << 0.5;
        // Too small for a double: the result is zero, while the equally extreme 1e999 further down
        // becomes infinite.
        QTest::newRow("tiny underflows") << QByteArray("1e-999") << 0.0;
    }
    void lenientNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        // The view is built from pointer and size, so the length comes from the array and not from
        // a search for a terminator. QCOMPARE allows doubles a tiny relative difference, but
        // against zero that tolerance vanishes: rows expecting 0.0 need exactly zero.
        QCOMPARE(mimble::lenientNumber(std::string_view(text.constData(), size_t(text.size()))), value);
    }

    void hugeNumbersOverflowToInfinity()
    {
        QVERIFY(std::isinf(mimble::lenientNumber(std::string_view("1e999"))));
        // 1e99 fits a double but not a float, whose largest value is about 3.4e38. The
        // single-precision reader turns it into 0 instead of infinity; 1e38 on the next line still
        // fits and is kept.
        QCOMPARE(lenientSingle(QStringLiteral("1e99")), 0.0f);
        QCOMPARE(lenientSingle(QStringLiteral("1e38")), 1e38f);
    }

    void singleText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.0046") << 0.0046f << "0.0046";
        QTest::newRow("0.0001") << 0.0001f << "0.0001";
        // 0.0001 + 16 * 0.0005 is 0.0081. The float sum may be off in its last bits, and the text
        // must not show that.
        QTest::newRow("sum of steps") << (0.0001f + 16 * 0.0005f) << "0.0081";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("whole") << 1440.0f << "1440";
        // Rounded to seven significant digits: 1.2345678 becomes 1.234568.
        QTest::newRow("seven digits") << 1.2345678f << "1.234568";
    }
    void singleText()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(mimble::singleText(value), text);
        // The text must read back as the value it came from. The seven-digit row has lost its last
        // digit to rounding, so it is compared with what its text says instead.
        QCOMPARE(lenientSingle(text), value == 1.2345678f ? 1.234568f : value);
    }

    void fixedTextPadsAndCuts()
    {
        // Shorter text is filled with blanks to the full width of four, which is why all four
        // bytes are compared. Longer text, assigned below, loses its tail.
        FixedText<4> field("ab");
        QCOMPARE(QByteArray(field.view().data(), 4), QByteArray("ab  "));
        field = "abcdef";
        QCOMPARE(QByteArray(field.view().data(), 4), QByteArray("abcd"));
        // The blank between the letters stays; just the outer ones go. The view points into the
        // untrimmed text and has no terminator at its end, hence the explicit length.
        QCOMPARE(QByteArray(trimBlanks("  a b  ").data(), 3), QByteArray("a b"));
        QVERIFY(trimBlanks("    ").empty());
    }

    void speedIsWrittenAsPlainTextAtOnce()
    {
        SettingsStore settings;
        settings.writeDragSpeed(0.0046f);
        // The file is read while the store is still alive, so a value held back until its
        // destructor runs would be missed here.
        const QByteArray file = readFile(settingsFile(config_, QStringLiteral("Mimble")));
        QVERIFY2(file.contains("[Startup]\nspeed=0.0046\n"), file.constData());
        QCOMPARE(settings.readDragSpeed(), 0.0046f);
    }

    // A stored speed is a pause per glide frame from 0 to 1 second, both ends included;
    // anything else reads as none, so the next start calibrates.
    void storedSpeed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("speed");
        QTest::newRow("calibrated") << "0.0046" << 0.0046f;
        QTest::newRow("a second, the longest") << "1" << 1.0f;
        // The first step past the upper bound: it is refused outright, not cut down to 1.
        QTest::newRow("just over a second") << "1.0001" << 0.0f;
        QTest::newRow("none") << "0" << 0.0f;
        QTest::newRow("below zero") << "-0.01" << 0.0f;
        QTest::newRow("not a number") << "fast" << 0.0f;
        QTest::newRow("empty") << "" << 0.0f;
    }
    void storedSpeed()
    {
        QFETCH(QString, stored);
        // A temporary on purpose: its destructor writes the value to the file before the store
        // below reads it.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mimble"))
            .setValue(QStringLiteral("Startup/speed"), stored);
        QTEST(SettingsStore().readDragSpeed(), "speed");
    }

    // Speaking is for children who cannot read: only a stored "0" turns it off.
    void speakSetting_data()
    {
        QTest::addColumn<QString>("stored");  // "<none>" leaves the key out
        QTest::addColumn<bool>("speak");
        QTest::newRow("missing") << "<none>" << true;
        QTest::newRow("on") << "1" << true;
        QTest::newRow("off") << "0" << false;
        QTest::newRow("off with blanks") << " 0 " << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("not a switch") << "maybe" << true;
    }
    void speakSetting()
    {
        QFETCH(QString, stored);
        // init() has removed the file, so without this write there is no key to find and the
        // default shows.
        if (stored != QLatin1String("<none>")) {
            // Declared inside the block so that it is destroyed, and its value written out, before
            // the setting is read.
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mimble"));
            store.setValue(QStringLiteral("Play/speak"), stored);
        }
        QTEST(SettingsStore().readSpeak(), "speak");
    }

    void speakIsWrittenAsOneOrZero()
    {
        SettingsStore settings;
        settings.writeSpeak(false);
        QByteArray file = readFile(settingsFile(config_, QStringLiteral("Mimble")));
        QVERIFY2(file.contains("[Play]\nspeak=0\n"), file.constData());
        QVERIFY(!settings.readSpeak());
        // The second write goes through the same store and has to replace the stored 0.
        settings.writeSpeak(true);
        file = readFile(settingsFile(config_, QStringLiteral("Mimble")));
        QVERIFY2(file.contains("[Play]\nspeak=1\n"), file.constData());
    }

    void viewerPlacementRoundTripAndJunk()
    {
        SettingsStore settings;
        settings.writeViewerPlacement(1500, 900, 6135.5f, 5400);
        ViewerPlacement placement = settings.readViewerPlacement();
        QCOMPARE(placement.left, std::optional<float>(1500));
        QCOMPARE(placement.width, std::optional<float>(6135.5f));
        {
            // A second settings object spoils just the top value behind the store's back; the end
            // of the block writes it out.
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Darara r Uvire"));
            store.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("abc"));
        }
        placement = settings.readViewerPlacement();
        // Junk leaves its own field empty instead of reading as 0, and the height beside it is
        // still read.
        QVERIFY(!placement.top.has_value());
        QCOMPARE(placement.height, std::optional<float>(5400));
    }

    void unwritableSettingsFolderIsHarmless()
    {
        // A settings file that is a folder cannot be written; nothing may stop. What is
        // read then is the speed just written, which the settings layer may keep in memory
        // for the rest of the run, or none at all; never anything else.
        QDir(config_.path()).mkpath(QStringLiteral("Mimble.conf"));
        // Runs even when a check below returns early. init() removes files, not folders, so a
        // folder left here would block the settings file of every later test.
        const auto removeFolder = qScopeGuard([this] { QDir(config_.path()).rmdir(QStringLiteral("Mimble.conf")); });
        SettingsStore settings;
        settings.writeDragSpeed(0.25f);
        const float speed = settings.readDragSpeed();
        QVERIFY2(speed == 0.25f || speed == 0.0f, qPrintable(QString::number(double(speed))));
        QCOMPARE(settings.readPieceSet(), QStringLiteral("Standard"));
        // The folder must still be in place: the failed write has neither replaced nor moved it.
        QVERIFY(QFileInfo(settingsFile(config_, QStringLiteral("Mimble"))).isDir());
    }

    // The check agrees with QSettings itself: a value it finds is one QSettings rebuilds
    // as an object (here a harmless stored number), and the texts it passes are read as
    // texts, in every spelling of quotes, escapes, lists, comments and continued lines.
    void storedObjectsFoundAsQSettingsReadsThem_data()
    {
        QTest::addColumn<QByteArray>("lines");  // of section [S]; the value is that of "key"
        QTest::addColumn<bool>("holds");
        // The doubled backslashes put escape sequences, not raw bytes, into the file. The closing
        // bracket is part of this constant, so the rows supply just the opening.
        const QByteArray seven = "\\0\\0\\0\\x2\\0\\0\\0\\0\\x7)";  // the number 7
        QTest::newRow("plain") << "key=@Variant(" + seven << true;
        QTest::newRow("blanks around") << "key =   @Variant(" + seven + "  " << true;
        QTest::newRow("quoted") << "key=\"@Variant(" + seven + "\"" << true;
        QTest::newRow("second in a list") << "key=a, @Variant(" + seven << true;
        // Hexadecimal 40 is the code of the at sign; the octal row below spells the same code as
        // 100.
        QTest::newRow("hex at sign") << "key=\\x40Variant(" + seven << true;
        // The escape is kept to 16 bits, so hexadecimal 10040 loses its leading 1 and leaves 40,
        // the at sign again.
        QTest::newRow("hex at sign, wrapped") << "key=\\x10040Variant(" + seven << true;
        QTest::newRow("octal at sign") << "key=\\100Variant(" + seven << true;
        // An unknown escape vanishes together with its letter, so what remains begins with
        // "@Variant(". The same rule removes the at sign itself in the row "at sign dropped",
        // which therefore holds no object.
        QTest::newRow("dropped escape") << "key=@\\zVariant(" + seven << true;
        QTest::newRow("quotes and blanks") << "key=\"@\"   Variant(" + seven << true;
        QTest::newRow("continued line") << "key=@Var\\\niant(" + seven << true;
        // A doubled at sign is how QSettings writes a text that begins with one.
        QTest::newRow("escaped at sign") << "key=@@Variant(" + seven << false;
        QTest::newRow("inside a text") << "key=x@Variant(" + seven << false;
        QTest::newRow("blank inside") << "key=@ Variant(" + seven << false;
        QTest::newRow("at sign dropped") << "key=\\@Variant(" + seven << false;
        QTest::newRow("comment line") << ";key=@Variant(" + seven << false;
        // An unquoted semicolon starts a comment, so the value is just 1.
        QTest::newRow("after a comment") << "key=1;@Variant(" + seven << false;
        QTest::newRow("no key") << "@Variant(" + seven << false;
        QTest::newRow("in the key") << QByteArray("@Variant(x)=1") << false;
    }
    void storedObjectsFoundAsQSettingsReadsThem()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, holds);
        const QByteArray text = "[S]\n" + lines + "\n";
        QCOMPARE(iniTextHoldsStoredObject(text), holds);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("check.ini"));
        writeFile(path, text);
        const QVariant read = QSettings(path, QSettings::IniFormat).value(QStringLiteral("S/key"));
        // A list with a rebuilt entry comes back as a QVariantList. Anything else is wrapped as a
        // single element, so one search covers both.
        const QVariantList elements = read.typeId() == QMetaType::QVariantList ? read.toList() : QVariantList{read};
        const bool rebuilt = std::any_of(elements.begin(), elements.end(),
                                         [](const QVariant& element) { return element.typeId() == QMetaType::Int; });
        QCOMPARE(rebuilt, holds);
    }

    // QSettings rebuilds a value written as "@Variant(...)" from the bytes inside, and a
    // list there claiming four billion entries makes it ask for 128 GB at once. Such a file
    // reads as if it were missing, in whatever spelling the value takes.
    void settingsFileWithAStoredObjectReadsAsMissing_data()
    {
        QTest::addColumn<QByteArray>("value");
        const QByteArray list = "\\0\\0\\0\\t\\0\\xff\\xff\\xff\\xf0)";
        QTest::newRow("plain") << "@Variant(" + list;
        QTest::newRow("quoted") << "\"@Variant(" + list + "\"";
        QTest::newRow("in a list") << "a, @Variant(" + list;
        QTest::newRow("at sign escaped") << "\\x40Variant(" + list;
        QTest::newRow("at sign escaped long") << "\\x10040Variant(" + list;
        QTest::newRow("letter dropped by an escape") << "@\\zVariant(" + list;
        QTest::newRow("split by quotes") << "\"@\"  Variant(" + list;
    }
    void settingsFileWithAStoredObjectReadsAsMissing()
    {
        QFETCH(QByteArray, value);
        const QString path = settingsFile(config_, QStringLiteral("Mimble"));
        // The speed and the speak switch around the bad value are valid and differ from the
        // defaults. Reading the defaults below thus shows that the whole file is passed over, not
        // just the one entry.
        const QByteArray damaged = "[Startup]\nspeed=0.01\npieces=" + value + "\n[Play]\nspeak=0\n";
        writeFile(path, damaged);
        SettingsStore settings;
        QCOMPARE(settings.readDragSpeed(), 0.0f);
        QCOMPARE(settings.readPieceSet(), QStringLiteral("Standard"));
        QVERIFY(settings.readSpeak());

        // Storing a speed sets the damaged file aside, whole, and starts a new one.
        settings.writeDragSpeed(0.02f);
        QCOMPARE(readFile(path + QStringLiteral(".damaged")), damaged);
        QCOMPARE(settings.readDragSpeed(), 0.02f);
        // The old file had speak=0; reading true shows that nothing was carried over into the new
        // one.
        QVERIFY(settings.readSpeak());
        // init() does not remove this copy, and a later test checks that no such file exists.
        QVERIFY(QFile::remove(path + QStringLiteral(".damaged")));
    }

    void textsThatOnlyLookLikeStoredObjectsAreRead()
    {
        const QString path = settingsFile(config_, QStringLiteral("Mimble"));
        // The first text starts with an escaped at sign, the second has "@Variant(" in its middle.
        // Neither is an object, so the file must be read normally and not be set aside by the
        // write below.
        writeFile(path, "[Startup]\nspeed=0.01\npieces=@@Variant(x)\n[System]\nregistry=/tmp/a@Variant(b).reg\n");
        SettingsStore settings;
        QCOMPARE(settings.readDragSpeed(), 0.01f);
        QCOMPARE(settings.readPieceSet(), QStringLiteral("@Variant(x)"));
        settings.writeDragSpeed(0.02f);
        QVERIFY(!QFile::exists(path + QStringLiteral(".damaged")));
        QCOMPARE(settings.readPieceSet(), QStringLiteral("@Variant(x)"));
    }

    void delayWaitsOnTheClockWithoutSpinning()
    {
        FakeClock clock;
        EventPump pump(clock);
        const double start = clock.now();
        pump.Delay(1.0f);
        QCOMPARE(clock.now() - start, 1.0);
        QCOMPARE(clock.sleeps().size(), size_t(1));  // one sleep, not a loop of polls

        // Forgets the one-second sleep, so the empty list below speaks for the zero and negative
        // delays alone.
        clock.clearSleeps();
        pump.Delay(0.0f);
        pump.Delay(-3.0f);
        QCOMPARE(clock.now() - start, 1.0);
        QVERIFY(clock.sleeps().empty());
    }

    void delayDeliversEventsWhileWaiting()
    {
        FakeClock clock;
        EventPump pump(clock);
        bool delivered = false;
        // A zero timer fires when events are processed, so the flag can be set just by the wait
        // itself.
        QTimer::singleShot(0, [&] { delivered = true; });
        pump.Delay(2.0f);
        QVERIFY(delivered);
    }

    void stoppedPumpEndsWaitsAtOnce()
    {
        FakeClock clock;
        EventPump pump(clock);
        clock.at(clock.now() + 0.5, [&] { pump.stop(); });
        const double start = clock.now();
        pump.waitUntil(start + 0.5);
        // The pump was stopped when the clock reached 0.5, so this wait adds nothing; a wait that
        // ignored the stop would bring the total to 30.5.
        pump.Delay(30.0f);
        QCOMPARE(clock.now() - start, 0.5);
    }

    // One story, as the sound libraries stay loaded once the module is in.
    void soundOutputIsLoadedByTheFirstSound()
    {
        ModuleSoundPlayer sound;
        ModuleSpeaker speech;
        // Creating the players and stopping them while idle must not load anything, which the
        // first loop checks.
        sound.stop();
        speech.stop();
        for (const char* library : {"libmimble_sound", "libQt6Multimedia", "libQt6TextToSpeech"})
            QVERIFY2(!mapped(library), library);
        sound.play(QStringLiteral("no such song.wav"));  // an unplayable file loads the output all the same
        for (const char* library : {"libmimble_sound", "libQt6Multimedia", "libQt6TextToSpeech"})
            QVERIFY2(mapped(library), library);
        sound.stop();
    }

    // Each of them tries the module once and warns once; after that a sound alerts and a
    // phrase goes unsaid without another try and without another word.
    void withoutTheSoundModuleEverySoundAlertsAndNothingIsSaid()
    {
        QTemporaryDir empty;
        CountingModulePlayer sound(empty.path());
        ModuleSpeaker speech(empty.path());
        // Each call accounts for one warning, one for the sound and one for the speech, and fails
        // the test if it does not come. Any further warning, such as from a second try, then meets
        // failOnWarning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sound output: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sound output: ")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        sound.play(QStringLiteral("SetupSong.wav"));
        sound.stop();
        sound.play(QStringLiteral("Mimble.wav"));
        // Two plays, two alerts; the stop between them adds none.
        QCOMPARE(sound.alerts, 2);
        speech.say(QStringLiteral("Well done!"));
        speech.stop();
        speech.say(QStringLiteral("Try again."));
        QCOMPARE(sound.alerts, 2);
    }

    void realClockSleepsUntilItsDeadline()
    {
        SteadyClock clock;
        EventPump pump(clock);
        const double start = clock.now();
        pump.Delay(0.02f);
        // Just the lower bound is checked, since a busy machine may wake the process late.
        QVERIFY(clock.now() - start >= 0.02);
    }

    void realClockTakesAnyDeadline()
    {
        // A wait longer than the timer's milliseconds can count, endless or not a number:
        // nothing overflows and the toolkit has nothing to complain of.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        SteadyClock clock;
        // 1e12 seconds is 1e15 milliseconds, while a 32-bit count ends near 2.1e9, about 25 days.
        for (const double deadline : {clock.now() + 1e12, qInf(), qQNaN()}) {
            QTimer::singleShot(0, [] {});  // wakes the sleep
            clock.sleepStep(deadline);
        }
    }

    // The real launcher finds a program on PATH or by its absolute path, and only an
    // executable file.
    void launcherFindsInstalledPrograms()
    {
        QTemporaryDir bin;
        const QString tool = bin.filePath(QStringLiteral("stand-in-info"));
        const QString plain = bin.filePath(QStringLiteral("stand-in-text"));
        writeFile(tool, "#!/bin/sh\n");
        writeFile(plain, "not a program\n");
        // The owner's execute bit is what sets this file apart from the plain one.
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A folder usually carries execute bits too, so it has to be refused for not being a file.
        QDir(bin.path()).mkdir(QStringLiteral("stand-in-folder"));
        const QByteArray path = qgetenv("PATH");
        // Put in front, so this folder is searched first. The old value is kept and restored at
        // the end, as the environment belongs to the whole process.
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
        const ProcessLauncher launcher;
        QCOMPARE(launcher.findProgram(QStringLiteral("stand-in-info")), tool);
        QCOMPARE(launcher.findProgram(tool), tool);
        QCOMPARE(launcher.findProgram(QStringLiteral("stand-in-text")), QString());
        QCOMPARE(launcher.findProgram(plain), QString());
        QCOMPARE(launcher.findProgram(QStringLiteral("stand-in-folder")), QString());
        QCOMPARE(launcher.findProgram(bin.filePath(QStringLiteral("absent"))), QString());
        qputenv("PATH", path);
    }
};

// Supplies the application object that the timers and event delivery in these tests depend on.
QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
