// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace mimble {

// A player's name, which is also the name of the player's folder: what a name must be,
// and the sentence that tells a parent what is wrong with one.
class PlayerName {
    Q_DECLARE_TR_FUNCTIONS(PlayerName)

public:
    static constexpr int MaxLength = 30;  // characters, as a person counts them

    enum class Problem { None, Empty, TooLong, Taken, Dot, BadCharacter };

    // The name as it is kept: blanks at both ends removed, and composed, so that a name
    // typed on two different keyboards is one name.
    static QString clean(const QString& typed);
    // What is wrong with a cleaned name. Names are taken without regard to case ("anna"
    // is taken by "Anna"), so two folders never differ in case alone.
    static Problem check(const QString& name, const QStringList& taken);
    static QString problemText(Problem problem);
    static bool same(const QString& a, const QString& b);
};

}  // namespace mimble
