// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace mimble {

bool ProcessLauncher::start(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool ProcessLauncher::fileExists(const QString& path) const { return QFileInfo(path).isFile(); }

QString ProcessLauncher::findProgram(const QString& name) const
{
    if (name.isEmpty())
        return {};
    // An absolute path is taken as it is; a bare name is looked for on PATH. Either way
    // only an executable file counts.
    return QStandardPaths::findExecutable(name);
}

}  // namespace mimble
