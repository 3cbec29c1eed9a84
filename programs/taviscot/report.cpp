#include "programs/taviscot/report.h"

#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"

#include <algorithm>

namespace gv {

namespace {

constexpr double kLeft = 500;          // L: left edge of both tables
constexpr double kFooterOffset = 1000; // the footer line above the page's foot
constexpr double kFooterGap = 100;     // kept clear above the footer line

// The body's geometry once its font is set: tables from L to R, lines one "n" high from the page's body top.
struct Body {
    Surface &s;
    double R, W, th;
    double top;
    double y(double line) const { return top + line * th; }
};

// A text centred over columns a to b of a table whose columns are w wide.
void spanText(Body &b, const QString &text, int a, int bcol, double w, double line)
{
    const double x = kLeft + a * w + ((bcol - a + 1) * w - b.s.textWidth(text)) / 2;
    b.s.printAt(text, x, b.y(line), LineEnd::Keep);
}

// A cell text centred in its column as it stands, scaled down when wider than the column; a blank prints nothing.
void cellText(Body &b, const QString &text, int col, double w, double line)
{
    if (text.trimmed().isEmpty())
        return;
    b.s.setCurrentY(b.y(line));
    b.s.printCentredFitted(text, kLeft + col * w, w, LineEnd::Keep);
}

// The title of a table part: the table's name, "(Continue)" after it on a continuation page.
QString partTitle(const QString &name, bool continued)
{
    return continued ? name + QStringLiteral("(Continue)") : name;
}

// Readings `first` to `first + count - 1` under the title at line t: the frame from t + 1, three heading lines,
// one line per row.
void readingsPart(Body &b, const TextTable &readings, int first, int count, double t, bool continued)
{
    Surface &s = b.s;
    const double w = b.W / kMoistureCols;
    const double bottom = b.y(t + count + 4);
    s.setFontBold(true);
    s.printAt(partTitle(QStringLiteral("Moisture Content Data"), continued), kLeft, b.y(t));
    s.setDrawWidth(2);
    s.line(kLeft, b.y(t + 1), b.R, bottom, std::nullopt, LineMode::Box);
    s.line(kLeft, b.y(t + 4), b.R, b.y(t + 4));
    s.line(kLeft + w, b.y(t + 2), b.R, b.y(t + 2));
    s.line(kLeft + w, b.y(t + 1), kLeft + w, bottom);
    s.line(kLeft + 5 * w, b.y(t + 1), kLeft + 5 * w, bottom);
    s.setDrawWidth(1);
    for (int g = 2; g <= 8; ++g)
        if (g != 5)
            s.line(kLeft + g * w, b.y(t + 2), kLeft + g * w, bottom);
    for (int i = 1; i < count; ++i)
        s.line(kLeft, b.y(t + 4 + i), b.R, b.y(t + 4 + i));

    spanText(b, QStringLiteral("Before Oven"), 1, 4, w, t + 1);
    spanText(b, QStringLiteral("After Oven"), 5, 8, w, t + 1);
    spanText(b, QStringLiteral("Specimen"), 0, 0, w, t + 2);
    const QString names[kQuantities] = {QStringLiteral("Width"), QStringLiteral("Thickness"), QStringLiteral("Length"),
                                        QStringLiteral("Weight")};
    const QString units[kQuantities] = {QStringLiteral("(mm)"), QStringLiteral("(mm)"), QStringLiteral("(mm)"),
                                        QStringLiteral("(g)")};
    for (int group : {kBeforeCol, kAfterCol})
        for (int q = 0; q < kQuantities; ++q) {
            spanText(b, names[q], group + q, group + q, w, t + 2);
            spanText(b, units[q], group + q, group + q, w, t + 3);
        }
    s.setFontBold(false);
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < kMoistureCols; ++c)
            cellText(b, readings.cell(first + i, c), c, w, t + 4 + i);
}

// Result slots `first` to `first + count - 1` under the title at line t: the frame from t + 1, two heading lines,
// one line per slot, and on the last part the "Average" row closing the frame.
void resultsPart(Body &b, const TextTable &results, int first, int count, double t, bool continued, bool last)
{
    Surface &s = b.s;
    const double w = b.W / kResultCols;
    const double top = t + 1;                            // names line
    const double end = top + 2 + count + (last ? 1 : 0); // the frame's bottom line
    s.setFontBold(true);
    s.printAt(partTitle(QStringLiteral("Result of Calculation"), continued), kLeft, b.y(t));
    s.setDrawWidth(2);
    s.line(kLeft, b.y(top), b.R, b.y(end), std::nullopt, LineMode::Box);
    s.line(kLeft, b.y(top + 2), b.R, b.y(top + 2));
    for (int g = 1; g < kResultCols; ++g)
        s.line(kLeft + g * w, b.y(top), kLeft + g * w, b.y(end));
    if (last)
        s.line(kLeft, b.y(end - 1), b.R, b.y(end - 1));
    s.setDrawWidth(1);
    for (int i = 1; i < count; ++i)
        s.line(kLeft, b.y(top + 2 + i), b.R, b.y(top + 2 + i));

    const QString names[kResultCols] = {QStringLiteral("Specimen"), QStringLiteral("Shrinkage at Width"),
                                        QStringLiteral("Shrinkage at Thickness"), QStringLiteral("Shrinkage at Length"),
                                        QStringLiteral("Moisture Content")};
    for (int c = 0; c < kResultCols; ++c) {
        spanText(b, names[c], c, c, w, top);
        if (c > 0)
            spanText(b, QStringLiteral("(%)"), c, c, w, top + 1);
    }
    s.setFontBold(false);
    for (int i = 0; i < count && first + i < results.rows(); ++i)
        for (int c = 0; c < kResultCols; ++c)
            cellText(b, results.cell(first + i, c), c, w, top + 2 + i);
    if (!last)
        return;
    spanText(b, QStringLiteral("Average"), 0, 0, w, end - 1);
    const QStringList means = moistureAverages(results);
    for (int c = 1; c < kResultCols; ++c)
        if (!means[c - 1].isEmpty())
            spanText(b, means[c - 1], c, c, w, end - 1);
}

} // namespace

