// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RegistryFile.h"

#include "windows/RegistryExport.h"

#include <QFile>

namespace mimble {

// Answers a query by parsing the whole export file and copying out the one matching value; `value`
// is written only when the query succeeds.
bool RegistryFile::query(std::uint32_t root, const QString& key, const QString& name, Value& value) const
{
    QFile file(path_);
    // An empty path counts as a miss, like a file that cannot be opened.
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const RegistryExport keys = RegistryExport::parse(file.readAll());
    const Value* found = keys.find(root, key, name);
    if (!found)
        return false;
    value = *found;
    return true;
}

}  // namespace mimble
