// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/StageMap.h"

#include "course/CourseTexts.h"

#include <algorithm>

namespace mimble::course {

// Builds the picture of a course's progress that a stage map shows. StageMap::build() walks the
// course once, copies each level with its earned stars into entries, adds up the stage totals and
// notes where to go on; the other methods only read the result. A stage without levels counts as
// done.
bool StageMap::StageEntry::done() const
{
    return std::all_of(levels.begin(), levels.end(), [](const LevelEntry& level) { return level.stars > 0; });
}

int StageMap::stars() const
{
    int sum = 0;
    for (const StageEntry& stage : stages)
        sum += stage.stars;
    return sum;
}

int StageMap::maxStars() const
{
    int sum = 0;
    for (const StageEntry& stage : stages)
        sum += stage.maxStars;
    return sum;
}

StageMap StageMap::build(const Course& course, const CourseStars::Stars& stars)
{
    // The same level may occur more than once: counts of 1 and 5 give 3, and a level not found
    // gives 0.
    auto starsOf = [&](const QString& id) {
        int best = 0;
        for (const auto& [level, count] : stars)
            if (level == id)
                best = std::max(best, std::clamp(count, 0, 3));
        return best;
    };
    StageMap map;
    for (const Stage& stage : course.stages) {
        StageEntry entry{stage.id, stageName(stage.id), {}, 0, 0};
        for (const Level& level : stage.levels) {
            const int earned = starsOf(level.id);
            // Both sizes are read before the pushes below, so they are the indexes this stage and
            // level are about to get.
            if (!map.next && earned == 0)
                map.next = Place{int(map.stages.size()), int(entry.levels.size())};
            entry.levels.push_back({level.id, earned});
            entry.stars += earned;
            entry.maxStars += 3;
        }
        map.stages.push_back(std::move(entry));
    }
    return map;
}

}  // namespace mimble::course
