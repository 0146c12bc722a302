// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A chess engine that answers from a script, for the tests of the engine client: normal
// answers, and the ways a real engine can go wrong.
//
// Usage: fake_engine SCRIPT. Each script line is "COMMAND: REPLY"; the first word of
// what the engine is told picks the reply. The n-th time a command comes, its n-th
// script line answers (its last one again after that). A reply is lines joined by
// " | ", or one of:
//   @hang     answer nothing more, whatever comes, and never end on its own
//   @crash    end at once with a crash
//   @exit N   end with status N
//   @flood    write without a line end until the pipe closes
// A command without a script line gets no answer; "quit" ends the engine unless the
// script answers it. Every line the engine is told is appended to SCRIPT.log.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void hang()
{
    std::string ignored;
    while (std::getline(std::cin, ignored)) {
    }
    for (;;)
        pause();
}

void answer(const std::string& reply)
{
    if (reply == "@hang")
        hang();
    if (reply == "@crash")
        std::abort();
    if (reply.rfind("@exit", 0) == 0)
        std::exit(std::atoi(reply.c_str() + 5));
    if (reply == "@flood") {
        const std::string garbage(4096, 'z');
        for (;;)
            std::cout << garbage << std::flush;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = reply.find(" | ", start);
        std::cout << reply.substr(start, bar - start) << "\n";
        if (bar == std::string::npos)
            break;
        start = bar + 3;
    }
    std::cout << std::flush;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    std::map<std::string, std::vector<std::string>> replies;
    std::ifstream script(argv[1]);
    for (std::string line; std::getline(script, line);) {
        const std::size_t colon = line.find(": ");
        if (!line.empty() && line[0] != '#' && colon != std::string::npos)
            replies[line.substr(0, colon)].push_back(line.substr(colon + 2));
    }
    std::ofstream log(std::string(argv[1]) + ".log");
    std::map<std::string, std::size_t> asked;
    for (std::string line; std::getline(std::cin, line);) {
        log << line << std::endl;
        const std::string command = line.substr(0, line.find(' '));
        const auto found = replies.find(command);
        if (found == replies.end()) {
            if (command == "quit")
                return 0;
            continue;
        }
        const std::size_t n = asked[command]++;
        answer(found->second[std::min(n, found->second.size() - 1)]);
    }
    return 0;
}
