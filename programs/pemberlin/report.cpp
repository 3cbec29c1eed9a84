/*
 * Draws the specific gravity report page and hands the same drawing to the printer and to the
 * preview window. Printing and preview both end in DrawSpecificReportPage, which supplies one
 * routine for the header and one for the body. The body sets its font, measures one line of text
 * and places the rows of both tables in multiples of that height, with the chart drawn between
 * them. The surface keeps its font, pen width and colour from one step to the next, so the order
 * of the drawing steps matters.
 */
#include "programs/pemberlin/report.h"

#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"
#include "programs/pemberlin/graphs.h"

namespace gv {

namespace {

constexpr double kX0 = 500;  // left edge of both tables
constexpr double kY0 = 4400; // top of the body

struct Body {
    Surface &s;
    double h;

    void at(const QString &text, double x, double y) const
    {
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.print(text, LineEnd::Keep);
    }
    // A text centred in [left, left + width], not clipped.
    void centred(const QString &text, double left, double width, double y) const
    {
        if (text.isEmpty())
            return;
        at(text, left + (width - s.textWidth(text)) / 2, y);
    }
    void line(double x1, double y1, double x2, double y2) const { s.line(x1, y1, x2, y2); }
    void box(double x1, double y1, double x2, double y2) const { s.line(x1, y1, x2, y2, std::nullopt, LineMode::Box); }
};

// A row or trial number as the page prints numbers: the sign place before it and a blank after.
QString number(int n)
{
    // 4 becomes " 4 ". Callers measure the text without its last character, so the sign place
    // counts towards the centring and the trailing blank does not.
    return QStringLiteral(" %1 ").arg(n);
}

struct TestingRow {
    const char *number;
    const char *caption;
    const char *unit; // nullptr: none
    const char *previewUnit;
    // Distance from the table's left edge; not read for rows whose unit is nullptr.
    double unitX;
};
// Entry n - 1 captions grid row n: drawTestingTable prints these texts and the grid's cells on the
// same line by index alone, so the order here must follow the grid's rows.
const TestingRow kTestingRows[10] = {
    {"1.", "Temperature", "(Degree Celsius)", "Degree Celsius", 2700},
    {"2.", "Flask + Water", "(g)", "g", 3700},
    {"3.", "Flask + Water + Soil", "(g)", "g", 3700},
    {"4.", "Container No.", nullptr, nullptr, 0},
    {"5.", "Dry Soil + Container", "(g)", "g", 3700},
    {"6.", "Weight of Container", "(g)", "g", 3700},
    {"7.", "Dry Soil", "(g)", "g", 3700},
    {"8.", "Correction Factor", nullptr, nullptr, 0},
    {"9.", "Specific Gravity", nullptr, nullptr, 0},
    {"10.", "Average Specific Gravity", nullptr, nullptr, 0},
};

void drawCalibrationTable(const Body &b, const TextTable &cal)
{
    const double h = b.h, x0 = kX0, y0 = kY0;
    b.s.setFontBold(true);
    b.at(QStringLiteral("Calibration Data"), x0, y0);
    // Nine lines high: two for the headings and seven for the points. The height is fixed here,
    // while the loops below run to kCalibrationPoints, so the two have to change together.
    b.box(x0, y0 + h, x0 + 4000, y0 + 10 * h);
    b.line(x0, y0 + 3 * h, x0 + 4000, y0 + 3 * h);
    b.line(x0 + 1000, y0 + h, x0 + 1000, y0 + 10 * h);
    b.line(x0 + 2500, y0 + h, x0 + 2500, y0 + 10 * h);
    // The frame and the dividers above use the width of 2 set by the body; the rules between the
    // points are thin.
    b.s.setDrawWidth(1);
    b.centred(QStringLiteral("No."), x0, 1000, y0 + h);
    b.centred(QStringLiteral("Flask + Water"), x0 + 1000, 1500, y0 + h);
    b.centred(QStringLiteral("Temperature"), x0 + 2500, 1500, y0 + h);
    b.centred(QStringLiteral("(g)"), x0 + 1000, 1500, y0 + 2 * h);
    b.centred(QStringLiteral("(Celsius)"), x0 + 2500, 1500, y0 + 2 * h);
    b.s.setFontBold(false);
    for (int r = 1; r <= kCalibrationPoints; ++r) {
        // Centred by the width of the number with its sign place.
        const QString n = number(r);
        b.at(n, x0 + (1000 - b.s.textWidth(n.chopped(1))) / 2, y0 + (r + 2) * h);
        // The last point needs no rule, as the box's bottom edge lies there: for r = 7 it would
        // fall on y0 + 10h.
        if (r < kCalibrationPoints)
            b.line(x0, y0 + (r + 3) * h, x0 + 4000, y0 + (r + 3) * h);
    }
    for (int r = 1; r <= kCalibrationPoints; ++r)
        for (int col = 1; col <= 2; ++col)
            b.centred(cal.cell(r, col), x0 + 1000 + (col - 1) * 1500, 1500, y0 + (r + 2) * h);
}

void drawTestingTable(const Body &b, const TextTable &g, double R, double top, bool preview)
{
    // top: the table's top edge, y0 + 16h unless the chart reaches lower.
    const double h = b.h, x0 = kX0, c = (R - x0 - 4000) / 3;
    auto rowY = [&](int n) { return top + n * h; };
    b.s.setFontBold(true);
    b.at(QStringLiteral("Testing Data"), x0, top - h);
    b.s.setDrawWidth(2);
    b.box(x0, top, R, rowY(11));
    b.line(x0, rowY(1), R, rowY(1));
    b.line(x0 + 4000, top, x0 + 4000, rowY(11));
    for (int j = 0; j <= 3; ++j)
        b.line(x0 + 4000 + j * c, top, x0 + 4000 + j * c, rowY(10));
    b.line(x0, rowY(10), R, rowY(10));
    b.s.setDrawWidth(1);
    for (int j = 1; j <= 9; ++j)
        b.line(x0, rowY(j), R, rowY(j));
    b.centred(QStringLiteral("Trial No."), x0, 4000, top);
    for (int j = 0; j < kTrials; ++j) {
        const QString n = number(j + 1);
        b.at(n, x0 + 4000 + j * c + (c - b.s.textWidth(n.chopped(1))) / 2, top);
    }
    b.s.setFontBold(false);
    for (int n = 1; n <= 10; ++n) {
        const TestingRow &row = kTestingRows[n - 1];
        const double y = rowY(n);
        // "10." starts 60 twips further left to make room for its second digit.
        b.at(QString::fromLatin1(row.number), x0 + (n == 10 ? 140 : 200), y);
        b.at(QString::fromLatin1(row.caption), x0 + 400, y);
        if (row.unit) {
            // Without its bracket the temperature unit starts 100 twips further right, at 2800;
            // the gram units keep their place.
            const bool degrees = n == 1;
            b.at(QString::fromLatin1(preview ? row.previewUnit : row.unit),
                 x0 + (preview && degrees ? 2800 : row.unitX), y);
        }
    }
    for (int r = 1; r <= 9; ++r)
        for (int t = 1; t <= kTrials; ++t)
            b.centred(g.cell(r, t), x0 + 4000 + (t - 1) * c, c, rowY(r));
    // The average is read from the first trial's column and centred across all three, so it
    // appears once even when the grid repeats it under each trial.
    b.centred(g.cell(kRowGsAvg, 1), x0 + 4000, R - x0 - 4000, rowY(10));
    // Leaves the print position at the left, on the table's bottom edge.
    b.s.setCurrentX(0);
    b.s.setCurrentY(rowY(11));
}

} // namespace

SoilPageFrame specificPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return {QString::fromUtf8("การทดสอบหาความถ่วงจำเพาะของดิน"), QStringLiteral("Specific Gravity Test"), statusText,
            general};
}

