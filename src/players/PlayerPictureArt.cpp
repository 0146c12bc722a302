// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn, apart from their names, so that whatever needs only the names (the
// book tool, say) links no drawing code.
#include "players/PlayerPictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace mimble {

QPixmap PlayerPictures::pixmap(const QString& picture, int size, qreal ratio)
{
    const int device = int(std::lround(size * ratio));
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(svgFile(picture));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, device, device));
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon PlayerPictures::icon(const QString& picture, int size)
{
    QIcon icon;
    // The same picture when it is selected: an animal tinted with the selection colour
    // looks ill.
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap drawn = pixmap(picture, size, ratio);
        icon.addPixmap(drawn, QIcon::Normal);
        icon.addPixmap(drawn, QIcon::Selected);
    }
    return icon;
}

}  // namespace mimble
