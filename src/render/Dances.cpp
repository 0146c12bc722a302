// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Dances.h"

#include "platform/EventPump.h"
#include "render/BoardRenderer.h"
#include "render/DanceRandom.h"
#include "render/Glide.h"

#include <cstdint>

namespace mimble {

namespace {

constexpr int MimblyGlides = 80;
// Five glides per piece: knight, king, rook, bishop, pawn, queen, three times over, except
// that the queen takes the last five glides instead of the bishop.
constexpr char MimblyLetters[] = "kcrbpqkcrbpqkcrq";

// What changes before a glide of the mouse dance.
enum class Switch { None, BigMouseOn, BigMouseOff, MouseOff };

struct DanceStep {
    Switch before;
    std::int16_t startX, startY, endX, endY;
    const char* piece;
};

constexpr DanceStep MouseDance[] = {
    {Switch::None, 1, 4, 10, 4, ""},        // small mouse along row 4, off to the right
    {Switch::None, 1, 4, 10, 1, ""},
    {Switch::None, 1, 1, 8, 8, ""},
    {Switch::None, 1, 3, 10, 3, ""},
    {Switch::BigMouseOn, 1, 1, 10, 8, "BigMouse"},
    {Switch::None, 1, 4, 10, 4, "BigMouse"},
    {Switch::BigMouseOff, 1, 4, 10, 1, ""},
    {Switch::None, 1, 1, 8, 8, ""},
    {Switch::None, 1, 3, 10, 3, ""},
    {Switch::None, 1, 1, 8, 4, ""},
    {Switch::None, 1, 3, 10, 3, ""},
    {Switch::MouseOff, 1, 1, 8, 1, "r"},    // then five pieces from the top left corner
    {Switch::None, 1, 1, 8, 2, "k"},
    {Switch::None, 1, 1, 8, 3, "b"},
    {Switch::None, 1, 1, 8, 4, "q"},
    {Switch::None, 1, 1, 8, 5, "c"},
};

}  // namespace

Dances::Dances(Glider& glider, BoardRenderer& renderer, EventPump& pump, DanceRandom& random)
    : glider_(glider), renderer_(renderer), pump_(pump), random_(random)
{
}

char Dances::mimblyPiece(int n) { return MimblyLetters[(n - 1) / 5]; }

void Dances::ShowMimblyDance()
{
    renderer_.ClearBoard();
    renderer_.ShowCBoard();
    std::int16_t startX = 0, startY = 0;
    for (int n = 1; n <= MimblyGlides && !pump_.stopped(); ++n) {
        const auto endX = std::int16_t(int(random_.next() * 8) + 1);
        const auto endY = std::int16_t(int(random_.next() * 4) + 1);
        if (n == 1) {
            startX = endX;
            startY = endY;
        }
        pump_.yield();
        glider_.MovePiece(startX, startY, endX, endY, QString(QLatin1Char(mimblyPiece(n))));
        startX = endX;
        startY = endY;
    }
}

void Dances::ShowBigMouseDance()
{
    glider_.MouseFrame = 1;
    renderer_.ClearBoard();
    renderer_.ShowCBoard();
    for (const DanceStep& step : MouseDance) {
        if (pump_.stopped())
            break;
        switch (step.before) {
        case Switch::None: break;
        case Switch::BigMouseOn: glider_.BigMouseMode = 1; break;
        case Switch::BigMouseOff: glider_.BigMouseMode = 0; break;
        case Switch::MouseOff: glider_.MouseFrame = 0; break;
        }
        glider_.MovePiece(step.startX, step.startY, step.endX, step.endY, QString::fromLatin1(step.piece));
    }
    // Also when the program ends halfway: later glides show pieces again.
    glider_.MouseFrame = 0;
    glider_.BigMouseMode = 0;
}

}  // namespace mimble
