// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Language.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mimble {

// A text-to-speech engine the voice may use: its name, and the locales it speaks, asked
// only when the engine's turn comes (starting an engine can take a while).
struct VoiceEngine {
    QString name;
    std::function<QList<QLocale>()> locales;
};

struct VoiceChoice {
    QString engine;
    QLocale locale;
};

// Header-only: the sound module, which links no other library of ours, uses it too.

// The engine and locale that speak `language`: the engines are asked in turn, and the
// first with a locale of that language speaks, in the locale of the same region where
// it has one. The C locale counts as English. No engine for the language: none, and the
// voice stays silent rather than say the words in another language.
inline std::optional<VoiceChoice> chooseVoice(const QLocale& language, const std::vector<VoiceEngine>& engines)
{
    const QLocale::Language wanted = spokenLanguage(language);
    for (const VoiceEngine& engine : engines) {
        const QList<QLocale> locales = engine.locales();
        std::optional<QLocale> found;
        for (const QLocale& locale : locales) {
            if (spokenLanguage(locale) != wanted)
                continue;
            if (locale.territory() == language.territory())
                return VoiceChoice{engine.name, locale};
            if (!found)
                found = locale;
        }
        if (found)
            return VoiceChoice{engine.name, *found};
    }
    return std::nullopt;
}

// Among the names of a locale's voices, the one that names the locale's region ("Portuguese
// (Brazil)" for pt_BR, where speech-dispatcher lists Portugal's voice first), a plain voice
// before its variants ("...+Adam"); -1 when none does, and the engine's own choice stands.
inline qsizetype regionalVoice(const QStringList& names, const QLocale& locale)
{
    const QString region = QLocale::territoryToString(locale.territory());
    qsizetype found = -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!names[i].contains(region, Qt::CaseInsensitive))
            continue;
        if (!names[i].contains(QLatin1Char('+')))
            return i;
        if (found < 0)
            found = i;
    }
    return found;
}

// The order in which the engines are asked: flite first, which speaks English offline,
// then speech-dispatcher, which speaks about a hundred languages through eSpeak NG, then
// any other in the order Qt lists them.
inline QStringList voiceEngineOrder(const QStringList& installed)
{
    QStringList order;
    for (const QString& preferred : {QStringLiteral("flite"), QStringLiteral("speechd")})
        if (installed.contains(preferred))
            order.append(preferred);
    for (const QString& engine : installed)
        if (!order.contains(engine))
            order.append(engine);
    return order;
}

}  // namespace mimble
