#include "frame/form/toolicons.h"

#include <QPainter>
#include <QPixmap>

namespace gv {

QIcon toolIcon(ToolIcon which)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case ToolIcon::Help:
        p.setBrush(QColor(40, 90, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 14, 14);
        // A question mark drawn as lines, so no font is loaded for it.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5, 3.5, 6, 5), 180 * 16, -270 * 16);
        p.drawLine(QPointF(8, 8.5), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12.5));
        break;
    case ToolIcon::Save:
        p.setPen(QColor(20, 40, 110));
        p.setBrush(QColor(60, 100, 190));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        break;
    case ToolIcon::Print:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 6);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
        break;
    case ToolIcon::Exit:
        p.setPen(QPen(QColor(190, 30, 30), 2.5));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace gv
