// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace mimble::Artwork {

// The pictures of the picture buttons of the main window.
enum Button { SetupSong, PieceDance, MouseDance, Quit, Play };

// Pictures at a device pixel ratio: the image holds the device pixels and carries the
// ratio as its devicePixelRatio. Their logical sizes are given here.
QPixmap button(Button which, qreal ratio = 1);  // 112 x 89, 92 x 89, 67 x 93, 47 x 66, 92 x 89
QImage aboutPicture(qreal ratio = 1);           // 635 x 434

// The same pictures as icons that draw themselves at the ratio of the screen they are
// shown on; their one available size is the logical size.
QIcon buttonIcon(Button which);
QIcon aboutPictureIcon();
QIcon programIcon();            // 24 x 24
QIcon aboutIcon();              // 32 x 32
QIcon viewerIcon();             // 32 x 32

// One of the program's pictures by name ("piece-king", "mouse-0", ...; see
// render/art/ARTWORK.md) at a device pixel ratio: as rendered at build time for ratio 1
// and the common higher ratios, painted from its SVG source for any other ratio.
// A null image for an unknown name.
QImage picture(const QString& name, qreal ratio = 1);

}  // namespace mimble::Artwork
