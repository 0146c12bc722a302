// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmPlay.h"

#include "books/BookFile.h"
#include "books/BookMark.h"
#include "books/BookTables.h"
#include "books/PuzzlePlay.h"
#include "platform/EventPump.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "platform/Speaker.h"
#include "play/PlayBoard.h"
#include "play/PlayTexts.h"
#include "play/PlayTiming.h"
#include "play/PromotionBar.h"
#include "play/PuzzleChoice.h"
#include "play/SpeechLine.h"
#include "render/Artwork.h"
#include "rules/SpokenMove.h"
#include "shows/SoundFiles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace mimble {

namespace {

// The short happy tune of a solved puzzle, beside the program like its other songs.
const QString SolvedSound = QStringLiteral("Solved");

// A full stop where the text has no end of its own, so that the voice pauses there.
QString sentence(const QString& text)
{
    return text.isEmpty() || QStringLiteral(".!?").contains(text.back()) ? text : text + QLatin1Char('.');
}

}  // namespace

frmPlay::frmPlay(const Parts& parts, QWidget* owner)
    : QWidget(owner, Qt::Window), books_(parts.books), play_(parts.play), pump_(parts.pump),
      messages_(parts.messages), sound_(parts.sound), writer_(parts.writer),
      speech_(parts.speech), settings_(parts.settings)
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
    button(cmdHint, "cmdHint", QStringLiteral("&Hint"));
    button(cmdSolution, "cmdSolution", QStringLiteral("Show &solution"));
    button(cmdNextPuzzle, "cmdNextPuzzle", QStringLiteral("&Next puzzle"));
    button(cmdClose, "cmdClose", QStringLiteral("&Close"));

    chkSpeak = new QCheckBox(QStringLiteral("S&peak"), this);
    chkSpeak->setObjectName(QStringLiteral("chkSpeak"));
    chkSpeak->setAccessibleName(QStringLiteral("Speak"));
    chkSpeak->setChecked(settings_.readSpeak());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSpeak);
    for (QPushButton* b : {cmdHint, cmdSolution, cmdNextPuzzle, cmdClose})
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

void frmPlay::openPuzzle(int book, int puzzle, const BookRecord* record)
{
    ++ticket_;
    busy_ = false;
    promoting_.reset();
    promotion->hide();
    book_ = book;
    puzzle_ = puzzle;
    record_ = record ? std::optional<BookRecord>(*record) : std::nullopt;
    mark_ = record ? record->mark() : OpenMark;
    solvedHere_ = false;
    session_ = record ? PuzzleSession(record->Position.view(), record->Moves.view()) : PuzzleSession();

    const QString name = record ? puzzleName(record->Moves.view()) : QString();
    const QString title = name.isEmpty() ? QStringLiteral("Book %1, puzzle %2").arg(book).arg(puzzle) : name;
    setWindowTitle(QStringLiteral("Play - ") + title);
    picBoard->endGlide();
    picBoard->setPickedUp(std::nullopt);
    picBoard->setHint(std::nullopt);
    picBoard->setLastMove(std::nullopt);
    picBoard->setBottom(session_.childSide());
    picBoard->setPosition(session_.position());
    const QString message = !record ? PlayText::NoPuzzle : session_.hasSolution() ? QString() : PlayText::NoSolution;
    showText(Line::Message, message, false);
    refresh();
    // One phrase: the puzzle, who is to move, and what the line below the board says.
    QStringList opening{sentence(title)};
    if (record)
        opening << sentence(lblSide->text());
    if (!message.isEmpty())
        opening << message;
    speak(opening.join(QLatin1Char(' ')));
}

void frmPlay::cmdNextPuzzle_Click()
{
    // The book as the file holds it now, with the marks just written.
    BookTables tables;
    tables.BookFileName = books_.BookFileName;
    QString error;
    if (!tables.LoadBookArray(tables.BookFileName, QLatin1Char(' ') + QString::number(book_), error)) {
        messages_.show(play_.unreadableBookText(error));
        return;
    }
    const std::vector<BookRecord> records(tables.BookRecords.begin() + 1, tables.BookRecords.begin() + tables.NextBookSlot);
    const int next = nextPuzzleToPlay(records, puzzle_);
    if (next == 0) {
        showText(Line::Message, PlayText::BookDone);
        return;
    }
    bookPath_ = tables.BookFilePath;
    openPuzzle(book_, next, &records[std::size_t(next - 1)]);
}

