// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Settle.h"

#include "platform/sound/QtSoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble;

namespace {

// Counts the alerts instead of sounding them, and notes in order when the player stops
// what it plays and when it alerts.
class CountingSoundPlayer final : public QtSoundPlayer {
public:
    int alerts = 0;
    QStringList steps;

    // `play()` reaches this override too, which is how the tests see that a new start stops the
    // old one first.
    void stop() override
    {
        steps << QStringLiteral("stop");
        QtSoundPlayer::stop();
    }

protected:
    // Does not call the base class, so the tests run without a sound.
    void alert() override
    {
        ++alerts;
        steps << QStringLiteral("alert");
    }
};

// A tenth of a second of silence: 16-bit mono at 8000 Hz.
QByteArray shortWave()
{
    // Writes a number lowest byte first, as the WAV header needs it: 8000 in four bytes becomes 40
    // 1F 00 00.
    const auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char(value >> (8 * i)));
        return out;
    };
    // 800 samples of two bytes, a tenth of a second at 8000 Hz.
    const quint32 dataBytes = 1600;
    // 36 is the 44-byte header less its first 8 bytes. The 16000 is bytes per second, 8000 samples
    // of two bytes.
    return "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4)
        + le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4) + QByteArray(dataBytes, '\0');
}

}  // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unplayableFileAlerts_data();
    void unplayableFileAlerts();
    void newStartCutsOffTheOld_data();
    void newStartCutsOffTheOld();
    void stopIsHarmlessAnyTime();

private:
    // Creates a file in the test folder and returns its full path. A failed or partial write
    // aborts the whole run, since the tests would otherwise judge the wrong file.
    QString write(const QString& name, const QByteArray& bytes);

    // Shared by all tests and deleted with its files when the test object goes.
    QTemporaryDir folder_;
};

QString SoundPlayerTest::write(const QString& name, const QByteArray& bytes)
{
    QFile file(folder_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void SoundPlayerTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    write("Song.wav", shortWave());
    write("Empty.wav", {});
    write("Text.wav", "not a sound, just words in a file\n");
    // The literal macro keeps the zero bytes, where a plain C string would end at the first. The
    // 11 bytes stop one short of the complete "WAVE" tag.
    write("Short.wav", QByteArrayLiteral("RIFF\x24\0\0\0WAV"));
    write("Other.wav", QByteArrayLiteral("RIFF\x24\0\0\0AVI LIST"));
    QVERIFY(QDir(folder_.path()).mkdir("Folder.wav"));
}

void SoundPlayerTest::unplayableFileAlerts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inFolder");

    QTest::newRow("missing") << "Missing.wav" << true;
    // Passed as it is, because joining an empty name to the folder would give the path of the
    // folder instead.
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("folder") << "Folder.wav" << true;
    QTest::newRow("empty file") << "Empty.wav" << true;
    QTest::newRow("text") << "Text.wav" << true;
    QTest::newRow("cut short") << "Short.wav" << true;
    QTest::newRow("other RIFF") << "Other.wav" << true;
}

void SoundPlayerTest::unplayableFileAlerts()
{
    QFETCH(QString, name);
    QFETCH(bool, inFolder);
    CountingSoundPlayer player;
    player.play(inFolder ? folder_.filePath(name) : name);
    // Checked without waiting, so the alert must come from within `play()`. The second call shows
    // that every failed start alerts, not just the first.
    QCOMPARE(player.alerts, 1);
    player.play(inFolder ? folder_.filePath(name) : name);
    QCOMPARE(player.alerts, 2);
}

// A second start first stops whatever the first one started, playable or not, and only
// a file that cannot be played alerts.
void SoundPlayerTest::newStartCutsOffTheOld_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("secondSteps");
    QTest::addColumn<int>("alerts");
    const QStringList stop{"stop"}, stopThenAlert{"stop", "alert"};
    QTest::newRow("a wave again, from its beginning") << "Song.wav" << "Song.wav" << stop << 0;
    QTest::newRow("a missing file after a wave") << "Song.wav" << "Missing.wav" << stopThenAlert << 1;
    // The one alert here belongs to the first start; the second adds only its stop.
    QTest::newRow("a wave after a missing file") << "Missing.wav" << "Song.wav" << stop << 1;
}

void SoundPlayerTest::newStartCutsOffTheOld()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    CountingSoundPlayer player;
    player.play(folder_.filePath(first));
    // Forgets the steps of the first start, so that only those of the second are compared. The
    // alert count is kept and covers both.
    player.steps.clear();
    player.play(folder_.filePath(second));
    // Compared before the wait, because stop and alert must happen during the call itself.
    QTEST(player.steps, "secondSteps");
    QTest::qWait(mimble::testing::SettleMilliseconds);  // a load error comes from the decoder in the background
    QTEST(player.alerts, "alerts");
}

void SoundPlayerTest::stopIsHarmlessAnyTime()
{
    CountingSoundPlayer player;
    // Covers a stop before anything was played, twice in a row, and after a start that failed.
    player.stop();
    player.play(folder_.filePath("Song.wav"));
    player.stop();
    player.stop();
    player.play(folder_.filePath("Missing.wav"));
    player.stop();
    QTest::qWait(mimble::testing::SettleMilliseconds);
    // Only the missing file alerts. The wait gives a late error from the interrupted wave time to
    // show up as a second alert.
    QCOMPARE(player.alerts, 1);
}

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
