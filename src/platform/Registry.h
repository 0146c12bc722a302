// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace mimble {

// A machine registry of keys and typed values. Keys are opened for reading only.
class Registry {
public:
    enum class ValueType : std::uint32_t { None = 0, String = 1, ExpandString = 2, Binary = 3, Dword = 4 };
    struct Value {
        ValueType type = ValueType::None;
        QByteArray data;  // raw bytes as the registry holds them
    };

    virtual ~Registry() = default;
    // True when the value exists under root\key.
    virtual bool query(std::uint32_t root, const QString& key, const QString& name, Value& value) const = 0;
};

inline constexpr std::uint32_t HKEY_LOCAL_MACHINE_ROOT = 0x80000002u;

}  // namespace mimble
