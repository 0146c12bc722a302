// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerName.h"

#include <algorithm>

/* TRANSLATOR PlayerName
   Why a name typed for a player cannot be taken, shown under the name field of the players'
   form. */

namespace mimble {

namespace {

// Characters that cannot stand in a folder name here or on the file systems a home
// folder is copied to, and characters that are no part of a name (line breaks, tabs,
// other control characters).
bool badCharacter(char32_t c)
{
    static const char32_t Reserved[] = U"/\\:*?\"<>|";
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029
        || std::char_traits<char32_t>::find(Reserved, std::size(Reserved) - 1, c) != nullptr;
}

}  // namespace

QString PlayerName::clean(const QString& typed) { return typed.trimmed().normalized(QString::NormalizationForm_C); }

PlayerName::Problem PlayerName::check(const QString& name, const QStringList& taken)
{
    if (name.isEmpty())
        return Problem::Empty;
    const QList<uint> characters = name.toUcs4();
    if (!name.isValidUtf16()
        || std::any_of(characters.begin(), characters.end(), [](uint c) { return badCharacter(char32_t(c)); }))
        return Problem::BadCharacter;
    // "." and ".." name folders that are no player's; any other dot at the start hides it.
    if (name.startsWith(QLatin1Char('.')))
        return Problem::Dot;
    if (characters.size() > MaxLength)
        return Problem::TooLong;
    if (std::any_of(taken.begin(), taken.end(), [&](const QString& other) { return same(name, other); }))
        return Problem::Taken;
    return Problem::None;
}

QString PlayerName::problemText(Problem problem)
{
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::Empty:
        return tr("Please type the player's name.");
    case Problem::TooLong:
        return tr("A name can have at most %n characters.", nullptr, MaxLength);
    case Problem::Taken:
        return tr("There is already a player with this name.");
    case Problem::Dot:
        return tr("A name cannot start with a dot.");
    case Problem::BadCharacter:
        return tr("A name cannot hold any of the characters / \\ : * ? \" < > |, nor tabs or line breaks.");
    }
    return {};
}

bool PlayerName::same(const QString& a, const QString& b) { return clean(a).compare(clean(b), Qt::CaseInsensitive) == 0; }

}  // namespace mimble
