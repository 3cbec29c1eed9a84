#pragma once
// A picture box of a form: it shows what a drawing routine draws on the twips surface, rendered when it is
// first painted, so the same routine can draw the picture again on a printed or previewed page.
#include <QImage>
#include <QSizeF>
#include <QWidget>
#include <functional>

namespace gv {

class Surface;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // The routine draws the whole picture into target (the picture's own rectangle, in twips).
    using Drawing = std::function<void(Surface &, const QRectF &target)>;

    PictureBox(const QSizeF &twips, QWidget *parent = nullptr);
    // Replaces the drawing; the picture is drawn anew when next shown.
    void setDrawing(Drawing drawing);
    const Drawing &drawing() const { return m_drawing; }
    // The picture's own size in twips.
    QSizeF twips() const { return m_twips; }
    // The picture as shown (rendered now if needed).
    QImage image();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF m_twips;
    Drawing m_drawing;
    QImage m_cache;
};

} // namespace gv
