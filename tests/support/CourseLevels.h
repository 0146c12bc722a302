// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "course/CourseFile.h"

#include <QByteArray>
#include <QFile>
#include <QTest>

namespace mimble::testing {

// The course file as the program is built with it.
inline QByteArray courseFileText()
{
    QFile file(QStringLiteral(":/course/course.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the built-in course file is missing");
    return file.readAll();
}

// One level written as in the course file, in a stage "rook" as its level "rook-1":
// "position: ...\ngoal: ...\n...". The test stops at a level that cannot be read.
inline course::Level levelFrom(const QByteArray& block)
{
    const course::CourseReading reading = course::CourseFile::read("stage rook\nlevel rook-1\n" + block);
    if (!reading.problems.isEmpty() || reading.course.stages.empty() || reading.course.stages[0].levels.empty())
        qFatal("a test level that cannot be read: %s", qPrintable(reading.problems.join(QLatin1Char('\n'))));
    return reading.course.stages[0].levels[0];
}

}  // namespace mimble::testing
