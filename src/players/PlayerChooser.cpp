// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerChooser.h"

#include "platform/SettingsStore.h"
#include "platform/Speaker.h"
#include "players/PlayerPictures.h"
#include "players/PlayersDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

/* TRANSLATOR mimble::PlayerChooser
   "Who is playing?", shown first when a family has two players or more: a big picture with
   a name for each child. The question is also said aloud. */

namespace mimble {

namespace {

// Shows one picture button for each player and keeps a copy of the one that is picked. refresh()
// takes a new list from the folders and rebuilds the buttons, once on construction and again after
// the players' dialog. The list and the buttons share one index, which clicks, focus moves and
// speech all use. Focus and key events of the buttons pass through eventFilter() first, and
// choose() stores the player and ends the dialog.
constexpr int PictureSize = 128;
constexpr int MostColumns = 4;

QFont scaled(QFont font, qreal factor)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(true);
    return font;
}

}  // namespace

PlayerChooser::PlayerChooser(const Parts& parts, QWidget* parent) : QDialog(parent), parts_(parts)
{
    setObjectName(QStringLiteral("PlayerChooser"));
    setWindowTitle(tr("Who is playing?"));

    lblQuestion = new QLabel(tr("Who is playing?"), this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setFont(scaled(font(), 2.0));
    lblQuestion->setAlignment(Qt::AlignCenter);

    grid_ = new QWidget(this);
    new QGridLayout(grid_);

    lblProblems = new QLabel(this);
    lblProblems->setObjectName(QStringLiteral("lblProblems"));
    lblProblems->setWordWrap(true);
    lblProblems->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdPlayers = new QPushButton(tr("Pla&yers..."), this);
    cmdPlayers->setObjectName(QStringLiteral("cmdPlayers"));
    cmdPlayers->setAccessibleName(tr("Players"));
    // A dialog may press an auto-default button on Enter; this one must not open the players'
    // dialog by accident.
    cmdPlayers->setAutoDefault(false);
    connect(cmdPlayers, &QPushButton::clicked, this, &PlayerChooser::showPlayers);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdPlayers);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblQuestion);
    column->addWidget(grid_, 1, Qt::AlignCenter);
    column->addWidget(lblProblems);
    column->addLayout(bottom);
    // The window follows the layout's size, so it grows or shrinks when refresh() changes the
    // number of buttons.
    column->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
}

// The window can close without a choice while a name is still being said.
PlayerChooser::~PlayerChooser() { parts_.speech.stop(); }

void PlayerChooser::refresh()
{
    players_ = parts_.folders.players();
    // The indexes may now stand for other players, so the name that gets the focus next is said
    // again.
    spoken_ = -1;
    // Deleting a button also takes it out of the grid, which leaves the cells free for the new
    // ones.
    qDeleteAll(playerButtons);
    playerButtons.clear();
    auto* layout = static_cast<QGridLayout*>(grid_->layout());
    QStringList problems;
    voice_ = false;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        auto* button = new QToolButton(grid_);
        button->setObjectName(QStringLiteral("player-%1").arg(i + 1));
        button->setText(player.name);
        button->setIcon(PlayerPictures::icon(player.picture, PictureSize));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(scaled(font(), 1.6));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setMinimumWidth(PictureSize + 40);
        button->setAccessibleName(player.name);
        button->setAccessibleDescription(player.problem.isEmpty() ? PlayerPictures::animal(player.picture) : player.problem);
        // A white card with a rounded edge; the one the keys have reached has a thick one.
        button->setStyleSheet(QStringLiteral(
            "QToolButton { background: white; color: black; border: 2px solid #b8b8b8; border-radius: 14px; padding: 8px; }"
            "QToolButton:hover { border-color: #808080; }"
            "QToolButton:pressed { background: #e8e8e8; }"
            "QToolButton:focus { border: 5px solid palette(highlight); padding: 5px; }"
            "QToolButton:disabled { color: #909090; background: #f0f0f0; }"));
        // Key presses go to the button with the focus, not to the dialog, so they have to be
        // caught here.
        button->installEventFilter(this);
        if (!player.problem.isEmpty()) {
            // A disabled button takes neither clicks nor focus; moveFocus() steps over it.
            button->setEnabled(false);
            problems.append(player.problem);
        } else {
            // One readable player with the voice on is enough; after the first, no more settings
            // are read.
            voice_ = voice_ || parts_.settings.readSpeak(player.folder);
        }
        connect(button, &QToolButton::clicked, this, [this, i] { choose(int(i)); });
        // With six players in four columns, index 5 lands in row 1, column 1.
        layout->addWidget(button, int(i) / columns(), int(i) % columns());
        playerButtons.append(button);
    }
    lblProblems->setText(problems.join(QLatin1Char('\n')));
    lblProblems->setVisible(!problems.isEmpty());
    // The focus is set last because eventFilter() needs the finished button list and voice_ to say
    // the first name.
    const auto first = std::find_if(playerButtons.begin(), playerButtons.end(), [](QToolButton* b) { return b->isEnabled(); });
    if (first != playerButtons.end())
        (*first)->setFocus();
}

