/*
 * Builds a title picture, a viewport and a scroll bar as children of the given parent, and slides
 * a log picture inside the viewport as the bar moves. The constructor ends with setLogDrawing,
 * which later callers use too: it replaces the log box, sets the bar's range from the two heights
 * and then places the new box.
 */
#include "frame/graphs/logpicture.h"

#include "frame/form/formbuild.h"

#include <QScrollBar>

namespace gv {

LogPicture::LogPicture(QWidget *parent, const QRect &title, const QRect &viewport, const QRect &scrollBar,
                       double initialHeight)
    : QObject(parent)
{
    m_title = new PictureBox(QSizeF(title.width(), title.height()), parent);
    m_title->setGeometry(twipsRect(title.x(), title.y(), title.width(), title.height()));
    m_viewport = new QWidget(parent);
    m_viewport->setGeometry(twipsRect(viewport.x(), viewport.y(), viewport.width(), viewport.height()));
    m_viewport->setAutoFillBackground(true);
    m_scroll = new QScrollBar(Qt::Vertical, parent);
    m_scroll->setGeometry(twipsRect(scrollBar.x(), scrollBar.y(), scrollBar.width(), scrollBar.height()));
    m_scroll->setSingleStep(100);
    m_scroll->setPageStep(1000);
    connect(m_scroll, &QScrollBar::valueChanged, this, &LogPicture::placeLog);
    setLogDrawing({}, initialHeight);
}

void LogPicture::setTitleDrawing(PictureBox::Drawing drawing)
{
    m_title->setDrawing(std::move(drawing));
}

void LogPicture::setLogDrawing(PictureBox::Drawing drawing, double height)
{
    // A picture box keeps its size, so a log of another height is a new box.
    delete m_log;
    m_logHeight = height;
    const double width = m_viewport->width() * kTwipsPerPixel;
    m_log = new PictureBox(QSizeF(width, height), m_viewport);
    m_log->setObjectName(QStringLiteral("picgraph1"));
    m_log->setDrawing(std::move(drawing));
    const double viewportHeight = m_viewport->height() * kTwipsPerPixel;
    // A log of 9000 twips in a viewport of 6000 gives a maximum of 3000. When the old value lies
    // above the new maximum, Qt lowers it and valueChanged already places the new box.
    m_scroll->setMaximum(int(std::max(0.0, height - viewportHeight)));
    // Needed when the value did not change, because no signal then places the new box.
    placeLog();
    // Qt keeps a child created under a visible parent hidden until it is shown.
    m_log->show();
}

double LogPicture::logTop() const
{
    return -double(m_scroll->value());
}

void LogPicture::placeLog()
{
    if (m_log)
        m_log->move(0, int(logTop() / kTwipsPerPixel));
}

} // namespace gv
