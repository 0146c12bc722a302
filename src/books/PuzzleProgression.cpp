// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "books/PuzzlePlay.h"

#include "books/BookFile.h"
#include "platform/EventPump.h"
#include "platform/MessageBoxes.h"
#include "positions/SpeechBox.h"

#include <bitset>

// Which puzzle comes next: stepping forward, past done puzzles and finished books,
// and the reset when every puzzle of every book is done.
namespace mimble {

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
    if (pump_.stopped())
        return;
    QString error;
    const bool loaded = loadScores(error);
    pump_.yield();
    // Without fresh marks nothing may count as finished; once the program ends, nothing
    // may switch books, reset or say anything.
    if (!loaded || pump_.stopped())
        return;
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
    if (books_.linesSkippedInFile) {
        messages_.show(tr("Every puzzle is done, but part of %1 could not be read (its lines do not all "
                          "end in CR LF), so the book was left as it is. \"mimble-book check\" tells why.")
                           .arg(books_.BookFilePath));
        return;
    }
    if (resetWouldLoseRecords()) {
        messages_.show(tr("Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be "
                          "reset, so the book was left as it is.")
                           .arg(books_.recordsInFile)
                           .arg(BookTables::Slots));
        return;
    }
    ResetInProgress = true;
    BSay(picture_, SpeechText::resetting(), pump_);
    if (pump_.stopped())
        return;  // the program ended while the message showed: the book stays as it is
    // The book is read again under its lock: another program (the book tool, the same
    // player on another computer) may have changed it since it was loaded.
    std::vector<BookRecord> records;
    QString error;
    const bool written = writer_.change(books_.BookFilePath, [&](QByteArray& bytes, QString& why) {
        const BookFileContents now = parseBookFile(bytes, BookTables::Slots);
        if (now.linesSkipped || now.totalRecords > BookTables::Slots) {
            why = tr("The puzzle book %1 was changed by another program meanwhile, so it was left as it is.")
                      .arg(books_.BookFilePath);
            return false;
        }
        records = now.records;
        bytes = resetBookBytes(records);
        return true;
    }, error);
    if (!written) {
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
