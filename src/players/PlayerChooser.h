// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "players/PlayerFolders.h"

#include <QDialog>
#include <QList>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace mimble {

class MessageBoxes;
class SettingsStore;
class Speaker;

// "Who is playing?": shown before the main window when there are two players or more.
// A big picture for each player with the name under it; a click, the arrow keys and
// Enter (or Space), or a screen reader's press choose one. With the voice on (for any
// player) the window says its question and each name as it is reached. A player whose
// folder cannot be read is shown greyed, with the reason under the pictures. Closing
// the window chooses no one.
class PlayerChooser final : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        PlayerFolders& folders;
        SettingsStore& settings;
        Speaker& speech;
        MessageBoxes& messages;
        QString sampleBook;
    };
    explicit PlayerChooser(const Parts& parts, QWidget* parent = nullptr);
    ~PlayerChooser() override;

    const std::optional<Player>& chosen() const { return chosen_; }
    const std::vector<Player>& players() const { return players_; }
    void refresh();

    QLabel* lblQuestion = nullptr;
    QList<QToolButton*> playerButtons;  // in the order of players()
    QLabel* lblProblems = nullptr;
    QPushButton* cmdPlayers = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int index);
    void moveFocus(int from, int columns, int rows);
    void showPlayers();
    int columns() const;

    Parts parts_;
    std::vector<Player> players_;
    std::optional<Player> chosen_;
    QWidget* grid_ = nullptr;
    bool voice_ = false;
    bool asked_ = false;  // the question has been said
    int spoken_ = -1;     // the player whose name was said last
};

}  // namespace mimble
