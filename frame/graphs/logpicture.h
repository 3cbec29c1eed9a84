#pragma once
// A long picture read through a window: a title picture over a viewport that holds a log picture of any height,
// moved up and down by a vertical scroll bar (the log's top is minus the bar's value; the bar's maximum is the
// log's height less the viewport's, at least 0). Both pictures are drawn by routines on the twips surface, so a
// page can draw the same pictures again.
#include "frame/graphs/picturebox.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QScrollBar;

namespace gv {

class LogPicture : public QObject {
    Q_OBJECT
public:
    // Places (twips, in `parent`) of the title picture, the viewport and the scroll bar; the log picture is as wide
    // as the viewport and starts `initialHeight` high.
    LogPicture(QWidget *parent, const QRect &title, const QRect &viewport, const QRect &scrollBar,
               double initialHeight);

    // Replaces the title picture's drawing.
    void setTitleDrawing(PictureBox::Drawing drawing);
    // Replaces the log picture with one `height` twips high; the bar's range follows and keeps its value when the
    // new range holds it (else the nearest end).
    void setLogDrawing(PictureBox::Drawing drawing, double height);

    double logHeight() const { return m_logHeight; }
    // The log picture's top inside the viewport, in twips: minus the scroll value.
    double logTop() const;
    QScrollBar *scrollBar() const { return m_scroll; }
    PictureBox *titleBox() const { return m_title; }
    PictureBox *logBox() const { return m_log; }
    QWidget *viewport() const { return m_viewport; }

private:
    void placeLog();

    QWidget *m_viewport = nullptr;
    PictureBox *m_title = nullptr;
    PictureBox *m_log = nullptr;
    QScrollBar *m_scroll = nullptr;
    double m_logHeight = 0;
};

} // namespace gv
