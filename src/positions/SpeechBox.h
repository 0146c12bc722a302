// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace mimble {

struct BoardPicture;
class EventPump;

// Draws a message on the board picture: a light cyan box over a black shadow, a white
// point that sets the text position, and the text in black. Then yields once, so the
// box shows at once while the caller goes on working.
void BSay(BoardPicture& picture, const QString& TextToSay, EventPump& pump);

QFont speechFont();

}  // namespace mimble
