// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SystemInfo.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramLauncher.h"
#include "platform/Registry.h"

#include <QDir>
#include <QtEndian>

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

// The program to start, or nothing when the tool cannot be found.
std::optional<QString> toolPath(const Registry& registry, const ProgramLauncher& launcher)
{
    QString path;
    switch (readKeyValue(registry, HKEY_LOCAL_MACHINE_ROOT, ToolKey, ToolValue, path)) {
    case KeyRead::Found:
        return path;  // started as read, without looking for the file first
    case KeyRead::Failed:
        return std::nullopt;
    case KeyRead::Missing:
        break;
    }
    path.clear();
    if (readKeyValue(registry, HKEY_LOCAL_MACHINE_ROOT, FolderKey, FolderValue, path) != KeyRead::Found)
        return std::nullopt;
    const QString program = path + QDir::separator() + ToolFile;
    if (!launcher.fileExists(program))
        return std::nullopt;
    return program;
}

}  // namespace

bool GetKeyValue(const Registry& registry, std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal)
{
    return readKeyValue(registry, KeyRoot, KeyName, SubKeyRef, KeyVal) == KeyRead::Found;
}

void StartSysInfo(const Registry& registry, ProgramLauncher& launcher, MessageBoxes& messages)
{
    const std::optional<QString> program = toolPath(registry, launcher);
    if (!program || !launcher.start(*program))
        messages.show(SystemInfoUnavailable);
}

}  // namespace mimble
