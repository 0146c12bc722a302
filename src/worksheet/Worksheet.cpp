// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Worksheet.h"

#include "play/art/PieceArt.h"
#include "rules/Squares.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <memory>

namespace mimble {

namespace {

// Ink and paper: black, white and greys only.
const QColor Ink(0, 0, 0);
// DarkSquare fills the dark squares of the board, Rule draws the lines to write on, and Quiet is
// for secondary text: coordinates, the answer label, the footer and the heading under "Answers".
const QColor DarkSquare(0xc8, 0xc8, 0xc8);
const QColor Rule(0x80, 0x80, 0x80);
const QColor Quiet(0x40, 0x40, 0x40);

// Set on all four sides, so A4 (210 x 297 mm) leaves about 186 x 273 mm to draw on.
constexpr double MarginMm = 12;
// Columns times Rows must equal Worksheet::DiagramsPerPage, because paint() turns a slot from 0 to
// 5 into a column and a row with these numbers.
constexpr int Columns = 2;
constexpr int Rows = 3;
constexpr int PuzzlesOnASheet = 20;  // the puzzles of a book the program reaches

// Sizes are in points, so text keeps its printed size whatever the device's resolution. The style
// hint asks for another sans serif face where DejaVu Sans is not installed.
QFont sheetFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The pieces as the play window draws them, once per piece, painted as vector drawings.
class PieceDrawings {
public:
    // Each renderer loads its drawing while it is built, so the art is needed only inside this
    // constructor.
    PieceDrawings()
    {
        PieceArt art;
        // The order must match Letters in draw(), which uses a letter's place in the string as the
        // index of its drawing.
        const char letters[] = "KQRBNPkqrbnp";
        for (std::size_t i = 0; i < drawings_.size(); ++i)
            drawings_[i] = std::make_unique<QSvgRenderer>(art.svg(letters[i]));
    }
    // Fills `square`, given in device units, with the drawing. A zero or a letter outside the list
    // paints nothing.
    void draw(QPainter& painter, char piece, const QRectF& square) const
    {
        static constexpr std::string_view Letters = "KQRBNPkqrbnp";
        const std::size_t i = Letters.find(piece);
        if (piece && i != std::string_view::npos)
            drawings_[i]->render(&painter, square);
    }

private:
    // Held by pointer because a QSvgRenderer is a QObject and cannot be copied or moved.
    std::array<std::unique_ptr<QSvgRenderer>, 12> drawings_;
};

// One page being painted: lengths in millimetres, turned into the device's units.
class Page {
public:
    // `size` is the area inside the margins, in millimetres. The painter is held by reference and
    // must outlive the page.
    Page(QPainter& painter, double dotsPerMm, QSizeF size) : painter_(painter), unit_(dotsPerMm), size_(size) {}

    double width() const { return size_.width(); }
    double height() const { return size_.height(); }
    double px(double mm) const { return mm * unit_; }
    QRectF rect(double x, double y, double w, double h) const { return {px(x), px(y), px(w), px(h)}; }
    QPainter& painter() const { return painter_; }

