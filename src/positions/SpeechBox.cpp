// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "positions/SpeechBox.h"

#include "platform/EventPump.h"
#include "platform/BoardPicture.h"

namespace mimble {

QFont speechFont()
{
    // The program's own two texts fit the box: the longer, "Re-setting all moves. Please
    // wait...", is 218 of the 230 pixels from the text position to the box's right edge.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

void BSay(BoardPicture& board, const QString& TextToSay, EventPump& pump)
{
    Surface& picture = board.surface;
    picture.fillBox(105, 105, 355, 165, 0xFF000000);
    picture.fillBox(100, 100, 350, 160, 0xFF00FFFF);
    picture.point(120, 120, 0xFFFFFFFF);
    const QRect text = picture.print(TextToSay, 0xFF000000, speechFont());
    board.show(QRegion(100, 100, 256, 66) | text);  // the box with its shadow, and the text
    pump.yield();
}

}  // namespace mimble
