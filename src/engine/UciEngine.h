// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EngineScore.h"
#include "rules/Position.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace mimble::engine {

using namespace std::chrono_literals;

// One of the engine's best lines: its first move, the score after it, how deep the
// engine looked, and the line's moves (the first move included) as far as they are legal.
struct EngineLine {
    rules::Move move;
    EngineScore score;
    int depth = 0;
    std::vector<rules::Move> line;
};

struct AnalysisLimits {
    int depth = 16;                        // the engine's search depth; 0 for none
    std::chrono::milliseconds thinking{0};  // the engine's own time to think; 0 for none
    int lines = 1;                         // how many best lines
    std::vector<rules::Move> only;         // the moves to weigh; empty for all
    // The answer must come within this. Beyond it the engine is told to stop and its
    // lines so far are taken; an engine that does not stop then is ended.
    std::chrono::milliseconds timeBound = 10s;
};

// A UCI chess engine in a process of its own, started directly (never through a
// shell) and spoken to on its standard input and output. Every call waits for its
// answer with a time bound and reads a stop flag as it waits, so it belongs on a
// thread other than a window's. An engine that hangs, dies or writes what no engine
// would is ended and reported in error(); start() can start it again. One thread only.
class UciEngine {
public:
    explicit UciEngine(QString program, QStringList arguments = {});
    ~UciEngine();  // asks the engine to quit, and ends it if it does not
    UciEngine(const UciEngine&) = delete;
    UciEngine& operator=(const UciEngine&) = delete;

    // Starts the engine, unless it runs, and waits until it has said that it speaks
    // UCI and is ready.
    bool start(std::chrono::milliseconds timeBound = 10s, const std::atomic<bool>* stop = nullptr);
    bool running() const;

    // The engine's best lines in `position`, best first. Empty when the side to move has
    // no move; nothing on failure (error() says why). Starts the engine when needed.
    std::optional<std::vector<EngineLine>> analyse(const rules::Position& position, const AnalysisLimits& limits,
                                                   const std::atomic<bool>* stop = nullptr);

    const std::string& error() const { return error_; }
    bool stopped() const { return stopped_; }  // the last call ended on the stop flag
    const std::string& name() const { return name_; }  // as the engine names itself, else its program

private:
    enum class Wait { Line, Timeout, Stopped, Died, Garbage };
    using Deadline = std::chrono::steady_clock::time_point;

    bool send(const std::string& command);
    Wait readLine(std::string& line, Deadline deadline, const std::atomic<bool>* stop);
    bool waitFor(std::string_view answer, const std::string& command, Deadline deadline, const std::atomic<bool>* stop,
                 std::chrono::milliseconds timeBound);
    bool fail(Wait why, const std::string& waitingFor, std::chrono::milliseconds timeBound, const std::string& heard = {});
    void end();

    QString program_;
    QStringList arguments_;
    std::unique_ptr<QProcess> process_;
    std::string name_;
    std::string error_;
    bool stopped_ = false;
    int lines_ = 1;
};

// Why the engine cannot be asked about `position`; nothing when it can. Engines take
// only positions that can arise in a game: one king a side, no pawn on the first or last
// rank, the side not to move not in check.
std::optional<std::string> unfitForEngine(const rules::Position& position);

struct MoveComparison {
    EngineScore move;
    EngineScore book;
    bool asGood = false;  // asGoodAs(move, book)
};

// Whether `move` is as good as the book's `bookMove` in `position`: both weighed in one
// search. `move` and `bookMove` must be legal and differ.
std::optional<MoveComparison> compareWithBook(UciEngine& engine, const rules::Position& position, const rules::Move& move,
                                              const rules::Move& bookMove, AnalysisLimits limits,
                                              const std::atomic<bool>* stop = nullptr);

}  // namespace mimble::engine