    // Sets font and pen on each call, so a caller need not restore them, but they stay set on the
    // shared painter afterwards. Text wraps only when `flags` holds Qt::TextWordWrap.
    void text(double x, double y, double w, double h, const QString& text, const QFont& font, int flags,
              const QColor& colour = Ink) const
    {
        painter_.setFont(font);
        painter_.setPen(colour);
        painter_.drawText(rect(x, y, w, h), flags, text);
    }
    // The height in millimetres that `text` takes when wrapped to `w`.
    double textHeight(double w, const QString& text, const QFont& font) const
    {
        // The painter measures with its current font, so the font is set first. The box is 1000 mm
        // tall to leave the height free, and dividing by the unit turns device units back into
        // millimetres.
        painter_.setFont(font);
        return painter_.boundingRect(rect(0, 0, w, 1000), Qt::TextWordWrap, text).height() / unit_;
    }
    void line(double x1, double y1, double x2, double y2, const QColor& colour, double widthMm) const
    {
        painter_.setPen(QPen(colour, px(widthMm)));
        painter_.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
    }

private:
    QPainter& painter_;
    double unit_;
    QSizeF size_;
};

// The free functions here use Worksheet::tr so that their texts share the translation context of
// the class.
QString sideText(rules::Side side)
{
    return side == rules::Side::White ? Worksheet::tr("White to move") : Worksheet::tr("Black to move");
}

// The board with the side to move at the bottom, its coordinates beside and below.
void drawBoard(const Page& page, const PieceDrawings& pieces, const rules::Position& position, double x, double y,
               double side)
{
    // Row 0 is the top of the printed board. With White to move, row 0 and column 0 give file 0
    // and rank 7, which is a8; with Black to move they give file 7 and rank 0, which is h1.
    QPainter& painter = page.painter();
    const double square = side / 8;
    const bool whiteBelow = position.sideToMove() == rules::Side::White;
    const QFont coordinates = sheetFont(6.5);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int file = whiteBelow ? column : 7 - column;
            const int rank = whiteBelow ? 7 - row : row;
            const QRectF cell = page.rect(x + column * square, y + row * square, square, square);
            // Files and ranks count from 0, so a1 has the sum 0 and is dark, whichever side is at
            // the bottom.
            if ((file + rank) % 2 == 0)
                painter.fillRect(cell, DarkSquare);
            // The piece is drawn one device unit inside its square on each side.
            pieces.draw(painter, position.pieceAt(rules::squareAt(file, rank)), cell.adjusted(1, 1, -1, -1));
        }
    }
    // The frame comes after the squares, which would otherwise paint over its inner half. Without
    // NoBrush a brush left on the painter would fill the whole board.
    painter.setPen(QPen(Ink, page.px(0.35)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page.rect(x, y, side, side));
    for (int i = 0; i < 8; ++i) {
        const int file = whiteBelow ? i : 7 - i;
        const int rank = whiteBelow ? 7 - i : i;
        // Both labels stay within the 4 mm band that drawDiagram() keeps free to the left of the
        // board and below it.
        page.text(x - 3.5, y + i * square, 3, square, QString(QChar('1' + rank)), coordinates, Qt::AlignCenter, Quiet);
        page.text(x + i * square, y + side + 0.3, square, 3, QString(QChar('a' + file)), coordinates, Qt::AlignCenter, Quiet);
    }
}

// `text` on at most two lines of `width` device units: broken between words, the second
// line cut short with an ellipsis when the text is longer.
QString twoLines(const QFontMetricsF& metrics, const QString& text, double width)
{
    // `metrics` must be made for the device that is painted on, since `width` is in its units.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QStringList words = text.split(QLatin1Char(' '));
    QString first;
    qsizetype used = 0;
    for (; used < words.size(); ++used) {
        const QString longer = first.isEmpty() ? words[used] : first + QLatin1Char(' ') + words[used];
        if (metrics.horizontalAdvance(longer) > width)
            break;
        first = longer;
    }
    // Not even the first word fits, so the whole text becomes one shortened line.
    if (first.isEmpty())
        return metrics.elidedText(text, Qt::ElideRight, width);
    return first + QLatin1Char('\n') + metrics.elidedText(words.mid(used).join(QLatin1Char(' ')), Qt::ElideRight, width);
}

// One diagram in its cell of the page grid.
void drawDiagram(const Page& page, const PieceDrawings& pieces, const SheetPuzzle& puzzle, double x, double y, double w,
                 double h)
{
    const double pad = 3;
    const double titleHeight = 8.5;
    const double answerHeight = 14;
    const double band = 4;  // coordinates
    // The board takes the smaller of the height left over and 60% of the width. An A4 cell of 93 x
    // 84 mm gives min(51.5, 52.2) = 51.5 mm, so there the height decides.
    const double side = std::min(h - 2 * pad - titleHeight - band - answerHeight, (w - 2 * pad) * 0.6);
    const QFont title = sheetFont(10, true);
    const QFont plain = sheetFont(9.5);
    const QFont nameFont = sheetFont(8.5, true);
    page.text(x + pad, y + pad, 9, titleHeight, QString::number(puzzle.number), sheetFont(13, true),
              Qt::AlignLeft | Qt::AlignVCenter);
    // The puzzle's number takes the first 9 mm of the title row.
    const double nameW = w - 2 * pad - 9;
    const QString name = twoLines(QFontMetricsF(nameFont, page.painter().device()), puzzle.name, page.px(nameW));
    page.text(x + pad + 9, y + pad, nameW, titleHeight, name, nameFont, Qt::AlignLeft | Qt::AlignVCenter);

    const double boardX = x + pad + band, boardY = y + pad + titleHeight + 1;
    drawBoard(page, pieces, puzzle.position, boardX, boardY, side);

    // Beside the board: who is to move, with a token of that colour, and the goal.
    const double textX = boardX + side + 4, textW = x + w - pad - textX;
    const double token = 3.6;
    QPainter& painter = page.painter();
    painter.setPen(QPen(Ink, page.px(0.3)));
    painter.setBrush(puzzle.position.sideToMove() == rules::Side::White ? Qt::white : Qt::black);
    painter.drawEllipse(page.rect(textX, boardY + 0.6, token, token));
    painter.setBrush(Qt::NoBrush);
    const QString side_ = sideText(puzzle.position.sideToMove());
    // A translation may need more than one line, so the height is measured with the same font and
    // width as the drawing, and the goal starts 2 mm below it.
    const double sideHeight = page.textHeight(textW - token - 1.5, side_, title);
    page.text(textX + token + 1.5, boardY, textW - token - 1.5, sideHeight, side_, title, Qt::TextWordWrap);
    if (!puzzle.goal.isEmpty())
        page.text(textX, boardY + sideHeight + 2, textW, side - sideHeight - 2, puzzle.goal, plain, Qt::TextWordWrap);

    // Below: lines for the answer.
    const double answerY = boardY + side + band + 1;
    const QString label = Worksheet::tr("Answer:");
    // fontMetrics() speaks of the painter's current font, so this must come before the label is
    // measured. Dividing by px(1) gives millimetres.
    page.painter().setFont(plain);
    const double labelW = page.painter().fontMetrics().horizontalAdvance(label) / page.px(1) + 1.5;
    page.text(x + pad, answerY, labelW, 6, label, plain, Qt::AlignLeft | Qt::AlignBottom, Quiet);
    page.line(x + pad + labelW, answerY + 6, x + w - pad, answerY + 6, Rule, 0.25);
    // The second line starts at the cell's edge because no label stands before it. When the height
    // decides the board's size, it lies 2 mm above the bottom of the cell.
    page.line(x + pad, answerY + 13, x + w - pad, answerY + 13, Rule, 0.25);
}

void drawHeader(const Page& page, const QString& title)
{
    page.text(0, 0, page.width() * 0.62, 9, title, sheetFont(14, true), Qt::AlignLeft | Qt::AlignVCenter);
    const QString name = Worksheet::tr("Name:");
    page.text(page.width() * 0.62, 0, page.width() * 0.38, 9, name, sheetFont(10), Qt::AlignLeft | Qt::AlignVCenter);
    page.painter().setFont(sheetFont(10));
    const double nameW = page.painter().fontMetrics().horizontalAdvance(name) / page.px(1) + 2;
    page.line(page.width() * 0.62 + nameW, 7, page.width(), 7, Rule, 0.25);
    page.line(0, 11, page.width(), 11, Ink, 0.4);
}

void drawFooter(const Page& page, int number, int count)
{
    page.text(0, page.height() - 5, page.width(), 5, Worksheet::tr("Page %1 of %2").arg(number).arg(count), sheetFont(8),
              Qt::AlignCenter, Quiet);
}

// The place of one answer, in millimetres from the top of its page. The pointer leads into the
// list given to layOutAnswers(), which must stay alive and unchanged.
struct AnswerEntry {
    const SheetPuzzle* puzzle;
    int page;  // counted from the first answer page
    double y;
    double height;
};

// Leaves room for the two headings and the rule at 21 mm that paint() draws on an answer page.
constexpr double AnswersTop = 26;
constexpr double NumberWidth = 9;

// Used both to measure and to draw an answer; the two must agree or the heights in the layout
// would be wrong.
QString answerText(const SheetPuzzle& puzzle)
{
    const QString answer = puzzle.answer.isEmpty() ? Worksheet::tr("(The book gives no solution.)") : puzzle.answer;
    return puzzle.name.isEmpty() ? answer : puzzle.name + QStringLiteral(": ") + answer;
}

// Where each answer goes: one after the other, on as many pages as they need.
std::vector<AnswerEntry> layOutAnswers(const Page& page, const std::vector<SheetPuzzle>& puzzles)
{
    std::vector<AnswerEntry> entries;
    // Keeps 4 mm clear above the footer, which fills the last 5 mm.
    const double bottom = page.height() - 9;
    int pageIndex = 0;
    double y = AnswersTop;
    for (const SheetPuzzle& puzzle : puzzles) {
        const double height = page.textHeight(page.width() - NumberWidth, answerText(puzzle), sheetFont(10));
        // On A4 the bottom is at about 264 mm. Answers 60 mm high start at 26, 89 and 152; a
        // fourth at 215 would end at 275, so it opens the next page. The second test stops a very
        // tall answer from leaving an empty page before it.
        if (y + height > bottom && y > AnswersTop) {
            ++pageIndex;
            y = AnswersTop;
        }
        entries.push_back({&puzzle, pageIndex, y, height});
        y += height + 3;
    }
    return entries;
}

}  // namespace

