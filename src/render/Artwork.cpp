#include "render/Artwork.h"

#include <QPainter>

namespace mimble::Artwork {

namespace {

QPixmap placeholder(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(QPoint(2, 2), size - QSize(5, 5)));
    return pixmap;
}

}  // namespace

QPixmap button(Button which)
{
    switch (which) {
    case SetupSong: return placeholder({112, 89}, Qt::darkGreen);
    case PieceDance: return placeholder({92, 89}, Qt::darkYellow);
    case MouseDance: return placeholder({67, 93}, Qt::gray);
    case Quit: return placeholder({47, 66}, Qt::red);
    }
    return {};
}

QIcon programIcon() { return QIcon(placeholder({24, 24}, Qt::darkGreen)); }
QImage aboutPicture() { return placeholder({635, 434}, Qt::darkGreen).toImage(); }
QIcon aboutIcon() { return programIcon(); }
QIcon viewerIcon() { return programIcon(); }

}  // namespace mimble::Artwork
