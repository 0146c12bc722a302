// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "course/Course.h"
#include "course/CourseStars.h"

#include <QString>

#include <optional>
#include <vector>

namespace mimble::course {

// What the map of stages shows: every stage with its levels' stars and where to go on.
struct StageMap {
    struct LevelEntry {
        QString id;
        int stars = 0;  // 0 to 3
    };
    struct StageEntry {
        QString id;
        QString name;        // translated
        std::vector<LevelEntry> levels;
        int stars = 0;       // earned in the stage
        int maxStars = 0;    // three a level
        bool done() const;   // every level has a star
    };
    struct Place {
        int stage = 0;
        int level = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };

    std::vector<StageEntry> stages;
    // The next level to do: the first in course order without a star. Nothing when
    // every level has one; every level can be played again all the same.
    std::optional<Place> next;

    int stars() const;
    int maxStars() const;

    static StageMap build(const Course& course, const CourseStars::Stars& stars);
};

}  // namespace mimble::course
