// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ArtworkIconEngine.h"

#include "platform/Surface.h"
#include "render/Artwork.h"

#include <QPainter>

#include <utility>

namespace mimble {

ArtworkIconEngine::ArtworkIconEngine(QString name, QSize logicalSize)
    : name_(std::move(name)), logicalSize_(logicalSize)
{
}

QIconEngine* ArtworkIconEngine::clone() const
{
    return new ArtworkIconEngine(*this);
}

QString ArtworkIconEngine::key() const
{
    return QStringLiteral("mimble-artwork");
}

QSize ArtworkIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    QSize actual = logicalSize_;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QList<QSize> ArtworkIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {logicalSize_};
}

QPixmap ArtworkIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1);
}

// `size` is in device pixels. The pictures have no disabled or selected look of their
// own: the program never disables the controls that show them.
QPixmap ArtworkIconEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale)
{
    scale = Surface::usableRatio(scale);
    if (kept_.isNull() || keptRatio_ != scale) {
        kept_ = QPixmap::fromImage(Artwork::picture(name_, scale));
        keptRatio_ = scale;
    }
    if (kept_.width() <= size.width() && kept_.height() <= size.height())
        return kept_;
    // Asked for a smaller picture (a window icon in a task list): scaled down smoothly.
    QPixmap smaller = kept_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    smaller.setDevicePixelRatio(scale);
    return smaller;
}

void ArtworkIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = Surface::usableRatio(painter->device() ? painter->device()->devicePixelRatio() : 1);
    const QSize logical = actualSize(rect.size(), mode, state);
    const QSize device(Surface::toDevice(logical.width(), scale), Surface::toDevice(logical.height(), scale));
    const QPixmap picture = scaledPixmap(device, mode, state, scale);
    // Drawn at a point, the pixmap's own ratio makes one device pixel of it one device
    // pixel on the screen.
    QRect placed(QPoint(), logical);
    placed.moveCenter(rect.center());
    painter->drawPixmap(placed.topLeft(), picture);
}

}  // namespace mimble
