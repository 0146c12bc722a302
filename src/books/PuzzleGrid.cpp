// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/PuzzleGrid.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace mimble {

namespace {

constexpr int DesignRows = 6;
// Only the size at the start: setFormatString sets the number of columns, and cutToHeaderRow and
// addRowFromText change the rows.
constexpr int DesignColumns = 2;
constexpr int RowHeight = 16;

QFont gridFont()
{
    QFont font;
    if (QFontDatabase::families().contains(QStringLiteral("Small Fonts"))) {
        font.setFamily(QStringLiteral("Small Fonts"));
        // 6.75 points are 9 pixels at 96 dots per inch, the same height as the fallback font
        // below.
        font.setPointSizeF(6.75);
    } else {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(9);
    }
    font.setBold(false);
    return font;
}

// Maps a format sign to an alignment; a sign other than '^' and '>' means left. The vertical
// centre is always included, since setting an alignment replaces both directions.
Qt::Alignment alignmentFor(QChar sign)
{
    if (sign == QLatin1Char('^'))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (sign == QLatin1Char('>'))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Draws a cell's text one pixel in from its left edge. The style's own text margins
// would cut "10" and "On" in columns of 14 and 16 pixels.
class NarrowCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        // With the text taken out, the style still draws the background and the selection, and the
        // text is drawn by hand below. The copy above is needed because of this.
        cell.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        const bool selected = cell.state & QStyle::State_Selected;
        // Save and restore keep the font, pen and clip set here from reaching the cells painted
        // next with the same painter.
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(cell.rect);
        // Only the left edge moves: a column of 14 pixels leaves 13 for the text, and
        // right-aligned text still ends at the cell's right edge.
        painter->drawText(cell.rect.adjusted(1, 0, 0, 0), int(cell.displayAlignment), text);
        painter->restore();
    }
};

}  // namespace

PuzzleGrid::PuzzleGrid(QWidget* parent) : QTableWidget(DesignRows, DesignColumns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A header does not make sections smaller than its minimum, and the style's own minimum can
    // exceed the 16-pixel rows and the still narrower columns.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(gridFont());
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // The columns are only 12 to 16 pixels wide: the marks need every pixel. The frame
    // is one pixel, as the rows count on.
    setItemDelegate(new NarrowCellDelegate(this));
    setStyleSheet(QStringLiteral("QTableView { border: 1px solid palette(dark); }"));
    // Tab then moves the focus on to the next widget instead of from cell to cell.
    setTabKeyNavigation(false);
    // Rows of 16 pixels whatever the font and style say: the header row and the five
    // book rows then fill the grid's 98 pixels (within its frame) without scrolling.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    paintFixedCells();
    setCurrentCellAt(1, 1);
}

void PuzzleGrid::ensureCell(int row, int column)
{
    // A table widget has no item for a cell until one is set, and item() returns null until then.
    // The table owns the item after setItem.
    if (!item(row, column)) {
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, cell);
    }
    // Set for existing cells as well, so that a new format string reaches the rows already there.
    // Columns beyond the format are aligned left.
    item(row, column)->setTextAlignment(column < alignments_.size() ? alignments_[column]
                                                                     : Qt::AlignLeft | Qt::AlignVCenter);
}

// Gives every cell an item, its alignment, its colour and its flags. It runs again after each
// change of rows or columns, as new cells have none of these. Fixed cells stay enabled but cannot
// be selected.
void PuzzleGrid::paintFixedCells()
{
    const QBrush face = palette().button();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            ensureCell(row, column);
            const bool fixed = row == 0 || column == 0;
            item(row, column)->setBackground(fixed ? face : palette().base());
            item(row, column)->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
}

