// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookRecord.h"
#include "books/PuzzleGoal.h"
#include "play/PrintModule.h"
#include "play/PuzzleSession.h"
#include "play/WordChoice.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace mimble {

struct BookTables;
class BookFileWriter;
class EventPump;
class MessageBoxes;
class PlayBoard;
class PromotionBar;
class PuzzlePlay;
class RandomSource;
class SettingsStore;
class SoundPlayer;
class Speaker;
class SpeechLine;

// The play window "Play - <puzzle>": the child plays the solution of the main window's
// current puzzle on a board. The line above the board says who is to move and, before
// the first move, the puzzle's goal. Right moves stay and the book answers, a wrong move
// goes back, the third wrong move shows the solution; a solved puzzle is marked done in
// the book file, a missed one missed. The hint helps in three steps, the last of which
// plays the move and so counts as shown. "Missed ones" brings back the puzzles marked
// missed. One window for the whole run: closing hides it. With "S&peak" on, the window
// also says its words aloud, and each move of the solution as it plays itself.
class frmPlay final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        BookTables& books;      // the current book and puzzle, and the book file's path
        PuzzlePlay& play;       // reloads the grid's marks after a mark is written
        EventPump& pump;
        MessageBoxes& messages;
        SoundPlayer& sound;
        BookFileWriter& writer;
        Speaker& speech;
        SettingsStore& settings;  // whether the window speaks
        RandomSource& random;     // which words of encouragement come
    };
    frmPlay(const Parts& parts, QWidget* owner);
    ~frmPlay() override;

    // Shows the main window's current puzzle, stopping whatever ran.
    void openCurrentPuzzle();

    void cmdHint_Click();
    void cmdSolution_Click();
    void cmdNextPuzzle_Click();
    void cmdMissed_Click();
    // While the solution plays itself: the rest of it at once.
    void cmdSkip_Click();
    // A worksheet of the window's book through the print dialog (which also saves a PDF).
    void cmdPrint_Click();
    // Where cmdPrint_Click prints; the print module's dialog unless a test says otherwise.
    void setPrinterChooser(PrinterChooser chooser) { printerChooser_ = std::move(chooser); }

    // The two lines of words: who is to move (the state line above the board), and what
    // the window says.
    enum class Line { Side, Message };
    Q_ENUM(Line)

    const PuzzleSession& session() const { return session_; }
    int book() const { return book_; }
    int puzzle() const { return puzzle_; }
    // A glide, a pause or the solution is running; the board takes no moves meanwhile.
    bool busy() const { return busy_; }
    // How many steps of the hint were given for the move the child is to make (0 to 3).
    int hintStep() const { return hintStep_; }

    PlayBoard* picBoard = nullptr;
    QLabel* lblSide = nullptr;
    SpeechLine* lblMessage = nullptr;
    PromotionBar* promotion = nullptr;
    QPushButton* cmdHint = nullptr;
    QPushButton* cmdSolution = nullptr;
    QPushButton* cmdNextPuzzle = nullptr;
    QPushButton* cmdMissed = nullptr;
    QPushButton* cmdSkip = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QCheckBox* chkSpeak = nullptr;

signals:
    // Every text as the window shows it.
    void textShown(frmPlay::Line line, const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // Opens a puzzle; `lead` is said first and shown below the board.
    void openPuzzle(int book, int puzzle, const BookRecord* record, const QString& lead = {});
    // Every record of the book file as it is now; none, with the message shown, when it
    // cannot be read (or, `quiet`, without a message).
    std::optional<std::vector<BookRecord>> bookRecordsNow(bool quiet = false);
    // Opens the missed puzzle after the one shown; false when no puzzle is missed.
    bool openNextMissed(const std::vector<BookRecord>& records, const QString& lead = {});
    // Opens the first open puzzle of the next book that has one; false when none has.
    bool openNextBook(const std::vector<BookRecord>& records);
    // "Missed ones" and "Next puzzle" enabled while they lead somewhere.
    void updateButtons();
    // The one place where the window's words are shown.
    // Message lines are also spoken unless `spoken` is false.
    void showText(Line line, const QString& text, bool spoken = true);
    void speak(const QString& text);
    void speakChanged(bool speak);
    void showSide(const rules::Position& position);
    // Who is to move, and the goal while the puzzle stands at its start; once solved, that
    // it is; while the solution plays, that the child watches.
    QString stateLine(const rules::Position& position) const;
    void refresh();
    void enable(QWidget* control, bool enabled);
    void setBusy(bool busy);

    void squarePressed(int square);
    void pieceDropped(int from, int to);
    bool canPickUp(int square) const;
    void pickUp(int square);
    void putDown();
    void tryMove(int from, int to, bool dragged);
    void promotionChosen(char letter);
    void playMove(const rules::Move& move, bool dragged);
    void rightMove(const rules::Move& move, char piece, bool dragged, PuzzleSession::Outcome outcome,
                   double glideSeconds, bool childsOwn);
    void wrongMove(const rules::Move& move, char piece, bool dragged);
    void playHintedMove(const rules::Move& move);
    void solved();
    void solvedWithHint();
    void playSolution();
    // The start position again, for the child to try; the end of a shown line.
    void tryFromTheStart();

    // Waits that end early (false) when the puzzle changes, the window closes or the
    // program ends.
    bool glide(char piece, int from, int to, int hidden, double seconds);
    bool pause(double seconds);
    bool waitForTheVoice();
    bool current(unsigned ticket) const;

    // The records of the window's book as the file holds them now, in file order; false
    // (with the message shown) when the file cannot be read.
    bool readBook(std::vector<BookRecord>& records, QString& path);
    bool alreadySolved() const;
    void writeMark(char mark);

    BookTables& books_;
    PuzzlePlay& play_;
    EventPump& pump_;
    MessageBoxes& messages_;
    SoundPlayer& sound_;
    BookFileWriter& writer_;
    Speaker& speech_;
    SettingsStore& settings_;

    PuzzleSession session_;
    int book_ = 0;
    int puzzle_ = 0;
    std::optional<BookRecord> record_;  // the record as it was loaded; none: no puzzle here
    QString bookPath_;
    char mark_ = OpenMark;               // the record's mark as the file holds it
    bool solvedHere_ = false;
    bool bookDoneSaid_ = false;          // "Next puzzle" said that nothing is left to open
    PuzzleGoal goal_;
    int hintStep_ = 0;
    bool lineShown_ = false;             // a hint played a move of this line for the child
    WordChoice cheers_;
    WordChoice tryAgains_;
    WordChoice goodMoves_;
    unsigned ticket_ = 0;                // changes whenever what runs must stop
    bool busy_ = false;
    bool solutionPlaying_ = false;
    bool skipping_ = false;              // the rest of the solution without waits

    struct PendingPromotion {
        int from;
        int to;
        bool dragged;
    };
    std::optional<PendingPromotion> promoting_;
    PrinterChooser printerChooser_ = chooseModulePrinter;
};

}  // namespace mimble
