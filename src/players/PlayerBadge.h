// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace mimble {

class MessageBoxes;
struct PlayerSession;

// The play window's line about whose book is open: the player's picture and name, and
// "Pla&yers..." for a parent. A first player who has always been the only one has no
// name to show yet: then only the button is there.
class PlayerBadge final : public QWidget {
    Q_OBJECT
public:
    PlayerBadge(PlayerSession& session, MessageBoxes& messages, QWidget* parent);

    void refresh();
    void showPlayers();

    QLabel* picPlayer = nullptr;
    QLabel* lblPlayer = nullptr;
    QPushButton* cmdPlayers = nullptr;

private:
    PlayerSession& session_;
    MessageBoxes& messages_;
};

}  // namespace mimble
