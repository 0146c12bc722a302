#include "books/PuzzlePlay.h"

#include "books/BookFile.h"
#include "books/PuzzleGrid.h"
#include "platform/BoardPicture.h"
#include "platform/EventPump.h"
#include "platform/MessageBoxes.h"
#include "positions/Board.h"
#include "positions/SpeechBox.h"
#include "render/BoardRenderer.h"

#include <QDir>

#include <bitset>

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
    CheckForOpenPuzzle();
    LoadMimble();
    moveGridToCurrentPuzzle();
}

void PuzzlePlay::SetNextPuzzle()
{
    if (books_.CurrentPuzzle >= 20) {
        pump_.yield();
        books_.CurrentPuzzle = 1;
    } else {
        ++books_.CurrentPuzzle;
    }
}

void PuzzlePlay::CheckForOpenPuzzle()
{
    auto isDone = [this] {
        const int puzzle = books_.CurrentPuzzle, book = books_.CurrentBook;
        return StatusTable::fits(puzzle, book) && books_.StatusGrid(puzzle, book) == std::string(1, DoneMark);
    };
    // Stops at the first puzzle not marked done. Once each of puzzles 1 to 10 was tried
    // and all are done, it goes back to where it started.
    const std::int16_t start = books_.CurrentPuzzle;
    std::bitset<BookTables::GridPuzzles + 1> tried;
    while (isDone()) {
        if (books_.CurrentPuzzle >= 1 && books_.CurrentPuzzle <= BookTables::GridPuzzles)
            tried.set(std::size_t(books_.CurrentPuzzle));
        if (tried.count() == BookTables::GridPuzzles) {
            books_.CurrentPuzzle = start;
            break;
        }
        ++books_.CurrentPuzzle;
        if (books_.CurrentPuzzle > BookTables::GridPuzzles)
            books_.CurrentPuzzle = 1;
    }
}

void PuzzlePlay::CheckForBookDone()
{
    pump_.yield();
    QString error;
    const bool loaded = loadScores(error);
    pump_.yield();
    if (!loaded)
        return;  // without fresh marks nothing may count as finished
    const int book = books_.CurrentBook;
    if (!StatusTable::fits(0, book))
        return;
    for (int puzzle = 1; puzzle <= 5; ++puzzle)
        if (books_.StatusGrid(puzzle, book) != std::string(1, DoneMark))
            return;
    CheckForAllDone();
}

void PuzzlePlay::CheckForAllDone()
{
    for (int book = 1; book <= BookTables::GridBooks; ++book) {
        for (int puzzle = 1; puzzle <= BookTables::GridPuzzles; ++puzzle) {
            const std::string& mark = books_.StatusGrid(puzzle, book);
            if (mark == std::string(1, DoneMark) || mark == std::string(1, NoRecordMark))
                continue;
            // Switch to this book; if it cannot be read, play stays where it was and
            // nothing is reset: a passing read error must not wipe the marks.
            const BookTables before = books_;
            books_.CurrentBook = std::int16_t(book);
            books_.CurrentPuzzle = 1;
            QString error;
            if (!loadBook(error)) {
                books_ = before;
                messages_.show(unreadableBookText(error));
            }
            return;
        }
    }
    ResetAllMoves();
}

bool PuzzlePlay::resetWouldLoseRecords() const { return books_.recordsInFile > books_.FileRecordCount; }

void PuzzlePlay::ResetAllMoves()
{
    if (ResetInProgress)
        return;
    if (resetWouldLoseRecords()) {
        messages_.show(QStringLiteral("Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be "
                                      "reset, so the book was left as it is.")
                           .arg(books_.recordsInFile)
                           .arg(BookTables::Slots));
        return;
    }
    ResetInProgress = true;
    BSay(picture_, ResettingText, pump_);
    const std::vector<BookRecord> records(books_.FileRecords.begin(), books_.FileRecords.begin() + books_.FileRecordCount);
    QString error;
    if (!writer_.write(books_.BookFilePath, resetBookBytes(records), error)) {
        // The old file stays as it was; no further reset runs in this session.
        messages_.show(error);
        return;
    }
    // The marks in memory follow the file, so the restart finds puzzle 1 open.
    for (const BookRecord& record : records)
        if (StatusTable::fits(record.puzzleNumber(), record.bookNumber()))
            books_.StatusGrid(record.puzzleNumber(), record.bookNumber()) = std::string(1, OpenMark);
    StartAfterReset();
}

void PuzzlePlay::StartAfterReset()
{
    pump_.yield();
    pump_.Delay(1);
    pump_.yield();
    pump_.Delay(1);
    if (pump_.stopped())
        return;
    SetGame();
    ActivateGame();
    LoadMimble();
    LoadScores();
    if (repaintWindow)
        repaintWindow();
    ResetInProgress = false;
}

}  // namespace mimble
