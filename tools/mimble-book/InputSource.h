// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>

#include <iosfwd>
#include <string>

namespace mimble::booktool {

// One input of import, read in pieces: a file, or standard input for "-".
class InputSource {
public:
    InputSource(const std::string& path, std::istream& standardInput);

    // False, with `error` naming the file and the reason, when the file cannot be read.
    bool open(std::string& error);
    // Up to `size` bytes into `data`; 0 at the end.
    std::size_t read(char* data, std::size_t size);
    // Up to `size` bytes from the start, or all of a shorter input.
    std::string readStart(std::size_t size);
    // Everything not read yet.
    std::string readRest();

    // The name used in messages: the path, or "<stdin>".
    const std::string& name() const { return name_; }

private:
    std::string path_;
    std::string name_;
    std::istream& standardInput_;
    QFile file_;
};

}  // namespace mimble::booktool
