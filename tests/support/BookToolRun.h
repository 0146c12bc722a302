// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sstream>

namespace mimble::testing {

// What one run of the book tool, in this process, gave back.
struct ToolRun {
    // Holds -1 only until the tool's own result replaces it.
    int status = -1;
    QByteArray out;
    QString err;
};

// String streams stand in for the tool's input, output and error streams. Output comes back as raw
// bytes, so line ends can be compared exactly, while errors are decoded as UTF-8 text.
inline ToolRun runBookTool(const QStringList& args, const QByteArray& input = {})
{
    std::vector<std::string> list;
    for (const QString& arg : args)
        list.push_back(arg.toStdString());
    std::istringstream in(input.toStdString());
    std::ostringstream out, err;
    ToolRun result;
    result.status = booktool::runBookTool(list, in, out, err);
    result.out = QByteArray::fromStdString(out.str());
    result.err = QString::fromStdString(err.str());
    return result;
}

// A file that cannot be opened gives the same empty result as an empty one.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held; a short write counts as a failure.
inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace mimble::testing
