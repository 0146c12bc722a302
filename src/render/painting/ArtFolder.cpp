// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/painting/ArtFolder.h"

#include "platform/Surface.h"

#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace mimble {

namespace {

// Renders named SVG pictures, either into a new image or onto a caller's painter. Each call parses
// its file afresh with its own renderer, and load() turns a failed read into an exception before
// anything is drawn.
void load(QSvgRenderer& renderer, const QString& path)
{
    if (!renderer.load(path) || !renderer.isValid())
        throw std::runtime_error("cannot read the picture " + path.toStdString());
}

}  // namespace

QImage blankPicture(QSize size, qreal ratio, QImage::Format format)
{
    QImage image(Surface::toDevice(size.width(), ratio), Surface::toDevice(size.height(), ratio), format);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage ArtFolder::render(const QString& name, qreal ratio) const
{
    QSvgRenderer renderer;
    load(renderer, folder_ + QLatin1Char('/') + name + QLatin1String(".svg"));
    const QSize size = renderer.defaultSize();
    QImage image = blankPicture(size, ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be cleared before painting blends onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting has to finish before the pixels are read for the conversion.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void ArtFolder::draw(QPainter& painter, const QString& name, const QRectF& box) const
{
    QSvgRenderer renderer;
    load(renderer, folder_ + QLatin1Char('/') + name + QLatin1String(".svg"));
    renderer.render(&painter, box);
}

void ArtFolder::draw(QPainter& painter, const Figure& figure) const
{
    QSvgRenderer renderer;
    load(renderer, folder_ + QLatin1Char('/') + QLatin1String(figure.name) + QLatin1String(".svg"));
    const QSizeF natural = renderer.defaultSize();
    // A 200 by 100 picture at height 50 becomes 100 wide.
    const qreal width = figure.height * natural.width() / natural.height();
    painter.save();
    // The origin moves to the centre first, so the rotation turns the figure about its own middle;
    // save and restore keep both changes from the caller's painter.
    painter.translate(figure.centre);
    painter.rotate(figure.angle);
    renderer.render(&painter, QRectF(-width / 2, -figure.height / 2, width, figure.height));
    painter.restore();
}

}  // namespace mimble
