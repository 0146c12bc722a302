// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BackgroundWorker.h"
#include "engine/UciEngine.h"
#include "rules/MateSearch.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace mimble::engine {

// How long a child may wait for a judgement: past it the answer is "not known", and
// the book's line stands.
struct JudgeLimits {
    std::chrono::milliseconds mateSearchTime = 3s;
    std::uint64_t mateSearchNodes = 5'000'000;
    AnalysisLimits engine{14, 0ms, 1, {}, 3s};
};

// Judges a child's move that is not the book's, off the window's thread: by the mate
// search where the puzzle names a mate, by the engine where one is installed. Each
// answer comes back as a callback on the owner's thread; a new question drops the
// one before it, as does cancel(). The mate search keeps its proofs from one question
// to the next, so following the child's own line costs little.
class AnswerJudge : public QObject {
    Q_OBJECT

public:
    // `engineProgram`: the engine to ask (findEngine() finds the installed one); empty
    // for none.
    explicit AnswerJudge(const QString& engineProgram, const QStringList& engineArguments = {}, JudgeLimits limits = {},
                         QObject* parent = nullptr);
    ~AnswerJudge() override;

    bool hasEngine() const { return !engineProgram_.isEmpty(); }

    // Whether `move` still forces mate within `movesLeft` moves of the side to move
    // (this one included). When it does, the answer's line is the move, the longest
    // defence and the mate after it: the other side's answer, and the hints that
    // follow the child's own way.
    void judgeMate(const rules::Position& position, const rules::Move& move, int movesLeft,
                   std::function<void(rules::MateAnswer)> done);
    // The fastest mate within `movesLeft` from `position`: the hints where the child's
    // line has left the book's.
    void findMate(const rules::Position& position, int movesLeft, std::function<void(rules::MateAnswer)> done);
    // The engine's comparison of `move` with the book's `bookMove`; nothing when there
    // is no engine, or it fails or takes too long.
    void judgeWithEngine(const rules::Position& position, const rules::Move& move, const rules::Move& bookMove,
                         std::function<void(std::optional<MoveComparison>)> done);
    // The engine's best line from `position`: the other side's answer after a move the
    // engine accepted, and the line that hints follow from there; nothing when there is
    // no engine, or it fails or takes too long.
    void engineLine(const rules::Position& position, std::function<void(std::optional<EngineLine>)> done);

    void cancel() { worker_.cancel(); }
    // Forgets the mate search's proofs before the next question (a new puzzle: they
    // no longer help, and take memory).
    void forgetProofs();

private:
    // The search with the limits of a new question (on the worker's thread).
    rules::MateSearch& search(const std::atomic<bool>& stop);

    // The engine, made on the worker's thread at its first question.
    UciEngine& engine();

    QString engineProgram_;
    QStringList engineArguments_;
    JudgeLimits limits_;
    // Used only by the jobs, on the worker's thread.
    rules::MateSearch search_;
    std::atomic<bool> forget_ = false;
    std::unique_ptr<UciEngine> engine_;
    BackgroundWorker worker_;  // last: ended first, before what its jobs use
};

}  // namespace mimble::engine
