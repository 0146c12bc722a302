// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmPlay.h"

#include "books/BookFile.h"
#include "books/BookMark.h"
#include "books/BookText.h"
#include "books/BookTables.h"
#include "books/PuzzlePlay.h"
#include "platform/EventPump.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "platform/Speaker.h"
#include "play/EnterPresses.h"
#include "play/PlayBoard.h"
#include "play/PlayTexts.h"
#include "play/PromotionBar.h"
#include "play/PuzzleChoice.h"
#include "play/SpeechLine.h"
#include "render/Artwork.h"
#include "worksheet/Worksheet.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <limits>

// The play window itself: its controls, which puzzle it shows, its words and buttons,
// and the puzzle's mark in the book file. The moves are in frmPlayMoves.cpp.

/* TRANSLATOR mimble::frmPlay
   The play window, where a child of four to eight plays a chess puzzle's solution on a
   board. Its buttons sit in one row under the board: keep their captions short. The
   letter after "&" is the button's Alt key; no two in the window may share a letter.
   Its sentences are shown in big letters above the board (who is to move, the goal) or
   in the line under it (room for two lines), and said aloud: keep them short and warm. */

namespace mimble {

namespace {

// A full stop where the text has no end of its own, so that the voice pauses there.
QString sentence(const QString& text)
{
    return text.isEmpty() || QStringLiteral(".!?").contains(text.back()) ? text : text + QLatin1Char('.');
}

}  // namespace

frmPlay::frmPlay(const Parts& parts, QWidget* owner)
    : QWidget(owner, Qt::Window), books_(parts.books), play_(parts.play), pump_(parts.pump),
      messages_(parts.messages), sound_(parts.sound), writer_(parts.writer),
      speech_(parts.speech), settings_(parts.settings), cheers_(parts.random), tryAgains_(parts.random),
      goodMoves_(parts.random)
{
    setObjectName(QStringLiteral("frmPlay"));
    setWindowIcon(Artwork::programIcon());
    buildControls();
    resize(560, 720);
}

frmPlay::~frmPlay()
{
    ++ticket_;
    speech_.stop();
}

void frmPlay::buildControls()
{
    QFont big = font();
    big.setPointSizeF(std::max(12.0, big.pointSizeF() * 1.4));
    big.setBold(true);

    lblSide = new QLabel(this);
    lblSide->setObjectName(QStringLiteral("lblSide"));
    lblSide->setFont(big);
    lblSide->setAlignment(Qt::AlignCenter);

    picBoard = new PlayBoard(this);
    picBoard->setObjectName(QStringLiteral("picBoard"));

    lblMessage = new SpeechLine(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setFont(big);
    lblMessage->setMinimumHeight(QFontMetrics(big).height() * 2 + 17);

    promotion = new PromotionBar(this);
    promotion->setObjectName(QStringLiteral("promotion"));
    promotion->hide();

    auto button = [this](QPushButton*& target, const char* name, const QString& caption) {
        target = new QPushButton(caption, this);
        target->setObjectName(QString::fromLatin1(name));
        target->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    };
    //: Marks the piece to move; pressed again, also where it goes; a third time, plays the move.
    button(cmdHint, "cmdHint", tr("&Hint"));
    //: Plays the puzzle's solution on the board, slowly.
    button(cmdSolution, "cmdSolution", tr("Show &solution"));
    button(cmdMissed, "cmdMissed", PlayText::missedOnes());
    button(cmdNextPuzzle, "cmdNextPuzzle", tr("&Next puzzle"));
    // Alt+I: P is the voice's, and the promotion bar's letters are taken too.
    button(cmdPrint, "cmdPrint", tr("Pr&int...", "makes a worksheet of the book to print"));
    cmdPrint->setAccessibleName(tr("Print a worksheet"));
    cmdPrint->setToolTip(tr("A worksheet of this book's puzzles, to print or to save as a PDF file"));
    button(cmdClose, "cmdClose", tr("&Close"));
    // Alt+E: the letters of "Skip" are all taken (Show solution, Knight, Print, Speak).
    button(cmdSkip, "cmdSkip", tr("Skip to the &end", "button while the solution plays itself: plays the rest at once"));
    cmdSkip->setToolTip(tr("Plays the rest of the solution at once"));
    cmdSkip->setEnabled(false);
    // The button keeps its place when its caption says that nothing is missed.
    cmdMissed->setMinimumWidth(std::max(cmdMissed->sizeHint().width(),
                                        cmdMissed->fontMetrics().horizontalAdvance(PlayText::noMissedOnes()) + 24));

    //: A check box: whether the window says its words aloud.
    chkSpeak = new QCheckBox(tr("S&peak"), this);
    chkSpeak->setObjectName(QStringLiteral("chkSpeak"));
    chkSpeak->setAccessibleName(QString(chkSpeak->text()).remove(QLatin1Char('&')));
    chkSpeak->setChecked(settings_.readSpeak());

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{chkSpeak, cmdHint, cmdSolution, cmdSkip,
                                                                   cmdMissed, cmdNextPuzzle, cmdPrint, cmdClose})
        pressOnEnter(b);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSpeak);
    for (QPushButton* b : {cmdHint, cmdSolution, cmdSkip, cmdMissed, cmdNextPuzzle, cmdPrint, cmdClose})
        buttons->addWidget(b);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblSide);
    column->addWidget(picBoard, 1);
    column->addWidget(lblMessage);
    column->addWidget(promotion);
    column->addLayout(buttons);

    connect(picBoard, &PlayBoard::squarePressed, this, &frmPlay::squarePressed);
    connect(picBoard, &PlayBoard::pieceDropped, this, &frmPlay::pieceDropped);
    connect(promotion, &PromotionBar::chosen, this, &frmPlay::promotionChosen);
    connect(cmdHint, &QPushButton::clicked, this, &frmPlay::cmdHint_Click);
    connect(cmdSolution, &QPushButton::clicked, this, &frmPlay::cmdSolution_Click);
    connect(cmdNextPuzzle, &QPushButton::clicked, this, &frmPlay::cmdNextPuzzle_Click);
    connect(cmdMissed, &QPushButton::clicked, this, &frmPlay::cmdMissed_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &frmPlay::cmdSkip_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPlay::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(chkSpeak, &QCheckBox::toggled, this, &frmPlay::speakChanged);
}

