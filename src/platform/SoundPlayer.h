// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace mimble {

// Plays a wave file in the background: `play` returns at once, and a new start cuts
// off the sound that is playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

// Test double: records what was started.
class RecordedSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played.append(path); }
    void stop() override { ++stops; }
    QStringList played;
    int stops = 0;
};

}  // namespace mimble