void DrawSpecificReportBody(Surface &s, const SpecificReportData &d, bool preview)
{
    // The font has to be set before the line height is measured below, since that height places
    // every row of both tables.
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    s.setFontBold(false);
    const Body b{s, s.textHeight(QStringLiteral("n"))};
    // The chart and the testing table end at the title box's right side, on paper and in the preview.
    const double R = s.scaleWidth() - 500;
    // A point left out of the fit and a trial input refused are printed blank, as "Calculate" named them.
    drawCalibrationTable(b, printedCalibration(d.calibration, d.fit));
    const CalibrationGraphLayout layout;
    // On a surface 11420 wide R is 10920 and the chart starts at 5025, which leaves 525 twips
    // between it and the calibration table's right edge at 4500.
    const double xg = R - layout.outer.width();
    const QRectF chart(xg, kY0 + b.h, layout.outer.width(), layout.outer.height());
    DrawCalibrationGraph(s, chart, d.fit);
    // The chart works on the same surface and sets its own colours, so the body's settings are
    // made again before the testing table measures and prints its texts.
    s.setFontSize(13);
    s.setFontTransparent(true);
    s.setForeColor(QColor(0, 0, 0));
    // The testing table never lies under the chart: it starts below it when the chart reaches lower.
    const double top = std::max(kY0 + 16 * b.h, chart.bottom() + 100);
    // With a line height of 280 the chart decides: 4400 + 280 + 4335 + 100 = 9115 against 4400 +
    // 16 * 280 = 8880. With 300 the lines decide, 9200 against 9135.
    drawTestingTable(b, printedTrials(d.specific), R, top, preview);
}

void DrawSpecificReportPage(Surface &s, const SpecificReportData &d, const PageBrand &brand, bool preview,
                            const QDate &date)
{
    PageFrameOptions o =
        preview ? PageFrameOptions::forPreview(1, s.width(), 1000) : PageFrameOptions::forPrint(s.page());
    o.date = date;
    // Both routines refer to this call's arguments and options, so they have to run before it
    // returns.
    DrawOnePageReport(
        s, brand, [&](Surface &page, const PageBrand &b) { DrawSoilPageHeader(page, d.frame, b, o); },
        [&](Surface &page) { DrawSpecificReportBody(page, d, preview); });
}

bool PrintSpecificReport(QWidget *parent, const SpecificReportData &d, Database &project, const QString &projectPath,
                         PrintTo to)
{
    // The date is not passed, so the default argument takes the current day each time the page is
    // drawn.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Specific")),
        [&d](Surface &s, const PageBrand &brand) { DrawSpecificReportPage(s, d, brand, false); }, to);
}

PreviewWindow::PageRoutine specificPreviewPage(std::function<SpecificReportData()> data)
{
    // The routine keeps its own copy of the function and calls it at each drawing, so a redraw
    // shows the form's present values. An empty function would throw std::bad_function_call at the
    // drawing, not here.
    return [data](Surface &s, const PageBrand &brand) { DrawSpecificReportPage(s, data(), brand, true); };
}

PreviewWindow *ShowSpecificPreview(QPointer<PreviewWindow> &window, Database &project,
                                   std::function<SpecificReportData()> data, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page)
{
    // The window is the caller's QPointer, which Qt clears when the window is deleted, so a closed
    // and deleted preview leaves null there and not a dangling pointer.
    return ShowOnePagePreview(window, project, specificPreviewPage(std::move(data)), std::move(print), parent, page);
}

} // namespace gv
