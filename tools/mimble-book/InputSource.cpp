// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputSource.h"

#include <istream>

namespace mimble::booktool {

// Gives a file and standard input the same piecewise reading. open comes first, then readStart and
// readRest, which both go through read and share one position, so each byte is handed out once.
// The stream is held by reference and must outlive this object.
InputSource::InputSource(const std::string& path, std::istream& standardInput)
    : path_(path), name_(path == "-" ? "<stdin>" : path), standardInput_(standardInput)
{
}

bool InputSource::open(std::string& error)
{
    if (path_ == "-")
        return true;
    file_.setFileName(QString::fromLocal8Bit(path_.data(), qsizetype(path_.size())));
    if (file_.open(QIODevice::ReadOnly))
        return true;
    error = "cannot read " + path_ + ": " + file_.errorString().toStdString();
    return false;
}

std::size_t InputSource::read(char* data, std::size_t size)
{
    if (path_ == "-") {
        standardInput_.read(data, std::streamsize(size));
        return std::size_t(standardInput_.gcount());
    }
    // QFile gives -1 on an error; it becomes 0 here, which ends the loops below, instead of a huge
    // unsigned size.
    const qint64 got = file_.read(data, qint64(size));
    return got > 0 ? std::size_t(got) : 0;
}

std::string InputSource::readStart(std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    // One read may bring less than asked for, so only 0 counts as the end.
    while (filled < size) {
        const std::size_t got = read(bytes.data() + filled, size - filled);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

std::string InputSource::readRest()
{
    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t got = read(chunk, sizeof chunk))
        bytes.append(chunk, got);
    return bytes;
}

}  // namespace mimble::booktool
