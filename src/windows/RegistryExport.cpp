// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RegistryExport.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace mimble {

namespace {

struct Root {
    const char* name;
    const char* shortName;
    std::uint32_t handle;
};

constexpr Root Roots[] = {
    {"HKEY_CLASSES_ROOT", "HKCR", 0x80000000u},   {"HKEY_CURRENT_USER", "HKCU", 0x80000001u},
    {"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE_ROOT}, {"HKEY_USERS", "HKU", 0x80000003u},
    {"HKEY_CURRENT_CONFIG", "HKCC", 0x80000005u},
};

std::optional<std::uint32_t> rootHandle(const QString& name)
{
    for (const Root& root : Roots)
        if (name.compare(QLatin1String(root.name), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(root.shortName), Qt::CaseInsensitive) == 0)
            return root.handle;
    return std::nullopt;
}

QString folded(QString text) { return text.toCaseFolded(); }

QString keyId(std::uint32_t root, QString path)
{
    path = path.trimmed();
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return QString::number(root, 16) + QLatin1Char('\\') + folded(path);
}

QString decodeFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(body);
    // Older exports are in the machine's 8-bit code page; Latin-1 keeps every byte.
    return utf8.hasError() ? QString::fromLatin1(body) : text;
}

// Reads a quoted text starting at `at` (on the opening quote), with \\ and \" escapes;
// `at` ends just past the closing quote.
std::optional<QString> quoted(const QString& line, qsizetype& at)
{
    if (at >= line.size() || line[at] != QLatin1Char('"'))
        return std::nullopt;
    QString text;
    for (++at; at < line.size(); ++at) {
        const QChar c = line[at];
        if (c == QLatin1Char('"')) {
            ++at;
            return text;
        }
        if (c == QLatin1Char('\\') && at + 1 < line.size()) {
            const QChar next = line[at + 1];
            if (next == QLatin1Char('\\') || next == QLatin1Char('"')) {
                text += next;
                ++at;
                continue;
            }
        }
        text += c;
    }
    return std::nullopt;
}

std::optional<QByteArray> hexBytes(const QString& list)
{
    QByteArray bytes;
    const QString packed = QString(list).remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    if (packed.isEmpty())
        return bytes;
    for (const QString& item : packed.split(QLatin1Char(','))) {
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        if (!ok || item.size() > 2)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

bool isTextType(std::uint32_t type) { return type == 1 || type == 2 || type == 7; }

// The data after '=': "text", dword:, hex: or hex(N):.
std::optional<Registry::Value> parseData(const QString& data, bool wideText)
{
    Registry::Value value;
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype at = 0;
        const std::optional<QString> text = quoted(data, at);
        if (!text || !data.mid(at).trimmed().isEmpty())
            return std::nullopt;
        value.type = Registry::ValueType::String;
        value.data = text->toLocal8Bit() + '\0';
        return value;
    }
    const qsizetype colon = data.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString kind = data.left(colon).trimmed().toLower();
    const QString rest = data.mid(colon + 1).trimmed();
    if (kind == QLatin1String("dword")) {
        bool ok = false;
        const uint number = rest.toUInt(&ok, 16);
        if (!ok || rest.size() > 8 || rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-')))
            return std::nullopt;
        value.type = Registry::ValueType::Dword;
        for (int i = 0; i < 4; ++i)
            value.data.append(char((number >> (8 * i)) & 0xFF));
        return value;
    }
    std::uint32_t type = 3;
    if (kind.startsWith(QLatin1String("hex(")) && kind.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        type = kind.mid(4, kind.size() - 5).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
    } else if (kind != QLatin1String("hex")) {
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = hexBytes(rest);
    if (!bytes)
        return std::nullopt;
    // Text values of version 5 exports are UTF-16LE; a narrow read gets them as 8-bit text.
    if (wideText && isTextType(type)) {
        const QString text = QStringDecoder(QStringDecoder::Utf16LE)(bytes->left(bytes->size() & ~qsizetype(1)));
        *bytes = text.toLocal8Bit();
    }
    value.type = static_cast<Registry::ValueType>(type);
    value.data = *bytes;
    return value;
}

// Joins lines that end in a backslash with the line after them.
QStringList logicalLines(const QString& text)
{
    QStringList lines;
    QString pending;
    bool continuing = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (continuing)
            line = pending + line.trimmed();
        const QString right = line.trimmed();
        continuing = right.endsWith(QLatin1Char('\\')) && !right.startsWith(QLatin1Char('['))
                     && !right.startsWith(QLatin1Char(';'));
        if (continuing) {
            pending = right.left(right.size() - 1);
            continue;
        }
        lines.append(line.trimmed());
    }
    if (continuing)
        lines.append(pending);
    return lines;
}

}  // namespace

RegistryExport RegistryExport::parse(const QByteArray& bytes)
{
    RegistryExport result;
    const QStringList lines = logicalLines(decodeFile(bytes));
    qsizetype first = 0;
    while (first < lines.size() && lines[first].isEmpty())
        ++first;
    if (first == lines.size())
        return result;
    bool wideText = false;
    if (lines[first] == QLatin1String("Windows Registry Editor Version 5.00"))
        wideText = true;
    else if (lines[first] != QLatin1String("REGEDIT4"))
        return result;

    QHash<QString, Registry::Value>* section = nullptr;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = nullptr;
            if (!line.endsWith(QLatin1Char(']')) || line.startsWith(QLatin1String("[-")))
                continue;  // a deleted key's values are not read
            const QString path = line.mid(1, line.size() - 2);
            const qsizetype slash = path.indexOf(QLatin1Char('\\'));
            const std::optional<std::uint32_t> root = rootHandle(slash < 0 ? path : path.left(slash));
            if (root)
                section = &result.keys_[keyId(*root, slash < 0 ? QString() : path.mid(slash + 1))];
            continue;
        }
        if (!section)
            continue;
        QString name;
        qsizetype at = 0;
        if (line.startsWith(QLatin1Char('@'))) {
            at = 1;
        } else {
            const std::optional<QString> quotedName = quoted(line, at);
            if (!quotedName)
                continue;
            name = *quotedName;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='), at);
        if (equals < 0 || !line.mid(at, equals - at).trimmed().isEmpty())
            continue;
        const QString data = line.mid(equals + 1).trimmed();
        if (data == QLatin1String("-")) {
            section->remove(folded(name));
            continue;
        }
        if (const std::optional<Registry::Value> value = parseData(data, wideText))
            section->insert(folded(name), *value);
    }
    return result;
}

const Registry::Value* RegistryExport::find(std::uint32_t root, const QString& key, const QString& name) const
{
    const auto section = keys_.constFind(keyId(root, key));
    if (section == keys_.constEnd())
        return nullptr;
    const auto value = section->constFind(folded(name));
    return value == section->constEnd() ? nullptr : &*value;
}

}  // namespace mimble
