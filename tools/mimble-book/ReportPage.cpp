// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPage.h"

#include "players/PlayerPictures.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace mimble::booktool {

namespace {

// Turns the rows of the class report into an HTML page and a CSV table, both returned as UTF-8
// bytes. The page is built as one string: the style, a hidden block with one SVG symbol per
// picture in use, then a table row for each report row, which draws its picture by the symbol's
// id. Both outputs take the counts from the same rows and name missed puzzles through the same
// helper. Escaping differs: the page escapes texts as it puts them in, while the CSV quotes whole
// fields at the end.
const char* const Style = R"(body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.5em; margin: 0 0 0.3em; }
p { margin: 0.2em 0 0.8em; }
table { border-collapse: collapse; width: 100%; font-size: 0.9em; }
th, td { border: 1px solid #999; padding: 3px 6px; text-align: left; vertical-align: top; }
th { background: #eee; }
thead { display: table-header-group; }
tr { page-break-inside: avoid; }
td.count { text-align: center; white-space: nowrap; }
td.picture { width: 40px; }
svg.animal { width: 40px; height: 40px; }
.folder { color: #666; font-size: 0.85em; }
.problem { color: #a00; }
@page { size: landscape; margin: 1cm; }
@media print { body { margin: 0; } }
)";

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// A puzzle without a name goes by its number, such as "puzzle 12". The result is plain text, so
// the HTML caller still has to escape it.
QString missedName(const MissedPuzzle& puzzle)
{
    return puzzle.name.isEmpty() ? QStringLiteral("puzzle %1").arg(puzzle.puzzle) : puzzle.name;
}

bool hasBook(const ReportRow& row)
{
    for (const BookProgress& book : row.books)
        if (book.puzzles() > 0)
            return true;
    return false;
}

// An animal's SVG as a symbol that every row showing it uses: the page holds each
// picture once, however many players have it.
QString symbol(const QString& picture)
{
    // A picture that cannot be read or parsed gives an empty symbol. The rows that refer to it
    // then draw nothing, and the rest of the page is still made.
    QFile file(PlayerPictures::svgFile(picture));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    // body is the offset just after the ">" of the opening tag. When there is no ">", indexOf
    // gives -1 and body becomes 0, which is why the test below is body <= 0.
    const qsizetype open = svg.indexOf(QLatin1String("<svg")), body = svg.indexOf(QLatin1Char('>'), open) + 1;
    const qsizetype close = svg.lastIndexOf(QLatin1String("</svg>"));
    if (open < 0 || body <= 0 || close < body)
        return {};
    // The viewBox is looked for in the opening tag only. The symbol needs it to scale the drawing
    // to the 40 pixel picture cell.
    const QRegularExpressionMatch viewBox =
        QRegularExpression(QStringLiteral("viewBox=\"([^\"]*)\"")).match(svg.mid(open, body - open));
    // The id has to match the href written by htmlRow.
    return QStringLiteral("<symbol id=\"animal-%1\" viewBox=\"%2\">").arg(picture, viewBox.captured(1))
         + svg.mid(body, close - body) + QStringLiteral("</symbol>\n");
}

// A book without puzzles shows a dash instead of three zeros; otherwise 12 done, 3 open and 2
// missed read "12 / 3 / 2".
QString bookCell(const ReportRow& row, const BookProgress& book)
{
    if (!hasBook(row) || book.puzzles() == 0)
        return QStringLiteral("<td class=\"count\">&ndash;</td>");
    return QStringLiteral("<td class=\"count\">%1 / %2 / %3</td>").arg(book.done).arg(book.open).arg(book.missed.size());
}

QString missedCell(const ReportRow& row)
{
    QString cell;
    for (std::size_t i = 0; i < row.books.size(); ++i) {
        if (row.books[i].missed.empty())
            continue;
        QStringList names;
        for (const MissedPuzzle& puzzle : row.books[i].missed)
            names << escaped(missedName(puzzle));
        // The index starts at 0 and book numbers at 1. The names go in last, after the number, so
        // a "%2" inside a name is not taken for a place marker.
        cell += QStringLiteral("<div><b>Book %1:</b> %2</div>").arg(i + 1).arg(names.join(QStringLiteral("; ")));
    }
    return QStringLiteral("<td>") + cell + QStringLiteral("</td>");
}

// Gives "1 star in 1 level" or "5 stars in 2 levels", and an empty text when the row has no
// course.
QString courseText(const ReportRow& row)
{
    if (!row.course)
        return {};
    return QStringLiteral("%1 %2 in %3 %4")
        .arg(row.course->stars)
        .arg(row.course->stars == 1 ? QStringLiteral("star") : QStringLiteral("stars"))
        .arg(row.course->levels)
        .arg(row.course->levels == 1 ? QStringLiteral("level") : QStringLiteral("levels"));
}

QString htmlRow(const ReportRow& row)
{
    QString html = QStringLiteral("<tr><td class=\"picture\">");
    // reportPage makes symbols for known pictures only, so the same test guards the reference
    // here. The cell stays empty for other pictures.
    if (PlayerPictures::known(row.picture))
        html += QStringLiteral("<svg class=\"animal\" role=\"img\" aria-label=\"%1\"><use href=\"#animal-%2\"/></svg>")
                    .arg(escaped(PlayerPictures::animal(row.picture)), row.picture);
    // Both texts go into one arg call, which replaces the markers in a single pass: a player name
    // containing "%2" stays as it is.
    html += QStringLiteral("</td><td><b>%1</b><div class=\"folder\">%2</div>")
                .arg(escaped(row.name), escaped(row.dataFolder));
    if (!row.problem.isEmpty())
        html += QStringLiteral("<div class=\"problem\">%1</div>").arg(escaped(row.problem));
    html += QStringLiteral("</td>");
    // The table header names five books, so row.books has to hold five entries for the later
    // columns to line up.
    for (const BookProgress& book : row.books)
        html += bookCell(row, book);
    html += missedCell(row);
    html += QStringLiteral("<td>%1</td><td class=\"count\">%2</td></tr>\n")
                .arg(escaped(courseText(row)), row.lastPlayed.toString(Qt::ISODate));
    return html;
}

// A CSV field: quoted when it holds a separator, a quote or a line end; led by an
// apostrophe when a spreadsheet would read it as a formula.
QString csvField(QString text)
{
    // The apostrophe is added before quoting, so it ends up inside the quotes: =1,2 becomes
    // "'=1,2".
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    // Quotes within the field are doubled before the outer pair is added: Ann "A" becomes "Ann
    // ""A""".
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

}  // namespace

QByteArray reportPage(const std::vector<ReportRow>& rows, int dataFolders, QDate made)
{
    // Remembers the pictures already embedded, as an id may occur only once in a page.
    QSet<QString> pictures;
    QString symbols;
    for (const ReportRow& row : rows)
        if (PlayerPictures::known(row.picture) && !pictures.contains(row.picture)) {
            pictures.insert(row.picture);
            symbols += symbol(row.picture);
        }
    // A row without a name does not count as a player, though it still gets its row in the table.
    int players = 0;
    for (const ReportRow& row : rows)
        players += row.name.isEmpty() ? 0 : 1;

    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Mimble and Chess: the class</title>\n<style>\n")
                 + QLatin1String(Style) + QStringLiteral("</style>\n</head>\n<body>\n");
    html += QStringLiteral("<svg style=\"display: none\" xmlns=\"http://www.w3.org/2000/svg\">\n") + symbols
          + QStringLiteral("</svg>\n");
    // Each arg call fills the lowest marker left, so the calls have to stay in the order of the
    // markers.
    html += QStringLiteral("<h1>Mimble and Chess: the class</h1>\n<p>Made on %1 from %2 %3: %4 %5.</p>\n")
                .arg(made.toString(Qt::ISODate))
                .arg(dataFolders)
                .arg(dataFolders == 1 ? QStringLiteral("data folder") : QStringLiteral("data folders"))
                .arg(players)
                .arg(players == 1 ? QStringLiteral("player") : QStringLiteral("players"));
    html += QStringLiteral("<p>Each book: puzzles done / open / missed. Last played: the last day on which the "
                           "player's puzzle book or First steps stars changed; the program writes a puzzle's "
                           "mark whenever it is solved, missed or its solution is shown.</p>\n");
    html += QStringLiteral("<table>\n<thead><tr><th></th><th>Player</th>");
    for (int book = 1; book <= 5; ++book)
        html += QStringLiteral("<th>Book %1</th>").arg(book);
    html += QStringLiteral("<th>Missed puzzles</th><th>First steps</th><th>Last played</th></tr></thead>\n<tbody>\n");
    for (const ReportRow& row : rows)
        html += htmlRow(row);
    html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return html.toUtf8();
}

QByteArray reportCsv(const std::vector<ReportRow>& rows)
{
    // The header makes 23 columns: 3 for the player, 3 for each of 5 books, and 5 at the end. The
    // fields below have to follow the same order.
    QStringList header{QStringLiteral("data folder"), QStringLiteral("player"), QStringLiteral("picture")};
    for (int book = 1; book <= 5; ++book)
        for (const char* count : {"done", "open", "missed"})
            header << QStringLiteral("book %1 %2").arg(book).arg(QLatin1String(count));
    header << QStringLiteral("missed puzzles") << QStringLiteral("first steps stars")
           << QStringLiteral("first steps levels") << QStringLiteral("last played") << QStringLiteral("problem");
    QString csv = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const ReportRow& row : rows) {
        QStringList fields{row.dataFolder, row.name, row.picture};
        // A row without puzzles in any book leaves its counts blank instead of showing zeros. Once
        // one book has puzzles, an empty book is written as 0, where the HTML page shows a dash.
        const bool counted = hasBook(row);
        QStringList missed;
        for (std::size_t i = 0; i < row.books.size(); ++i) {
            const BookProgress& book = row.books[i];
            for (const int count : {book.done, book.open, int(book.missed.size())})
                fields << (counted ? QString::number(count) : QString());
            for (const MissedPuzzle& puzzle : book.missed)
                missed << QStringLiteral("book %1: %2").arg(i + 1).arg(missedName(puzzle));
        }
        fields << missed.join(QStringLiteral("; "))
               << (row.course ? QString::number(row.course->stars) : QString())
               << (row.course ? QString::number(row.course->levels) : QString())
               << row.lastPlayed.toString(Qt::ISODate) << row.problem;
        // Quoting comes last, over whole fields, so that a comma or quote from a puzzle name
        // inside the joined missed list is covered too.
        for (QString& field : fields)
            field = csvField(field);
        csv += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

}  // namespace mimble::booktool
