// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "books/BookFile.h"
#include "books/BookTables.h"
#include "books/PuzzlePlay.h"
#include "platform/Platform.h"
#include "positions/Board.h"
#include "render/BoardRenderer.h"
#include "render/DanceRandom.h"
#include "render/Dances.h"
#include "render/Glide.h"
#include "render/SpriteClip.h"
#include "render/SpriteStores.h"
#include "shows/SongShow.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;

namespace mimble {

class AuxiliaryWindows;
class BoardView;
class PuzzleGrid;
class frmPlay;
struct PlayerSession;

// The main window "Mimble and Chess": the board picture, the puzzle grid, the show
// buttons and the menus. It owns all working state for the whole run.
class frmMimble final : public QMainWindow {
    Q_OBJECT
public:
    // `writer` replaces the book file writer (tests inject failures through it).
    explicit frmMimble(const Platform& platform, BookFileWriter* writer = nullptr, QWidget* parent = nullptr);
    ~frmMimble() override;

    // The load step, then the window is shown (activation follows from the window system).
    void start();
    void Delay(float WaitTime);
    void ActivateGame();
    // Ends the program at once: every wait and show unwinds, other windows go with it.
    void endProgram();
    bool ended() const;

    // Menu commands.
    void mnuAbout_Click();
    void mnuRegister_Click();
    // The feedback page's address: the page installed with the program unless the
    // settings or the build name another.
    QString feedbackAddress();
    // "&Play": opens the play window on the current puzzle, or brings it forward with it.
    void cmdPlay_Click();
    // The player the program runs for: the play window shows who it is and lets a parent
    // manage the players. Without one (in most tests) the play window has no such line.
    void setPlayerSession(PlayerSession* session) { playerSession_ = session; }

    // Controls, named as the rest of the program and the tests know them.
    BoardView* PicBoard = nullptr;
    PuzzleGrid* MSFlexGrid1 = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* cmdSong = nullptr;
    QToolButton* cmdPlayHappy = nullptr;
    QToolButton* cmdQuit = nullptr;
    QToolButton* cmdPlay = nullptr;
    QPushButton* cmdNext = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuRegister = nullptr;
    QAction* mnuAbout = nullptr;

    // Settings read at start-up.
    void GetBoardColor();
    void GetDragSpeed();
    void GetMimbleSet();
    void SaveSpeedOption(float SpeedChoice);
    void SetGameSpeed();

    // Holds every surface and sprite at a device pixel ratio (the board's screen's): at
    // start-up, and again when the window goes to a screen of another ratio.
    void useDeviceRatio(qreal ratio);

    // Working state.
    QString MimbleSet = QStringLiteral("Standard");
    float DragSpeed = 0;
    float Pausetime = 0;
    BookTables books;
    Board board;
    BoardPicture picture;
    SpriteStores sprites;
    std::int16_t FlatError = 0;
    BoardRenderer renderer;
    SpriteClip picPieceClip;
    Glider glider;
    DanceRandom danceRandom;
    Dances dances;
    PuzzlePlay& play() { return *play_; }
    frmPlay* playWindow() const { return playWindow_; }
    SongShow& shows() { return *shows_; }

signals:
    void programEnded();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void loadStep();
    void setBoardColor();
    // The activation step runs when the main window becomes the program's active
    // window for the first time and when the user comes back to it from the About box
    // or the web viewer; not after another application or a message box.
    bool activationDue();
    void activationStep();
    AuxiliaryWindows& auxiliary();
    void addPlayerBadge();

    Platform platform_;
    BookFileWriter defaultWriter_;
    BookFileWriter& writer_;
    std::unique_ptr<PuzzlePlay> play_;
    std::unique_ptr<SongShow> shows_;
    std::unique_ptr<AuxiliaryWindows> auxiliary_;
    frmPlay* playWindow_ = nullptr;  // made at the first "&Play", a child of this window
    PlayerSession* playerSession_ = nullptr;
    bool activatedBefore_ = false;
    bool backFromAuxiliary_ = false;
};

}  // namespace mimble
