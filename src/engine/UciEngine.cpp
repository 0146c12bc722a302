// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UciEngine.h"

#include "engine/UciText.h"
#include "rules/Squares.h"
#include "rules/UciMove.h"

#include <QProcess>

#include <algorithm>
#include <map>

namespace mimble::engine {

namespace {

using Clock = std::chrono::steady_clock;

// A line longer than this is no engine's: the engine is writing garbage.
constexpr qint64 MaxLineBytes = 64 * 1024;
// How often a wait looks at the stop flag.
constexpr auto StopCheckEvery = 50ms;
// How long an engine told to stop or quit may take.
constexpr auto Grace = 1000ms;

// Rounds to the nearest tenth and drops a zero tenth: 1250 ms gives 13 tenths, so "1.3 s", and
// 3000 ms gives "3 s".
std::string seconds(std::chrono::milliseconds time)
{
    const auto tenths = (time.count() + 50) / 100;
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : std::string()) + " s";
}

std::string uciText(const rules::Move& move)
{
    std::string text = rules::squareName(move.from) + rules::squareName(move.to);
    // UCI writes the promotion piece in lower case, so 'Q' becomes 'q' and a pawn going from e7 to
    // e8 reads e7e8q.
    if (move.promotion)
        text += char(move.promotion - 'A' + 'a');
    return text;
}

// What the engine said, shortened for a message.
std::string quoted(const std::string& heard)
{
    std::string text;
    for (const char c : heard.substr(0, 60))
        text += c >= ' ' && c < 127 ? c : '?';
    return "\"" + text + (heard.size() > 60 ? "...\"" : "\"");
}

}  // namespace

std::optional<std::string> unfitForEngine(const rules::Position& position)
{
    int whiteKings = 0, blackKings = 0;
    for (int square = 0; square < 64; ++square) {
        const char piece = position.pieceAt(square);
        whiteKings += piece == 'K';
        blackKings += piece == 'k';
        if ((piece == 'P' || piece == 'p') && (rules::rankOf(square) == 0 || rules::rankOf(square) == 7))
            return "a pawn stands on " + rules::squareName(square);
    }
    if (whiteKings != 1 || blackKings != 1)
        return "a side has " + std::to_string(whiteKings != 1 ? whiteKings : blackKings) + " kings";
    // The side not to move in check: the same placement with the other side to move.
    const std::string fen = position.fen();
    const std::string placement = fen.substr(0, fen.find(' '));
    // Castling and en passant fields are left out, as they have no bearing on check. With White to
    // move and Black's king attacked, the turned position has Black to move and in check, which is
    // what must be refused.
    const auto turned = rules::Position::fromFen(placement + (position.sideToMove() == rules::Side::White ? " b" : " w"));
    if (turned && turned->inCheck())
        return "the side not to move is in check";
    return std::nullopt;
}

UciEngine::UciEngine(QString program, QStringList arguments)
    : program_(std::move(program)), arguments_(std::move(arguments)), name_(program_.toStdString())
{
}

UciEngine::~UciEngine()
{
    // An engine that leaves on "quit" within the grace time needs no killing; in every other case
    // end() does it.
    if (running() && send("quit") && process_->waitForFinished(int(Grace.count())))
        return;
    end();
}

bool UciEngine::running() const { return process_ && process_->state() == QProcess::Running; }

// Drops the process together with any output still unread. Afterwards running() is false, so the
// next start() launches a fresh engine. Does nothing when there is no process.
void UciEngine::end()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(int(Grace.count()));
    }
    process_.reset();
}

// The command may hold several lines, as the setup in analyse() does. True means that the process
// runs and took all the bytes for writing, not that the engine has read them.
bool UciEngine::send(const std::string& command)
{
    const QByteArray line = QByteArray::fromStdString(command + "\n");
    return running() && process_->write(line) == line.size();
}

UciEngine::Wait UciEngine::readLine(std::string& line, Deadline deadline, const std::atomic<bool>* stop)
{
    for (;;) {
        // Buffered lines come before every other check, so what an engine wrote just before it
        // died or the deadline passed is still read.
        if (process_->canReadLine()) {
            line = process_->readLine().trimmed().toStdString();
            return Wait::Line;
        }
        if (process_->bytesAvailable() > MaxLineBytes)
            return Wait::Garbage;
        if (stop && stop->load())
            return Wait::Stopped;
        if (process_->state() == QProcess::NotRunning)
            return Wait::Died;
        const auto now = Clock::now();
        if (now >= deadline)
            return Wait::Timeout;
        // The cast rounds down, so the extra millisecond keeps a remainder of less than one from
        // becoming a wait of zero.
        auto slice = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) + 1ms;
        if (stop)
            slice = std::min<std::chrono::milliseconds>(slice, StopCheckEvery);
        // An engine that closed its output but runs on gives nothing more to read: wait
        // for its end instead, so that the wait never spins.
        if (!process_->waitForReadyRead(int(slice.count())) && process_->state() == QProcess::Running
            && Clock::now() < now + slice / 2)
            process_->waitForFinished(int(slice.count()));
    }
}

