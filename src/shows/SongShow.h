// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace mimble {

class BoardRenderer;
struct BookTables;
class EventPump;
class PuzzleGrid;
class PuzzlePlay;
class SoundPlayer;

// The three music shows of the main window: each starts its song in the background
// and then runs its show. The Setup Song steps through fifteen puzzles on the beats
// of its song; the two song buttons run a dance.
class SongShow {
public:
    struct Parts {
        PuzzlePlay& play;
        BookTables& books;
        BoardRenderer& renderer;
        PuzzleGrid& grid;
        EventPump& pump;
        SoundPlayer& sound;
    };
    explicit SongShow(const Parts& parts);

    // The dances, run right after their song starts.
    std::function<void()> ShowMimblyDance;
    std::function<void()> ShowBigMouseDance;

    void PlaySound();
    void Command1_Click();     // "&Setup Song"
    void cmdNext_Click();      // one beat of the Setup Song
    void cmdSong_Click();      // "Darara r Uvire"
    void cmdPlayHappy_Click(); // "Happy Cats"

private:
    void startSound(const QString& baseName);

    PuzzlePlay& play_;
    BookTables& books_;
    BoardRenderer& renderer_;
    PuzzleGrid& grid_;
    EventPump& pump_;
    SoundPlayer& sound_;
};

}  // namespace mimble
