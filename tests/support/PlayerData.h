// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestPlatform.h"

#include <QDir>
#include <QTemporaryDir>

namespace mimble::testing {

inline const QByteArray SampleBook = "the sample book\r\n";

// A data folder of players as the program keeps it, made afresh for a test, with a small
// sample book for new players beside it (in `besides`, which outlives it). The settings
// start without Mimble.conf, and the working folder is given back at the end.
struct PlayerData {
    explicit PlayerData(const QTemporaryDir& besides) : sample(QDir(besides.path()).filePath(QStringLiteral("sample.txt")))
    {
        writeFile(sample, SampleBook);
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Mimble.conf")));
    }
    ~PlayerData() { QDir::setCurrent(previousFolder_); }
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The first player's book in the data folder, as an install from before players has it.
    void firstPlayer(const QByteArray& book = "first's book\r\n") const { writeFile(path(QStringLiteral("boards.txt")), book); }
    // A further player as the program makes one: a folder with a book and a picture.
    void player(const QString& name, const QString& picture = QStringLiteral("fox")) const
    {
        QDir(folder.path()).mkpath(QStringLiteral("players/") + name);
        writeFile(path(QStringLiteral("players/%1/boards.txt").arg(name)), name.toUtf8() + "'s book\r\n");
        writeFile(path(QStringLiteral("players/%1/player.conf").arg(name)), "[Player]\npicture=" + picture.toUtf8() + "\n");
    }

    QTemporaryDir folder;
    QString sample;

private:
    QString previousFolder_ = QDir::currentPath();
};

}  // namespace mimble::testing
