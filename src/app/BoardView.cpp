#include "app/BoardView.h"

#include "render/BoardRenderer.h"

#include <QMouseEvent>
#include <QPainter>

namespace mimble {

BoardView::BoardView(BoardPicture& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.changed = [this] {
        programFrame_ = true;
        update();
    };
}

void BoardView::paintEvent(QPaintEvent*)
{
    const bool askedBySystem = !programFrame_;
    programFrame_ = false;
    if (askedBySystem && !picture_.persistent && repaintBoard)
        repaintBoard();
    programFrame_ = false;
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(picture_.surface.background()));
    painter.drawImage(0, 0, picture_.surface.image());
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // a press on the board does nothing
}

}  // namespace mimble
