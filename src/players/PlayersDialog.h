// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "players/PlayerFolders.h"

#include <QDialog>

#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

namespace mimble {

class MessageBoxes;
class PlayerForm;

// "Players": where a parent adds a player, changes a player's name and picture, or
// removes a player (the folder is moved aside, never deleted). Opened from the chooser
// and from the play window.
class PlayersDialog final : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        PlayerFolders& folders;
        MessageBoxes& messages;
        QString sampleBook;
        Player* playing;  // the player the program runs for, kept up to date; none in the chooser
    };
    PlayersDialog(const Parts& parts, QWidget* parent);

    void addPlayer();
    void changePlayer();
    void removePlayer();

    // Asks a yes-or-no question (before removing); tests answer it themselves.
    std::function<bool(const QString& question)> confirm;
    // Shows a form and tells whether OK closed it; tests fill the form in instead.
    std::function<bool(PlayerForm& form)> runForm;

    QListWidget* lstPlayers = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClose = nullptr;

signals:
    void playersChanged();

private:
    void refresh();
    const Player* selected() const;
    bool isPlaying(const Player& player) const;

    Parts parts_;
    std::vector<Player> players_;
};

}  // namespace mimble
