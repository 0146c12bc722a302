// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookTables.h"

#include <QCoreApplication>

#include <functional>

namespace mimble {

class Board;
class BoardRenderer;
struct BoardPicture;
class BookFileWriter;
class EventPump;
class MessageBoxes;
class PuzzleGrid;

// Which puzzle is shown and what comes next: loading a book and the status marks,
// showing them in the grid, setting up a puzzle on the board, stepping past done
// puzzles and finished books, and the reset when every puzzle is done.
class PuzzlePlay {
    Q_DECLARE_TR_FUNCTIONS(PuzzlePlay)

public:
    struct Parts {
        BookTables& books;
        Board& board;
        BoardRenderer& renderer;
        BoardPicture& picture;
        PuzzleGrid& grid;
        EventPump& pump;
        MessageBoxes& messages;
        BookFileWriter& writer;
    };
    explicit PuzzlePlay(const Parts& parts);

    // Repaints the whole main window at once (the end of the restart after a reset).
    std::function<void()> repaintWindow;

    void SetGame();
    void OpenGameRecordSet();
    void LoadBookRS();
    void LoadScores();
    void SetGameGrid();
    void LoadMimble();
    void ActivateGame();
    // The mouse press on the grid: opens the book of the grid's current row.
    void MSFlexGrid1_MouseDown();

    void SetNextPuzzle();
    void CheckForOpenPuzzle();
    void CheckForBookDone();
    void CheckForAllDone();
    void ResetAllMoves();
    void StartAfterReset();

    // Moves the grid's current cell to the current book and puzzle.
    void moveGridToCurrentPuzzle();

    bool ResetInProgress = false;

    // The message for a book file that cannot be read.
    QString unreadableBookText(const QString& error) const;
    // Why the last load of a book failed, or empty when it was read.
    const QString& lastBookError() const { return lastBookError_; }
    // What the start-up says about the book file after SetGame: that it could not be
    // read, or that its line ends hide its records; empty when it read as a book.
    QString startUpBookMessage() const;

private:
    // Loads the current book; false (the failure described) when the file cannot be read.
    bool loadBook(QString& error);
    bool loadScores(QString& error);
    bool resetWouldLoseRecords() const;

    BookTables& books_;
    Board& board_;
    BoardRenderer& renderer_;
    BoardPicture& picture_;
    PuzzleGrid& grid_;
    EventPump& pump_;
    MessageBoxes& messages_;
    BookFileWriter& writer_;
    QString lastBookError_;
};

}  // namespace mimble
