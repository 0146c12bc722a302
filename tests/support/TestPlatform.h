#pragma once

#include "platform/EventPump.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"
#include "platform/ProgramLauncher.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace mimble::testing {

class EmptyRegistry final : public Registry {
public:
    bool query(std::uint32_t, const QString&, const QString&, Value&) const override { return false; }
};

// Fakes for every service of the platform, with the real settings store.
struct TestPlatform {
    FakeClock clock;
    EventPump pump{clock};
    RecordedMessageBoxes messages;
    SettingsStore settings;
    RecordedSoundPlayer sound;
    RecordedLauncher launcher;
    EmptyRegistry registry;

    Platform platform() { return Platform{pump, messages, settings, sound, launcher, registry}; }
};

// Points the settings store at a fresh folder; call before anything reads settings.
inline void isolateSettings(const QTemporaryDir& dir)
{
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
}

inline QString settingsFile(const QTemporaryDir& dir, const QString& application)
{
    return QDir(dir.path()).filePath(application + QStringLiteral(".conf"));
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace mimble::testing
