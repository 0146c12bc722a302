// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtFolder.h"

#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace {

// Turns SVG files from one folder into images, or paints them through a caller's painter. Each
// drawing method builds the path and loads a fresh renderer, so no picture is kept between calls.
// A failed load throws before anything is painted, leaving the caller's painter untouched.
void load(QSvgRenderer& renderer, const QString& path)
{
    if (!renderer.load(path) || !renderer.isValid())
        throw std::runtime_error("cannot read the picture " + path.toStdString());
}

}  // namespace

QImage ArtFolder::render(const QString& name) const
{
    QSvgRenderer renderer;
    load(renderer, folder_ + QLatin1Char('/') + name + QLatin1String(".svg"));
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the SVG paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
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
    // With the origin moved first, the rotation turns the figure about its own middle, so the
    // target rectangle is centred on (0, 0).
    painter.translate(figure.centre);
    painter.rotate(figure.angle);
    renderer.render(&painter, QRectF(-width / 2, -figure.height / 2, width, figure.height));
    painter.restore();
}
