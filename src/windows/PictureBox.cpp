// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PictureBox.h"

#include <QPainter>

#include <utility>

namespace mimble {

PictureBox::PictureBox(QIcon picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.paint(&painter, rect(), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace mimble