// --- Which puzzle is shown -------------------------------------------------------------

void frmPlay::openCurrentPuzzle()
{
    const int puzzle = books_.CurrentPuzzle;
    const bool loaded = puzzle >= 1 && puzzle < books_.NextBookSlot && puzzle < BookTables::Slots;
    bookPath_ = books_.BookFilePath;
    openPuzzle(books_.CurrentBook, puzzle, loaded ? &books_.BookRecords[std::size_t(puzzle)] : nullptr);
}

void frmPlay::openPuzzle(int book, int puzzle, const BookRecord* record, const QString& lead)
{
    ++ticket_;
    busy_ = false;
    solutionPlaying_ = false;
    skipping_ = false;
    promoting_.reset();
    promotion->hide();
    book_ = book;
    puzzle_ = puzzle;
    record_ = record ? std::optional<BookRecord>(*record) : std::nullopt;
    mark_ = record ? record->mark() : OpenMark;
    solvedHere_ = false;
    bookDoneSaid_ = false;
    hintStep_ = 0;
    lineShown_ = false;
    session_ = record ? PuzzleSession(record->Position.view(), record->Moves.view()) : PuzzleSession();
    goal_ = session_.hasSolution() ? readGoal(decodeBookText(record->Moves.view())) : PuzzleGoal{};

    const QString name = record ? puzzleName(record->Moves.view()) : QString();
    //: The name of a puzzle that has none in the book; it is also said aloud.
    const QString title = name.isEmpty() ? tr("Book %1, puzzle %2").arg(book).arg(puzzle) : name;
    //: The window's caption; %1 is the puzzle's name.
    setWindowTitle(tr("Play - %1").arg(title));
    picBoard->endGlide();
    picBoard->setPickedUp(std::nullopt);
    picBoard->setHint(std::nullopt);
    picBoard->setLastMove(std::nullopt);
    picBoard->setBottom(session_.childSide());
    picBoard->setPosition(session_.position());
    const QString message = !record ? PlayText::noPuzzle() : session_.hasSolution() ? QString() : PlayText::noSolution();
    QStringList shown{lead, message};
    shown.removeAll(QString());
    showText(Line::Message, shown.join(QLatin1Char(' ')), false);
    refresh();
    updateButtons();
    // One phrase: the lead, the puzzle, who is to move and the goal (which the name then
    // need not say again), and what the line below the board says.
    const bool goalSaid = goal_.kind != PuzzleGoal::Kind::None;
    QStringList opening{lead, sentence(name.isEmpty() ? title : goalSaid ? nameWithoutGoal(name) : name)};
    if (record)
        opening << sentence(lblSide->text());
    opening << message;
    opening.removeAll(QString());
    speak(opening.join(QLatin1Char(' ')));
}

