// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <utility>

namespace mimble::testing {

class EmptyRegistry final : public Registry {
public:
    bool query(std::uint32_t, const QString&, const QString&, Value&) const override { return false; }
};

// Fakes for every service of the platform, with the real settings store. The
// registry type is a parameter so a test can read a registry fixture.
template <typename RegistryType>
struct BasicTestPlatform {
    template <typename... RegistryArgs>
    explicit BasicTestPlatform(RegistryArgs&&... args) : registry(std::forward<RegistryArgs>(args)...)
    {
    }

    FakeClock clock;
    EventPump pump{clock};
    RecordedMessageBoxes messages;
    SettingsStore settings;
    RecordedSoundPlayer sound;
    RecordedSpeaker speech;
    RecordedLauncher launcher;
    RegistryType registry;
    ScriptedRandom random;  // 0 unless a test scripts its numbers

    Platform platform() { return Platform{pump, messages, settings, sound, speech, launcher, registry, random}; }
};

using TestPlatform = BasicTestPlatform<EmptyRegistry>;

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
