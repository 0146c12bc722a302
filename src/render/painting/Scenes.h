// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace mimble {

class ArtFolder;

// The composed pictures (the About picture and the button pictures): an SVG backdrop on
// white, figures from the other pictures drawn over it. Opaque, 24-bit, held at the
// device pixel `ratio`. Returns a null image when `name` names no composed picture.
QImage composedPicture(const ArtFolder& art, const QString& name, qreal ratio = 1);

}  // namespace mimble
