// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookProgress.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace mimble::booktool {

// What a player has done in First steps, from the course's stars file in the player's
// folder ("course-stars.txt": a level id and its best stars, 1 to 3, a line).
struct CourseProgress {
    int stars = 0;   // the best stars of every level played, added up
    int levels = 0;  // the levels played
};

// One row of the class report: one player of one data folder.
struct ReportRow {
    QString dataFolder;  // as it was given
    QString name;
    QString picture;     // the animal picture's name; empty when the row has no player
    std::array<BookProgress, 5> books{};
    std::optional<CourseProgress> course;  // none when the player has no stars file
    QDate lastPlayed;    // the last day the book or the stars changed; null when unknown
    QString problem;     // why part of the row is missing; empty when all could be read
};

// The players of every data folder (a child's ~/.local/share/mimble), in the order given
// and, within a folder, in the chooser's order. Only reads: a folder, player or book that
// cannot be read is a row that says why.
std::vector<ReportRow> classReport(const QStringList& dataFolders);

// The course's stars in `playerFolder`; none when there is no stars file. Lines that are
// no level and its stars are passed over; a level listed twice counts with its best.
std::optional<CourseProgress> courseProgress(const QString& playerFolder);

}  // namespace mimble::booktool