// Turns a failed wait into error_ and stopped_, then ends the engine, so that a late answer cannot
// be taken for the next question's. The message is built first because the exit status is read
// from the process. The result is false so that callers can return it directly.
bool UciEngine::fail(Wait why, const std::string& waitingFor, std::chrono::milliseconds timeBound, const std::string& heard)
{
    stopped_ = why == Wait::Stopped;
    switch (why) {
    case Wait::Stopped:
        error_ = "stopped";
        break;
    case Wait::Timeout:
        error_ = name_ + " did not answer " + waitingFor + " within " + seconds(timeBound)
               + (heard.empty() ? std::string() : "; it wrote " + quoted(heard));
        break;
    case Wait::Died:
        error_ = name_ + " stopped while it was asked for " + waitingFor + " ("
               + (process_->exitStatus() == QProcess::CrashExit ? std::string("it crashed")
                                                                 : "exit status " + std::to_string(process_->exitCode()))
               + ")";
        break;
    case Wait::Garbage:
        error_ = name_ + " wrote more than " + std::to_string(MaxLineBytes / 1024) + " KiB without a line end";
        break;
    case Wait::Line:
        error_ = name_ + " answered " + waitingFor + " with " + quoted(heard);
        break;
    }
    end();
    return false;
}

// Reads lines until one is `answer`.
bool UciEngine::waitFor(std::string_view answer, const std::string& command, Deadline deadline,
                        const std::atomic<bool>* stop, std::chrono::milliseconds timeBound)
{
    std::string heard, line;
    for (;;) {
        const Wait wait = readLine(line, deadline, stop);
        if (wait != Wait::Line)
            return fail(wait, "\"" + command + "\"", timeBound, heard);
        if (line == answer)
            return true;
        // The engine names itself between "uci" and "uciok", so the name is picked up in passing;
        // 8 is the length of the prefix.
        if (line.rfind("id name ", 0) == 0)
            name_ = line.substr(8);
        // Only the first line that is not the answer is kept, for the message should the wait
        // fail.
        if (heard.empty())
            heard = line;
    }
}

// Launches the process and goes through the handshake: "uci" until "uciok", then "isready" until
// "readyok", all against one deadline. Each failure ends the process, so one found running has
// already passed the handshake and is used as it is.
bool UciEngine::start(std::chrono::milliseconds timeBound, const std::atomic<bool>* stop)
{
    stopped_ = false;
    error_.clear();
    if (running())
        return true;
    end();
    const Deadline deadline = Clock::now() + timeBound;
    process_ = std::make_unique<QProcess>();
    process_->setStandardErrorFile(QProcess::nullDevice());
    process_->start(program_, arguments_);
    if (!process_->waitForStarted(int(timeBound.count()))) {
        error_ = "cannot start " + program_.toStdString() + ": " + process_->errorString().toStdString();
        end();
        return false;
    }
    // A new process begins with the UCI default of one line, whatever the last one was set to;
    // analyse() compares against this.
    lines_ = 1;
    if (!send("uci"))
        return fail(Wait::Died, "\"uci\"", timeBound);
    if (!waitFor("uciok", "uci", deadline, stop, timeBound))
        return false;
    if (!send("isready"))
        return fail(Wait::Died, "\"isready\"", timeBound);
    return waitFor("readyok", "isready", deadline, stop, timeBound);
}

