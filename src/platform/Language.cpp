// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace mimble {

namespace {

// "de_AT.UTF-8@euro" is "de_AT"; "pt-BR" is "pt_BR".
QString localeTag(const QString& entry)
{
    QString tag = entry.trimmed();
    const qsizetype end = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0)
        tag.truncate(end);
    return tag.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool posix(const QString& tag) { return tag == QLatin1String("C") || tag == QLatin1String("POSIX"); }

// The language of a tag, lowercase, under its current name: Norwegian "no" is Bokmål.
QString languageOf(const QString& tag)
{
    const QString language = tag.section(QLatin1Char('_'), 0, 0).toLower();
    return language == QLatin1String("no") ? QStringLiteral("nb") : language;
}

std::optional<Language> catalogueFor(const QString& tag, const QStringList& catalogues)
{
    for (const QString& catalogue : catalogues)
        if (catalogue.compare(tag, Qt::CaseInsensitive) == 0)
            return Language{catalogue, QLocale(catalogue)};
    for (const QString& catalogue : catalogues) {
        if (languageOf(catalogue) != languageOf(tag))
            continue;
        // The desktop's region goes with it where it names one ("de_AT"); Qt knows it.
        const QLocale desktop(tag);
        const bool region = tag.contains(QLatin1Char('_')) && desktop.language() == QLocale(catalogue).language();
        return Language{catalogue, region ? desktop : QLocale(catalogue)};
    }
    return std::nullopt;
}

// Qt's catalogue of its standard buttons for one of ours. Qt has no Norwegian Bokmål
// catalogue; its Nynorsk one names the buttons as Bokmål does.
QString qtCatalogue(const QString& catalogue)
{
    return QStringLiteral("qtbase_") + (catalogue == QLatin1String("nb") ? QStringLiteral("nn") : catalogue);
}

}  // namespace

QStringList catalogueLanguages(const QString& folder)
{
    QStringList languages;
    const QStringList files = QDir(folder).entryList({CataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(CataloguePrefix.size()).chopped(3));
    return languages;
}

Language desktopLanguage(const std::function<QString(const char*)>& environment, const QStringList& catalogues)
{
    const Language english{QString(), QLocale(QLocale::English)};
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = localeTag(environment(name));
        if (!locale.isEmpty())
            break;
    }
    // As gettext does: a desktop in the C locale reads English, whatever LANGUAGE holds.
    if (locale.isEmpty() || posix(locale))
        return english;
    QStringList wanted = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        wanted = {locale};
    for (const QString& entry : wanted) {
        const QString tag = localeTag(entry);
        if (posix(tag) || languageOf(tag) == QLatin1String("en"))
            return english;
        if (const std::optional<Language> found = catalogueFor(tag, catalogues))
            return *found;
    }
    return english;
}

Language desktopLanguage(const QStringList& catalogues)
{
    return desktopLanguage([](const char* name) { return qEnvironmentVariable(name); }, catalogues);
}

Translations::Translations(const Language& language, const QString& folder)
{
    const QLocale desktop;
    if (!language.english()) {
        auto ours = std::make_unique<QTranslator>();
        if (ours->load(CataloguePrefix + language.catalogue, folder) && QCoreApplication::installTranslator(ours.get()))
            ours_ = std::move(ours);
    }
    if (ours_) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(qtCatalogue(language.catalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(qt.get()))
            qt_ = std::move(qt);
        previousDefault_ = desktop;
        QLocale::setDefault(language.locale);
    } else if (spokenLanguage(desktop) != QLocale::English) {
        // English words on a desktop of another language: the voice must speak English.
        previousDefault_ = desktop;
        QLocale::setDefault(QLocale(QLocale::English, desktop.territory()));
    }
}

Translations::~Translations()
{
    if (previousDefault_)
        QLocale::setDefault(*previousDefault_);
}

}  // namespace mimble
