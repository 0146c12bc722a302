// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble;

namespace {

// Counts the alerts instead of sounding them.
class CountingSoundPlayer final : public QtSoundPlayer {
public:
    int alerts = 0;

protected:
    void alert() override { ++alerts; }
};

// A tenth of a second of silence: 16-bit mono at 8000 Hz.
QByteArray shortWave()
{
    const auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char(value >> (8 * i)));
        return out;
    };
    const quint32 dataBytes = 1600;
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
    void waveFileDoesNotAlert();
    void missingFileCutsOffAndAlerts();
    void stopIsHarmlessAnyTime();

private:
    QString write(const QString& name, const QByteArray& bytes);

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
    write("Short.wav", QByteArrayLiteral("RIFF\x24\0\0\0WAV"));
    write("Other.wav", QByteArrayLiteral("RIFF\x24\0\0\0AVI LIST"));
    QVERIFY(QDir(folder_.path()).mkdir("Folder.wav"));
}

void SoundPlayerTest::unplayableFileAlerts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inFolder");

    QTest::newRow("missing") << "Missing.wav" << true;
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
    QCOMPARE(player.alerts, 1);
    player.play(inFolder ? folder_.filePath(name) : name);
    QCOMPARE(player.alerts, 2);
}

void SoundPlayerTest::waveFileDoesNotAlert()
{
    CountingSoundPlayer player;
    player.play(folder_.filePath("Song.wav"));
    player.play(folder_.filePath("Song.wav"));  // starts it again from the beginning
    QCoreApplication::processEvents();
    QCOMPARE(player.alerts, 0);
}

void SoundPlayerTest::missingFileCutsOffAndAlerts()
{
    CountingSoundPlayer player;
    player.play(folder_.filePath("Song.wav"));
    player.play(folder_.filePath("Missing.wav"));
    QCOMPARE(player.alerts, 1);
    player.play(folder_.filePath("Song.wav"));
    QCoreApplication::processEvents();
    QCOMPARE(player.alerts, 1);
}

void SoundPlayerTest::stopIsHarmlessAnyTime()
{
    CountingSoundPlayer player;
    player.stop();
    player.play(folder_.filePath("Song.wav"));
    player.stop();
    player.stop();
    player.play(folder_.filePath("Missing.wav"));
    player.stop();
    QCoreApplication::processEvents();
    QCOMPARE(player.alerts, 1);
}

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
