// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeepCheck.h"

#include "BookLayout.h"
#include "EngineCheck.h"
#include "books/BookFile.h"
#include "books/BookText.h"
#include "engine/UciEngine.h"
#include "rules/MateSearch.h"
#include "rules/Notation.h"

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <thread>

namespace mimble::booktool {

namespace {

// A mate of up to four moves is proven in well under a second; these bounds only keep a
// made-up position from holding the check up for ever.
constexpr std::uint64_t MateSearchNodes = 50'000'000;
constexpr auto MateSearchTime = std::chrono::seconds(60);

// Proves one puzzle's claim in two stages: first that the shortest forced mate from the start is
// as long as claimed, then that each of the solver's moves in the book keeps it. Puzzle and
// findings are held by reference and must outlive the check.
class MateCheck {
public:
    MateCheck(const CheckedPuzzle& puzzle, std::vector<Finding>& findings) : puzzle_(puzzle), findings_(findings) {}

    // True when the claimed mate is proven.
    bool run()
    {
        const int claimed = puzzle_.goal.moves;
        const rules::Position& start = puzzle_.solution.start;
        const rules::MateAnswer shortest = search().shortestMate(start, claimed);
        // This has to come before shortest.moves is looked at: a search that ran out of nodes or
        // time has not shown that there is no mate.
        if (!shortest.finished())
            return gaveUp(shortest.nodes);
        const std::string mateIn = "\"Mate in " + std::to_string(claimed) + "\", but ";
        if (!shortest.moves) {
            add(mateIn + side() + " has no forced mate in " + std::to_string(claimed));
            return false;
        }
        // A mate that comes sooner also disproves the claim: "Mate in 3" with a forced mate in 2
        // is reported as a problem, along with the shorter line.
        if (shortest.moves < claimed) {
            add(mateIn + side() + " mates in " + std::to_string(shortest.moves) + ": " + lineText(start, shortest.line));
            return false;
        }
        return bookMovesKeepTheMate(claimed);
    }

private:
    // Sets the limits anew for each search, so the deadline counts from this call. A puzzle with
    // three solver's moves can therefore take up to four such time spans: one for the shortest
    // mate and one for each move.
    rules::MateSearch& search()
    {
        search_.setLimits({MateSearchNodes, std::chrono::steady_clock::now() + MateSearchTime, nullptr});
        return search_;
    }

    bool gaveUp(std::uint64_t nodes)
    {
        add("the mate search gave up after " + std::to_string(nodes) + " positions; the claimed mate is not proven");
        return false;
    }

    // The solver is the side to move in the start position.
    std::string side() const { return sideName(puzzle_.solution.start.sideToMove()); }
    void add(std::string text, bool problem = true)
    {
        findings_.push_back({puzzle_.line, puzzle_.book, puzzle_.puzzle, std::move(text), problem});
    }

    // Each of the solver's moves must leave a mate within the moves left; the other
    // moves that do are noted.
    bool bookMovesKeepTheMate(int claimed)
    {
        const std::vector<rules::Move>& moves = puzzle_.solution.moves;
        rules::Position position = puzzle_.solution.start;
        // The solver's moves stand at the even indexes and the replies at the odd ones, hence the
        // step of two.
        for (std::size_t i = 0; i < moves.size(); i += 2) {
            // For a claimed mate in 3, i = 0, 2, 4 gives number 1, 2, 3 and left 3, 2, 1.
            const int number = int(i / 2) + 1;
            const int left = claimed - int(i / 2);  // at least 1: the move before mated within 1, or let it go
            const std::string move = rules::toSan(position, moves[i]);
            const rules::MatingMoves mating = search().matingMoves(position, left);
            // An unfinished search may not have listed the book's move yet, so its absence would
            // prove nothing.
            if (mating.end != rules::SearchEnd::Finished)
                return gaveUp(mating.nodes);
            const bool kept = std::any_of(mating.moves.begin(), mating.moves.end(),
                                          [&](const rules::MatingMove& m) { return m.move == moves[i]; });
            if (!kept) {
                add(side() + "'s move " + std::to_string(number) + ", " + move + ", lets the mate go: there is no forced mate in "
                    + std::to_string(left) + " after it");
                return false;
            }
            // These are notes, not problems, and leave the result alone. They are added move by
            // move, so notes on early moves stay in the findings even when a later move fails.
            for (const rules::MatingMove& other : mating.moves)
                if (other.move != moves[i])
                    add(side() + "'s move " + std::to_string(number) + ": " + rules::toSan(position, other.move)
                            + " also mates within " + movesText(left) + ", as the book's " + move + " does",
                        false);
            position = position.after(moves[i]);
            // The line may end with the solver's move, and then there is no reply to play.
            if (i + 1 < moves.size())
                position = position.after(moves[i + 1]);
        }
        return true;
    }