// Checks the position, starts the engine if needed, sets it up, sends the search and reads until
// "bestmove", then turns the latest line of each number into legal moves. The engine stays running
// after a good answer, and also after a stop that it obeyed in time.
std::optional<std::vector<EngineLine>> UciEngine::analyse(const rules::Position& position, const AnalysisLimits& limits,
                                                          const std::atomic<bool>* stop)
{
    if (const auto unfit = unfitForEngine(position)) {
        // start() has not run yet, so the flag left by the call before is cleared here.
        stopped_ = false;
        error_ = "the position cannot be given to an engine: " + *unfit;
        return std::nullopt;
    }
    if (!start(limits.timeBound, stop))
        return std::nullopt;
    const Deadline deadline = Clock::now() + limits.timeBound;

    // A new game each time: the answer depends on the question alone, not on what was
    // asked before.
    std::string setup = "ucinewgame";
    const int lines = std::max(1, limits.lines);
    // The option is sent only when the number of lines changes, and ahead of the new game so that
    // "isready" covers both.
    if (lines != lines_)
        setup = "setoption name MultiPV value " + std::to_string(lines) + "\n" + setup;
    if (!send(setup) || !send("isready")) {
        fail(Wait::Died, "\"isready\"", limits.timeBound);
        return std::nullopt;
    }
    if (!waitFor("readyok", "isready", deadline, stop, limits.timeBound))
        return std::nullopt;
    // Recorded only once the engine is ready; a failure before this ends the process, and start()
    // sets the count back to 1.
    lines_ = lines;

    std::string go = "go";
    if (limits.depth > 0)
        go += " depth " + std::to_string(limits.depth);
    if (limits.thinking.count() > 0)
        go += " movetime " + std::to_string(limits.thinking.count());
    // With neither a depth nor a time, depth 1 gives the search an end of its own.
    if (limits.depth <= 0 && limits.thinking.count() <= 0)
        go += " depth 1";
    if (!limits.only.empty()) {
        go += " searchmoves";
        for (const rules::Move& move : limits.only)
            go += " " + uciText(move);
    }
    if (!send("position fen " + position.fen()) || !send(go)) {
        fail(Wait::Died, "\"go\"", limits.timeBound);
        return std::nullopt;
    }

    std::map<int, InfoLine> best;  // by line number, the latest of each
    std::string line;
    Deadline until = deadline;
    bool toldToStop = false;
    for (;;) {
        // Once "stop" is sent the flag is no longer looked at: it is still set and would cut short
        // the wait for the closing "bestmove", which must be read before the next question.
        const Wait wait = readLine(line, until, toldToStop ? nullptr : stop);
        if ((wait == Wait::Timeout || wait == Wait::Stopped) && !toldToStop) {
            // Told to stop, an engine answers at once with what it has.
            toldToStop = true;
            stopped_ = wait == Wait::Stopped;
            until = Clock::now() + Grace;
            if (send("stop"))
                continue;
        }
        if (wait != Wait::Line) {
            // After a stop by the flag, an engine that stays silent shows up as a timeout, yet the
            // caller must still see it as stopped.
            const bool stoppedByFlag = stopped_;
            fail(stoppedByFlag ? Wait::Stopped : wait, "a move", limits.timeBound, line);
            return std::nullopt;
        }
        if (auto info = readInfoLine(line)) {
            // Deeper searches repeat the line numbers, so a later line replaces the earlier one.
            if (info->multipv <= lines)
                best[info->multipv] = std::move(*info);
            continue;
        }
        if (const auto bestMove = readBestMove(line)) {
            if (*bestMove == "(none)")
                return std::vector<EngineLine>();
            // A best move that is not legal here means the engine's answers cannot be relied on,
            // so it is ended.
            if (!rules::fromUci(position, *bestMove)) {
                fail(Wait::Line, "a move", limits.timeBound, line + " (no legal move)");
                return std::nullopt;
            }
            break;
        }
    }
    // The engine answered in time but the caller no longer wants the result; the process is kept
    // for the next question.
    if (stopped_) {
        error_ = "stopped";
        return std::nullopt;
    }

    std::vector<EngineLine> result;
    // The map runs in order of line number, which puts the best line first.
    for (const auto& [number, info] : best) {
        EngineLine engineLine{{}, info.score, info.depth, {}};
        rules::Position after = position;
        for (const std::string& text : info.pv) {
            const auto move = rules::fromUci(after, text);
            if (!move)
                break;
            engineLine.line.push_back(*move);
            // Each move is read in the position after the one before it, and the line is cut at
            // the first that is not legal.
            after = after.after(*move);
        }
        if (engineLine.line.empty()) {
            fail(Wait::Line, "a move", limits.timeBound, "info ... pv " + info.pv.front() + " (no legal move)");
            return std::nullopt;
        }
        engineLine.move = engineLine.line.front();
        result.push_back(std::move(engineLine));
    }
    if (result.empty()) {
        fail(Wait::Line, "a move", limits.timeBound, "bestmove without a scored line");
        return std::nullopt;
    }
    return result;
}

std::optional<MoveComparison> compareWithBook(UciEngine& engine, const rules::Position& position, const rules::Move& move,
                                              const rules::Move& bookMove, AnalysisLimits limits,
                                              const std::atomic<bool>* stop)
{
    // Two lines limited to these two moves make one search score both, so the scores can be
    // compared. The limits are a copy, so the caller's stay as they were.
    limits.lines = 2;
    limits.only = {move, bookMove};
    const auto lines = engine.analyse(position, limits, stop);
    if (!lines)
        return std::nullopt;
    // Finds the score by first move, since the engine orders the lines by strength and either move
    // may come first.
    const auto scoreOf = [&](const rules::Move& wanted) -> std::optional<EngineScore> {
        for (const EngineLine& line : *lines)
            if (line.move == wanted)
                return line.score;
        return std::nullopt;
    };
    const auto moveScore = scoreOf(move), bookScore = scoreOf(bookMove);
    if (!moveScore || !bookScore)
        return std::nullopt;
    return MoveComparison{*moveScore, *bookScore, asGoodAs(*moveScore, *bookScore)};
}

}  // namespace mimble::engine
