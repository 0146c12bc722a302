// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The book tool on files the size of the puzzle database. It writes CSV files of 100,000
// and 1,000,000 lines, imports each with a rating filter that keeps 1 % of the lines and
// a sample of 20, and prints the lines read per second and the tool's peak resident size
// (which must be the same for both files: the CSV is read as a stream). Then it times
// `mimble-book sheet` on the 20 puzzles chosen. Usage: book_tool_bench [folder]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Four puzzles in the database's layout; the generator gives each line its own id and
// rating (600 to 2999, spread evenly), so that a window of 24 rating points keeps 1 %.
const char* const Lines[] = {
    ",3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 3 25,d8d2 e1e8,%d,76,95,1530,backRankMate endgame mate mateIn1 oneMove,"
    "https://example.org/g/Xq3v9TzA/black#50,",
    ",4q1k1/3prppp/8/8/8/8/3Q1PPP/3R2K1 w - - 0 22,d2d7 e7e1 d1e1 e8e1,%d,81,92,820,backRankMate mate mateIn2 "
    "middlegame short,https://example.org/g/Lm2WcQ7e#43,",
    ",r6k/1P4pp/8/8/8/8/6PP/6K1 b - - 0 40,a8a2 b7b8q,%d,79,97,2210,advancedPawn endgame mate mateIn1 oneMove "
    "promotion,https://example.org/g/Rt8sYu1P/black#80,",
    ",r2qk3/pp3ppp/8/1N6/8/8/PP3PPP/6K1 b - - 1 18,d8h4 b5c7 e8e7 c7a8,%d,74,89,3105,crushing fork middlegame short,"
    "https://example.org/g/Hd5kNb2S/black#36,Queens_Pawn_Game",
};

void writeCsv(const std::filesystem::path& path, long lines)
{
    std::ofstream out(path, std::ios::binary);
    out << "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags\n";
    char line[512];
    for (long i = 0; i < lines; ++i) {
        const int rating = 600 + int((i * 7919) % 2400);
        const int length = std::snprintf(line, sizeof line, Lines[i % 4], rating);
        char id[16];
        std::snprintf(id, sizeof id, "%05lx", i);
        out << id;
        out.write(line, length);
        out << '\n';
    }
}

struct Run {
    double seconds = 0;
    long peakKilobytes = 0;
    int status = -1;
};

Run runTool(const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(MIMBLE_BOOK_TOOL)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, MIMBLE_BOOK_TOOL, &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("mimble-book");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1])
                                                  : std::filesystem::temp_directory_path() / "mimble-book-bench";
    std::filesystem::create_directories(folder);
    const std::string book = (folder / "book.txt").string();
    for (const long lines : {100000L, 1000000L}) {
        const std::filesystem::path csv = folder / ("puzzles-" + std::to_string(lines) + ".csv");
        if (!std::filesystem::exists(csv))
            writeCsv(csv, lines);
        std::vector<double> times;
        Run run;
        for (int i = 0; i < 3; ++i) {
            run = runTool({"import", "--rating-min", "1500", "--rating-max", "1523", "--sample", "20", "--seed", "1",
                           "--output", book, csv.string()});
            if (run.status != 0) {
                std::fprintf(stderr, "import failed with status %d\n", run.status);
                return 1;
            }
            times.push_back(run.seconds);
        }
        std::sort(times.begin(), times.end());
        std::printf("import of %7ld lines, 1 %% passing: %.2f s (median of 3), %.0f lines/s, peak resident %ld KiB\n",
                    lines, times[1], double(lines) / times[1], run.peakKilobytes);
    }
    const std::string pdf = (folder / "sheet.pdf").string();
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const Run run = runTool({"sheet", book, "--book", "1", "-o", pdf});
        if (run.status != 0) {
            std::fprintf(stderr, "sheet failed with status %d\n", run.status);
            return 1;
        }
        times.push_back(run.seconds);
    }
    std::sort(times.begin(), times.end());
    std::printf("worksheet of 20 puzzles, the whole command: %.3f s (median of 5)\n", times[2]);
    return 0;
}
