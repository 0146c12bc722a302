// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/Registry.h"

namespace mimble {

// The machine registry of Windows, read through advapi32 with narrow texts.
class WindowsRegistry final : public Registry {
public:
    bool query(std::uint32_t root, const QString& key, const QString& name, Value& value) const override;
};

}  // namespace mimble

#endif
