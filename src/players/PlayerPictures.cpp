// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/PlayerPictures.h"

#include <cstdlib>

/* TRANSLATOR PlayerPictures
   The animals a player can have as a picture: read by screen readers and shown as tooltips. */

namespace mimble {

namespace {

// Holds the table of animals and answers every question about a picture from it. names() copies
// the picture words once, in table order, and the other functions search that list, so a position
// in it is also a position in the table. The first animal stands in wherever no other fits.
struct Animal {
    const char* picture;
    const char* name;
};

// The first word is also the drawing's file name and is what players.list stores, so changing one
// makes parse() pass over the lines that hold it. The second is only marked for translation here;
// animal() translates it when asked.
const Animal Animals[] = {
    {"cat", QT_TRANSLATE_NOOP("PlayerPictures", "Cat")},
    {"dog", QT_TRANSLATE_NOOP("PlayerPictures", "Dog")},
    {"rabbit", QT_TRANSLATE_NOOP("PlayerPictures", "Rabbit")},
    {"bear", QT_TRANSLATE_NOOP("PlayerPictures", "Bear")},
    {"fox", QT_TRANSLATE_NOOP("PlayerPictures", "Fox")},
    {"owl", QT_TRANSLATE_NOOP("PlayerPictures", "Owl")},
    {"frog", QT_TRANSLATE_NOOP("PlayerPictures", "Frog")},
    {"penguin", QT_TRANSLATE_NOOP("PlayerPictures", "Penguin")},
    {"lion", QT_TRANSLATE_NOOP("PlayerPictures", "Lion")},
    {"mouse", QT_TRANSLATE_NOOP("PlayerPictures", "Mouse")},
};

}  // namespace

const QStringList& PlayerPictures::names()
{
    static const QStringList all = [] {
        QStringList list;
        for (const Animal& animal : Animals)
            list.append(QString::fromLatin1(animal.picture));
        return list;
    }();
    return all;
}

bool PlayerPictures::known(const QString& picture) { return names().contains(picture); }

// Starts again after the last animal: with ten, place 12 gives 2, the rabbit.
QString PlayerPictures::inTurn(int place) { return names().at(std::abs(place) % names().size()); }

QString PlayerPictures::unused(const QStringList& taken)
{
    for (const QString& picture : names())
        if (!taken.contains(picture))
            return picture;
    // Once all are taken, pictures repeat, beginning with the first.
    return names().first();
}

QString PlayerPictures::svgFile(const QString& picture)
{
    return QStringLiteral(":/player-art/%1.svg").arg(known(picture) ? picture : names().first());
}

QString PlayerPictures::animal(const QString& picture)
{
    const qsizetype index = names().indexOf(picture);
    return index < 0 ? QString() : tr(Animals[index].name);
}

}  // namespace mimble