MaterialsPageFrame moisturePageFrame(const QString &statusText, const MaterialsGeneralData &general)
{
    return materialsPageFrame(kMoistureThaiTitle, kMoistureTitle, statusText, general);
}

int moistureLinesFrom(Surface &s, double top)
{
    const FontSetting kept = s.font();
    s.setFontBold(false);
    s.setFontSize(kMoistureBodySize);
    const double th = s.textHeight(QStringLiteral("n"));
    s.setFont(kept);
    return int((double(qint64(s.height())) - kFooterOffset - kFooterGap - top) / th);
}

void DrawMoistureBody(Surface &s, const MoistureReportData &d, const std::function<void()> &nextPage)
{
    // The font every page of the body starts in; the lines are as high on each.
    auto bodyFont = [&s] {
        s.setFontSize(kMoistureBodySize);
        s.setFontBold(false);
        s.setFontTransparent(true);
    };
    bodyFont();
    Body b{s, s.scaleWidth() - 500, s.scaleWidth() - 1000, s.textHeight(QStringLiteral("n")), kMoistureBodyTop};
    int room = moistureLinesFrom(s, b.top);
    // Ends the page; false when there is no next page to go on with.
    auto turn = [&] {
        if (!nextPage)
            return false;
        nextPage();
        bodyFont();
        b.top = kMoistureContinueTop;
        room = moistureLinesFrom(s, b.top);
        return true;
    };

    // The readings: a part takes its title, three heading lines and as many rows as the page has room for.
    // A reading "Calculate" refused is printed blank.
    const TextTable readings = printedMoistureReadings(d.readings);
    const int D = readings.rows();
    int line = 0;
    for (int first = 0;;) {
        const int count = std::min(D - first, std::max(room - 4, 1));
        readingsPart(b, readings, first, count, 0, first > 0);
        first += count;
        line = count + 4;
        if (first >= D)
            break;
        if (!turn())
            return;
    }

    // The results, a line below the readings: a part takes its title, two heading lines and its slots; the last
    // one the "Average" row too, which never stands on a page without a slot above it.
    const int slotCount = std::max(D, d.results.rows());
    int title = line + 1, bottom = 0;
    for (int first = 0;;) {
        // A fresh page takes at least one slot and the "Average" row after the last, however little room it has,
        // so the results always come to an end.
        const int left = slotCount - first, fit = title == 0 ? std::max(room - 3, 2) : room - title - 3;
        const bool last = left + 1 <= fit;
        const int count = last ? left : std::min(left - 1, fit);
        if (count > 0 || last) {
            resultsPart(b, d.results, first, count, title, first > 0, last);
            first += count;
            bottom = title + 3 + count + (last ? 1 : 0);
            if (last)
                break;
        }
        if (!turn())
            return;
        title = 0;
    }
    s.setDrawWidth(1);
    s.setCurrentX(0);
    s.setCurrentY(b.y(bottom));
}

void DrawMoisturePage(Surface &s, const MoistureReportData &d, const PageBrand &brand, bool preview, const QDate &date)
{
    MaterialsFrameOptions opt = preview ? MaterialsFrameOptions::forPreview() : MaterialsFrameOptions::forPrint(1, 710);
    opt.date = date;
    DrawMaterialsPageHeader(s, d.frame, brand, opt);
    if (preview) {
        DrawMoistureBody(s, d);
        return;
    }
    DrawMoistureBody(s, d, [&] {
        s.newPage();
        // The short page header: footer with the page number, suite line, title box and brand.
        MaterialsFrameOptions next = MaterialsFrameOptions::forPrint(s.page(), 710);
        next.date = date;
        DrawMaterialsShortPageHeader(s, d.frame, brand, next);
    });
}

bool PrintMoistureReport(QWidget *parent, const MoistureReportData &d, Database &project, const QString &projectPath,
                         PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Taviscot")),
        [&d](Surface &s, const PageBrand &brand) { DrawMoisturePage(s, d, brand, false); }, to);
}

PreviewWindow::PageRoutine moisturePreviewPage(std::function<MoistureReportData()> data)
{
    return [data](Surface &s, const PageBrand &brand) { DrawMoisturePage(s, data(), brand, true); };
}

PreviewWindow *ShowMoisturePreview(QPointer<PreviewWindow> &window, Database &project,
                                   std::function<MoistureReportData()> data, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page)
{
    return ShowOnePagePreview(window, project, moisturePreviewPage(std::move(data)), std::move(print), parent, page);
}

} // namespace gv
