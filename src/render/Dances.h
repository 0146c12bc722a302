// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mimble {

class BoardRenderer;
class DanceRandom;
class EventPump;
class Glider;

// The two dances of the show buttons, built from glides on the emptied board: a piece
// dance of 80 glides to random cells, and a mouse dance of 16 fixed glides.
class Dances {
public:
    Dances(Glider& glider, BoardRenderer& renderer, EventPump& pump, DanceRandom& random);

    void ShowMimblyDance();
    void ShowBigMouseDance();

    // The piece that dances glide `n` (1 to 80) of the piece dance.
    static char mimblyPiece(int n);

private:
    Glider& glider_;
    BoardRenderer& renderer_;
    EventPump& pump_;
    DanceRandom& random_;
};

}  // namespace mimble