bool frmPlay::readBook(std::vector<BookRecord>& records, QString& path)
{
    BookTables tables;
    tables.BookFileName = books_.BookFileName;
    QString error;
    if (!tables.LoadBookArray(tables.BookFileName, QLatin1Char(' ') + QString::number(book_), error)) {
        messages_.show(play_.unreadableBookText(error));
        return false;
    }
    records.assign(tables.BookRecords.begin() + 1, tables.BookRecords.begin() + tables.NextBookSlot);
    path = tables.BookFilePath;
    return true;
}

void frmPlay::cmdNextPuzzle_Click()
{
    // The book as the file holds it now, with the marks just written.
    std::vector<BookRecord> records;
    QString path;
    if (!readBook(records, path))
        return;
    const int next = nextPuzzleToPlay(records, puzzle_);
    if (next == 0) {
        // Every puzzle of this book is solved: the ones missed come back, then the next
        // book with puzzles to solve; with neither, the window says so and the button rests.
        const std::optional<std::vector<BookRecord>> all = bookRecordsNow(true);
        if (all && (openNextMissed(*all, PlayText::tryTheMissedOnes()) || openNextBook(*all)))
            return;
        bookDoneSaid_ = true;
        showText(Line::Message, PlayText::bookDone());
        updateButtons();
        return;
    }
    bookPath_ = path;
    openPuzzle(book_, next, &records[std::size_t(next - 1)]);
}

bool frmPlay::openNextBook(const std::vector<BookRecord>& records)
{
    const int book = nextBookToPlay(records, book_);
    if (book == 0)
        return false;
    const std::vector<BookRecord> ofBook = recordsOfBook(records, book);
    const int puzzle = nextPuzzleToPlay(ofBook, 0);
    BookRecord record = ofBook[std::size_t(puzzle - 1)];
    record.Status = record.Status.view().substr(0, 1);  // the mark alone, as a loaded book holds it
    bookPath_ = books_.BookFilePath;
    openPuzzle(book, puzzle, &record, PlayText::onToBook(book));
    return true;
}

void frmPlay::cmdMissed_Click()
{
    const std::optional<std::vector<BookRecord>> records = bookRecordsNow();
    if (records && !openNextMissed(*records))
        updateButtons();  // the book changed meanwhile: nothing is missed any more
}

std::optional<std::vector<BookRecord>> frmPlay::bookRecordsNow(bool quiet)
{
    const BookFileContents contents = readBookFile(books_.BookFilePath, std::numeric_limits<int>::max());
    if (!contents.opened) {
        if (!quiet)
            messages_.show(play_.unreadableBookText(contents.error));
        return std::nullopt;
    }
    return contents.records;
}

bool frmPlay::openNextMissed(const std::vector<BookRecord>& records, const QString& lead)
{
    const std::optional<PuzzlePlace> missed = nextMissedPuzzle(records, book_, puzzle_);
    if (!missed)
        return false;
    BookRecord record = records[missed->record];
    record.Status = record.Status.view().substr(0, 1);  // the mark alone, as a loaded book holds it
    bookPath_ = books_.BookFilePath;
    openPuzzle(missed->book, missed->puzzle, &record, lead);
    return true;
}

void frmPlay::updateButtons()
{
    const std::optional<std::vector<BookRecord>> records = bookRecordsNow(true);
    const bool any = records && nextMissedPuzzle(*records, 0, 0);
    // "Next puzzle" rests only when it has nothing left to open and has said so.
    const bool leadsOn = !records || any || nextPuzzleToPlay(recordsOfBook(*records, book_), puzzle_) != 0 ||
                         nextBookToPlay(*records, book_) != 0;
    enable(cmdNextPuzzle, leadsOn || !bookDoneSaid_);
    const QString caption = any ? PlayText::missedOnes() : PlayText::noMissedOnes();
    cmdMissed->setText(caption);
    cmdMissed->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    enable(cmdMissed, any);
}

void frmPlay::cmdPrint_Click()
{
    std::vector<BookRecord> records;
    QString path;
    if (!readBook(records, path))
        return;
    if (records.empty()) {
        messages_.show(tr("This book has no puzzles to print."));
        return;
    }
    const Worksheet worksheet = Worksheet::fromRecords(book_, records);
    QString error;
    const std::unique_ptr<QPagedPaintDevice> printer = printerChooser_(this, pageSizeOf(localPaper()), worksheet.title(), error);
    if (!printer) {
        if (!error.isEmpty())
            messages_.show(tr("Printing is not possible on this computer: %1").arg(error));
        return;
    }
    if (worksheet.paint(*printer) == 0)
        messages_.show(tr("The worksheet could not be printed."));
}

