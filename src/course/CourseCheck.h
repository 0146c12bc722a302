// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "course/Course.h"

#include <QStringList>

namespace mimble::course {

// Checks what reading the file cannot: every stage has a name and levels, every goal a
// sentence; every position is one the rules can play (White to move, at most one king a
// side, no pawn on the first or last row, Black not in check, a move for White); the
// cheese lies on empty squares and the level ends by eating it; a level of placing pieces
// builds on its board; and each level's stored solution, played by LevelPlay, reaches the
// goal within the count for three stars. Levels and stages with a fault are left out of
// `course`; the faults are returned, each with its line in the course file.
QStringList checkCourse(Course& course);

}  // namespace mimble::course
