// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RegistryExport.h"

#include <QStringDecoder>
#include <QStringTokenizer>

#include <optional>

namespace mimble {

namespace {

// Reads the text of a registry export into a table of keys and values that can be searched without
// regard to case. parse() decodes the bytes, has forEachLogicalLine() join continued lines, and
// handles each line in turn: first the header, then section lines that choose the current key,
// then values for that key. quoted(), hexBytes() and parseData() turn one value's text into bytes,
// and give nothing when it is malformed, so that one line is skipped and reading goes on. Storing
// and find() both go through keyId() and folded(), which is what makes their keys match.
struct Root {
    const char* name;
    const char* shortName;
    // The number that stands for the root in a KeyId; callers of find() pass the same one.
    std::uint32_t handle;
};

// Long and short names share one handle, so "HKLM\\A" and "HKEY_LOCAL_MACHINE\\A" lead to the same
// key.
constexpr Root Roots[] = {
    {"HKEY_CLASSES_ROOT", "HKCR", 0x80000000u},   {"HKEY_CURRENT_USER", "HKCU", 0x80000001u},
    {"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE_ROOT}, {"HKEY_USERS", "HKU", 0x80000003u},
    {"HKEY_CURRENT_CONFIG", "HKCC", 0x80000005u},
};

std::optional<std::uint32_t> rootHandle(QStringView name)
{
    for (const Root& root : Roots)
        if (name.compare(QLatin1String(root.name), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(root.shortName), Qt::CaseInsensitive) == 0)
            return root.handle;
    return std::nullopt;
}

// Used when storing, removing and finding a value; a name folded differently in one of them would
// no longer be found.
QString folded(QString text) { return text.toCaseFolded(); }

// The root and the key path without the blanks and backslashes around it, case-folded.
std::pair<std::uint32_t, QString> keyId(std::uint32_t root, QStringView path)
{
    path = path.trimmed();
    while (path.startsWith(u'\\'))
        path = path.sliced(1);
    while (path.endsWith(u'\\'))
        path.chop(1);
    return {root, path.toString().toCaseFolded()};
}

QString decodeFile(const QByteArray& bytes)
{
    // A byte-order mark settles the encoding and is cut off, since the header line is compared
    // exactly.
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding has to finish before hasError() is asked, as the decoder learns of bad bytes while
    // converting.
    const QString text = utf8(body);
    // Older exports are in the machine's 8-bit code page; Latin-1 keeps every byte.
    return utf8.hasError() ? QString::fromLatin1(body) : text;
}

// Reads a quoted text starting at `at` (on the opening quote), with \\ and \" escapes;
// `at` ends just past the closing quote.
std::optional<QString> quoted(QStringView line, qsizetype& at)
{
    if (at >= line.size() || line[at] != QLatin1Char('"'))
        return std::nullopt;
    QString text;
    // Enough for the whole text, because escapes only make it shorter than the line.
    text.reserve(line.size() - at);
    for (++at; at < line.size(); ++at) {
        const QChar c = line[at];
        if (c == QLatin1Char('"')) {
            ++at;
            return text;
        }
        // A backslash before any other character is kept as an ordinary one: a\\\\b gives a\\b,
        // and a\\nb stays a\\nb.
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
    // The line ended before a closing quote. `at` then has no useful position, and callers drop
    // the line.
    return std::nullopt;
}

// Turns "48,69" into the two bytes 0x48 and 0x69. An empty list is valid and gives no bytes, but
// one bad item, such as the empty one after a trailing comma, rejects the whole list.
std::optional<QByteArray> hexBytes(const QString& list)
{
    QByteArray bytes;
    const QString packed = QString(list).remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    if (packed.isEmpty())
        return bytes;
    for (const QString& item : packed.split(QLatin1Char(','))) {
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        // More than two digits would not fit a byte: "1ff" is refused instead of being cut to
        // 0xFF.
        if (!ok || item.size() > 2)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

// The registry's type numbers for plain, expandable and multiple strings.
bool isTextType(std::uint32_t type) { return type == 1 || type == 2 || type == 7; }

// The data after '=': "text", dword:, hex: or hex(N):.
std::optional<Registry::Value> parseData(QStringView data, bool wideText)
{
    Registry::Value value;
    if (data.startsWith(u'"')) {
        qsizetype at = 0;
        const std::optional<QString> text = quoted(data, at);
        // Anything but blanks after the closing quote makes the value unreadable.
        if (!text || !data.sliced(at).trimmed().isEmpty())
            return std::nullopt;
        value.type = Registry::ValueType::String;
        // The zero byte is added because a quoted text in the file doesn't show one.
        value.data = text->toLocal8Bit() + '\0';
        return value;
    }
    const qsizetype colon = data.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QStringView kind = data.left(colon).trimmed();
    const QStringView rest = data.sliced(colon + 1).trimmed();
    if (kind.compare(u"dword", Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const uint number = rest.toUInt(&ok, 16);
        // Eight hex digits fill 32 bits, and signs are refused since the number is a plain bit
        // pattern.
        if (!ok || rest.size() > 8 || rest.startsWith(u'+') || rest.startsWith(u'-'))
            return std::nullopt;
        value.type = Registry::ValueType::Dword;
        // Lowest byte first, whatever the machine's own order: 00000102 is stored as 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            value.data.append(char((number >> (8 * i)) & 0xFF));
        return value;
    }
    // A plain "hex:" is binary data, type 3; "hex(N):" names its own type.
    std::uint32_t type = 3;
    if (kind.startsWith(u"hex(", Qt::CaseInsensitive) && kind.endsWith(u')')) {
        bool ok = false;
        // Cuts off "hex(" and ")", five characters in all: "hex(2)" has six, leaving "2". The
        // number is hexadecimal, and empty brackets fail the conversion.
        type = kind.sliced(4, kind.size() - 5).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
    } else if (kind.compare(u"hex", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = hexBytes(rest.toString());
    if (!bytes)
        return std::nullopt;
    // Text values of version 5 exports are UTF-16LE; a narrow read gets them as 8-bit text.
    if (wideText && isTextType(type)) {
        // Clearing the lowest bit drops an odd last byte, which is half a UTF-16 unit: 5 bytes
        // become 4. The bytes 48 00 69 00 00 00 become "Hi" and its zero byte.
        const QString text = QStringDecoder(QStringDecoder::Utf16LE)(bytes->left(bytes->size() & ~qsizetype(1)));
        *bytes = text.toLocal8Bit();
    }
    value.type = static_cast<Registry::ValueType>(type);
    value.data = *bytes;
    return value;
}

// Hands each line, trimmed, to `take`, after joining the lines that end in a backslash
// with the line after them; stops when `take` says false. A line that needs no joining
// is looked at in place, not copied.
template <typename Take>
void forEachLogicalLine(const QString& text, Take take)
{
    // `pending` collects the text so far without its last backslash. `joined` is separate because
    // `line` looks into it while `pending` gets its next text.
    QString pending, joined;
    bool continuing = false;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (continuing) {
            joined = pending;
            joined += line.trimmed();
            line = joined;
        }
        const QStringView right = line.trimmed();
        // Section and comment lines are never continued, so a backslash at their end doesn't
        // swallow the line below.
        continuing = right.endsWith(u'\\') && !right.startsWith(u'[') && !right.startsWith(u';');
        if (continuing) {
            pending = right.chopped(1).toString();
            continue;
        }
        if (!take(right))
            return;
    }
    // The text ended on a line that asked for more; what was collected is still handed over.
    if (continuing)
        take(QStringView(pending));
}

}  // namespace

RegistryExport RegistryExport::parse(const QByteArray& bytes)
{
    RegistryExport result;
    bool header = false, wideText = false;
    // Points into result.keys_, where adding a key can move the entries. That is fine because keys
    // are added just where this pointer is set anew. While it is null, value lines are skipped.
    QHash<QString, Registry::Value>* section = nullptr;
    forEachLogicalLine(decodeFile(bytes), [&](QStringView line) {
        if (!header) {
            if (line.isEmpty())
                return true;
            // The version decides how hex text values are read: UTF-16LE here, 8-bit for REGEDIT4.
            // Another first line ends the reading with an empty result.
            if (line == QLatin1String("Windows Registry Editor Version 5.00"))
                wideText = true;
            else if (line != QLatin1String("REGEDIT4"))
                return false;
            header = true;
            return true;
        }
        if (line.isEmpty() || line.startsWith(u';'))
            return true;
        if (line.startsWith(u'[')) {
            // Cleared first, so that values under a deleted key, a malformed header or an unknown
            // root don't land in the section before it.
            section = nullptr;
            if (!line.endsWith(u']') || line.startsWith(u"[-"))
                return true;  // a deleted key's values are not read
            const QStringView path = line.sliced(1, line.size() - 2);
            // For "HKLM\\Software\\A" the slash is at 4: the root is "HKLM" and the path
            // "Software\\A". Without a slash the path is empty. A key that comes twice continues
            // its earlier section, and one without values still counts in keyCount().
            const qsizetype slash = path.indexOf(u'\\');
            const std::optional<std::uint32_t> root = rootHandle(slash < 0 ? path : path.left(slash));
            if (root)
                section = &result.keys_[keyId(*root, slash < 0 ? QStringView() : path.sliced(slash + 1))];
            return true;
        }
        if (!section)
            return true;
        // Stays empty for "@", so the default value is found with an empty name.
        QString name;
        qsizetype at = 0;
        if (line.startsWith(u'@')) {
            at = 1;
        } else {
            std::optional<QString> quotedName = quoted(line, at);
            if (!quotedName)
                return true;
            name = std::move(*quotedName);
        }
        // Searching from the end of the name passes over an equals sign inside the quotes.
        const qsizetype equals = line.indexOf(u'=', at);
        if (equals < 0 || !line.sliced(at, equals - at).trimmed().isEmpty())
            return true;
        const QStringView data = line.sliced(equals + 1).trimmed();
        // A bare "-" removes a value read earlier. Otherwise a later value replaces an earlier one
        // of the same name, while an unreadable one leaves it in place.
        if (data == QLatin1String("-"))
            section->remove(folded(name));
        else if (const std::optional<Registry::Value> value = parseData(data, wideText))
            section->insert(folded(name), *value);
        return true;
    });
    return result;
}

const Registry::Value* RegistryExport::find(std::uint32_t root, const QString& key, const QString& name) const
{
    const auto section = keys_.constFind(keyId(root, key));
    if (section == keys_.constEnd())
        return nullptr;
    const auto value = section->constFind(folded(name));
    // The pointer looks into this object's table, so it must not be used after the object is gone
    // or changed.
    return value == section->constEnd() ? nullptr : &*value;
}

}  // namespace mimble
