// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benches that run the real main window share: a folder of their own with a
// book in it, the real settings store and clock, and recorders standing in for the
// message boxes, the sound, the voice, the launcher and the registry.

#include "platform/Clock.h"
#include "platform/EventPump.h"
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
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

namespace mimble::bench {

class NoRegistry final : public Registry {
public:
    bool query(std::uint32_t, const QString&, const QString&, Value&) const override { return false; }
};

struct WindowBenchParts {
    SteadyClock clock;
    EventPump pump{clock};
    RecordedMessageBoxes messages;
    SettingsStore settings;
    RecordedSoundPlayer sound;
    RecordedSpeaker speech;
    RecordedLauncher launcher;
    NoRegistry registry;
    ScriptedRandom random;

    Platform platform() { return Platform{pump, messages, settings, sound, speech, launcher, registry, random}; }
};

// Copies `book` into `folder` as its boards.txt and makes the folder the current one;
// false, with a message, when the book cannot be copied.
inline bool runInFolderWithBook(const QTemporaryDir& folder,
                                const QString& book = QStringLiteral(MIMBLE_SOURCE_DIR "/data/boards.txt"))
{
    if (!QFile::copy(book, folder.filePath(QStringLiteral("boards.txt")))) {
        std::fprintf(stderr, "cannot copy the book %s\n", qPrintable(book));
        return false;
    }
    QDir::setCurrent(folder.path());
    return true;
}

// Processor time this process has spent so far, in seconds.
inline double ownProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace mimble::bench
