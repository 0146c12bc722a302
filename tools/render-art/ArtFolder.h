// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>

class QPainter;

// One picture of the artwork placed in a scene: centred at `centre`, `height` pixels tall
// (its width follows from the picture's own proportions), turned by `angle` degrees.
struct Figure {
    const char* name;
    QPointF centre;
    qreal height;
    qreal angle = 0;
};

// The folder of SVG pictures. Every function throws std::runtime_error when a picture is
// missing or not a valid SVG, so that a broken picture stops the build.
class ArtFolder {
public:
    explicit ArtFolder(QString folder) : folder_(std::move(folder)) {}

    // `name`.svg at its own size on a transparent background (ARGB32, not premultiplied).
    QImage render(const QString& name) const;
    // `name`.svg stretched over `box`.
    void draw(QPainter& painter, const QString& name, const QRectF& box) const;
    void draw(QPainter& painter, const Figure& figure) const;

private:
    QString folder_;
};
