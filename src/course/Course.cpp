// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/Course.h"

#include "Version.h"
#include "course/CourseCheck.h"
#include "course/CourseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

/* TRANSLATOR mimble::CourseLoad
   Messages to a parent or teacher when the file of the course "First steps" installed with
   the program cannot be used. */

namespace mimble::course {

// Finds levels and stages by id and decides which course the program runs with. loadCourse tries
// the installed file first and falls back on the built-in course when that file is missing, cannot
// be opened, has a fault or holds no level. Both texts go through the same reading and checking,
// so a level in the result has passed both. The lookups search linearly and return pointers into
// the course's own vectors, which hold only while those vectors stay unchanged.
const Stage* Course::stageOf(const QString& levelId) const
{
    for (const Stage& stage : stages)
        for (const Level& level : stage.levels)
            if (level.id == levelId)
                return &stage;
    return nullptr;
}

const Level* Course::level(const QString& id) const
{
    const Stage* stage = stageOf(id);
    if (!stage)
        return nullptr;
    // stageOf matched this id inside this very stage, so find_if cannot come back with end() here.
    return &*std::find_if(stage->levels.begin(), stage->levels.end(), [&](const Level& level) { return level.id == id; });
}

int Course::levelCount() const
{
    int count = 0;
    for (const Stage& stage : stages)
        count += int(stage.levels.size());
    return count;
}

QString installedCourseFile()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(program.filePath(QString::fromUtf8(SampleBookFolderFromProgram) + QLatin1Char('/')
                                            + CourseFileName));
}

namespace {

CourseReading readAndCheck(QByteArrayView text)
{
    CourseReading reading = CourseFile::read(text);
    // The check also runs after reading faults, on the levels that could be read, so one pass
    // reports the faults of both steps, those of reading first.
    reading.problems += checkCourse(reading.course);
    return reading;
}

}  // namespace

CourseLoad loadCourse(const QString& installed)
{
    CourseLoad load;
    QFile file(installed);
    // A missing file is no problem to report: `problem` stays empty and the built-in course is
    // used.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            load.problem = CourseLoad::tr("The course file %1 cannot be read (%2). The course built into the program is used.")
                               .arg(installed, file.errorString());
        } else {
            CourseReading reading = readAndCheck(file.readAll());
            // One fault rejects the whole installed file, not just its level. The count is needed
            // too: a file of blank lines and "#" lines has no fault, yet no level.
            if (reading.problems.isEmpty() && reading.course.levelCount() > 0) {
                load.course = std::move(reading.course);
                load.file = installed;
                return load;
            }
            //: %1 is the file, %2 its first fault ("Line 12: ...").
            load.problem = CourseLoad::tr("The course file %1 has a fault, so the course built into the program is used. %2")
                               .arg(installed, reading.problems.value(0));
        }
    }
    QFile builtIn(BuiltInCourse);
    builtIn.open(QIODevice::ReadOnly);
    CourseReading reading = readAndCheck(builtIn.readAll());
    // This course is used even with faults, since there is nothing further to fall back on; its
    // faulty levels are already gone, and the reasons go to `faults`, apart from `problem`.
    load.course = std::move(reading.course);
    load.file = BuiltInCourse;
    load.faults = reading.problems;
    return load;
}

}  // namespace mimble::course
