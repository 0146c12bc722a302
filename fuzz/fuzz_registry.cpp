// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registry export reader over any bytes, parsed in memory: nothing crashes, and every
// value it finds keeps what the About box's lookup relies on. A quoted string carries a
// zero byte at its end, so a narrow read finds where its text ends; a dword: number is
// four bytes; keys and value names are found whatever the case of their ASCII letters,
// and with or without backslashes around the key path. (Values written as hex(N): are
// bytes as given, of any length, and the About box takes them so.)
#include "FuzzCheck.h"

#include "windows/RegistryExport.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringTokenizer>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

using namespace mimble;

namespace {

// The roots an export names, long and short.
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

std::uint32_t rootNamed(QStringView name)
{
    for (const Root& root : Roots)
        if (name.compare(QLatin1String(root.name), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(root.shortName), Qt::CaseInsensitive) == 0)
            return root.handle;
    return 0;
}

bool hasSurrogate(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

// The same text with the case of every ASCII letter turned round.
QString otherCase(QString text)
{
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return text;
}

// The input as text, read roughly: either byte order of UTF-16 after its mark, else one
// character per byte.
QString inputText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    return QString::fromLatin1(bytes);
}

// Whether any value may be written as hex(N): bytes, which set the type alone.
// Lines ending in a backslash go on in the next line, so those are joined first.
bool mentionsTypedHex(QString text)
{
    static const QRegularExpression continuation(QStringLiteral(R"(\\[ \t\r]*\n\s*)"));
    return text.remove(continuation).contains(QLatin1String("hex("), Qt::CaseInsensitive);
}

struct Lookup {
    std::uint32_t root;
    QString key, name;
};

// The values as the input names them, read roughly: each quoted name or @ with the root
// and path of the section it stands in. The lines are looked at in place: only what is
// kept is copied.
void lookupsInInput(const QString& text, std::vector<Lookup>& lookups)
{
    constexpr std::size_t Most = 12;
    std::uint32_t root = 0;
    QString key;
    for (const QStringView whole : QStringTokenizer(text, u'\n')) {
        if (lookups.size() >= Most)
            return;
        const QStringView line = whole.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QStringView path = line.sliced(1, line.size() - 2);
            const qsizetype slash = path.indexOf(u'\\');
            root = rootNamed(slash < 0 ? path : path.left(slash));
            key = slash < 0 ? QString() : path.sliced(slash + 1).toString();
        } else if (root != 0 && line.startsWith(u'@')) {
            lookups.push_back({root, key, QString()});
        } else if (root != 0 && line.startsWith(u'"')) {
            const qsizetype close = line.indexOf(u'"', 1);
            if (close > 0)
                lookups.push_back({root, key, line.sliced(1, close - 1).toString()});
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const RegistryExport parsed = RegistryExport::parse(bytes);

    std::vector<Lookup> lookups = {
        {HKEY_LOCAL_MACHINE_ROOT, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH")},
        {HKEY_LOCAL_MACHINE_ROOT, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO")}};
    const QString text = inputText(bytes);
    lookupsInInput(text, lookups);
    std::optional<bool> typedHex;  // looked for once, when a value needs it

    for (const Lookup& lookup : lookups) {
        const Registry::Value* value = parsed.find(lookup.root, lookup.key, lookup.name);
        // The toolkit's case folding takes a broken surrogate and the letter after it as one.
        if (!hasSurrogate(lookup.key) && !hasSurrogate(lookup.name))
            FUZZ_CHECK(parsed.find(lookup.root, otherCase(lookup.key), otherCase(lookup.name)) == value);
        if (!value)
            continue;
        FUZZ_CHECK(parsed.find(lookup.root, QLatin1Char('\\') + lookup.key.trimmed() + QLatin1Char('\\'), lookup.name) == value);
        const bool sized = value->type == Registry::ValueType::String || value->type == Registry::ValueType::Dword;
        if (!sized || (typedHex ? *typedHex : *(typedHex = mentionsTypedHex(text))))
            continue;
        if (value->type == Registry::ValueType::String)
            FUZZ_CHECK(value->data.endsWith('\0'));
        else
            FUZZ_CHECK(value->data.size() == 4);
    }
    return 0;
}
