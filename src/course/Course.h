// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "course/Level.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace mimble::course {

// The course "First steps": its stages in order, each with its levels in order.
struct Course {
    std::vector<Stage> stages;

    // The level with that id; null when there is none.
    const Level* level(const QString& id) const;
    // The stage a level belongs to; null when there is no such level.
    const Stage* stageOf(const QString& levelId) const;
    int levelCount() const;
};

inline const QString CourseFileName = QStringLiteral("course.txt");
// The course file as it was built into the program (from data/course.txt).
inline const QString BuiltInCourse = QStringLiteral(":/course/course.txt");

// Where the course file is installed: beside the sample book, found from the program's
// own folder as the sample book is. A parent or teacher may read and change it there.
QString installedCourseFile();

struct CourseLoad {
    Q_DECLARE_TR_FUNCTIONS(mimble::CourseLoad)

public:
    Course course;
    QString file;        // the file the course was read from
    QString problem;     // for the window to show: why the installed file was not used
    QStringList faults;  // faults of the built-in course; none in a tested build
};

// The course from the installed file when there is one without a fault, else the course
// built into the program. Levels with a fault are left out (CourseCheck.h).
CourseLoad loadCourse(const QString& installed = installedCourseFile());

}  // namespace mimble::course
