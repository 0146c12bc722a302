// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "positions/SpeechBox.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace mimble::testing {

// What the speech box must show over `under`, drawn with the painter alone: the black
// shadow (105, 105) to (355, 165), the light cyan box (100, 100) to (350, 160), the
// white point at (120, 120), and the text in black whose first line starts there.
inline QImage speechBoxOver(const QImage& under, const QString& text)
{
    QImage expected = under.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&expected);
    painter.fillRect(QRect(QPoint(105, 105), QPoint(355, 165)), QColor(0, 0, 0));
    painter.fillRect(QRect(QPoint(100, 100), QPoint(350, 160)), QColor(0, 255, 255));
    painter.fillRect(QRect(120, 120, 1, 1), QColor(255, 255, 255));
    painter.setFont(speechFont());
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(QRect(120, 120, 10000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    return expected;
}

}  // namespace mimble::testing
