// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Registry.h"

namespace mimble {

// The machine registry as a registry export file (see RegistryExport). The file is read
// at each query, so edits to it count at once.
class RegistryFile final : public Registry {
public:
    explicit RegistryFile(QString path) : path_(std::move(path)) {}
    bool query(std::uint32_t root, const QString& key, const QString& name, Value& value) const override;

private:
    QString path_;
};

}  // namespace mimble
