#include "platform/classicstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace gv {

ClassicFrameStyle::ClassicFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ClassicFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    switch (element) {
    case PE_FrameGroupBox: {
        // Where Fusion's frame line runs: below the title's line (or 3 px down without a title), one pixel in at
        // the top and left, on the last row and column at the bottom and right.
        int top = 3;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                        option->fontMetrics.height());
        const QRect r = option->rect.adjusted(1, top + 1, 0, 0);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        qDrawShadeRect(painter, r, option->palette, true, 1, 0);
        painter->restore();
        return;
    }
    case PE_PanelLineEdit:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const int w = frame->lineWidth;
            painter->fillRect(frame->rect.adjusted(w, w, -w, -w), frame->palette.brush(QPalette::Base));
            if (w > 0)
                proxy()->drawPrimitive(PE_FrameLineEdit, frame, painter, widget);
            return;
        }
        break;
    case PE_FrameLineEdit:
        qDrawWinPanel(painter, option->rect, option->palette, true, nullptr);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void useClassicFrameStyle() { QApplication::setStyle(new ClassicFrameStyle); }

} // namespace gv
