// A drawing surface in twips (1440 per inch) with the printer and picture-box semantics the programs use.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace gv {

enum class LineEnd { Keep, End };             // Print "text;" keeps the line, Print "text" ends it
enum class LineMode { Line, Box, FilledBox }; // Line, Line B, Line BF
enum class DrawStyle { Solid, Dash, Dot, DashDot, DashDotDot, Transparent, InsideSolid };
enum class FillStyle { Solid, Transparent };
enum class Orientation { Portrait, Landscape };

// Twips per inch, and twips per pixel of a picture (screen resolution).
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerScreenPixel = 15.0;
// Twips per DrawWidth pixel on paper: one dot of a 600 dpi printer, as the printer drew it.
inline constexpr double kTwipsPerPrinterDot = 1440.0 / 600.0;

// Page size (Width, Height: the whole sheet) and printable size (ScaleWidth, ScaleHeight), all in twips.
struct PageMetrics {
    double width = 0;
    double height = 0;
    double scaleWidth = 0;
    double scaleHeight = 0;
    // The same page turned to the other orientation.
    PageMetrics turned() const { return {height, width, scaleHeight, scaleWidth}; }
};

// A4 as the PDF target lays it out: 595 x 842 pt = 11900 x 16840 twips, 240-twip unprintable margins.
PageMetrics a4PageMetrics(Orientation orientation = Orientation::Portrait);

// Font state: the program's font name (mapped to an installed family when drawn) and style.
struct FontSetting {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSetting &) const = default;
};

// Pen of a primitive: colour, width in target pixels (DrawWidth) and dash style.
struct PenSetting {
    QColor color = Qt::black;
    int width = 1;
    DrawStyle style = DrawStyle::Solid;
};

// The drawing object: state, current position, Print and measuring once; targets implement the primitives.
class Surface {
public:
    virtual ~Surface();

