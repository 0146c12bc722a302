// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/SpeechLine.h"

#include <QPainter>

namespace mimble {

namespace {

constexpr int ShadowOffset = 5;  // the shadow lies five pixels right of and below the box

}  // namespace

SpeechLine::SpeechLine(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(12, 6, 12 + ShadowOffset, 6 + ShadowOffset);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void SpeechLine::say(const QString& text)
{
    setText(text);
    update();  // the box reaches past the text's part of the label, which is all setText repaints
}

void SpeechLine::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -ShadowOffset, -ShadowOffset);
    painter.fillRect(box.translated(ShadowOffset, ShadowOffset), Qt::black);
    painter.fillRect(box, QColor(0, 255, 255));
    painter.end();
    QLabel::paintEvent(event);
}

}  // namespace mimble
