// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>
#include <vector>

namespace mimble::course {

// The stars a player has earned in the course, one line a level in a file of its own in
// the player's folder:
//
//   # Mimble and Chess, first steps: the best stars of each level played (1 to 3).
//   rook-1 3
//   rook-2 2
//
// Lines starting with "#" and blank lines are left out; a level listed twice counts with
// its higher number. A file that cannot be read, or only in part, never stops the course:
// it opens with the stars that could be read and a plain message for the window.
class CourseStars {
    Q_DECLARE_TR_FUNCTIONS(mimble::CourseStars)

public:
    static inline const QString FileName = QStringLiteral("course-stars.txt");
    // Where a damaged file is kept before it is written again.
    static inline const QString DamagedName = QStringLiteral("course-stars.damaged.txt");

    using Stars = std::vector<std::pair<QString, int>>;  // level id and stars, in the file's order

    struct Reading {
        Stars stars;
        bool readable = true;  // false: the file is there but cannot be read at all
        bool damaged = false;  // some lines could not be read
        QString problem;       // for the window; empty when all is well
    };
    static Reading read(const QString& playerFolder);

    // Reads the player's stars at once.
    explicit CourseStars(QString playerFolder);

    int stars(const QString& levelId) const;  // 0 for a level not done
    const Stars& all() const { return stars_; }
    const QString& problem() const { return problem_; }  // from reading; empty when all is well
    QString path() const;

    // Raises a level's stars (never lowers them) and writes the file: under a lock, read
    // again, this level changed, replaced whole. False with a message when it could not be
    // written; the stars stay here for this run, and the next record writes them too.
    bool record(const QString& levelId, int stars, QString& problem);

private:
    bool keepDamagedCopy(QString& problem) const;

    QString folder_;
    Stars stars_;
    QString problem_;
    bool readable_ = true;
};

}  // namespace mimble::course