// Replaces the headers and the column count, keeping the texts of book rows whose columns remain.
// "<On |^1" gives two columns: "On" aligned left and "1" centred.
void PuzzleGrid::setFormatString(const QString& format)
{
    const QStringList parts = format.split(QLatin1Char('|'));
    alignments_.clear();
    setColumnCount(int(parts.size()));
    for (int column = 0; column < parts.size(); ++column) {
        QString part = parts[column];
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // The sign is optional: a part without one keeps its whole text and is aligned left.
        if (!part.isEmpty() && QStringLiteral("<^>").contains(part.front())) {
            alignment = alignmentFor(part.front());
            part.remove(0, 1);
        }
        // Must come before ensureCell, which looks up this column's alignment in the list.
        alignments_.append(alignment);
        ensureCell(0, column);
        item(0, column)->setText(part.trimmed());
    }
    paintFixedCells();
    setCurrentCellAt(currentRow_, currentColumn_);
}

void PuzzleGrid::setColumnWidthTwips(int column, int twips)
{
    // A pixel is 15 twips at 96 dots per inch (1440 twips to the inch), so 240 twips give 16
    // pixels. The division drops any remainder, and a column outside the grid is ignored.
    if (column >= 0 && column < columnCount())
        setColumnWidth(column, twips / 15);
}

void PuzzleGrid::setSizePixels(int width, int height) { resize(width, height); }

void PuzzleGrid::setCurrentCellAt(int row, int column)
{
    // With only the header row or the fixed column there is no cell to choose, and std::clamp with
    // an upper bound of 0 below its lower bound of 1 would be undefined. The remembered cell stays
    // as it was.
    if (rowCount() <= 1 || columnCount() <= 1)
        return;
    currentRow_ = std::clamp(row, 1, rowCount() - 1);
    currentColumn_ = std::clamp(column, 1, columnCount() - 1);
    setCurrentCell(currentRow_, currentColumn_);
}

void PuzzleGrid::clearTexts()
{
    // Clears the headers too. The items stay, and with them their colours and alignment.
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (QTableWidgetItem* cell = item(row, column))
                cell->setText(QString());
}

// The cells are drawn on the viewport, not on the table widget itself, so the viewport is what
// must be updated.
void PuzzleGrid::repaintGrid() { viewport()->update(); }

// The table deletes the items of the rows it drops. currentRow_ keeps its old value until the next
// setCurrentCellAt.
void PuzzleGrid::cutToHeaderRow() { setRowCount(1); }

void PuzzleGrid::addRowFromText(const QString& tabSeparated)
{
    const int row = rowCount();
    setRowCount(row + 1);
    const QStringList values = tabSeparated.split(QLatin1Char('\t'));
    for (int column = 0; column < columnCount(); ++column) {
        ensureCell(row, column);
        // Missing values leave empty cells, and values beyond the last column are dropped.
        item(row, column)->setText(column < values.size() ? values[column] : QString());
    }
    paintFixedCells();
    // The remembered row is clamped to the rows present so far. After cutToHeaderRow, a remembered
    // row 3 becomes 1 with the first row added, so a caller who wants row 3 must set it once the
    // rows are in.
    setCurrentCellAt(currentRow_, currentColumn_);
}

QString PuzzleGrid::text(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void PuzzleGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press on a book's number in column 0 chooses column 1 of that row. A press on the header
    // row or beside the cells moves nothing, yet pressed() is still emitted.
    if (index.isValid() && index.row() >= 1)
        setCurrentCellAt(index.row(), std::max(index.column(), 1));
    // The base class is not called, so its own selecting and dragging by mouse do not take place.
    event->accept();
    emit pressed();
}

void PuzzleGrid::keyPressEvent(QKeyEvent* event)
{
    // Keyboard users open the selected book with Enter or Space, as a press would.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        event->accept();
        emit pressed();
        return;
    }
    // The base class moves the table's own current cell. The result is then passed through
    // setCurrentCellAt, which updates the remembered cell and brings a move onto row 0 or column 0
    // back to 1.
    QTableWidget::keyPressEvent(event);
    const QModelIndex index = currentIndex();
    if (index.isValid())
        setCurrentCellAt(index.row(), index.column());
}

}  // namespace mimble
