// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace mimble {

// Starts another program by its path, with no arguments and never through a shell.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // True when the program was started.
    virtual bool start(const QString& program) = 0;
    virtual bool fileExists(const QString& path) const = 0;
};

class ProcessLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program) override;
    bool fileExists(const QString& path) const override;
};

// Test double: records the programs started; `startable` lists what starts.
class RecordedLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program) override
    {
        attempts.append(program);
        if (!startable.contains(program))
            return false;
        started.append(program);
        return true;
    }
    bool fileExists(const QString& path) const override { return existing.contains(path); }
    QStringList startable, existing, attempts, started;
};

}  // namespace mimble