// Four pictures a row at most, fewer on a screen too narrow for them.
int PlayerChooser::columns() const
{
    // A picture is counted as 184 pixels wide: 700 pixels hold three, so five players get rows of
    // three and two. The lower bound of 1 keeps the divisions by columns() valid.
    const QScreen* shown = screen();
    const int fit = shown ? shown->availableGeometry().width() / (PictureSize + 56) : MostColumns;
    return std::clamp(std::min(int(players_.size()), fit), 1, MostColumns);
}

// Handled keys return true and go no further. Focus events are passed on after the speech, so the
// button still reacts to them.
bool PlayerChooser::eventFilter(QObject* watched, QEvent* event)
{
    const int index = int(playerButtons.indexOf(static_cast<QToolButton*>(watched)));
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    // Each name once as the keys reach it, not again when the window is only activated anew.
    if (event->type() == QEvent::FocusIn && voice_ && std::exchange(spoken_, index) != index) {
        const QString& name = players_[std::size_t(index)].name;
        // The question and the first name go out as one text. asked_ is not reset by refresh(), so
        // the question is said once per window.
        parts_.speech.say(std::exchange(asked_, true) ? name : tr("Who is playing?") + QLatin1Char(' ') + name);
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        moveFocus(index, -1, 0);
        return true;
    case Qt::Key_Right:
        moveFocus(index, 1, 0);
        return true;
    case Qt::Key_Up:
        moveFocus(index, 0, -1);
        return true;
    case Qt::Key_Down:
        moveFocus(index, 0, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter becomes a click here instead of being left to the dialog; Space is not caught and
        // reaches the button.
        playerButtons[index]->click();
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

// To the next picture that can be chosen in that direction; at the edge the focus stays.
void PlayerChooser::moveFocus(int from, int across, int down)
{
    // Left and right step by 1, up and down by a whole row. With four columns, down from index 1
    // tries 5, then 9.
    const int step = across + down * columns();
    for (int to = from + step; to >= 0 && to < playerButtons.size(); to += step) {
        // Right from index 3 in four columns would reach 4, which is in the next row, so the focus
        // stays.
        if (across != 0 && to / columns() != from / columns())
            return;
        if (playerButtons[to]->isEnabled()) {
            playerButtons[to]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PlayerChooser::choose(int index)
{
    const Player& player = players_[std::size_t(index)];
    if (!player.problem.isEmpty())
        return;
    // A copy, so the choice does not depend on players_. It stays empty when the window is closed
    // in another way.
    chosen_ = player;
    parts_.speech.stop();
    accept();
}

void PlayerChooser::showPlayers()
{
    // PlayerBadge passes the current player in the last place; here nobody is playing yet. The
    // list is rebuilt whatever the dialog returns, since players may have changed.
    PlayersDialog dialog(PlayersDialog::Parts{parts_.folders, parts_.messages, parts_.sampleBook, nullptr}, this);
    dialog.exec();
    refresh();
}

}  // namespace mimble
