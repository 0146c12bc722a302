// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniStoredObjects.h"

#include <QString>

namespace mimble {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSpace(char c) { return isBlank(c) || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The character an escape such as "\n" stands for; 0 when the letter names none.
char escapedCharacter(char letter)
{
    switch (letter) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': case '?': case '\'': case '\\': return letter;
    default: return 0;
    }
}

// The next line of the text from `pos`, as QSettings splits it: leading white space
// skipped, comment lines skipped, a line break inside quotes or after a backslash
// continuing the line, a semicolon outside quotes ending it. Gives the line and the
// position of its first '=' outside quotes (-1 for none).
bool nextLine(QByteArrayView text, qsizetype& pos, QByteArrayView& line, qsizetype& equals)
{
    const qsizetype size = text.size();
    qsizetype start = pos;
    while (start < size && isSpace(text[start]))
        ++start;
    qsizetype i = start;
    bool inQuotes = false;
    equals = -1;
    while (i < size) {
        const char c = text[i++];
        if (c == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1 - start;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = text[i++];
                if (i < size && ((escaped == '\n' && text[i] == '\r') || (escaped == '\r' && text[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {  // a comment line
                while (i < size && text[i] != '\n' && text[i] != '\r')
                    ++i;
                while (i < size && isSpace(text[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = text.sliced(start, i - start);
    return !line.isEmpty();
}

// Whether one value, unescaped as QSettings does, has an element starting "@Variant(".
// Only the start of each element decides, so the text is built until it tells.
bool valueHoldsStoredObject(QByteArrayView value)
{
    static const QString marker = QStringLiteral("@Variant(");
    const qsizetype size = value.size();
    qsizetype i = 0;
    QString element;
    bool inQuotes = false;
    auto skipBlanks = [&] {
        while (i < size && isBlank(value[i]))
            ++i;
    };
    auto holds = [&] { return element.startsWith(marker); };
    skipBlanks();
    while (i < size) {
        const char c = value[i];
        if (c == ',' && !inQuotes) {
            if (holds())
                return true;
            element.clear();
            ++i;
            skipBlanks();
            continue;
        }
        if (element.size() >= marker.size()) {
            if (holds())
                return true;
            // The rest of this element cannot change its start: pass over it.
            ++i;
            if (c == '"')
                inQuotes = !inQuotes;
            else if (c == '\\' && i < size)
                ++i;  // an escaped comma or quote belongs to the element
            continue;
        }
        if (c == '"') {
            ++i;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == '\\') {
            if (++i >= size)
                break;
            const char letter = value[i++];
            if (const char escaped = escapedCharacter(letter)) {
                element += QLatin1Char(escaped);
            } else if (letter == 'x') {
                if (i < size && hexValue(value[i]) >= 0) {
                    char16_t code = 0;  // wraps as QSettings' own does
                    for (; i < size && hexValue(value[i]) >= 0; ++i)
                        code = char16_t((code << 4) + hexValue(value[i]));
                    element += QChar(code);
                }
            } else if (octalValue(letter) >= 0) {
                char16_t code = char16_t(octalValue(letter));
                for (; i < size && octalValue(value[i]) >= 0; ++i)
                    code = char16_t((code << 3) + octalValue(value[i]));
                element += QChar(code);
            } else if (letter == '\n' || letter == '\r') {
                if (i < size && (value[i] == '\n' || value[i] == '\r') && value[i] != letter)
                    ++i;
            }
            // any other escaped character is dropped
        } else {
            qsizetype end = i + 1;
            while (end < size && value[end] != '\\' && value[end] != '"' && value[end] != ',')
                ++end;
            element += QString::fromUtf8(value.sliced(i, end - i));
            i = end;
        }
    }
    return holds();
}

}  // namespace

bool iniTextHoldsStoredObject(QByteArrayView text)
{
    if (!text.contains(QByteArrayView("Variant")) && !text.contains('\\'))
        return false;  // the usual file: nothing can spell the marker
    qsizetype pos = 0;
    QByteArrayView line;
    qsizetype equals = -1;
    while (nextLine(text, pos, line, equals)) {
        if (line.startsWith('[') || equals < 0)
            continue;  // a section heading, or a line without a value
        if (valueHoldsStoredObject(line.sliced(equals + 1)))
            return true;
    }
    return false;
}

}  // namespace mimble
