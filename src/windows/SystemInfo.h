// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace mimble {

class MessageBoxes;
class ProgramLauncher;
class Registry;

inline const QString SystemInfoUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Reads the value `SubKeyRef` of the key `KeyName` below `KeyRoot` into `KeyVal`: a
// string as its text, a 32-bit number as its decimal digits; a value of any other type
// counts as read and leaves `KeyVal` as it was. A missing key or value, or one larger
// than 1024 bytes, empties `KeyVal` and gives false.
bool GetKeyValue(const Registry& registry, std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);

// Finds the system information tool through the registry and starts it; every way that
// fails ends in the one message SystemInfoUnavailable.
void StartSysInfo(const Registry& registry, ProgramLauncher& launcher, MessageBoxes& messages);

}  // namespace mimble