void frmPlay::closeEvent(QCloseEvent* event)
{
    ++ticket_;
    busy_ = false;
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

void frmPlay::showSide(const rules::Position& position)
{
    showText(Line::Side, position.sideToMove() == rules::Side::White ? PlayText::WhiteToMove : PlayText::BlackToMove);
}

void frmPlay::refresh()
{
    showSide(session_.position());
    cmdHint->setEnabled(!busy_ && session_.hintSquare().has_value());
    cmdSolution->setEnabled(!busy_ && session_.hasSolution());
}

void frmPlay::setBusy(bool busy)
{
    busy_ = busy;
    refresh();
}

void frmPlay::cmdHint_Click()
{
    const std::optional<int> square = session_.hintSquare();
    if (busy_ || !square)
        return;
    picBoard->setHint(square);
    showText(Line::Message, PlayText::hint(picBoard->squareDescription(*square), PlayBoard::squareName(*square)));
}

void frmPlay::cmdSolution_Click()
{
    if (busy_ || !session_.hasSolution())
        return;
    if (!alreadySolved())
        writeMark(MissedMark);
    playSolution();
}

// --- The child's moves -----------------------------------------------------------------

void frmPlay::squarePressed(int square)
{
    if (busy_ || !record_)
        return;
    if (promoting_) {
        promoting_.reset();
        promotion->hide();
        showText(Line::Message, QString());
        putDown();
        return;
    }
    const std::optional<int> picked = picBoard->pickedUp();
    if (picked == square)
        putDown();
    else if (canPickUp(square))
        pickUp(square);
    else if (picked)
        tryMove(*picked, square, false);
}

void frmPlay::pieceDropped(int from, int to)
{
    if (busy_ || !record_ || promoting_)
        return;
    if (to < 0)
        putDown();  // off the board: the piece goes back
    else
        tryMove(from, to, true);
}

bool frmPlay::canPickUp(int square) const
{
    const char piece = session_.position().pieceAt(square);
    const bool white = std::isupper(static_cast<unsigned char>(piece)) != 0;
    return piece && session_.childToMove() && white == (session_.position().sideToMove() == rules::Side::White);
}

void frmPlay::pickUp(int square)
{
    std::vector<int> targets;
    for (const rules::Move& move : session_.movesFrom(square))
        if (std::find(targets.begin(), targets.end(), move.to) == targets.end())
            targets.push_back(move.to);
    picBoard->setPickedUp(square, targets);
}

void frmPlay::putDown() { picBoard->setPickedUp(std::nullopt); }

void frmPlay::tryMove(int from, int to, bool dragged)
{
    std::vector<rules::Move> moves = session_.movesFrom(from);
    std::erase_if(moves, [to](const rules::Move& move) { return move.to != to; });
    if (moves.empty() || !session_.childToMove()) {
        putDown();  // not a move: the piece goes back
        return;
    }
    if (moves.front().promotion) {
        promoting_ = PendingPromotion{from, to, dragged};
        promotion->offer(session_.position().sideToMove() == rules::Side::White);
        showText(Line::Message, PlayText::ChoosePiece);
        return;
    }
    playMove(moves.front(), dragged);
}

void frmPlay::promotionChosen(char letter)
{
    if (!promoting_ || busy_)
        return;
    const PendingPromotion pending = *promoting_;
    promoting_.reset();
    promotion->hide();
    showText(Line::Message, QString());
    playMove(rules::Move{pending.from, pending.to, letter}, pending.dragged);
}

void frmPlay::playMove(const rules::Move& move, bool dragged)
{
    const char piece = session_.position().pieceAt(move.from);
    const PuzzleSession::Outcome outcome = session_.play(move);
    putDown();
    switch (outcome) {
    case PuzzleSession::Outcome::Illegal:
        return;
    case PuzzleSession::Outcome::Wrong:
        wrongMove(move, piece, dragged);
        return;
    default:
        rightMove(move, piece, dragged, outcome);
    }
}

void frmPlay::rightMove(const rules::Move& move, char piece, bool dragged, PuzzleSession::Outcome outcome)
{
    setBusy(true);
    picBoard->setHint(std::nullopt);
    if (outcome != PuzzleSession::Outcome::Moved)
        showText(Line::Message, QString());
    if (!dragged && !glide(piece, move.from, move.to, move.from, PlayTiming::MoveGlide))
        return;
    picBoard->setPosition(session_.position());
    picBoard->setLastMove(move);
    showSide(session_.position());

    if (const std::optional<rules::Move> reply = session_.pendingReply()) {
        if (!pause(PlayTiming::ReplyPause))
            return;
        const char replyPiece = session_.position().pieceAt(reply->from);
        if (!glide(replyPiece, reply->from, reply->to, reply->from, PlayTiming::MoveGlide))
            return;
        outcome = session_.playReply();
        picBoard->setPosition(session_.position());
        picBoard->setLastMove(*reply);
    }
    setBusy(false);
    if (outcome == PuzzleSession::Outcome::Solved)
        solved();
}

void frmPlay::wrongMove(const rules::Move& move, char piece, bool dragged)
{
    setBusy(true);
    if (!dragged && !glide(piece, move.from, move.to, move.from, PlayTiming::MoveGlide))
        return;
    showText(Line::Message, PlayText::TryAgain);
    if (!glide(piece, move.to, move.from, move.from, PlayTiming::WrongGlideBack))
        return;
    setBusy(false);
    if (session_.wrongMoves() >= 3) {
        if (!alreadySolved())
            writeMark(MissedMark);
        playSolution();
    }
}

void frmPlay::solved()
{
    showText(Line::Message, PlayText::Solved);
    sound_.play(soundPath(SolvedSound));
    if (!solvedHere_) {
        solvedHere_ = true;
        writeMark(DoneMark);
    }
    refresh();
}

void frmPlay::playSolution()
{
    setBusy(true);
    picBoard->setHint(std::nullopt);
    showText(Line::Message, PlayText::Watch);
    session_.restart();
    rules::Position shown = session_.start();
    picBoard->setPosition(shown);
    picBoard->setLastMove(std::nullopt);
    showSide(shown);
    if (!pause(PlayTiming::SolutionPause))
        return;
    for (const rules::Move& move : session_.solution()) {
        speak(QString::fromStdString(rules::spokenMove(shown, move)));
        if (!glide(shown.pieceAt(move.from), move.from, move.to, move.from, PlayTiming::SolutionGlide))
            return;
        shown = shown.after(move);
        picBoard->setPosition(shown);
        picBoard->setLastMove(move);
        showSide(shown);
        if (!pause(PlayTiming::SolutionPause))
            return;
    }
    // The child may try again from the start.
    session_.restart();
    picBoard->setPosition(session_.start());
    picBoard->setLastMove(std::nullopt);
    showText(Line::Message, PlayText::YourTurn);
    setBusy(false);
}

// --- Waiting ---------------------------------------------------------------------------

bool frmPlay::current(unsigned ticket) const { return ticket == ticket_ && !pump_.stopped(); }

bool frmPlay::glide(char piece, int from, int to, int hidden, double seconds)
{
    const unsigned ticket = ticket_;
    const double start = pump_.now();
    const double end = start + seconds;
    for (;;) {
        const double now = pump_.now();
        picBoard->setGlide(piece, from, to, now >= end ? 1.0 : (now - start) / seconds, hidden);
        if (now >= end)
            break;
        pump_.waitUntil(std::min(end, now + PlayTiming::Frame));
        if (!current(ticket))
            return false;
    }
    picBoard->endGlide();
    return true;
}

bool frmPlay::pause(double seconds)
{
    const unsigned ticket = ticket_;
    pump_.waitUntil(pump_.now() + seconds);
    return current(ticket);
}

// --- The mark in the book file ---------------------------------------------------------

bool frmPlay::alreadySolved() const { return solvedHere_ || mark_ == DoneMark; }

void frmPlay::writeMark(char mark)
{
    if (!record_)
        return;
    QString error;
    if (!mimble::writeMark(bookPath_, writer_, book_, puzzle_, mark, *record_, error)) {
        messages_.show(QStringLiteral("The mark of this puzzle could not be written to \"%1\": %2")
                           .arg(QFileInfo(bookPath_).absoluteFilePath(), error));
        return;
    }
    mark_ = mark;
    play_.LoadScores();  // the grid shows the new mark at once
}

}  // namespace mimble
