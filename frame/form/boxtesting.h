#pragma once
// What a box shows of its text, as a user sees it. For tests.
#include "frame/form/formbuild.h"

#include <QFontMetricsF>
#include <QImage>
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

// The box, not holding the focus, is drawn as a fresh box of its size, font, colours and alignment draws the same
// text from its first character.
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
    const auto picture = [](QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); };
    return !box->hasFocus() && picture(&fresh) == picture(box);
}

} // namespace gv
