// A drawing target that records every primitive as plain data, for tests of page and graph routines.
#pragma once

#include "platform/surface.h"

#include <vector>

namespace gv {

// One recorded primitive; coordinates are page twips (pictures placed by beginPicture already mapped).
struct RecordedItem {
    enum class Kind { Text, Line, Rect, Ellipse, Point, Image, Clear };
    Kind kind = Kind::Text;
    int page = 1;
    QPointF p1;              // text top-left, line start, rect / image top-left, ellipse centre, point
    QPointF p2;              // line end, rect / image bottom-right
    QString text;            // Text
    FontSetting font;        // Text: the program's font setting
    double pointSize = 0;    // Text: the size as it comes out on the page (a placed picture's scale applied)
    double angle = 0;        // Text: degrees counter-clockwise
    bool transparent = true; // Text
    QColor color;            // text colour or pen colour
    int penWidth = 1;        // DrawWidth pixels
    DrawStyle style = DrawStyle::Solid;
    std::optional<QColor> fill;       // Rect / Ellipse fill, Clear colour
    double rx = 0, ry = 0;            // Ellipse radii
    std::optional<double> start, end; // Ellipse arc angles (radians)
    bool pie = false;
    QSize imageSize; // Image: source image size in pixels
    // Text: the page rectangle its visible characters take (blanks at either end left out), from the drawn
    // font's metrics: advance across, ascent plus descent down (a line spacing more for each further line),
    // turned with the text.
    QRectF box;
    // Text: the page point where its first line's baseline starts (the top-left moved down by the drawn font's
    // ascent, turned with the text): texts on one line stand on one baseline whatever their sizes.
    QPointF baseline;
    std::optional<QRectF> clip; // the placed picture's clip on the page, when drawn inside one
};

// Records instead of drawing; measures text exactly as the painter targets do.
class RecordingSurface : public Surface {
public:
    // A page (default: the A4 PDF page) whose DrawWidth pixel is `twipsPerPenPixel` twips.
    explicit RecordingSurface(const PageMetrics &page = a4PageMetrics(), double twipsPerPenPixel = kTwipsPerPrinterDot);
    // A picture box of w x h twips (15 twips per pixel).
    static RecordingSurface picture(double w, double h);

    // Everything recorded, in order; and by kind.
    const std::vector<RecordedItem> &items() const { return items_; }
    std::vector<RecordedItem> items(RecordedItem::Kind kind) const;
    std::vector<RecordedItem> texts() const { return items(RecordedItem::Kind::Text); }
    std::vector<RecordedItem> lines() const { return items(RecordedItem::Kind::Line); }
    std::vector<RecordedItem> rects() const { return items(RecordedItem::Kind::Rect); }
    std::vector<RecordedItem> ellipses() const { return items(RecordedItem::Kind::Ellipse); }
    std::vector<RecordedItem> images() const { return items(RecordedItem::Kind::Image); }
    // Pages begun, completed documents and aborted documents so far.
    int pages() const { return pages_; }
    // The orientation page `page` (1-based) was begun in; the current one for a page not begun.
    Orientation pageOrientation(int page) const;
    int endedDocuments() const { return ended_; }
    int abortedDocuments() const { return aborted_; }
    // Forgets everything recorded.
    void reset();

protected:
    void drawText(const QPointF &topLeft, const TextItem &item) override;
    void drawLine(const QPointF &a, const QPointF &b, const PenSetting &pen) override;
    void drawRect(const QRectF &rect, const PenSetting &pen, std::optional<QColor> fill) override;
    void drawEllipse(const QPointF &centre, double rx, double ry, std::optional<double> start,
                     std::optional<double> end, bool pie, const PenSetting &pen, std::optional<QColor> fill) override;
    void drawPoint(const QPointF &p, const PenSetting &pen) override;
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source) override;
    void clear(const QRectF &rect, const QColor &color) override;
    void beginPage(int page) override;
    bool finishDocument() override;
    void abortDocument() override;
    PageMetrics metrics() const override;
    double twipsPerPenPixel() const override { return penTwips_; }

private:
    RecordedItem make(RecordedItem::Kind kind, const PenSetting *pen = nullptr) const;

    PageMetrics page_;
    double penTwips_;
    std::vector<RecordedItem> items_;
    int currentPage_ = 1;
    int pages_ = 0;
    std::vector<Orientation> orientations_; // by page, from page 1
    int ended_ = 0;
    int aborted_ = 0;
};

} // namespace gv
