// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetCommand.h"

#include "Checks.h"
#include "CommandArgs.h"
#include "books/BookFile.h"
#include "worksheet/Worksheet.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include <optional>

namespace mimble::booktool {

// Makes a PDF worksheet from the puzzles of one book in a book file. The options are checked
// first, so a usage mistake ends the command before a file is opened. Then the records are read
// and filtered by book number, and the worksheet built from them is painted into a QSaveFile,
// which replaces the target only on commit. The summary line is printed after that commit.
int sheet(const Context& c, const std::vector<std::string>& args)
{
    std::string file, output;
    int book = 1;
    std::optional<Paper> paper;
    CommandArgs arg(args);
    while (arg.next()) {
        std::string text;
        if (arg.name() == "--book") {
            // Just one character from 1 to 5 passes, so "12" and "05" are refused and the
            // subtraction below gives 1 to 5.
            if (!arg.value(text) || text.size() != 1 || text[0] < '1' || text[0] > '5')
                return c.usage("sheet", arg.needs("a book number from 1 to 5"));
            book = text[0] - '0';
        } else if (arg.name() == "--output" || arg.name() == "-o") {
            if (!arg.value(output))
                return c.usage("sheet", arg.needs("a FILE"));
        } else if (arg.name() == "--paper") {
            if (!arg.value(text) || (text != "a4" && text != "letter"))
                return c.usage("sheet", arg.needs("a4 or letter"));
            paper = text == "a4" ? Paper::A4 : Paper::Letter;
        } else if (!arg.name().empty()) {
            return c.usage("sheet", "unknown option " + printable(arg.arg()));
        } else if (file.empty()) {
            file = arg.arg();
        } else {
            return c.usage("sheet", "sheet needs one FILE");
        }
    }
    if (file.empty())
        return c.usage("sheet", "sheet needs one FILE");
    if (output.empty())
        return c.usage("sheet", "sheet needs --output FILE for the PDF");
    // Painting text needs the fonts of a QGuiApplication. The cast gives null for a plain
    // QCoreApplication as well as for no application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return c.fail("sheet needs Qt's GUI library, which this program did not start");

    const BookFileContents contents = readBookFile(qPath(file), MaxRecords);
    if (!contents.opened)
        return c.fail("cannot read " + file + ": " + contents.error.toStdString());
    std::vector<BookRecord> records;
    for (const BookRecord& record : contents.records)
        if (record.bookNumber() == book)
            records.push_back(record);
    if (records.empty())
        return c.fail(file + " has no puzzle in book " + std::to_string(book));
    const Worksheet worksheet = Worksheet::fromRecords(book, records);

    QSaveFile target(qPath(output));
    if (!target.open(QIODevice::WriteOnly))
        return c.fail("cannot write " + output + ": " + target.errorString().toStdString());
    // The writer lives in its own block because it has to be finished and destroyed before the
    // file under it is committed.
    int pages = 0;
    {
        QPdfWriter writer(&target);
        writer.setPageSize(pageSizeOf(paper.value_or(localPaper())));
        writer.setTitle(worksheet.title());
        writer.setCreator(QStringLiteral("mimble-book"));
        pages = worksheet.paint(writer);
    }
    // With no pages the commit is skipped, and QSaveFile then drops its temporary file and leaves
    // an existing output as it was.
    if (pages == 0 || !target.commit())
        return c.fail("cannot write " + output + ": " + (pages == 0 ? std::string("the PDF could not be made")
                                                                     : target.errorString().toStdString()));
    c.out << output << ": " << pages << (pages == 1 ? " page, " : " pages, ") << worksheet.puzzles().size()
          << (worksheet.puzzles().size() == 1 ? " puzzle" : " puzzles") << " of book " << book << "\n";
    return Ok;
}

}  // namespace mimble::booktool
