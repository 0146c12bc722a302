// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SourceText.h"

#include <string>
#include <vector>

namespace mimble::booktool {

// A command's arguments, read one at a time: options, some with a value ("--book 2",
// "--book=2", "-o FILE"), and the other arguments.
class CommandArgs {
public:
    explicit CommandArgs(const std::vector<std::string>& args) : args_(args) {}

    // Moves to the next argument; false after the last.
    bool next()
    {
        if (++at_ >= args_.size())
            return false;
        const std::string& arg = args_[at_];
        equals_ = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        name_ = arg.rfind("--", 0) == 0 ? arg.substr(0, equals_) : isOption(arg) ? arg : std::string();
        nextIsOption_ = false;
        return true;
    }
    const std::string& arg() const { return args_[at_]; }
    // The option's name: "--book" of "--book" and "--book=2", "-o"; empty for an argument
    // that is no option ("-" names standard input).
    const std::string& name() const { return name_; }

    // The option's value: the text after "=", or the next argument unless that is an
    // option. False when there is none, or it is empty.
    bool value(std::string& into)
    {
        if (equals_ != std::string::npos) {
            into = args_[at_].substr(equals_ + 1);
        } else if (at_ + 1 < args_.size() && !isOption(args_[at_ + 1])) {
            into = args_[++at_];
        } else {
            nextIsOption_ = at_ + 1 < args_.size();
            return false;
        }
        return !into.empty();
    }
    // "--book needs WHAT", naming the option that stood where the value belongs.
    std::string needs(const std::string& what) const
    {
        return name_ + " needs " + what + (nextIsOption_ ? ", not the option " + printable(args_[at_ + 1]) : std::string());
    }
    // The arguments after this one.
    std::vector<std::string> rest() const { return {args_.begin() + std::ptrdiff_t(at_) + 1, args_.end()}; }

private:
    static bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

    const std::vector<std::string>& args_;
    std::size_t at_ = std::size_t(-1);
    std::size_t equals_ = std::string::npos;
    std::string name_;
    bool nextIsOption_ = false;
};

}  // namespace mimble::booktool
