// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "positions/SpeechBox.h"

#include "platform/EventPump.h"
#include "platform/BoardPicture.h"

#include <QCoreApplication>

/* TRANSLATOR SpeechBox
   A message drawn in a light cyan box on the main window's board while the program works.
   It must fit on one line of 230 pixels in bold 11-pixel letters: about 38 letters. */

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

namespace mimble::SpeechText {

QString settingSpeed()
{
    //: Shown once, on the first start, while a rook glides across the board to time the pieces.
    return QCoreApplication::translate("SpeechBox", "Setting piece move speed...");
}

QString resetting()
{
    //: Every puzzle of every book is solved: all of them are made open again.
    return QCoreApplication::translate("SpeechBox", "Re-setting all moves. Please wait...");
}

}  // namespace mimble::SpeechText
