// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AnswerJudge.h"

namespace mimble::engine {

// Answers questions about chess moves by queueing jobs on one worker thread. Each question cancels
// the one before it, then captures its arguments by value, because the job runs after the call has
// returned. Mate questions go through search(), which renews the limits, and engine questions
// through engine(), which starts no second UciEngine once one is made. Both objects are touched
// only inside jobs, so they need no lock.
AnswerJudge::AnswerJudge(const QString& engineProgram, const QStringList& engineArguments, JudgeLimits limits,
                         QObject* parent)
    : QObject(parent), engineProgram_(engineProgram), engineArguments_(engineArguments), limits_(std::move(limits))
{
    // The engine's process belongs to the worker's thread and ends there.
    worker_.setCleanup([this] { engine_.reset(); });
}

AnswerJudge::~AnswerJudge() = default;

void AnswerJudge::judgeMate(const rules::Position& position, const rules::Move& move, int movesLeft,
                            std::function<void(rules::MateAnswer)> done)
{
    worker_.cancel();
    worker_.run<rules::MateAnswer>(
        [this, position, move, movesLeft](const std::atomic<bool>& stop) {
            return search(stop).tryMove(position, move, movesLeft);
        },
        std::move(done));
}

void AnswerJudge::findMate(const rules::Position& position, int movesLeft, std::function<void(rules::MateAnswer)> done)
{
    worker_.cancel();
    worker_.run<rules::MateAnswer>(
        [this, position, movesLeft](const std::atomic<bool>& stop) {
            return search(stop).shortestMate(position, movesLeft);
        },
        std::move(done));
}

void AnswerJudge::judgeWithEngine(const rules::Position& position, const rules::Move& move, const rules::Move& bookMove,
                                  std::function<void(std::optional<MoveComparison>)> done)
{
    worker_.cancel();
    worker_.run<std::optional<MoveComparison>>(
        [this, position, move, bookMove](const std::atomic<bool>& stop) -> std::optional<MoveComparison> {
            if (!hasEngine())
                return std::nullopt;
            return compareWithBook(engine(), position, move, bookMove, limits_.engine, &stop);
        },
        std::move(done));
}

void AnswerJudge::engineLine(const rules::Position& position, std::function<void(std::optional<EngineLine>)> done)
{
    worker_.cancel();
    worker_.run<std::optional<EngineLine>>(
        [this, position](const std::atomic<bool>& stop) -> std::optional<EngineLine> {
            if (!hasEngine())
                return std::nullopt;
            // Lines come best first, so the front one is the answer; an empty list means the side
            // to move has no move.
            const auto lines = engine().analyse(position, limits_.engine, &stop);
            if (!lines || lines->empty())
                return std::nullopt;
            return lines->front();
        },
        std::move(done));
}

UciEngine& AnswerJudge::engine()
{
    if (!engine_)
        engine_ = std::make_unique<UciEngine>(engineProgram_, engineArguments_);
    return *engine_;
}

// Only raises a flag, since a job may be using the search right now; the next mate question to run
// does the clearing.
void AnswerJudge::forgetProofs() { forget_ = true; }

rules::MateSearch& AnswerJudge::search(const std::atomic<bool>& stop)
{
    // The exchange reads and lowers the flag in one step, so a request made meanwhile is kept for
    // the next question.
    if (forget_.exchange(false))
        search_ = rules::MateSearch();
    // The time limit counts from the job's start, not from the asking. The stop pointer is good
    // for this job only, so the limits are set anew each time.
    search_.setLimits({limits_.mateSearchNodes, std::chrono::steady_clock::now() + limits_.mateSearchTime, &stop});
    return search_;
}

}  // namespace mimble::engine
