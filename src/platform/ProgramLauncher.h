// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace mimble {

// Starts another program by its path, with the arguments given and never through a shell.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // True when the program was started.
    virtual bool start(const QString& program, const QStringList& arguments = {}) = 0;
    virtual bool fileExists(const QString& path) const = 0;
    // The path of the installed program `name` (a name looked for on PATH, or an absolute
    // path), when that is an executable file; empty otherwise.
    virtual QString findProgram(const QString& name) const = 0;
};

class ProcessLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program, const QStringList& arguments = {}) override;
    bool fileExists(const QString& path) const override;
    QString findProgram(const QString& name) const override;
};

// Test double: records the programs started; `startable` lists what starts, `installed`
// the paths of the executable programs there are.
class RecordedLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program, const QStringList& arguments = {}) override
    {
        attempts.append(program);
        if (!startable.contains(program))
            return false;
        started.append(program);
        startedArguments.append(arguments);
        return true;
    }
    bool fileExists(const QString& path) const override { return existing.contains(path); }
    QString findProgram(const QString& name) const override
    {
        for (const QString& path : installed)
            if (path == name || path.section(QLatin1Char('/'), -1) == name)
                return path;
        return {};
    }
    QStringList startable, existing, installed, attempts, started;
    QList<QStringList> startedArguments;
};

}  // namespace mimble
