// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SystemInfo.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramLauncher.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace mimble {

namespace {

constexpr qsizetype BufferSize = 1024;

const QString ToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString ToolValue = QStringLiteral("PATH");
const QString FolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString FolderValue = QStringLiteral("MSINFO");
const QString ToolFile = QStringLiteral("MSINFO32.EXE");

enum class KeyRead { Found, Missing, Failed };

KeyRead readKeyValue(const Registry& registry, std::uint32_t root, const QString& key, const QString& name,
                     QString& text)
{
    Registry::Value value;
    if (!registry.query(root, key, name, value) || value.data.size() > BufferSize) {
        text.clear();
        return KeyRead::Missing;
    }
    // The value lands in a buffer of 1024 zero bytes; a buffer it fills without a single
    // zero byte has no end of text, which is an error rather than a missing value.
    const qsizetype end = value.data.indexOf('\0');
    if (end < 0 && value.data.size() == BufferSize)
        return KeyRead::Failed;
    const QByteArray cut = value.data.left(end < 0 ? value.data.size() : end);

    switch (value.type) {
    case Registry::ValueType::String:
        text = QString::fromLocal8Bit(cut);
        break;
    case Registry::ValueType::Dword: {
        QByteArray bytes = value.data.left(4);
        bytes.append(4 - bytes.size(), '\0');
        text = QString::number(qFromLittleEndian<quint32>(bytes.constData()));
        break;
    }
    default:
        break;
    }
    return KeyRead::Found;
}

struct ToolCommand {
    QString program;
    QStringList arguments;
};

// What the registry says: the tool to start, nothing when it names none, or a failure.
struct RegistryTool {
    bool named = false;
    std::optional<QString> program;  // unset when the tool it names cannot be found
};

RegistryTool registryTool(const Registry& registry, const ProgramLauncher& launcher)
{
    QString path;
    switch (readKeyValue(registry, HKEY_LOCAL_MACHINE_ROOT, ToolKey, ToolValue, path)) {
    case KeyRead::Found:
        return {true, path};  // started as read, without looking for the file first
    case KeyRead::Failed:
        return {true, std::nullopt};
    case KeyRead::Missing:
        break;
    }
    path.clear();
    if (readKeyValue(registry, HKEY_LOCAL_MACHINE_ROOT, FolderKey, FolderValue, path) != KeyRead::Found)
        return {};
    const QString program = path + QDir::separator() + ToolFile;
    if (!launcher.fileExists(program))
        return {true, std::nullopt};
    return {true, program};
}

// The first desktop system information program that is installed.
std::optional<ToolCommand> desktopTool(const ProgramLauncher& launcher, const QStringList& currentDesktops)
{
    for (const DesktopSystemTool& tool : desktopSystemTools(currentDesktops)) {
        const QString path = launcher.findProgram(tool.program);
        if (!path.isEmpty())
            return ToolCommand{path, tool.arguments};
    }
    return std::nullopt;
}

// The program to start, or nothing when the tool cannot be found.
std::optional<ToolCommand> toolCommand(const Registry& registry, const ProgramLauncher& launcher,
                                       const QStringList& currentDesktops)
{
    const RegistryTool named = registryTool(registry, launcher);
    if (named.named) {
        if (!named.program)
            return std::nullopt;
        return ToolCommand{*named.program, {}};
    }
    return desktopTool(launcher, currentDesktops);
}

}  // namespace

bool GetKeyValue(const Registry& registry, std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal)
{
    return readKeyValue(registry, KeyRoot, KeyName, SubKeyRef, KeyVal) == KeyRead::Found;
}

QList<DesktopSystemTool> desktopSystemTools(const QStringList& currentDesktops)
{
    // Debian 12's packages: kinfocenter (KDE Plasma), gnome-control-center (GNOME, whose
    // "info-overview" page is its About page), hardinfo and cpu-x (GTK, any desktop).
    QList<DesktopSystemTool> tools = {
        {QStringLiteral("kinfocenter"), {}, {QStringLiteral("KDE")}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}, {QStringLiteral("GNOME")}},
        {QStringLiteral("hardinfo"), {}, {}},
        {QStringLiteral("cpu-x"), {}, {}},
    };
    const auto ofThisDesktop = [&](const DesktopSystemTool& tool) {
        for (const QString& desktop : tool.desktops)
            if (currentDesktops.contains(desktop, Qt::CaseInsensitive))
                return true;
        return false;
    };
    std::stable_partition(tools.begin(), tools.end(), ofThisDesktop);
    return tools;
}

QString systemInfoUnavailable()
{
    //: Shown in a message box when "System Info..." in the About box finds no program to start.
    return QCoreApplication::translate("SystemInfo", "System Information Is Unavailable At This Time");
}

void StartSysInfo(const Registry& registry, ProgramLauncher& launcher, MessageBoxes& messages,
                  const QStringList& currentDesktops)
{
    const std::optional<ToolCommand> command = toolCommand(registry, launcher, currentDesktops);
    if (!command || !launcher.start(command->program, command->arguments))
        messages.show(systemInfoUnavailable());
}

}  // namespace mimble
