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

const QString PuzzlePlay::NoPuzzlesText = QStringLiteral("No puzzles. Load a different book");
const QString PuzzlePlay::ResettingText = QStringLiteral("Re-setting all moves. Please wait...");

PuzzlePlay::PuzzlePlay(const Parts& parts)
    : books_(parts.books), board_(parts.board), renderer_(parts.renderer), picture_(parts.picture),
      grid_(parts.grid), pump_(parts.pump), messages_(parts.messages), writer_(parts.writer)
{
}

QString PuzzlePlay::unreadableBookText(const QString& error) const
{
    return QStringLiteral("The puzzle book \"%1\" could not be read from the folder \"%2\": %3")
        .arg(books_.BookFileName.trimmed() + QStringLiteral(".txt"), QDir::current().absolutePath(), error);
}

QString PuzzlePlay::startUpBookMessage() const
{
    if (!lastBookError_.isEmpty())
        return unreadableBookText(lastBookError_);
    if (!books_.lineEndsHideRecords)
        return {};
    const QString fileName = books_.BookFileName.trimmed() + QStringLiteral(".txt");
    return QStringLiteral("The puzzle book \"%1\" in the folder \"%2\" could not be read as a book: its lines do not "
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
    grid_.setFormatString(QStringLiteral("<On |<1 |<2 |<3 |<4 |<5 |<6 |<7 |<8 |<9 |<10 "));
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
        messages_.show(NoPuzzlesText);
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
