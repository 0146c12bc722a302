// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace mimble {

// An icon made of one picture of the artwork (Artwork::picture) of a fixed logical size.
// Asked for a pixmap at some device pixel ratio, it hands out the picture rendered for
// exactly that ratio, so buttons, window icons and the About picture stay crisp on any
// screen. The picture of the last ratio asked for is kept.
class ArtworkIconEngine final : public QIconEngine {
public:
    ArtworkIconEngine(QString name, QSize logicalSize);

    QIconEngine* clone() const override;
    QString key() const override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

private:
    QString name_;
    QSize logicalSize_;
    qreal keptRatio_ = 0;
    QPixmap kept_;
};

}  // namespace mimble
