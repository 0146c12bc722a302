// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace mimble::engine {

// Where a chess engine is looked for, in this order: Debian's stockfish on the PATH,
// then where Debian installs it (/usr/games is not on every PATH).
QStringList engineCandidates();

// The program `candidate` names when it is an executable file: an absolute path as it
// is, a bare name looked for on the PATH; empty otherwise. Nothing runs it.
QString executableEngine(const QString& candidate);

// The first of `candidates` that is an executable file; empty when there is none.
QString findEngine(const QStringList& candidates = engineCandidates());

}  // namespace mimble::engine
