// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace mimble {

// The puzzle grid: a small table whose row 0 and column 0 are fixed cells painted in
// the button-face colour. It offers the few operations the books need: a format string
// for the headers, column widths in twips, a current cell, clearing, repainting,
// cutting down to the header row and adding a row from tab-separated text.
class PuzzleGrid final : public QTableWidget {
    Q_OBJECT
public:
    explicit PuzzleGrid(QWidget* parent = nullptr);

    // "<On |<1 |..." : one column per '|'-separated part, its alignment sign, then its header.
    void setFormatString(const QString& format);
    void setColumnWidthTwips(int column, int twips);
    void setSizePixels(int width, int height);
    // The current cell; the row is kept within the book rows.
    void setCurrentCellAt(int row, int column);
    int currentRowIndex() const { return currentRow_; }
    int currentColumnIndex() const { return currentColumn_; }
    void clearTexts();
    void repaintGrid();
    void cutToHeaderRow();
    void addRowFromText(const QString& tabSeparated);
    QString text(int row, int column) const;

signals:
    // A mouse press, after the press has moved the current cell.
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ensureCell(int row, int column);
    void paintFixedCells();

    int currentRow_ = 1;
    int currentColumn_ = 1;
    QList<Qt::Alignment> alignments_;
};

}  // namespace mimble
