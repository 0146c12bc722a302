// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QUrl>

namespace mimble {

// The feedback page for parents, "DaveroZarar.htm": a template installed read-only with
// the program's shared data, with the pictures it shows, and made afresh into the user's
// cache folder on each "&FeedBack" with the progress of the book the program has open.
// Each language has a template of its own beside the English one, "DaveroZarar.de.htm";
// the progress section's words come from the program's catalogues.
//
// The template is a plain HTML page that reads well opened on its own. Two markers in
// it are filled in: the comment "<!-- base -->" inside its head becomes a base address
// pointing at the template's folder, so the pictures load from there, and everything
// from "<!-- progress -->" to "<!-- /progress -->" becomes the progress section.
class FeedbackPage {
    Q_DECLARE_TR_FUNCTIONS(FeedbackPage)

public:
    static inline const QString FileName = QStringLiteral("DaveroZarar.htm");

    // The folder of the installed page: in the shared data, found from the program's own
    // folder as the installation lays them out, or beside the program in a build tree.
    static QString installedFolder();
    // Where the page is made: $XDG_CACHE_HOME/mimble (~/.cache/mimble).
    static QString cacheFolder();

    // Makes the page from the template in `templateFolder` with the progress of the book
    // file at `bookPath`, writes it whole into `cacheFolder` and returns its address. When
    // it cannot be written, the template itself is the page to show.
    static QUrl make(const QString& templateFolder, const QString& bookPath, const QString& cacheFolder);

    // The template in `folder` for `language`: the one named by the locale's name
    // ("pt_BR"), else one of the same language ("de" for de_AT), else the English one.
    static QString templatePath(const QString& folder, const QLocale& language = QLocale());

    // The template with its markers filled in; a template without the markers is kept as it is.
    static QString fill(const QString& page, const QUrl& templateFolder, const QString& progress);
    // The progress section of the book file at `bookPath`, in HTML; a book that cannot be
    // read gives a sentence that says so.
    static QString progressSection(const QString& bookPath);
};

}  // namespace mimble
