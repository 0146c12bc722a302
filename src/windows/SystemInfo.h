// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace mimble {

class MessageBoxes;
class ProgramLauncher;
class Registry;

// The one message for every way in which the system information tool cannot be started.
QString systemInfoUnavailable();

// Reads the value `SubKeyRef` of the key `KeyName` below `KeyRoot` into `KeyVal`: a
// string as its text, a 32-bit number as its decimal digits; a value of any other type
// counts as read and leaves `KeyVal` as it was. A missing key or value, or one larger
// than 1024 bytes, empties `KeyVal` and gives false.
bool GetKeyValue(const Registry& registry, std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);

// A desktop's own system information program: its name, the arguments that open its
// system information page, and the desktops (as XDG_CURRENT_DESKTOP names them) it
// belongs to.
struct DesktopSystemTool {
    QString program;
    QStringList arguments;
    QStringList desktops;
};

// The system information programs Debian ships, in the order they are tried; those of
// the desktops in `currentDesktops` come first.
QList<DesktopSystemTool> desktopSystemTools(const QStringList& currentDesktops);

// Finds the system information tool and starts it. The registry comes first; when it
// names no tool, the first of the desktop programs that is installed is started.
// Every way that fails ends in the one message systemInfoUnavailable().
void StartSysInfo(const Registry& registry, ProgramLauncher& launcher, MessageBoxes& messages,
                  const QStringList& currentDesktops);

}  // namespace mimble