void frmPlay::closeEvent(QCloseEvent* event)
{
    ++ticket_;
    busy_ = false;
    solutionPlaying_ = false;
    skipping_ = false;
    promoting_.reset();
    promotion->hide();
    picBoard->endGlide();
    speech_.stop();
    event->accept();
}

// --- Words and buttons -----------------------------------------------------------------

void frmPlay::showText(Line line, const QString& text, bool spoken)
{
    if (line == Line::Message && spoken && !text.isEmpty())
        speak(text);
    // Who is to move is told when it changes; a message each time it is said again.
    QLabel* label = line == Line::Side ? lblSide : static_cast<QLabel*>(lblMessage);
    if (label->text() == text && (line == Line::Side || text.isEmpty()))
        return;
    if (line == Line::Side)
        lblSide->setText(text);
    else
        lblMessage->say(text);
    emit textShown(line, text);
}

void frmPlay::speak(const QString& text)
{
    if (chkSpeak->isChecked() && !text.isEmpty())
        speech_.say(text);
}

void frmPlay::speakChanged(bool speak)
{
    settings_.writeSpeak(speak);
    if (!speak)
        speech_.stop();
}

void frmPlay::showSide(const rules::Position& position) { showText(Line::Side, stateLine(position)); }

QString frmPlay::stateLine(const rules::Position& position) const
{
    if (solutionPlaying_)
        return PlayText::watching();
    if (session_.solved())
        return position.isCheckmate() ? PlayText::checkmate() : PlayText::solvedLine();
    const QString side = position.sideToMove() == rules::Side::White ? PlayText::whiteToMove() : PlayText::blackToMove();
    if (goal_.kind == PuzzleGoal::Kind::None || !(position == session_.start()))
        return side;
    return PlayText::sideAndGoal(side, PlayText::goal(goal_));
}

void frmPlay::refresh()
{
    showSide(session_.position());
    enable(cmdHint, !busy_ && session_.hintSquare().has_value());
    enable(cmdSolution, !busy_ && session_.hasSolution());
    enable(cmdSkip, solutionPlaying_ && !skipping_);
}

void frmPlay::enable(QWidget* control, bool enabled)
{
    // A focused control that goes grey would hand the focus on to the next button, where
    // the next Space or Enter would press it: the board takes it instead.
    if (!enabled && control->hasFocus())
        picBoard->setFocus();
    control->setEnabled(enabled);
}

void frmPlay::setBusy(bool busy)
{
    busy_ = busy;
    refresh();
}

// First the piece to move, then also its square, then the move is played.
void frmPlay::cmdHint_Click()
{
    const std::optional<rules::Move> move = session_.hintMove();
    if (busy_ || !move)
        return;
    if (promoting_) {
        promoting_.reset();
        promotion->hide();
    }
    putDown();
    hintStep_ = std::min(hintStep_ + 1, 3);
    const char piece = session_.position().pieceAt(move->from);
    const QString from = PlayBoard::squareName(move->from), to = PlayBoard::squareName(move->to);
    if (hintStep_ == 1) {
        picBoard->setHint(move->from);
        showText(Line::Message, PlayText::hint(piece, from));
    } else if (hintStep_ == 2) {
        picBoard->setHint(move->from, move->to);
        const char becomes = char(std::toupper(static_cast<unsigned char>(move->promotion)));
        showText(Line::Message, move->promotion ? PlayText::hintPromotion(piece, from, to, becomes)
                                                : PlayText::hintTarget(piece, from, to));
    } else {
        playHintedMove(*move);
    }
}

void frmPlay::cmdSolution_Click()
{
    if (busy_ || !session_.hasSolution())
        return;
    if (!alreadySolved())
        writeMark(MissedMark);
    playSolution();
}

// --- The mark in the book file ---------------------------------------------------------

bool frmPlay::alreadySolved() const { return solvedHere_ || mark_ == DoneMark; }

void frmPlay::writeMark(char mark)
{
    if (!record_)
        return;
    QString error;
    if (!mimble::writeMark(bookPath_, writer_, book_, puzzle_, mark, *record_, error)) {
        //: %1 is the book file, %2 why it could not be written.
        messages_.show(tr("The mark of this puzzle could not be written to \"%1\": %2")
                           .arg(QFileInfo(bookPath_).absoluteFilePath(), error));
        return;
    }
    mark_ = mark;
    play_.LoadScores();  // the grid shows the new mark at once
    play_.moveGridToCurrentPuzzle();  // the reload left its cell on book 1, puzzle 1
    updateButtons();
}

}  // namespace mimble
