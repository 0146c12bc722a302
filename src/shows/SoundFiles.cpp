// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shows/SoundFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace mimble {

QString soundPath(const QString& baseName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(baseName + QStringLiteral(".wav"));
}

}  // namespace mimble
