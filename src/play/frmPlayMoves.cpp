// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmPlay.h"

#include "platform/EventPump.h"
#include "platform/SoundPlayer.h"
#include "platform/Speaker.h"
#include "play/PlayBoard.h"
#include "play/PlayTexts.h"
#include "play/PlayTiming.h"
#include "play/PromotionBar.h"
#include "play/SpeechLine.h"
#include "rules/SpokenMove.h"
#include "shows/SoundFiles.h"

#include <QCheckBox>

#include <algorithm>
#include <cctype>

// The play window at work: the child's moves, the book's replies, the solution playing
// itself, and the waits between them, which end early when the puzzle changes.
namespace mimble {

namespace {

// The short happy tune of a solved puzzle, beside the program like its other songs.
const QString SolvedSound = QStringLiteral("Solved");

}  // namespace

// --- The child's moves -----------------------------------------------------------------

void frmPlay::squarePressed(int square)
{
    if (solutionPlaying_)
        cmdSkip_Click();  // a click on the board while the solution plays: on to its end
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
    else if (session_.childToMove() && session_.position().pieceAt(square))
        showText(Line::Message, PlayText::notYourPiece(session_.position().sideToMove() == rules::Side::White));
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
    // The words of the last move are over once the child takes up a piece. Nothing new is
    // said, so nothing is reported either.
    lblMessage->say(QString());
}

void frmPlay::putDown() { picBoard->setPickedUp(std::nullopt); }

void frmPlay::tryMove(int from, int to, bool dragged)
{
    std::vector<rules::Move> moves = session_.movesFrom(from);
    std::erase_if(moves, [to](const rules::Move& move) { return move.to != to; });
    if (moves.empty() || !session_.childToMove()) {
        if (dragged || !session_.childToMove()) {
            putDown();  // not a move: the piece goes back
            return;
        }
        // A click out of reach: the piece stays in the hand and its squares show again.
        pickUp(from);
        showText(Line::Message, PlayText::cannotGoThere());
        return;
    }
    if (moves.front().promotion) {
        promoting_ = PendingPromotion{from, to, dragged};
        promotion->offer(session_.position().sideToMove() == rules::Side::White);
        showText(Line::Message, PlayText::choosePiece());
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
    picBoard->setFocus();  // before the chooser hides, which would pass the focus on
    promotion->hide();
    showText(Line::Message, QString());
    playMove(rules::Move{pending.from, pending.to, letter}, pending.dragged);
}

void frmPlay::playMove(const rules::Move& move, bool dragged)
{
    const char piece = session_.position().pieceAt(move.from);
    const PuzzleSession::Outcome outcome = session_.play(move);
    putDown();
    picBoard->setFocus();  // the next move starts where this one ended
    switch (outcome) {
    case PuzzleSession::Outcome::Illegal:
        return;
    case PuzzleSession::Outcome::Wrong:
        wrongMove(move, piece, dragged);
        return;
    default:
        if (outcome != PuzzleSession::Outcome::Moved)
            showText(Line::Message, QString());
        rightMove(move, piece, dragged, outcome, PlayTiming::MoveGlide, true);
    }
}

void frmPlay::rightMove(const rules::Move& move, char piece, bool dragged, PuzzleSession::Outcome outcome,
                        double glideSeconds, bool childsOwn)
{
    setBusy(true);
    picBoard->setHint(std::nullopt);
    hintStep_ = 0;  // the next move's hint starts again at its first step
    if (!dragged && !glide(piece, move.from, move.to, move.from, glideSeconds))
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
    else if (outcome == PuzzleSession::Outcome::Right && childsOwn)
        showText(Line::Message, PlayText::goodMove(goodMoves_.next(PlayText::GoodMoveCount)));
}

void frmPlay::wrongMove(const rules::Move& move, char piece, bool dragged)
{
    setBusy(true);
    if (!dragged && !glide(piece, move.from, move.to, move.from, PlayTiming::MoveGlide))
        return;
    showText(Line::Message, PlayText::tryAgain(tryAgains_.next(PlayText::TryAgainCount)));
    if (!glide(piece, move.to, move.from, move.from, PlayTiming::WrongGlideBack))
        return;
    setBusy(false);
    if (session_.wrongMoves() >= 3) {
        if (!alreadySolved())
            writeMark(MissedMark);
        playSolution();
    }
}

// The hint's last step: the move is played for the child, slowly, and counts as shown, so
// the puzzle is marked missed unless it was solved before.
void frmPlay::playHintedMove(const rules::Move& move)
{
    lineShown_ = true;
    if (!alreadySolved())
        writeMark(MissedMark);
    const char piece = session_.position().pieceAt(move.from);
    const QString words = QString::fromStdString(rules::spokenMove(session_.position(), move));
    const PuzzleSession::Outcome outcome = session_.play(move);
    showText(Line::Message, PlayText::hintPlays(words));
    rightMove(move, piece, false, outcome, PlayTiming::SolutionGlide, false);
}

void frmPlay::solved()
{
    if (lineShown_) {
        solvedWithHint();
        return;
    }
    showText(Line::Message, PlayText::cheer(cheers_.next(PlayText::CheerCount)));
    sound_.play(soundPath(SolvedSound));
    if (!solvedHere_) {
        solvedHere_ = true;
        writeMark(DoneMark);
    }
    refresh();
}

void frmPlay::playSolution()
{
    solutionPlaying_ = true;
    skipping_ = false;
    setBusy(true);
    picBoard->setHint(std::nullopt);
    hintStep_ = 0;
    showText(Line::Message, PlayText::watch());
    session_.restart();
    rules::Position shown = session_.start();
    picBoard->setPosition(shown);
    picBoard->setLastMove(std::nullopt);
    showSide(shown);
    if (!pause(PlayTiming::SolutionPause))
        return;
    for (const rules::Move& move : session_.solution()) {
        if (!skipping_)
            speak(QString::fromStdString(rules::spokenMove(shown, move)));
        if (!glide(shown.pieceAt(move.from), move.from, move.to, move.from, PlayTiming::SolutionGlide))
            return;
        shown = shown.after(move);
        picBoard->setPosition(shown);
        picBoard->setLastMove(move);
        if (!pause(PlayTiming::SolutionPause) || !waitForTheVoice())
            return;
    }
    if (skipping_) {
        // The end of the line stays in sight for a moment before the child tries.
        skipping_ = false;
        if (!pause(PlayTiming::SolutionPause))
            return;
    }
    tryFromTheStart();
}

void frmPlay::cmdSkip_Click()
{
    if (!solutionPlaying_ || skipping_)
        return;
    skipping_ = true;
    speech_.stop();
    refresh();
}

void frmPlay::solvedWithHint()
{
    setBusy(true);
    showText(Line::Message, PlayText::solvedWithHint());
    if (pause(PlayTiming::ShownLineEnd))
        tryFromTheStart();
}

void frmPlay::tryFromTheStart()
{
    session_.restart();
    solutionPlaying_ = false;
    lineShown_ = false;
    hintStep_ = 0;
    picBoard->setHint(std::nullopt);
    picBoard->setPosition(session_.start());
    picBoard->setLastMove(std::nullopt);
    showText(Line::Message, PlayText::yourTurn());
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
        const bool done = now >= end || skipping_;
        picBoard->setGlide(piece, from, to, done ? 1.0 : (now - start) / seconds, hidden);
        if (done)
            break;
        pump_.waitUntil(std::min(end, now + PlayTiming::Frame));
        if (!current(ticket))
            return false;
    }
    picBoard->endGlide();
    return true;
}

// The next move of the solution follows the end of the spoken one, so that no move is cut
// off; a voice that never ends is waited for only so long, and a skip ends the wait.
bool frmPlay::waitForTheVoice()
{
    const unsigned ticket = ticket_;
    const double end = pump_.now() + PlayTiming::LongestSpokenMove;
    while (!skipping_ && chkSpeak->isChecked() && speech_.speaking() && pump_.now() < end) {
        pump_.waitUntil(std::min(end, pump_.now() + PlayTiming::Frame));
        if (!current(ticket))
            return false;
    }
    return current(ticket);
}

// A pause that a skip ends at once: it waits in short steps while the solution plays.
bool frmPlay::pause(double seconds)
{
    const unsigned ticket = ticket_;
    const double end = pump_.now() + seconds;
    while (!skipping_ && pump_.now() < end) {
        pump_.waitUntil(solutionPlaying_ ? std::min(end, pump_.now() + PlayTiming::Frame) : end);
        if (!current(ticket))
            return false;
    }
    return current(ticket);
}

}  // namespace mimble