    const CheckedPuzzle& puzzle_;
    std::vector<Finding>& findings_;
    rules::MateSearch search_;
};

// Chooses between the two checks. A mate longer than MaxMateMoves is left to the engine like a
// puzzle without a mate goal, and without an engine deepCheck passes over it.
bool mateToProve(const CheckedPuzzle& puzzle)
{
    return puzzle.goal.kind == PuzzleGoal::Kind::Mate && puzzle.goal.moves <= rules::MaxMateMoves;
}

}  // namespace

std::string sideName(rules::Side side) { return side == rules::Side::White ? "White" : "Black"; }

std::string movesText(int moves) { return std::to_string(moves) + (moves == 1 ? " move" : " moves"); }

// The position is a copy that moves along with the line, because each move's notation has to be
// written from the position just before it.
std::string lineText(rules::Position position, const std::vector<rules::Move>& line)
{
    std::string text;
    for (const rules::Move& move : line) {
        text += (text.empty() ? "" : " ") + rules::toSan(position, move);
        position = position.after(move);
    }
    return text;
}

std::vector<CheckedPuzzle> checkedPuzzles(std::string_view bytes)
{
    const std::vector<RecordSpan> spans = locateRecords(bytes);
    const LineIndex lines(bytes);
    const BookFileContents contents = parseBookFile(QByteArray(bytes.data(), qsizetype(bytes.size())), int(spans.size()) + 1);
    std::vector<CheckedPuzzle> puzzles;
    // Spans and records are paired by index: the span gives the line number and the record the
    // puzzle. The loop ends with the shorter of the two lists.
    for (std::size_t i = 0; i < spans.size() && i < contents.records.size(); ++i) {
        const BookRecord& record = contents.records[i];
        rules::SolutionReading reading = rules::readSolution(record.Position.view(), record.Moves.view());
        if (!reading.solution)
            continue;  // no moves, or moves that do not play: the plain check reports those
        puzzles.push_back({lines.line(spans[i].start), record.bookNumber(), record.puzzleNumber(),
                           std::move(*reading.solution), readGoal(decodeBookText(record.Moves.view()))});
    }
    return puzzles;
}

// Tries the engine once before any thread starts, so that a failure to start is reported a single
// time, with no findings and both counts at 0. The puzzles are then shared out among threads, each
// with its own engine.
DeepCheckReport deepCheck(const std::vector<CheckedPuzzle>& puzzles, const DeepCheckOptions& options)
{
    DeepCheckReport report;
    if (!options.engine.isEmpty()) {
        engine::UciEngine probe(options.engine);
        if (!probe.start()) {
            report.engineFailure = probe.error();
            return report;
        }
        report.engineName = probe.name();
    }

    // Each thread takes the next puzzle; the findings are put together in file order.
    std::vector<std::vector<Finding>> found(puzzles.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<int> proven = 0, weighed = 0;
    auto work = [&] {
        std::unique_ptr<engine::UciEngine> engine;
        if (!options.engine.isEmpty())
            engine = std::make_unique<engine::UciEngine>(options.engine);
        // The atomic next++ gives each index to one thread, which alone writes found[i], so the
        // lists need no lock. With 3 puzzles and 2 threads, the indexes 0, 1 and 2 are worked on,
        // and the threads stop on drawing 3 and 4.
        for (std::size_t i = next++; i < puzzles.size(); i = next++) {
            // run() returns a bool here, so a proven mate adds 1 and a failed one adds 0.
            if (mateToProve(puzzles[i]))
                proven += MateCheck(puzzles[i], found[i]).run();
            else if (engine)
                weighed += EngineCheck(*engine, {options.engineDepth, options.engineLines}, puzzles[i], found[i]).run();
        }
    };
    // Several threads are used only with an engine, and a thread count below 1 is raised to 1.
    const int threads = options.engine.isEmpty() ? 1 : std::max(1, options.threads);
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    // The helpers hold references to found, next and the counters, so they must end before the
    // results are read and these locals go away.
    for (std::thread& helper : helpers)
        helper.join();

    for (std::vector<Finding>& list : found)
        report.findings.insert(report.findings.end(), list.begin(), list.end());
    report.matesProven = proven;
    report.movesWeighed = weighed;
    return report;
}

std::string formatFinding(const std::string& fileName, const Finding& finding)
{
    return fileName + ":" + std::to_string(finding.line) + ": book " + std::to_string(finding.book) + ", puzzle "
         + std::to_string(finding.puzzle) + ": " + finding.text;
}

// Starts with "; " because it is appended to another text. The engine's part appears only when an
// engine name is set, and the notes only when there are some: "; 1 mate proven by the mate search;
// 2 other moves as good as the book's".
std::string deepCheckSummary(const DeepCheckReport& report, int notes)
{
    std::string text = "; " + std::to_string(report.matesProven) + (report.matesProven == 1 ? " mate" : " mates")
                     + " proven by the mate search";
    if (!report.engineName.empty())
        text += ", " + std::to_string(report.movesWeighed) + " solver's moves weighed by " + report.engineName;
    if (notes)
        text += "; " + std::to_string(notes) + " other " + (notes == 1 ? "move" : "moves") + " as good as the book's";
    return text;
}

}  // namespace mimble::booktool
