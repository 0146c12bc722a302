// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace mimble {

bool ProcessLauncher::start(const QString& program)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, {});
}

bool ProcessLauncher::fileExists(const QString& path) const { return QFileInfo(path).isFile(); }

}  // namespace mimble