Paper localPaper(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QPageSize pageSizeOf(Paper paper)
{
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

Worksheet::Worksheet(int book, std::vector<SheetPuzzle> puzzles) : book_(book), puzzles_(std::move(puzzles)) {}

Worksheet Worksheet::fromRecords(int book, const std::vector<BookRecord>& records)
{
    std::vector<SheetPuzzle> puzzles;
    for (std::size_t i = 0; i < records.size() && i < PuzzlesOnASheet; ++i)
        puzzles.push_back(SheetPuzzle::fromRecord(records[i], int(i) + 1));
    return Worksheet(book, std::move(puzzles));
}

QString Worksheet::title() const { return tr("Chess puzzles, book %1").arg(book_); }

// Lays out the answers before painting anything, because the first footer already needs the total
// number of pages.
int Worksheet::paint(QPagedPaintDevice& device) const
{
    // Must come before the paint rectangle is read below, which depends on the margins.
    device.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    const QRectF area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const Page page(painter, dotsPerMm, area.size() / dotsPerMm);
    const PieceDrawings pieces;

    // Rounds up: 20 puzzles give 25 / 6 = 4 pages. If the last answer is on answer page 1, the
    // total is 4 + 2 = 6. back() may not be called on an empty list, hence the test.
    const int diagramPages = int(puzzles_.size() + DiagramsPerPage - 1) / DiagramsPerPage;
    const std::vector<AnswerEntry> answers = layOutAnswers(page, puzzles_);
    const int pageCount = diagramPages + (answers.empty() ? 0 : answers.back().page + 1);
    const QString title = this->title();
    // The grid starts 3 mm below the header's rule and ends 2 mm above the footer.
    const double gridTop = 14, gridHeight = page.height() - gridTop - 7;
    const double cellW = page.width() / Columns, cellH = gridHeight / Rows;
    int pageNumber = 0;
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
        const int slot = int(i) % DiagramsPerPage;
        if (slot == 0) {
            // Beginning to paint already opened the first page, so newPage() is called only from
            // the second page on.
            if (pageNumber > 0)
                device.newPage();
            drawHeader(page, title);
            drawFooter(page, ++pageNumber, pageCount);
        }
        // Slots run from left to right, then down: puzzle index 10 has slot 4, which is column 0
        // of row 2.
        drawDiagram(page, pieces, puzzles_[i], (slot % Columns) * cellW, gridTop + (slot / Columns) * cellH, cellW, cellH);
    }
    // No entry has page -1, so the first answer always opens a page with its heading.
    int answerPage = -1;
    for (const AnswerEntry& entry : answers) {
        if (entry.page != answerPage) {
            if (pageNumber > 0)
                device.newPage();
            answerPage = entry.page;
            page.text(0, 0, page.width(), 9, entry.page == 0 ? tr("Answers") : tr("Answers, continued"),
                      sheetFont(14, true), Qt::AlignLeft | Qt::AlignVCenter);
            page.text(0, 12, page.width(), 8, title, sheetFont(10), Qt::AlignLeft | Qt::AlignVCenter, Quiet);
            page.line(0, 21, page.width(), 21, Ink, 0.4);
            drawFooter(page, ++pageNumber, pageCount);
        }
        page.text(0, entry.y, NumberWidth, entry.height, QString::number(entry.puzzle->number), sheetFont(10, true),
                  Qt::AlignLeft | Qt::AlignTop);
        page.text(NumberWidth, entry.y, page.width() - NumberWidth, entry.height, answerText(*entry.puzzle),
                  sheetFont(10), Qt::TextWordWrap);
    }
    // The page count is given only if the device also finished without an error.
    return painter.end() ? pageCount : 0;
}

}  // namespace mimble
