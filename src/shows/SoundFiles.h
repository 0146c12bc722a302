// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace mimble {

// Path of a wave file in the program's own folder (the executable's, not the
// current folder): the folder, then the base name, then ".wav".
QString soundPath(const QString& baseName);

}  // namespace mimble
