// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Artwork.h"

#include <QImageReader>

// The pictures are compiled into this static library; registering them by hand keeps the
// linker from dropping them. The macro has to be used outside any namespace.
static void registerArtResources()
{
    Q_INIT_RESOURCE(art);
}

namespace mimble::Artwork {

namespace {

QIcon icon(const char* name)
{
    return QIcon(QPixmap::fromImage(picture(QLatin1String(name))));
}

}  // namespace

QImage picture(const QString& name)
{
    static const bool registered = (registerArtResources(), true);
    Q_UNUSED(registered);
    // Naming the format and turning detection off keeps the reader from loading every image
    // format plugin of the system, which would cost more than decoding all the pictures.
    QImageReader reader(QStringLiteral(":/art/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap button(Button which)
{
    static const char* const names[] = {"button-setup-song", "button-piece-dance", "button-happy-cats", "button-quit"};
    return QPixmap::fromImage(picture(QLatin1String(names[which])));
}

QIcon programIcon()
{
    return icon("icon-program");
}

QImage aboutPicture()
{
    return picture(QStringLiteral("about")).convertToFormat(QImage::Format_RGB32);
}

QIcon aboutIcon()
{
    return icon("icon-about");
}

QIcon viewerIcon()
{
    return icon("icon-viewer");
}

}  // namespace mimble::Artwork
