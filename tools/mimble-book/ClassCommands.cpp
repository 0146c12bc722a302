// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassCommands.h"

#include "CommandArgs.h"
#include "ReportPage.h"
#include "books/BookFile.h"
#include "books/BookShelf.h"

#include <QDate>
#include <QSaveFile>

namespace mimble::booktool {

namespace {

// Carries out the report and shelf commands; usage errors in the arguments are found before a file
// is touched. A report goes from classReport's rows to one finished block of bytes, CSV or page,
// and only then to its target. The shelf command without names lists the books, and with a book
// and a file it leaves the copying to BookShelf::give and turns the outcome into a message and an
// exit status. Qt strings pass through text() on their way out, the reverse of qPath, so paths and
// names are printed in the local encoding.
std::string text(const QString& text) { return text.toLocal8Bit().toStdString(); }

// Puzzle counts of 3, 0, 4, 0 and 0 with a total of 7 give "7 puzzles (3 0 4 0 0 in books 1 to
// 5)".
std::string counts(const ShelfBook& book)
{
    std::string line = std::to_string(book.total()) + (book.total() == 1 ? " puzzle (" : " puzzles (");
    for (std::size_t i = 0; i < book.puzzles.size(); ++i)
        line += (i ? " " : "") + std::to_string(book.puzzles[i]);
    return line + " in books 1 to 5)";
}

int listShelf(const Context& c)
{
    const QStringList folders = BookShelf::folders();
    const std::vector<ShelfBook> books = BookShelf::books(folders);
    if (books.empty()) {
        c.out << "The shelf is empty. Book files (NAME.txt) go into one of these folders:\n";
        for (const QString& folder : folders)
            c.out << "  " << text(folder) << "\n";
        // An empty shelf is an answer, not a failure, so scripts see success.
        return Ok;
    }
    for (const ShelfBook& book : books) {
        // A book that cannot be given is still listed, with its reason in place of the counts.
        c.out << text(book.name) << "\n  " << text(book.path) << "\n  "
              << (book.problem.isEmpty() ? counts(book) : "cannot be given: " + text(book.problem)) << "\n";
    }
    return Ok;
}

}  // namespace

int report(const Context& c, const std::vector<std::string>& args)
{
    QStringList folders;
    std::string output;
    bool csv = false;
    CommandArgs arg(args);
    while (arg.next()) {
        if (arg.name() == "--output" || arg.name() == "-o") {
            if (!arg.value(output))
                return c.usage("report", arg.needs("a FILE (\"-\" for standard output)"));
        } else if (arg.arg() == "--csv") {
            csv = true;
        } else if (arg.arg() == "--") {
            // After "--" the remaining arguments are folders, even those that begin with a dash.
            for (const std::string& rest : arg.rest())
                folders << qPath(rest);
            break;
        } else if (!arg.name().empty()) {
            return c.usage("report", "unknown option " + printable(arg.arg()));
        } else {
            folders << qPath(arg.arg());
        }
    }
    if (folders.isEmpty())
        return c.usage("report", "report needs at least one DATA_FOLDER");
    if (output.empty())
        return c.usage("report", "report needs -o FILE (\"-\" for standard output)");

    const std::vector<ReportRow> rows = classReport(folders);
    const QByteArray bytes = csv ? reportCsv(rows) : reportPage(rows, int(folders.size()), QDate::currentDate());
    // Here standard output holds the report itself, so the summary line below must not be mixed
    // into it.
    if (output == "-") {
        c.out.write(bytes.constData(), std::streamsize(bytes.size()));
        return Ok;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit(), so an earlier report
    // survives a failed open, a short write or a failed commit.
    QSaveFile target(qPath(output));
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        return c.fail("cannot write " + output + ": " + text(target.errorString()));
    std::size_t problems = 0;
    for (const ReportRow& row : rows)
        problems += row.problem.isEmpty() ? 0 : 1;
    c.out << output << ": " << rows.size() << (rows.size() == 1 ? " row" : " rows");
    if (problems)
        c.out << ", " << problems << (problems == 1 ? " of them says" : " of them say") << " what could not be read";
    c.out << "\n";
    return Ok;
}

int shelf(const Context& c, const std::vector<std::string>& args)
{
    std::vector<std::string> names;
    bool replace = false;
    CommandArgs arg(args);
    while (arg.next()) {
        if (arg.arg() == "--replace")
            replace = true;
        else if (!arg.name().empty())
            return c.usage("shelf", "unknown option " + printable(arg.arg()));
        else
            names.push_back(arg.arg());
    }
    // Without names the command lists the shelf, but a lone --replace is refused, as it has
    // nothing to act on.
    if (names.empty())
        return replace ? c.usage("shelf", "--replace goes with a BOOK and a FILE") : listShelf(c);
    if (names.size() != 2)
        return c.usage("shelf", "shelf needs a BOOK of the shelf and the FILE to give it to (or --player NAME)");

    const std::vector<ShelfBook> books = BookShelf::books();
    const std::optional<ShelfBook> book = BookShelf::find(books, QString::fromLocal8Bit(names[0].c_str()));
    if (!book) {
        // The names that would have worked go into the message, so a misspelt book can be
        // corrected without a second command.
        QStringList known;
        for (const ShelfBook& each : books)
            known << each.name;
        return c.fail("there is no book called \"" + names[0] + "\" on the shelf; "
                      + (known.isEmpty() ? std::string("the shelf is empty (see \"mimble-book shelf\")")
                                         : "the shelf holds: " + text(known.join(QStringLiteral(", ")))));
    }
    const std::string& file = names[1];
    BookFileWriter writer;
    QString error;
    // Marks in the target file stop the copy unless replace is set. Failed leaves the switch to
    // reach the shared failure at the end, where error holds the reason.
    switch (BookShelf::give(*book, qPath(file), writer, replace, error)) {
    case BookShelf::Given::Copied:
        c.out << file << ": now a copy of \"" << text(book->name) << "\", " << counts(*book) << "\n";
        return Ok;
    case BookShelf::Given::HasMarks:
        return c.fail(file + " holds a child's marks (puzzles done or missed), so it was left as it is; "
                      "give --replace to replace it all the same");
    case BookShelf::Given::Failed:
        break;
    }
    return c.fail(text(error));
}

}  // namespace mimble::booktool
