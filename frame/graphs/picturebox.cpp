/*
 * Renders a drawing routine into an image when the picture is first asked for, and paints the
 * widget from that image until a new drawing is set.
 */
#include "frame/graphs/picturebox.h"

#include "frame/form/formbuild.h"
#include "platform/surface.h"

#include <QPainter>

namespace gv {

PictureBox::PictureBox(const QSizeF &twips, QWidget *parent) : QWidget(parent), m_twips(twips)
{
    resize(int(twips.width()) / kTwipsPerPixel, int(twips.height()) / kTwipsPerPixel);
}

void PictureBox::setDrawing(Drawing drawing)
{
    m_drawing = std::move(drawing);
    // A null image is the mark for "render again"; without it image() would go on returning the
    // old picture.
    m_cache = QImage();
    update();
}

QImage PictureBox::image()
{
    if (m_cache.isNull()) {
        m_cache =
            QImage(int(m_twips.width()) / kTwipsPerPixel, int(m_twips.height()) / kTwipsPerPixel, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the fill also decides what a box without a
        // drawing shows.
        m_cache.fill(Qt::white);
        if (m_drawing) {
            PainterSurface surface(&m_cache);
            m_drawing(surface, QRectF(QPointF(0, 0), m_twips));
        }
    }
    return m_cache;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image());
}

} // namespace gv
