// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <QString>

#include <iostream>
#include <string>

namespace mimble::booktool {

// Where a command reads and writes, and its two ways of failing.
struct Context {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;

    int usage(const std::string& command, const std::string& message) const
    {
        err << "mimble-book: " << message << "\n"
            << "Try \"mimble-book " << (command.empty() ? "" : command + " ") << "--help\".\n";
        return Usage;
    }
    int fail(const std::string& message) const
    {
        err << "mimble-book: " << message << "\n";
        return Problems;
    }
};

inline QString qPath(const std::string& path) { return QString::fromLocal8Bit(path.data(), qsizetype(path.size())); }

}  // namespace mimble::booktool
