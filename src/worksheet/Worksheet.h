// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/SheetPuzzle.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>

#include <vector>

class QPagedPaintDevice;

namespace mimble {

enum class Paper { A4, Letter };

// The paper of the reader's country: Letter where the locale measures in the US
// system, A4 everywhere else.
Paper localPaper(const QLocale& locale = QLocale::system());
QPageSize pageSizeOf(Paper paper);

// A worksheet for children's chess classes: six diagrams a page, each with its number,
// its name, who is to move, its goal and lines to write the answer on; then the answers
// in the book's notation. Drawn in black, white and grey so that it prints as clearly in
// black and white as in colour; the pieces are the play window's.
class Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
public:
    static constexpr int DiagramsPerPage = 6;

    Worksheet(int book, std::vector<SheetPuzzle> puzzles);
    // The puzzles a book's records (in file order) give the program: puzzles 1 to 20.
    static Worksheet fromRecords(int book, const std::vector<BookRecord>& records);

    const std::vector<SheetPuzzle>& puzzles() const { return puzzles_; }
    // "Chess puzzles, book 2": the heading of its pages.
    QString title() const;

    // Paints every page on `device` (a PDF writer or a printer) at the page size it has,
    // within margins of its own, and says how many pages it painted: 0 when the device
    // cannot be painted on.
    int paint(QPagedPaintDevice& device) const;

private:
    int book_;
    std::vector<SheetPuzzle> puzzles_;
};

}  // namespace mimble
