// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/PuzzlePlay.h"

#include "books/BookFile.h"
#include "books/PuzzleGrid.h"
#include "platform/BoardPicture.h"
#include "platform/EventPump.h"
#include "platform/MessageBoxes.h"
#include "positions/Board.h"
#include "render/BoardRenderer.h"

#include <QDir>

namespace mimble {

/* TRANSLATOR PuzzlePlay
   Messages of the main window about the puzzle book, the file "boards.txt" that holds the
   puzzles: shown in a message box with an OK button. A book is one of the five rows of
   the grid of puzzles. */

PuzzlePlay::PuzzlePlay(const Parts& parts)
    : books_(parts.books), board_(parts.board), renderer_(parts.renderer), picture_(parts.picture),
      grid_(parts.grid), pump_(parts.pump), messages_(parts.messages), writer_(parts.writer)
{
}

QString PuzzlePlay::unreadableBookText(const QString& error) const
{
    //: %1 is the book's file name, %2 its folder, %3 why it could not be read.
    return tr("The puzzle book \"%1\" could not be read from the folder \"%2\": %3")
        .arg(books_.BookFileName.trimmed() + QStringLiteral(".txt"), QDir::current().absolutePath(), error);
}

QString PuzzlePlay::startUpBookMessage() const
{
    if (!lastBookError_.isEmpty())
        return unreadableBookText(lastBookError_);
    if (!books_.lineEndsHideRecords)
        return {};
    const QString fileName = books_.BookFileName.trimmed() + QStringLiteral(".txt");
    //: %1 is the book's file name, %2 its folder; "mimble-book check" is a command and stays as it is.
    return tr("The puzzle book \"%1\" in the folder \"%2\" could not be read as a book: its lines do not "
              "end with CR LF. \"mimble-book check %1\" tells why.")
        .arg(fileName, QDir::current().absolutePath());
}

void PuzzlePlay::SetGame()
{
    picture_.persistent = true;
    renderer_.DrawRollUpBoard();
    books_.CurrentBook = 1;
    books_.CurrentPuzzle = 1;
    OpenGameRecordSet();
    CheckForOpenPuzzle();
    LoadMimble();
    picture_.persistent = false;
    SetGameGrid();
}

void PuzzlePlay::OpenGameRecordSet() { LoadBookRS(); }

void PuzzlePlay::LoadBookRS()
{
    QString error;
    loadBook(error);
}

bool PuzzlePlay::loadBook(QString& error)
{
    books_.ClearSQLArrays();
    const bool loaded = books_.LoadBookArray(books_.BookFileName, QLatin1Char(' ') + QString::number(books_.CurrentBook), error);
    lastBookError_ = loaded ? QString() : error;
    return loaded;
}

void PuzzlePlay::LoadScores()
{
    QString error;
    loadScores(error);
}

bool PuzzlePlay::loadScores(QString& error)
{
    if (!books_.readScores(error))
        return false;
    grid_.clearTexts();
    grid_.repaintGrid();
    grid_.cutToHeaderRow();
    for (int book = 1; book <= BookTables::GridBooks; ++book)
        grid_.addRowFromText(books_.gridRowText(book));
    grid_.repaintGrid();
    pump_.yield();
    SetGameGrid();
    return true;
}

void PuzzlePlay::SetGameGrid()
{
    //: The heading of the grid's first column, which holds the books' numbers: at most two
    //: narrow letters, 15 pixels in small type.
    const QString books = tr("On");
    grid_.setFormatString(QStringLiteral("<%1 |<1 |<2 |<3 |<4 |<5 |<6 |<7 |<8 |<9 |<10 ").arg(books));
    grid_.setColumnWidthTwips(0, 240);
    for (int column = 1; column <= 9; ++column)
        grid_.setColumnWidthTwips(column, 180);
    grid_.setColumnWidthTwips(10, 210);
    grid_.setSizePixels(163, 98);
}

void PuzzlePlay::LoadMimble()
{
    const int slot = books_.CurrentPuzzle;
    const BookRecord blank;
    const BookRecord& record = slot >= 0 && slot < BookTables::Slots ? books_.BookRecords[std::size_t(slot)] : blank;
    DecodePosition(board_, record.Position.view());
    renderer_.ShowCBoard();
}

void PuzzlePlay::moveGridToCurrentPuzzle()
{
    // Puzzles 11 to 20 have no column: the cell then stays in the last one.
    grid_.setCurrentCellAt(books_.CurrentBook, std::clamp<int>(books_.CurrentPuzzle, 1, BookTables::GridPuzzles));
}

void PuzzlePlay::ActivateGame()
{
    moveGridToCurrentPuzzle();
    pump_.yield();
}

void PuzzlePlay::MSFlexGrid1_MouseDown()
{
    books_.CurrentBook = std::int16_t(grid_.currentRowIndex());
    books_.CurrentPuzzle = 0;
    QString error;
    if (!loadBook(error)) {
        messages_.show(unreadableBookText(error));
        return;
    }
    if (books_.NextBookSlot == 1) {
        //: The book of the grid's row that was clicked holds no puzzle.
        messages_.show(tr("No puzzles. Load a different book"));
        return;
    }
    SetNextPuzzle();
    CheckForBookDone();
    if (pump_.stopped())
        return;
    CheckForOpenPuzzle();
    LoadMimble();
    moveGridToCurrentPuzzle();
}

}  // namespace mimble
