// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineLocation.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace mimble::engine {

QStringList engineCandidates() { return {QStringLiteral("stockfish"), QStringLiteral("/usr/games/stockfish")}; }

QString executableEngine(const QString& candidate)
{
    if (candidate.isEmpty())
        return {};
    // A relative path with a folder ("./engine") is taken from the current folder, as
    // a shell would; only a bare name is looked for on the PATH.
    if (candidate.contains(QLatin1Char('/'))) {
        const QFileInfo file(candidate);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(candidate);
}

QString findEngine(const QStringList& candidates)
{
    for (const QString& candidate : candidates)
        if (const QString path = executableEngine(candidate); !path.isEmpty())
            return path;
    return {};
}

}  // namespace mimble::engine
