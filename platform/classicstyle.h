#pragma once
// The widget style of the suite: Qt's Fusion style with the frames the forms were laid out with drawn as the classic
// 3-D lines (an etched frame round a group, a sunken two-line border round a text box, a raised one round a
// button, a tab control's page and its tabs, a scroll bar's buttons and box) instead of Fusion's images, gradients
// and rounded, antialiased outlines, which also cost most of a form's first paint (Fusion's tab page frame and
// scroll bars each start a pool of drawing threads). Every size and margin stays Fusion's, so no control moves.
#include <QProxyStyle>

namespace gv {

class ClassicFrameStyle : public QProxyStyle {
public:
    ClassicFrameStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

// Makes ClassicFrameStyle the application's style (after the QApplication is made).
void useClassicFrameStyle();

} // namespace gv
