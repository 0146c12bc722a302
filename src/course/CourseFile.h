// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "course/Course.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringList>

namespace mimble::course {

// The course file: plain text, one block a level, under the stage it belongs to.
//
//   stage rook
//
//   level rook-1
//   position: 8/8/8/8/8/8/8/R7 w - - 0 1
//   goal: rook-cheese
//   cheese: a5
//   stars: 1 2 3
//   end: cheese
//   solution: Ra5
//
// A line starting with "#" and a blank line are left out; a value runs to the line's end.
// The keys and their values are described at the top of data/course.txt.
struct CourseReading {
    Course course;
    QStringList problems;  // "Line 12: ...", in the order of the file
};

class CourseFile {
    Q_DECLARE_TR_FUNCTIONS(mimble::CourseFile)

public:
    // Reads the stages and levels. A level with a fault is left out and named in the
    // problems with its line; the rest of the file is still read.
    static CourseReading read(QByteArrayView text);

    // "Line 12: <what is wrong>", the form of every problem of the course file.
    static QString atLine(int line, const QString& problem);
};

}  // namespace mimble::course
