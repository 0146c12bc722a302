// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FeedbackPage.h"

#include "Version.h"
#include "books/BookFile.h"
#include "books/BookProgress.h"
#include "books/BookTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <limits>

/* TRANSLATOR FeedbackPage
   The part "How is your child doing?" of the page for parents, made each time the page is
   opened from the open puzzle book: a sentence on the book, a summary and a table with a
   row for each of its five books. */

namespace mimble {

namespace {

// Turns an HTML template and a puzzle book file into a page showing how far each book has been
// solved. make() picks the template for the user's language, has progressSection() read the book
// and build the HTML, lets fill() put that in place of the markers, and saves the result in the
// cache folder. The small helpers below build the pieces of markup. Text from the book, paths and
// errors is escaped before it joins the markup, and when the page can't be made the caller gets
// the template's own address.
const QString BaseMarker = QStringLiteral("<!-- base -->");
const QString ProgressStart = QStringLiteral("<!-- progress -->");
const QString ProgressEnd = QStringLiteral("<!-- /progress -->");

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// `text` goes in as ready HTML, so the caller escapes whatever came from outside. The two-argument
// arg() fills both places in one pass, so a "%1" or "%2" inside `text` stays as it is.
QString paragraph(const QString& text, const char* kind)
{
    return QStringLiteral("<p class=\"%1\">%2</p>\n").arg(QLatin1String(kind), text);
}

// Takes ready HTML and doesn't escape it, because the last column holds the list from
// missedList().
QString cell(const QString& text) { return QStringLiteral("<td>") + text + QStringLiteral("</td>"); }

QString missedList(const BookProgress& book)
{
    // This test has to come before the next one: a book without puzzles has no missed ones either,
    // and would otherwise be reported as "none".
    if (book.puzzles() == 0)
        return escaped(FeedbackPage::tr("This book has no puzzles."));
    if (book.missed.empty())
        return escaped(FeedbackPage::tr("none"));
    QString list = QStringLiteral("<ul>");
    for (const MissedPuzzle& puzzle : book.missed) {
        // A puzzle without a name is listed by its number, so its list item is never blank.
        const QString name = puzzle.name.isEmpty() ? FeedbackPage::tr("Puzzle %1").arg(puzzle.puzzle) : puzzle.name;
        list += QStringLiteral("<li>") + escaped(name) + QStringLiteral("</li>");
    }
    return list + QStringLiteral("</ul>");
}

QString progressTable(const std::array<BookProgress, 5>& books)
{
    QString table = QStringLiteral("<table class=\"progress\">\n<thead><tr>");
    for (const QString& heading : {FeedbackPage::tr("Book"), FeedbackPage::tr("Done"), FeedbackPage::tr("Open"),
                                   FeedbackPage::tr("Missed"), FeedbackPage::tr("Missed puzzles")})
        table += QStringLiteral("<th>") + escaped(heading) + QStringLiteral("</th>");
    table += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (std::size_t i = 0; i < books.size(); ++i) {
        // The position in the array is the book's number less one: books[0] gets the row "Book 1".
        const BookProgress& book = books[i];
        table += QStringLiteral("<tr>") + cell(escaped(FeedbackPage::tr("Book %1").arg(i + 1)))
               + cell(QString::number(book.done)) + cell(QString::number(book.open))
               + cell(QString::number(book.missed.size())) + cell(missedList(book)) + QStringLiteral("</tr>\n");
    }
    return table + QStringLiteral("</tbody>\n</table>\n");
}

}  // namespace

QString FeedbackPage::installedFolder()
{
    // Starts from the executable's folder, not the current one, so the result doesn't depend on
    // where the program was started. The English template decides whether the installed layout is
    // there; without it the "feedback" folder beside the program is returned unchecked, and make()
    // copes if nothing can be opened there.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(program.filePath(QString::fromUtf8(FeedbackFolderFromProgram)));
    if (QFileInfo::exists(QDir(installed).filePath(FileName)))
        return installed;
    return program.filePath(QStringLiteral("feedback"));
}

QString FeedbackPage::cacheFolder()
{
    // The generic location has no application name in it, which is why the program's own subfolder
    // is added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/mimble");
}

QUrl FeedbackPage::make(const QString& templateFolder, const QString& bookPath, const QString& cacheFolder)
{
    // The class name is needed in this call: the local variable of the same name is already in
    // scope and hides the method.
    const QString templatePath = FeedbackPage::templatePath(templateFolder);
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        return QUrl::fromLocalFile(templatePath);
    // The slash at the end matters: a browser resolves relative names against the part of a base
    // address up to its last slash, so without it pictures would be looked for one folder too
    // high.
    const QString page = fill(QString::fromUtf8(source.readAll()), QUrl::fromLocalFile(templateFolder + QLatin1Char('/')),
                              progressSection(bookPath));

    // Written whole or not at all: the viewer never reads half a page.
    const QString made = QDir(cacheFolder).filePath(FileName);
    // QSaveFile writes to a temporary file and puts it in place on commit(). The conditions run
    // from left to right, so the folder exists before the file is opened, and a failure at one
    // step skips the rest and leaves an earlier page as it was.
    QSaveFile target(made);
    if (!QDir().mkpath(cacheFolder) || !target.open(QIODevice::WriteOnly) || target.write(page.toUtf8()) < 0
        || !target.commit())
        return QUrl::fromLocalFile(templatePath);
    return QUrl::fromLocalFile(made);
}

QString FeedbackPage::templatePath(const QString& folder, const QLocale& language)
{
    const QDir templates(folder);
    const QString stem = QFileInfo(FileName).completeBaseName();
    QString sameLanguage;
    // The pattern needs a part between two dots, so the English template, which has none, isn't in
    // this list.
    for (const QString& file : templates.entryList({stem + QStringLiteral(".*.htm")}, QDir::Files, QDir::Name)) {
        const QString name = file.section(QLatin1Char('.'), 1, 1);
        if (name == language.name())
            return templates.filePath(file);
        // An exact name returns at once, while a match by language is just remembered, since an
        // exact one may still follow. For de_AT, "de" isn't the name but gives the same language,
        // so it is kept; the first such file in name order wins. Names that are no locale come out
        // as the C locale and are passed over.
        const QLocale::Language of = QLocale(name).language();
        if (sameLanguage.isEmpty() && of != QLocale::C && of == language.language())
            sameLanguage = templates.filePath(file);
    }
    return sameLanguage.isEmpty() ? templates.filePath(FileName) : sameLanguage;
}

QString FeedbackPage::fill(const QString& page, const QUrl& templateFolder, const QString& progress)
{
    QString filled = page;
    const qsizetype start = filled.indexOf(ProgressStart);
    // The end marker is searched for after the start marker. If either is missing, `end` is -1 and
    // this part of the page stays untouched.
    const qsizetype end = start < 0 ? -1 : filled.indexOf(ProgressEnd, start);
    // Both markers go along with the text between them. With start 100, end 150 and an end marker
    // of 18 characters, 150 + 18 - 100 = 68 characters are replaced.
    if (end >= 0)
        filled.replace(start, end + ProgressEnd.size() - start, progress);
    const QString base = QStringLiteral("<base href=\"%1\">").arg(escaped(templateFolder.toString(QUrl::FullyEncoded)));
    return filled.replace(BaseMarker, base);
}

QString FeedbackPage::progressSection(const QString& bookPath)
{
    // Escaped here once, as the sentences below put the path straight into HTML.
    const QString path = escaped(QFileInfo(bookPath).absoluteFilePath());
    const BookFileContents contents = readBookFile(bookPath, std::numeric_limits<int>::max());
    if (!contents.opened)
        return paragraph(tr("The puzzle book %1 could not be read (%2), so there is nothing to show here yet.")
                             .arg(QStringLiteral("<code>%1</code>").arg(path), escaped(contents.error)),
                         "unreadable");
    // Such a file did open, so it needs its own test; its records would give misleading counts,
    // and the parent gets the command to run instead.
    if (contents.lineEndsHideRecords)
        return paragraph(tr("The puzzle book %1 cannot be read as it is: its lines end the way most editors save "
                            "them. The command %2 mends it.")
                             .arg(QStringLiteral("<code>%1</code>").arg(path),
                                  QStringLiteral("<code>mimble-book fix-line-ends boards.txt</code>")),
                         "unreadable");

    const std::array<BookProgress, 5> books = bookProgress(contents.records);
    // Totals over the five books for the summary line; puzzles() is what each book adds to the "of
    // %2" part.
    int done = 0, puzzles = 0;
    for (const BookProgress& book : books) {
        done += book.done;
        puzzles += book.puzzles();
    }
    return paragraph(tr("Read just now from the puzzle book %1.").arg(QStringLiteral("<code>%1</code>").arg(path)),
                     "book")
         + paragraph(escaped(tr("Solved so far: %1 of %2 puzzles.").arg(done).arg(puzzles)), "summary")
         + progressTable(books);
}

}  // namespace mimble