    // Current position in twips (CurrentX, CurrentY).
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }

    // Font name, size and weight, and the whole font at once (italic and underline come with it).
    void setFontName(const QString &name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    const FontSetting &font() const { return font_; }
    void setFont(const FontSetting &font) { font_ = font; }
    // The installed font the current font setting is drawn and measured with (pixel size in twips).
    QFont qfont() const;

    // FontTransparent: text without (true) or with its background filled in the back colour.
    void setFontTransparent(bool on) { transparent_ = on; }
    bool fontTransparent() const { return transparent_; }

    // Colours (ForeColor, BackColor, FillColor) and FillStyle.
    void setForeColor(const QColor &c) { fore_ = c; }
    QColor foreColor() const { return fore_; }
    void setBackColor(const QColor &c) { back_ = c; }
    QColor backColor() const { return back_; }
    void setFillColor(const QColor &c) { fill_ = c; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }

    // DrawWidth in target pixels (15 twips on pictures, one 600 dpi dot on paper) and DrawStyle.
    void setDrawWidth(int pixels) { drawWidth_ = qMax(1, pixels); }
    int drawWidth() const { return drawWidth_; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }

    // Print: text with its top-left at the current position; Keep moves X to its end, End starts the next line.
    void print(const QString &text, LineEnd end = LineEnd::End);
    // CurrentX = x: CurrentY = y: Print text.
    void printAt(const QString &text, double x, double y, LineEnd end = LineEnd::End)
    {
        x_ = x;
        y_ = y;
        print(text, end);
    }
    // A bare Print: X to 0, Y one line of the current font lower.
    void newLine();
    // TextWidth / TextHeight in twips in the current font (widest line; line height times line count).
    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QString()) const;
    // Height a line of text covers on the page: the font's ascent plus descent, without the leading.
    double textCellHeight() const;
    // From a line's top to its baseline in the current font: a smaller size printed this much lower than a larger
    // one minus its own stands on the same baseline.
    double textAscent() const;
    // The font size at which `text` takes at most `width` twips across and, when `height` is above 0, at most
    // `height` down (its cell height): the current size when it fits already.
    double fittedFontSize(const QString &text, double width, double height = 0) const;
    // Print that scales the text down to fit `width` twips across and, when `height` is above 0, `height` down (a
    // stand-in face larger than the one a place was laid out for), on the baseline the current font prints (as far
    // as `height` allows); the position moves as after a print in the current font, Keep to the text's end.
    void printFitted(const QString &text, double width, LineEnd end = LineEnd::End, double height = 0);
    // Print centred on the band from `left`, `width` twips wide, by the text's width; a text wider than the band
    // (less two screen pixels at either side, clear of its rules) is scaled down to fit it.
    void printCentredFitted(const QString &text, double left, double width, LineEnd end = LineEnd::End);

    // Line from (x1,y1) to (x2,y2), as a box or a filled box; the position moves to (x2,y2).
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt,
              LineMode mode = LineMode::Line);
    // Circle with centre and radius; angles in radians (negative: joined to the centre); aspect = height/width.
    void circle(double x, double y, double radius, std::optional<QColor> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // PSet: one point of DrawWidth size; the position moves there.
    void pset(double x, double y, std::optional<QColor> color = std::nullopt);
    // Cls: fills with the back colour and resets the position to (0, 0).
    void cls();
    // PaintPicture: the whole image (or `source`, in image pixels) scaled into the twip rectangle.
    void paintPicture(const QImage &image, double x, double y, double w, double h, const QRectF &source = QRectF());
    // Text turned by `angleDegrees` counter-clockwise about its top-left (x,y): 90 reads bottom to top.
    // The position does not move.
    void printRotated(const QString &text, double x, double y, double angleDegrees);

    // Draws what follows as a picture of `pictureSize` twips scaled into `target` and clipped to it,
    // with its own state (position 0,0), until endPicture() restores the page state.
    void beginPicture(const QRectF &target, const QSizeF &pictureSize);
    void endPicture();

    // Document: NewPage, EndDoc (true when the document was completed), KillDoc, Page (1-based).
    void newPage();
    bool endDoc();
    void abortDoc();
    int page() const { return page_; }
    // Asked as each page begins, before anything is drawn on it; a false answer cancels the document: the error
    // "The printing was cancelled." is set, and a print job draws nothing more.
    using PageListener = std::function<bool(int page)>;
    void setPageListener(PageListener listener) { listener_ = std::move(listener); }
    // Orientation of the page under way (before anything is drawn on it) and of the pages after it.
    void setOrientation(Orientation o);
    Orientation orientation() const { return orientation_; }

    // Width, Height (the sheet or picture) and ScaleWidth, ScaleHeight (drawable area), in twips.
    double width() const { return metrics().width; }
    double height() const { return metrics().height; }
    double scaleWidth() const { return metrics().scaleWidth; }
    double scaleHeight() const { return metrics().scaleHeight; }

    // Whether every call so far succeeded; the first error's text.
    bool ok() const { return error_.isEmpty(); }
    QString lastError() const { return error_; }

protected:
    Surface() = default;

    // Text drawing data handed to a target.
    struct TextItem {
        QString text;
        FontSetting plan;
        QFont font; // installed font, pixel size in twips
        QColor color;
        bool transparent = true;
        QColor back;      // background when not transparent
        double angle = 0; // degrees counter-clockwise
    };

    // Primitives in the coordinates of the page or placed picture (see placement()); twips throughout.
    virtual void drawText(const QPointF &topLeft, const TextItem &item) = 0;
    virtual void drawLine(const QPointF &a, const QPointF &b, const PenSetting &pen) = 0;
    virtual void drawRect(const QRectF &rect, const PenSetting &pen, std::optional<QColor> fill) = 0;
    // Ellipse (or arc / pie when angles are given, radians counter-clockwise from 3 o'clock).
    virtual void drawEllipse(const QPointF &centre, double rx, double ry, std::optional<double> start,
                             std::optional<double> end, bool pie, const PenSetting &pen,
                             std::optional<QColor> fill) = 0;
    virtual void drawPoint(const QPointF &p, const PenSetting &pen) = 0;
    virtual void drawImage(const QRectF &target, const QImage &image, const QRectF &source) = 0;
    // Fills `rect` (the whole page, or the placed picture) with `color`.
    virtual void clear(const QRectF &rect, const QColor &color) = 0;
    // Page and document events; the page begins lazily with its first drawing.
    virtual void beginPage(int page) { Q_UNUSED(page); }
    virtual void endPage() {}
    virtual bool finishDocument() { return true; }
    virtual void abortDocument() {}
    // The page metrics for the current orientation.
    virtual PageMetrics metrics() const = 0;
    // Twips per DrawWidth pixel of this target.
    virtual double twipsPerPenPixel() const = 0;

    // Maps picture coordinates to page twips (identity outside beginPicture), and the placed picture's clip.
    const QTransform &placement() const { return placement_; }
    std::optional<QRectF> placementClip() const { return clip_; }
    // Records a failure (the first one is kept).
    void setError(const QString &text);
    // Starts the page under way if nothing has been drawn on it yet.
    void ensurePage();
    bool documentStarted() const { return documentStarted_; }

private:
    // State kept across beginPicture / endPicture.
    struct SavedState {
        double x, y;
        FontSetting font;
        bool transparent;
        QColor fore, back, fill;
        FillStyle fillStyle;
        int drawWidth;
        DrawStyle drawStyle;
        QTransform placement;
        std::optional<QRectF> clip;
        QSizeF pictureSize;
    };
    PenSetting currentPen(std::optional<QColor> color) const;
    std::optional<QColor> currentFill() const;

    double x_ = 0;
    double y_ = 0;
    FontSetting font_;
    bool transparent_ = true;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    QColor fill_ = Qt::black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    Orientation orientation_ = Orientation::Portrait;
    int page_ = 1;
    bool pageStarted_ = false;
    bool documentStarted_ = false;
    QString error_;
    PageListener listener_;
    QTransform placement_;
    std::optional<QRectF> clip_;
    std::vector<SavedState> saved_;
};

// Draws with a QPainter: on a picture image (15 twips per pixel) or a paged device (QPdfWriter, QPrinter).
class PainterSurface : public Surface {
public:
    // A picture: the image (owned by the caller, outliving this) is W/15 x H/15 pixels for W x H twips.
    explicit PainterSurface(QImage *image);
    // A paged device (owned by the caller): origin at the printable area's top-left, pages by newPage().
    explicit PainterSurface(QPagedPaintDevice *device);
    ~PainterSurface() override;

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
    double twipsPerPenPixel() const override;

private:
    // Runs `paint` with a painter whose coordinates are twips of the page (or placed picture).
    template <typename F> void paint(F &&paint);
    QPen qpen(const PenSetting &pen) const;

    QImage *image_ = nullptr;
    QPagedPaintDevice *paged_ = nullptr;
    std::unique_ptr<QPainter> painter_; // kept open across a paged document
};

} // namespace gv
