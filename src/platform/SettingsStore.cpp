// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include "platform/IniStoredObjects.h"
#include "platform/LenientNumber.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace mimble {

namespace {

const QString MimbleApp = QStringLiteral("Mimble");
const QString StartupSection = QStringLiteral("Startup");
const QString PlaySection = QStringLiteral("Play");
const QString SpeakKey = QStringLiteral("speak");
const QString PlayerSection = QStringLiteral("Player");
const QString ViewerSection = QStringLiteral("Settings");

std::optional<float> placementValue(const QString& text)
{
    // Only a plain decimal number counts; anything else falls back to the design size.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const float value = lenientSingle(text);
    if (value == 0.0f && lenientNumber(text) != 0.0)
        return std::nullopt;
    return value;
}

// The files QSettings reads for an application: the user's (which it writes), then the
// system's.
QStringList settingsFiles(const QString& application)
{
    QStringList files;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files.append(folder + QLatin1Char('/') + application + QStringLiteral(".conf"));
    return files;
}

// A file whose reading would make QSettings rebuild a stored object, which can ask for
// gigabytes at once (see IniStoredObjects.h). This store writes only plain text, so such
// a file was damaged or written by something else: it counts as missing.
bool holdsStoredObject(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && iniTextHoldsStoredObject(file.readAll());
}

// Moves a damaged settings file out of the way, whole, as "<name>.damaged" (numbered when
// that name is taken), so that a new one can be written.
bool setAside(const QString& path)
{
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged.") + QString::number(n);
    return QFile::rename(path, aside);
}

}  // namespace

QString SettingsStore::read(const QString& application, const QString& section, const QString& key,
                            const QString& fallback) const
{
    return readKeys(application, section, {key}, fallback).constFirst();
}

QStringList SettingsStore::readKeys(const QString& application, const QString& section, const QStringList& keys,
                                    const QString& fallback) const
{
    const QStringList files = settingsFiles(application);
    if (std::any_of(files.begin(), files.end(), holdsStoredObject))
        return QStringList(keys.size(), fallback);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application);
    store.beginGroup(section);
    QStringList values;
    for (const QString& key : keys)
        values.append(store.value(key, fallback).toString());
    return values;
}

void SettingsStore::write(const QString& application, const QString& section, const QString& key,
                          const QString& value)
{
    const QString userFile = settingsFiles(application).value(0);
    if (holdsStoredObject(userFile) && !setAside(userFile))
        return;  // nothing is written rather than the damaged file read
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
}

QString SettingsStore::readFile(const QString& path, const QString& section, const QString& key,
                                const QString& fallback) const
{
    if (holdsStoredObject(path))
        return fallback;
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(section);
    return store.value(key, fallback).toString();
}

bool SettingsStore::writeFile(const QString& path, const QList<std::pair<QString, QString>>& values)
{
    if (holdsStoredObject(path) && !setAside(path))
        return false;
    QSettings store(path, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        store.setValue(key, value);
    store.sync();
    return store.status() == QSettings::NoError;
}

QString SettingsStore::readPieceSet() const
{
    const QString text = read(MimbleApp, StartupSection, QStringLiteral("pieces"), QStringLiteral("Standard"));
    return text.isEmpty() ? QStringLiteral("Standard") : text;
}

float SettingsStore::readDragSpeed() const
{
    const QString text = read(MimbleApp, StartupSection, QStringLiteral("speed"), QStringLiteral("0"));
    const float speed = lenientSingle(text.isEmpty() ? QStringLiteral("0") : text);
    // A pause per glide frame below zero or longer than a second is no speed a glide can
    // use: it counts as not yet calibrated, so the calibration stores a sound one.
    constexpr float LongestPause = 1.0f;
    return speed >= 0.0f && speed <= LongestPause ? speed : 0.0f;
}

void SettingsStore::writeDragSpeed(float speed)
{
    write(MimbleApp, StartupSection, QStringLiteral("speed"), singleText(speed));
}

QString SettingsStore::readRegistryFilePath() const
{
    const QString path = read(MimbleApp, QStringLiteral("System"), QStringLiteral("registry"), QString());
    if (!path.isEmpty())
        return path;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimble/system.reg");
}

QString SettingsStore::readFeedbackAddress() const
{
    return read(MimbleApp, QStringLiteral("Feedback"), QStringLiteral("address"), QString()).trimmed();
}

QString SettingsStore::playerFile(const QString& playerFolder) { return QDir(playerFolder).filePath(PlayerFileName); }

bool SettingsStore::hasPlayerFile(const QString& playerFolder) { return QFileInfo::exists(playerFile(playerFolder)); }

bool SettingsStore::readSpeak(const QString& playerFolder) const
{
    // The words are there for children who cannot read: a strange value keeps them.
    const QString text = hasPlayerFile(playerFolder)
        ? readFile(playerFile(playerFolder), PlaySection, SpeakKey, QStringLiteral("1"))
        : read(MimbleApp, PlaySection, SpeakKey, QStringLiteral("1"));
    return text.trimmed() != QLatin1String("0");
}

void SettingsStore::writeSpeak(bool speak, const QString& playerFolder)
{
    if (hasPlayerFile(playerFolder))
        writePlayerSettings(playerFolder, {QString(), QString(), speak});
    else
        write(MimbleApp, PlaySection, SpeakKey, speak ? QStringLiteral("1") : QStringLiteral("0"));
}

PlayerSettings SettingsStore::readPlayerSettings(const QString& playerFolder) const
{
    const QString file = playerFile(playerFolder);
    PlayerSettings settings;
    settings.name = readFile(file, PlayerSection, QStringLiteral("name"), QString()).trimmed();
    settings.picture = readFile(file, PlayerSection, QStringLiteral("picture"), QString()).trimmed();
    const QString speak = readFile(file, PlaySection, SpeakKey, QString()).trimmed();
    if (!speak.isEmpty())
        settings.speak = speak != QLatin1String("0");
    return settings;
}

bool SettingsStore::writePlayerSettings(const QString& playerFolder, const PlayerSettings& settings)
{
    QList<std::pair<QString, QString>> values;
    if (!settings.name.isEmpty())
        values.append({PlayerSection + QStringLiteral("/name"), settings.name});
    if (!settings.picture.isEmpty())
        values.append({PlayerSection + QStringLiteral("/picture"), settings.picture});
    if (settings.speak)
        values.append({PlaySection + QLatin1Char('/') + SpeakKey, *settings.speak ? QStringLiteral("1") : QStringLiteral("0")});
    return writeFile(playerFile(playerFolder), values);
}

ViewerPlacement SettingsStore::readViewerPlacement() const
{
    const QStringList values = readKeys(ApplicationTitle, ViewerSection,
                                        {QStringLiteral("MainLeft"), QStringLiteral("MainTop"),
                                         QStringLiteral("MainWidth"), QStringLiteral("MainHeight")},
                                        QString());
    return {placementValue(values[0]), placementValue(values[1]), placementValue(values[2]), placementValue(values[3])};
}

void SettingsStore::writeViewerPlacement(float left, float top, float width, float height)
{
    write(ApplicationTitle, ViewerSection, QStringLiteral("MainLeft"), singleText(left));
    write(ApplicationTitle, ViewerSection, QStringLiteral("MainTop"), singleText(top));
    write(ApplicationTitle, ViewerSection, QStringLiteral("MainWidth"), singleText(width));
    write(ApplicationTitle, ViewerSection, QStringLiteral("MainHeight"), singleText(height));
}

}  // namespace mimble
