// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"

#include "app/BoardView.h"
#include "render/Artwork.h"
#include "render/SpeedCalibration.h"
#include "windows/AuxiliaryWindows.h"
#include "books/PuzzleGrid.h"
#include "platform/EventPump.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <cstdio>
#include <utility>

/* TRANSLATOR mimble::frmMimble
   The main window: cartoon chess pieces on a board, a grid of the puzzles' marks, big
   picture buttons along the bottom and a menu bar. Its caption "Mimble and Chess" and
   the button "Darara r Uvire" are names and are not translated. The letter after "&" is
   the Alt key of a button or menu; no two in the window may share a letter. */

namespace mimble {

namespace {

constexpr int ClientWidth = 757;
constexpr int ClientHeight = 499;

QString withoutMnemonic(QString caption) { return caption.remove(QLatin1Char('&')); }

// The window opens on the primary screen, so its pictures start at that screen's ratio.
qreal startRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

}  // namespace

frmMimble::frmMimble(const Platform& platform, BookFileWriter* writer, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint),
      picture(startRatio()),
      sprites(picture.surface.ratio()),
      renderer(board, picture, sprites, platform.pump, FlatError),
      glider(Glider::Parts{board, picture, renderer, sprites, picPieceClip, platform.pump, FlatError, Pausetime,
                           MimbleSet}),
      dances(glider, renderer, platform.pump, danceRandom),
      platform_(platform),
      writer_(writer ? *writer : defaultWriter_)
{
    setObjectName(QStringLiteral("frmMimble"));
    picPieceClip.setRatio(picture.surface.ratio());
    setWindowTitle(QStringLiteral("Mimble and Chess"));  // a name: the same in every language
    setWindowIcon(Artwork::programIcon());
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    buildMenus();
    buildControls();
    play_ = std::make_unique<PuzzlePlay>(PuzzlePlay::Parts{books, board, renderer, picture, *MSFlexGrid1,
                                                           platform_.pump, platform_.messages, writer_});
    play_->repaintWindow = [this] { repaint(); };
    shows_ = std::make_unique<SongShow>(
        SongShow::Parts{*play_, books, renderer, *MSFlexGrid1, platform_.pump, platform_.sound});
    shows_->ShowMimblyDance = [this] { dances.ShowMimblyDance(); };
    shows_->ShowBigMouseDance = [this] { dances.ShowBigMouseDance(); };

    connect(MSFlexGrid1, &PuzzleGrid::pressed, this, [this] { play_->MSFlexGrid1_MouseDown(); });
    connect(Command1, &QToolButton::clicked, this, [this] { shows_->Command1_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { shows_->cmdNext_Click(); });
    connect(cmdSong, &QToolButton::clicked, this, [this] { shows_->cmdSong_Click(); });
    connect(cmdPlayHappy, &QToolButton::clicked, this, [this] { shows_->cmdPlayHappy_Click(); });
    connect(cmdPlay, &QToolButton::clicked, this, &frmMimble::cmdPlay_Click);
}

frmMimble::~frmMimble()
{
    picture.changed = nullptr;
}

void frmMimble::buildMenus()
{
    mnuEdit = menuBar()->addMenu(tr("&File"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    //: Ends the program.
    mnuExit = mnuEdit->addAction(tr("&Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    //: A command in the menu bar: opens a page for parents (what the program does, how the child is doing).
    mnuRegister = menuBar()->addAction(tr("&FeedBack"));
    mnuRegister->setObjectName(QStringLiteral("mnuRegister"));
    //: A command in the menu bar: opens the About box.
    mnuAbout = menuBar()->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuExit, &QAction::triggered, this, &frmMimble::endProgram);
    connect(mnuAbout, &QAction::triggered, this, &frmMimble::mnuAbout_Click);
    connect(mnuRegister, &QAction::triggered, this, &frmMimble::mnuRegister_Click);
}

void frmMimble::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette workspace = client->palette();
    workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
    client->setPalette(workspace);
    client->setMinimumSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    PicBoard = new BoardView(picture, client);
    PicBoard->setObjectName(QStringLiteral("PicBoard"));
    //: The name screen readers give the board picture.
    PicBoard->setAccessibleName(tr("Board"));
    PicBoard->setGeometry(0, 0, 745, 367);
    PicBoard->repaintBoard = [this] { renderer.ShowCBoard(); };
    PicBoard->ratioChanged = [this](qreal ratio) { useDeviceRatio(ratio); };

    MSFlexGrid1 = new PuzzleGrid(client);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    //: The name screen readers give the grid of the puzzles' marks.
    MSFlexGrid1->setAccessibleName(tr("Puzzles"));
    //: The grid's tooltip: a click on a row opens that book of puzzles.
    MSFlexGrid1->setToolTip(tr("click to change"));
    MSFlexGrid1->setGeometry(496, 136, 137, 85);
    MSFlexGrid1->raise();

    struct ButtonPlan {
        QToolButton** button;
        const char* name;
        QString caption;
        QRect place;
        Artwork::Button picture;
        bool whiteFace;
    };
    // The piece dance bears the program's name, which stays as it is in every language.
    const ButtonPlan plans[] = {
        //: A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.
        {&Command1, "Command1", tr("&Setup Song"), {0, 368, 149, 113}, Artwork::SetupSong, true},
        {&cmdSong, "cmdSong", ApplicationTitle, {152, 368, 105, 113}, Artwork::PieceDance, true},
        //: A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.
        {&cmdPlayHappy, "cmdPlayHappy", tr("Happy Cats"), {264, 368, 105, 113}, Artwork::MouseDance, true},
        //: A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.
        {&cmdPlay, "cmdPlay", tr("&Play"), {376, 368, 105, 113}, Artwork::Play, true},
        //: A picture button (73 pixels wide): ends the program.
        {&cmdQuit, "cmdQuit", tr("&Quit"), {672, 392, 73, 93}, Artwork::Quit, false},
    };
    for (const ButtonPlan& plan : plans) {
        auto* button = new QToolButton(client);
        button->setObjectName(QString::fromLatin1(plan.name));
        button->setText(plan.caption);
        button->setAccessibleName(withoutMnemonic(button->text()));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QIcon bitmap = Artwork::buttonIcon(plan.picture);
        button->setIcon(bitmap);
        button->setIconSize(bitmap.availableSizes().value(0));
        button->setGeometry(plan.place);
        // The white faces draw their own frame, so they also show the keyboard focus:
        // a thicker frame in the highlight colour, in the same space.
        if (plan.whiteFace)
            button->setStyleSheet(QStringLiteral(
                "QToolButton { background: white; color: black; border: 1px solid #808080; padding: 1px; }"
                "QToolButton:pressed { background: #e0e0e0; }"
                "QToolButton:focus { border: 2px solid palette(highlight); padding: 0px; }"));
        *plan.button = button;
    }
    connect(cmdQuit, &QToolButton::clicked, this, &frmMimble::endProgram);

    //: A hidden button that would show the next puzzle.
    cmdNext = new QPushButton(tr("&Next"), client);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setAccessibleName(withoutMnemonic(cmdNext->text()));
    cmdNext->setGeometry(576, 512, 57, 33);
    cmdNext->setEnabled(false);
    cmdNext->hide();
}

void frmMimble::start()
{
    loadStep();
    const QString bookMessage = play_->startUpBookMessage();
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    activateWindow();  // asks for the activation step even where no window manager gives focus
    if (!bookMessage.isEmpty())
        platform_.messages.show(bookMessage);
}

void frmMimble::loadStep()
{
    MimbleSet = QStringLiteral("Standard");
    // The board colour without GetBoardColor's drawing: SetGame below draws the same empty
    // squares on the same surfaces before anything is shown, so a start draws them once.
    setBoardColor();
    GetDragSpeed();
    GetMimbleSet();
    books.BookFileName = QStringLiteral("boards");
    play_->SetGame();
}

bool frmMimble::activationDue()
{
    const bool first = !std::exchange(activatedBefore_, true);
    const bool back = std::exchange(backFromAuxiliary_, false);
    return first || back;
}

void frmMimble::activationStep()
{
    static const bool report = qEnvironmentVariableIsSet("MIMBLE_REPORT_ACTIVATION");  // for the desktop tests
    if (report) {
        std::fputs("mimble: activation step\n", stdout);
        std::fflush(stdout);
    }
    renderer.SetBoardSize();
    ActivateGame();
    if (DragSpeed == 0)
        SetGameSpeed();
    renderer.ShowCBoard();
}

void frmMimble::ActivateGame() { play_->ActivateGame(); }

void frmMimble::GetBoardColor()
{
    setBoardColor();
    renderer.DrawRollUpBoard();
}

void frmMimble::setBoardColor() { renderer.BoardColor = 0xFF008000; }

void frmMimble::GetDragSpeed()
{
    DragSpeed = platform_.settings.readDragSpeed();
    Pausetime = DragSpeed;
}

void frmMimble::GetMimbleSet() { MimbleSet = platform_.settings.readPieceSet(); }

void frmMimble::SaveSpeedOption(float SpeedChoice)
{
    platform_.settings.writeDragSpeed(SpeedChoice);
    DragSpeed = SpeedChoice;
    renderer.DrawRollUpBoard();
    renderer.ShowCBoard();
}

void frmMimble::SetGameSpeed()
{
    SpeedCalibration calibration(glider, picture, platform_.pump, platform_.pump.clock(),
                                 [this](float speed) { SaveSpeedOption(speed); });
    calibration.SetGameSpeed();
    // The calibration's rook glided away from cell (1, 1) of the board: the current
    // puzzle is set up again, so the board shows the book's position, not less a piece.
    if (!ended())
        play_->LoadMimble();
}

void frmMimble::useDeviceRatio(qreal ratio)
{
    sprites.setRatio(ratio);
    renderer.setRatio(ratio);
    picPieceClip.setRatio(ratio);
}

void frmMimble::Delay(float WaitTime) { platform_.pump.Delay(WaitTime); }

bool frmMimble::ended() const { return platform_.pump.stopped(); }

void frmMimble::endProgram()
{
    if (platform_.pump.stopped())
        return;
    platform_.pump.stop();
    platform_.sound.stop();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this)
            window->hide();
    hide();
    emit programEnded();
    QCoreApplication::exit(0);
}

bool frmMimble::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !ended() && activationDue())
        activationStep();
    return QMainWindow::event(event);
}

void frmMimble::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram();
}

}  // namespace mimble
