// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayersDialog.h"

#include "platform/MessageBoxes.h"
#include "players/PlayerForm.h"
#include "players/PlayerPictures.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR mimble::PlayersDialog
   The parents' dialog that adds, changes and removes players. %1 is a player's name. */

namespace mimble {

namespace {

// Shows the list of players and carries out a parent's wish to add, change or remove one. Each
// action collects its answers through runForm or confirm, hands the work to parts_.folders and
// shows the error if that fails. It then ends in refresh() and playersChanged. The rows of the
// list stand for players_ in the same order, so the two must be filled together.
constexpr int PictureSize = 48;

}  // namespace

PlayersDialog::PlayersDialog(const Parts& parts, QWidget* parent) : QDialog(parent), parts_(parts)
{
    setObjectName(QStringLiteral("PlayersDialog"));
    setWindowTitle(tr("Players"));
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
    };
    runForm = [](PlayerForm& form) { return form.exec() == QDialog::Accepted; };

    lstPlayers = new QListWidget(this);
    lstPlayers->setObjectName(QStringLiteral("lstPlayers"));
    lstPlayers->setAccessibleName(tr("Players"));
    lstPlayers->setIconSize(QSize(PictureSize, PictureSize));
    lstPlayers->setMinimumWidth(280);

    auto button = [this](QPushButton*& target, const char* name, const QString& caption) {
        target = new QPushButton(caption, this);
        target->setObjectName(QString::fromLatin1(name));
        target->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        // Enter on a row also reaches the dialog, which would then press an auto-default button
        // besides opening the form for that player.
        target->setAutoDefault(false);
    };
    button(cmdAdd, "cmdAdd", tr("&Add..."));
    button(cmdChange, "cmdChange", tr("&Change..."));
    button(cmdRemove, "cmdRemove", tr("&Remove..."));
    button(cmdClose, "cmdClose", tr("C&lose"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdChange, cmdRemove})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* row = new QHBoxLayout(this);
    row->addWidget(lstPlayers, 1);
    row->addLayout(buttons);

    connect(cmdAdd, &QPushButton::clicked, this, &PlayersDialog::addPlayer);
    connect(cmdChange, &QPushButton::clicked, this, &PlayersDialog::changePlayer);
    connect(cmdRemove, &QPushButton::clicked, this, &PlayersDialog::removePlayer);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstPlayers, &QListWidget::itemActivated, this, &PlayersDialog::changePlayer);
    refresh();
}

void PlayersDialog::refresh()
{
    players_ = parts_.folders.players();
    // Read before clear(), which drops the current row; no selection counts as row 0.
    const int row = std::max(0, lstPlayers->currentRow());
    lstPlayers->clear();
    for (const Player& player : players_) {
        auto* item = new QListWidgetItem(PlayerPictures::icon(player.picture, PictureSize), player.name, lstPlayers);
        if (!player.problem.isEmpty())
            item->setToolTip(player.problem);
    }
    // When the last of three rows has gone, row 2 becomes min(2, 1) = 1. An empty list gives -1,
    // which selects nothing.
    lstPlayers->setCurrentRow(std::min(row, lstPlayers->count() - 1));
}

// The pointer leads into players_, so it holds only until the next refresh(); null when no row is
// selected.
const Player* PlayersDialog::selected() const
{
    const int row = lstPlayers->currentRow();
    return row >= 0 && row < int(players_.size()) ? &players_[std::size_t(row)] : nullptr;
}

bool PlayersDialog::isPlaying(const Player& player) const
{
    // Two home players match whatever their names; others must agree in name. Without a playing
    // player, as in the chooser, nobody matches.
    return parts_.playing && parts_.playing->home == player.home && (player.home || parts_.playing->name == player.name);
}

void PlayersDialog::addPlayer()
{
    QStringList pictures;
    for (const Player& player : players_)
        pictures.append(player.picture);
    PlayerForm form(tr("New player"), QString(), PlayerPictures::unused(pictures), PlayerFolders::names(players_), this);
    if (!runForm(form))
        return;
    QString error;
    if (!parts_.folders.add(form.name(), form.picture(), parts_.sampleBook, error))
        parts_.messages.show(error);
    refresh();
    lstPlayers->setCurrentRow(lstPlayers->count() - 1);
    emit playersChanged();
}

void PlayersDialog::changePlayer()
{
    const Player* chosen = selected();
    if (!chosen)
        return;
    // A copy, because the form runs an event loop and refresh() replaces the players that `chosen`
    // points into.
    const Player player = *chosen;
    QStringList others = PlayerFolders::names(players_);
    // The player's own name must not count among the names of the others.
    others.removeOne(player.name);
    PlayerForm form(tr("Change %1").arg(player.name), player.name, player.picture, others, this);
    if (!runForm(form))
        return;
    QString error;
    if (!parts_.folders.change(player, form.name(), form.picture(), error)) {
        parts_.messages.show(error);
    } else if (isPlaying(player)) {
        // isPlaying has compared the old name, so this update must come after it. Writing through
        // the pointer lets the owner of the playing player see the new name and picture.
        if (const std::optional<Player> now = parts_.folders.find(form.name()))
            *parts_.playing = *now;
    }
    refresh();
    emit playersChanged();
}

void PlayersDialog::removePlayer()
{
    const Player* chosen = selected();
    if (!chosen)
        return;
    const Player player = *chosen;
    // PlayerStart::enter makes the playing player's folder the working directory, so that folder
    // must stay where it is.
    if (isPlaying(player)) {
        parts_.messages.show(tr("%1 is playing now. Choose another player at the next start to remove %1.").arg(player.name));
        return;
    }
    // One arg call fills in both texts at once, so a "%2" inside a player's name is left as it is.
    if (!confirm(tr("Remove %1? The puzzles %1 has solved are kept in the folder %2.")
                     .arg(player.name, QDir(parts_.folders.dataFolder()).filePath(PlayerFolders::RemovedFolder))))
        return;
    QString error;
    if (!parts_.folders.remove(player, error))
        parts_.messages.show(error);
    refresh();
    emit playersChanged();
}

}  // namespace mimble
