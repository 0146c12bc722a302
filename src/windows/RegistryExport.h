// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Registry.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <utility>

namespace mimble {

// The keys and values of a registry export file in the standard text format: the
// header "Windows Registry Editor Version 5.00" (UTF-16LE with a byte-order mark, or
// UTF-8) or "REGEDIT4", then [ROOT\Path] sections holding "Name"="text", @= (the
// default value), dword:, hex: and hex(N): values. Lines that cannot be read are
// skipped. Key paths and value names are found regardless of case.
class RegistryExport {
public:
    static RegistryExport parse(const QByteArray& bytes);

    // The value, or null. Strings come as narrow text ending in a zero byte, the way a
    // narrow registry call returns them; numbers and binary data as their bytes.
    const Registry::Value* find(std::uint32_t root, const QString& key, const QString& name) const;
    qsizetype keyCount() const { return keys_.size(); }

private:
    // A key: its root, and its path case-folded, without backslashes around it.
    using KeyId = std::pair<std::uint32_t, QString>;
    QHash<KeyId, QHash<QString, Registry::Value>> keys_;
};

}  // namespace mimble
