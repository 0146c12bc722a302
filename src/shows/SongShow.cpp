// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shows/SongShow.h"

#include "books/BookTables.h"
#include "books/PuzzleGrid.h"
#include "books/PuzzlePlay.h"
#include "platform/EventPump.h"
#include "platform/SoundPlayer.h"
#include "render/BoardRenderer.h"
#include "shows/SetupSongTiming.h"
#include "shows/SoundFiles.h"

#include <QGuiApplication>

namespace mimble {

SongShow::SongShow(const Parts& parts)
    : play_(parts.play), books_(parts.books), renderer_(parts.renderer), grid_(parts.grid), pump_(parts.pump),
      sound_(parts.sound)
{
}

void SongShow::startSound(const QString& baseName) { sound_.play(soundPath(baseName)); }

void SongShow::PlaySound() { startSound(QStringLiteral("SetupSong")); }

void SongShow::Command1_Click()
{
    play_.SetGame();
    PlaySound();
    pump_.Delay(setupSongLeadIn);
    pump_.yield();
    for (const float wait : setupSongWaits) {
        if (pump_.stopped())
            return;
        cmdNext_Click();
        pump_.Delay(wait);
        pump_.yield();
    }
}

void SongShow::cmdNext_Click()
{
    pump_.yield();
    if (pump_.stopped())
        return;
    play_.SetNextPuzzle();
    const int puzzle = books_.CurrentPuzzle, book = books_.CurrentBook;
    if (StatusTable::fits(puzzle, book) && books_.StatusGrid(puzzle, book) == std::string(1, DoneMark)) {
        play_.CheckForBookDone();
        play_.CheckForOpenPuzzle();
    }
    play_.LoadMimble();
    renderer_.ShowCBoard();
    play_.moveGridToCurrentPuzzle();
    // Focus on the grid brings the main window to the front again, over the About box
    // or the web viewer; but only while the program is the active application, so the
    // show never takes the focus from another one.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        grid_.activateWindow();
    grid_.setFocus();
}

void SongShow::cmdSong_Click()
{
    startSound(QStringLiteral("Mimble"));
    if (ShowMimblyDance)
        ShowMimblyDance();
}

void SongShow::cmdPlayHappy_Click()
{
    startSound(QStringLiteral("Happy"));
    if (ShowBigMouseDance)
        ShowBigMouseDance();
}

}  // namespace mimble
