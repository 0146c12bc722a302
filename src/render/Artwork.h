#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace mimble::Artwork {

// The pictures of the four buttons of the main window.
enum Button { SetupSong, PieceDance, MouseDance, Quit };

QPixmap button(Button which);   // 112 x 89, 92 x 89, 67 x 93, 47 x 66
QIcon programIcon();            // 24 x 24
QImage aboutPicture();          // 635 x 434
QIcon aboutIcon();
QIcon viewerIcon();

}  // namespace mimble::Artwork
