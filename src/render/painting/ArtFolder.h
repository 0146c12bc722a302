// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>

class QPainter;

namespace mimble {

// One picture of the artwork placed in a scene: centred at `centre`, `height` pixels tall
// (its width follows from the picture's own proportions), turned by `angle` degrees.
struct Figure {
    const char* name;
    QPointF centre;
    qreal height;
    qreal angle = 0;
};

// The folder of SVG pictures (a folder on disk at build time, the program's embedded copy
// while it runs). Every function throws std::runtime_error when a picture is missing or
// not a valid SVG, so that a broken picture stops the build.
class ArtFolder {
public:
    explicit ArtFolder(QString folder) : folder_(std::move(folder)) {}

    // `name`.svg at its own size on a transparent background (ARGB32, not premultiplied),
    // held at the device pixel `ratio`: the image's devicePixelRatio.
    QImage render(const QString& name, qreal ratio = 1) const;
    // `name`.svg stretched over `box`.
    void draw(QPainter& painter, const QString& name, const QRectF& box) const;
    void draw(QPainter& painter, const Figure& figure) const;

private:
    QString folder_;
};

// A blank picture of `size` logical pixels at `ratio`: Surface's device size for it, the
// ratio as its devicePixelRatio, so that a painter on it draws in logical pixels.
QImage blankPicture(QSize size, qreal ratio, QImage::Format format);

}  // namespace mimble
