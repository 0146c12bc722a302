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

// The program's own texts for the speech box, in the user's language. Each fits the box
// on one line: 230 pixels from the text position to the box's right edge.
namespace SpeechText {
QString settingSpeed();  // "Setting piece move speed..." while the first start times a rook
QString resetting();     // "Re-setting all moves. Please wait..." before every puzzle is made open again
}  // namespace SpeechText

}  // namespace mimble
