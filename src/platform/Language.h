// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTranslator;

namespace mimble {

// The language the program speaks: the name of its catalogue ("de", "pt_BR"; empty for
// English, the language of the program's own words) and the locale that goes with it
// (the desktop's own region where it names one: "de_AT" for a desktop in Austria).
struct Language {
    QString catalogue;
    QLocale locale;

    bool english() const { return catalogue.isEmpty(); }
};

// Where the program's catalogues are built in, and the names they go by there.
inline const QString CatalogueFolder = QStringLiteral(":/i18n");
inline const QString CataloguePrefix = QStringLiteral("mimble_");

// The catalogue names found in `folder` ("de", "pt_BR", ...).
QStringList catalogueLanguages(const QString& folder = CatalogueFolder);

// The desktop's language, as the desktop's own programs take it: the list in LANGUAGE
// ("fr:de"), else the first of LC_ALL, LC_MESSAGES and LANG that is set. A locale of C or
// POSIX means English whatever LANGUAGE says, and so does an entry for English. The first
// entry with a catalogue in `catalogues` is the language: by its full name ("pt_BR"), else
// by its language alone ("de_AT" takes "de", "pt_PT" takes "pt_BR", "no" takes "nb").
// Nothing that matches gives English.
Language desktopLanguage(const std::function<QString(const char*)>& environment, const QStringList& catalogues);

// The desktop's language read from this process's environment.
Language desktopLanguage(const QStringList& catalogues = catalogueLanguages());

// Puts a language to work in the application for as long as it lives: our catalogue from
// `folder`, Qt's own for its standard buttons (where it is installed), and the language's
// locale as the default, which the voice and the page for parents follow. English loads
// nothing; it only sets an English default where the desktop's locale is of another
// language that the program has no catalogue for.
class Translations {
public:
    explicit Translations(const Language& language, const QString& folder = CatalogueFolder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Our catalogue was found and installed.
    bool loaded() const { return ours_ != nullptr; }
    // Qt's catalogue for the standard buttons was found and installed.
    bool qtLoaded() const { return qt_ != nullptr; }

private:
    std::unique_ptr<QTranslator> ours_;
    std::unique_ptr<QTranslator> qt_;
    std::optional<QLocale> previousDefault_;
};

// The language a locale speaks, with the C locale counted as English.
inline QLocale::Language spokenLanguage(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale::English : locale.language();
}

}  // namespace mimble
