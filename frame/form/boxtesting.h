#pragma once
// What a box shows of its text, as a user sees it. For tests.
#include "frame/form/formbuild.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace gv {

// The box's whole text fits across it in the font it is drawn in.
inline bool boxShowsWhole(const QLineEdit *box)
{
    return std::ceil(QFontMetricsF(box->font()).horizontalAdvance(box->text())) <= boxTextRoom(box);
}

// The ellipsis a box shows over its end while its text is cut there; none while it shows whole.
inline const QLabel *boxCutMark(const QLineEdit *box)
{
    const auto *mark = box->findChild<QLabel *>(QStringLiteral("gvCutMark"), Qt::FindDirectChildrenOnly);
    return mark && mark->isVisible() ? mark : nullptr;
}

// The box, not holding the focus, is drawn as a fresh box of its size, font, colours and alignment draws the same
// text from its first character (beside the ellipsis that marks a cut end, which the fresh box lacks).
inline bool boxShowsItsStart(QLineEdit *box)
{
    // Beside the box, hidden, so it takes the colours of the same window.
    QLineEdit fresh(box->parentWidget());
    fresh.setFrame(box->hasFrame());
    fresh.setFont(box->font());
    fresh.setPalette(box->palette());
    fresh.setAlignment(box->alignment());
    fresh.setTextMargins(box->textMargins());
    fresh.setReadOnly(box->isReadOnly());
    fresh.setEnabled(box->isEnabled());
    fresh.resize(box->size());
    fresh.setText(box->text());
    fresh.setCursorPosition(0);
    const QLabel *mark = boxCutMark(box);
    const auto picture = [mark](QWidget *w) {
        QImage image = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The mark's place is left out of the comparison.
        if (mark) {
            const QRect at = mark->geometry().intersected(QRect(QPoint(), image.size() / image.devicePixelRatio()));
            for (int y = at.top(); y <= at.bottom(); ++y)
                for (int x = at.left(); x <= at.right(); ++x)
                    image.setPixel(x, y, 0);
        }
        return image;
    };
    return !box->hasFocus() && picture(&fresh) == picture(box);
}

} // namespace gv
