#include "frame/formbuild.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace gv {

QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

QLabel *placeLabel(QWidget *parent, const QString &caption, int x, int y, int width, int height)
{
    // A fixed box instead of measuring the caption: measuring every caption would slow the form's start.
    auto *label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(x, y, width > 0 ? width : 3300, height > 0 ? height : 255));
    return label;
}

QLineEdit *placeBox(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(x, y, width, height));
    return box;
}

QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                         int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(twipsRect(x, y, width, height));
    return button;
}

QGroupBox *placeFrame(QWidget *parent, const QString &caption, int x, int y, int width, int height)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setGeometry(twipsRect(x, y, width, height));
    return frame;
}

void setColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette p = widget->palette();
    if (background.isValid()) {
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(p);
}

} // namespace gv
