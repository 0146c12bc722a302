// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace mimble {

// A player's name and picture, asked of a parent who adds a player or changes one. OK
// takes only a name that can be a player's; the line under the name says what is wrong.
class PlayerForm final : public QDialog {
    Q_OBJECT
public:
    // `taken`: the other players' names.
    PlayerForm(const QString& title, const QString& name, const QString& picture, const QStringList& taken,
               QWidget* parent);

    QString name() const;     // as it will be kept (PlayerName::clean)
    QString picture() const;

    QLineEdit* txtName = nullptr;
    QLabel* lblProblem = nullptr;
    QList<QToolButton*> pictureButtons;  // one for each animal, in PlayerPictures::names() order
    QDialogButtonBox* buttons = nullptr;

private:
    void check();

    QStringList taken_;
};

}  // namespace mimble
