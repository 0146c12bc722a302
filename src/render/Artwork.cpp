// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Artwork.h"

#include "platform/Surface.h"
#include "render/ArtworkIconEngine.h"
#include "render/painting/ArtFolder.h"
#include "render/painting/PixelFile.h"
#include "render/painting/Scenes.h"

#include <QFile>
#include <QResource>

#include <stdexcept>

// The pictures are compiled into this static library; registering them by hand keeps the
// linker from dropping them. The macro has to be used outside any namespace.
static void registerArtResources()
{
    Q_INIT_RESOURCE(art);
}

namespace mimble::Artwork {

namespace {

const char* const ButtonNames[] = {"button-setup-song", "button-piece-dance", "button-happy-cats", "button-quit",
                                   "button-play"};

QString resourceName(const QString& name, qreal ratio)
{
    static const bool registered = (registerArtResources(), true);
    Q_UNUSED(registered);
    if (ratio == 1)
        return QStringLiteral(":/art/%1.pixels").arg(name);
    // Enough digits that only the very ratio finds its pictures.
    return QStringLiteral(":/art/%1@%2x.pixels").arg(name, QString::number(ratio, 'g', 12));
}

// The picture's pixel file; empty when it was not rendered at build time for this ratio.
QByteArray pixelData(const QString& name, qreal ratio)
{
    const QResource resource(resourceName(name, ratio));
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

QImage decoded(const QString& name, qreal ratio)
{
    return fromPixelFile(pixelData(name, ratio));
}

// The logical size: the size of the picture at ratio 1.
QSize logicalSize(const QString& name)
{
    return pixelFileSize(pixelData(name, 1));
}

// Paints a picture from the embedded SVG sources, as the build does for its ratios.
QImage painted(const QString& name, qreal ratio)
{
    const ArtFolder art(QStringLiteral(":/art/svg"));
    try {
        QImage image = composedPicture(art, name, ratio);
        return image.isNull() ? art.render(name, ratio) : image;
    } catch (const std::runtime_error&) {
        return {};  // no such picture
    }
}

QIcon icon(const char* name)
{
    const QString picture = QLatin1String(name);
    return QIcon(new ArtworkIconEngine(picture, logicalSize(picture)));
}

}  // namespace

QImage picture(const QString& name, qreal ratio)
{
    ratio = Surface::usableRatio(ratio);
    QImage image = decoded(name, ratio);
    // Every picture of the artwork is rendered for ratio 1 at build time.
    if (image.isNull() && ratio != 1 && QFile::exists(resourceName(name, 1)))
        image = painted(name, ratio);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap button(Button which, qreal ratio)
{
    return QPixmap::fromImage(picture(QLatin1String(ButtonNames[which]), ratio));
}

QImage aboutPicture(qreal ratio)
{
    return picture(QStringLiteral("about"), ratio).convertToFormat(QImage::Format_RGB32);
}

QIcon buttonIcon(Button which)
{
    return icon(ButtonNames[which]);
}

QIcon aboutPictureIcon()
{
    return icon("about");
}

QIcon programIcon()
{
    return icon("icon-program");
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
