// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace mimble::Artwork {

// The pictures of the four buttons of the main window.
enum Button { SetupSong, PieceDance, MouseDance, Quit };

QPixmap button(Button which);   // 112 x 89, 92 x 89, 67 x 93, 47 x 66
QIcon programIcon();            // 24 x 24
QImage aboutPicture();          // 635 x 434
QIcon aboutIcon();              // 32 x 32
QIcon viewerIcon();             // 32 x 32

// One of the program's pictures by name ("piece-king", "mouse-0", ...; see
// render/art/ARTWORK.md), as rendered at build time; a null image for an unknown name.
QImage picture(const QString& name);

}  // namespace mimble::Artwork
