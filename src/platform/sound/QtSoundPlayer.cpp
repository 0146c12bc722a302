// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/QtSoundPlayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace mimble {

namespace {

// Only the first bytes are read, so a missing or foreign file is known at once,
// before anything is handed to the decoder in the background.
bool isWaveFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    return header.size() == 12 && header.startsWith("RIFF") && header.mid(8) == "WAVE";
}

}  // namespace

QtSoundPlayer::QtSoundPlayer()
{
    // The output chosen at start may go away or a better one may come (headphones).
    QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &effect_,
        [this] { effect_.setAudioDevice(QMediaDevices::defaultAudioOutput()); });
    QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this] {
        if (effect_.status() == QSoundEffect::Error && alertOnError_) {
            alertOnError_ = false;
            alert();
        }
    });
}

void QtSoundPlayer::play(const QString& path)
{
    stop();
    if (!isWaveFile(path)) {
        alert();
        return;
    }
    // With no output the sound effect would only warn again at every file.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (effect_.source() != url || effect_.status() == QSoundEffect::Error) {
        effect_.setSource(QUrl());
        effect_.setSource(url);
    }
    alertOnError_ = true;
    effect_.play();  // starts from the beginning; waits for the file if it still loads
}

void QtSoundPlayer::stop()
{
    alertOnError_ = false;
    effect_.stop();
}

void QtSoundPlayer::alert()
{
    QApplication::beep();
}

}  // namespace mimble
