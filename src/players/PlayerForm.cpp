// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerForm.h"

#include "players/PlayerName.h"
#include "players/PlayerPictures.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR mimble::PlayerForm
   The form of the players' dialog for a new player or a change: a name and one of the
   animal pictures. */

namespace mimble {

namespace {

// Asks for a player's name and one of the animal pictures in a dialog. The constructor builds the
// widgets, selects the given picture and runs check() once; after that each edit of the name runs
// it again, and it alone sets the problem line and whether OK can be pressed. name() and picture()
// read the widgets at the moment they are called and store nothing, so the caller asks them while
// the form still exists.
constexpr int PictureSize = 64;
constexpr int PicturesInARow = 5;

}  // namespace

PlayerForm::PlayerForm(const QString& title, const QString& name, const QString& picture, const QStringList& taken,
                       QWidget* parent)
    : QDialog(parent), taken_(taken)
{
    setObjectName(QStringLiteral("PlayerForm"));
    setWindowTitle(title);

    auto* nameLabel = new QLabel(tr("&Name:"), this);
    txtName = new QLineEdit(name, this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(tr("Name"));
    nameLabel->setBuddy(txtName);
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setStyleSheet(QStringLiteral("color: #b00020;"));

    auto* pictureLabel = new QLabel(tr("&Picture:"), this);
    auto* pictures = new QGridLayout;
    auto* group = new QButtonGroup(this);
    const QStringList names = PlayerPictures::names();
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("picture-") + names[i]);
        button->setCheckable(true);
        button->setIcon(PlayerPictures::icon(names[i], PictureSize));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setAccessibleName(PlayerPictures::animal(names[i]));
        button->setToolTip(PlayerPictures::animal(names[i]));
        button->setChecked(names[i] == picture);
        group->addButton(button, i);
        // Fills the grid row by row: the picture at 7 goes to row 1, column 2, and the ten animals
        // make two full rows.
        pictures->addWidget(button, i / PicturesInARow, i % PicturesInARow);
        pictureButtons.append(button);
    }
    // A picture that is empty or not known has checked no button above. Choosing the first one
    // here gives the form a picture from the start, and gives the label below a button for its
    // shortcut.
    if (!group->checkedButton())
        pictureButtons.front()->setChecked(true);
    pictureLabel->setBuddy(group->checkedButton());

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(txtName, &QLineEdit::textChanged, this, &PlayerForm::check);

    auto* column = new QVBoxLayout(this);
    column->addWidget(nameLabel);
    column->addWidget(txtName);
    column->addWidget(lblProblem);
    column->addWidget(pictureLabel);
    column->addLayout(pictures);
    column->addWidget(buttons);
    // The name given to the constructor was set before textChanged was connected, so no signal has
    // checked it. Without this call a form opened with an empty name would offer OK.
    check();
}

QString PlayerForm::name() const { return PlayerName::clean(txtName->text()); }

QString PlayerForm::picture() const
{
    // The buttons were appended in names() order, so a button's position is also its picture's
    // position.
    for (int i = 0; i < pictureButtons.size(); ++i)
        if (pictureButtons[i]->isChecked())
            return PlayerPictures::names().at(i);
    return PlayerPictures::names().first();
}

void PlayerForm::check()
{
    // The cleaned name is checked, not the typed text: with "anna" taken, " Anna " becomes "Anna"
    // and is Taken, and blanks alone are Empty.
    const PlayerName::Problem problem = PlayerName::check(name(), taken_);
    // An empty name is no mistake yet: it is only not there.
    lblProblem->setText(problem == PlayerName::Problem::Empty ? QString() : PlayerName::problemText(problem));
    // An empty name shows no message but still keeps OK disabled.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problem == PlayerName::Problem::None);
}

}  // namespace mimble
