// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace mimble {

// The animal pictures a player can have (art/ARTWORK.md). A picture is stored by its
// name ("cat"); the pictures are drawn from their SVG when they are first shown.
class PlayerPictures {
    Q_DECLARE_TR_FUNCTIONS(PlayerPictures)

public:
    static const QStringList& names();
    static bool known(const QString& picture);
    // The picture for a player without one: the animals in turn, by the player's place.
    static QString inTurn(int place);
    // The first picture that none of `taken` has, or the first one when all are taken.
    static QString unused(const QStringList& taken);
    // The animal as a person calls it ("Cat"), for screen readers and the voice.
    static QString animal(const QString& picture);

    // The picture's SVG source among the program's resources (the first animal's for a
    // picture not known), for whatever embeds it as it is: the class report does.
    static QString svgFile(const QString& picture);

    // The picture `size` logical pixels square, sharp at the device pixel ratio `ratio`.
    static QPixmap pixmap(const QString& picture, int size, qreal ratio);
    // The picture for screens of ratio 1 and 2.
    static QIcon icon(const QString& picture, int size);
};

}  // namespace mimble
