// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pace of the play window, in seconds. Every wait goes through the program's clock.
namespace mimble::PlayTiming {

inline constexpr double Frame = 1.0 / 60;       // one step of a glide
inline constexpr double MoveGlide = 0.3;        // a move of the child or of the book
inline constexpr double ReplyPause = 0.5;       // before the book answers
inline constexpr double WrongGlideBack = 0.4;   // a wrong move going back
// The solution playing itself: one move every 1.2 s at most, so that nobody waits long.
inline constexpr double SolutionGlide = 0.5;
inline constexpr double SolutionPause = 0.7;    // before and after each of its moves
inline constexpr double LongestSpokenMove = 8.0;  // the longest wait for a spoken move to end
inline constexpr double ShownLineEnd = 2.0;     // a line a hint helped with, solved, before the start again

}  // namespace mimble::PlayTiming
