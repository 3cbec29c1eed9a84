/*
 * Draws the weld test's one-page report on a surface, the same way for preview and paper. The page
 * routine picks the header options, then hands the shared one-page report code two callbacks, one
 * for the header and one for the table. The table body places everything by text line, counted
 * down from a fixed top, so the rules and the text share one grid.
 */
#include "programs/welds/report.h"

#include "frame/pages/reportprint.h"
#include "programs/welds/tables.h"

namespace gv {

namespace {

constexpr double kLeft = 500;
constexpr double kLabelRight = 4600;
constexpr double kTextLeft = 700;
constexpr double kLabelGap = 60; // kept clear of the label column's rule

// A text centred in its column on the line at y; a blank prints nothing, a wide one is scaled to its column.
void centred(Surface &s, const QString &text, double left, double width, double y)
{
    if (text.isEmpty())
        return;
    s.setCurrentY(y);
    s.printCentredFitted(text, left, width, LineEnd::Keep);
}

} // namespace

void DrawWeldPageBody(Surface &s, const TextTable &cells, bool preview)
{
    s.setFontSize(14);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double y0 = kWeldBodyTop, right = s.scaleWidth() - 500;
    // 5100 is kLabelRight plus the 500 right margin, so the last column's rule falls on the box's
    // right edge; change them together. With three specimens on a width of 11520, W is 2140.
    const double W = (s.scaleWidth() - 5100) / kWeldSpecimens;
    s.setFontBold(true);
    // Measured after the size and bold are set, since each line position below depends on it.
    const double TH = s.textHeight(QStringLiteral("n"));
    auto y = [&](int n) { return y0 + n * TH; };

    s.printAt(QStringLiteral("Tensile Strength Determination"), kLeft, y0);
    s.line(kLeft, y(1), right, y(10), std::nullopt, LineMode::Box);
    s.line(kLeft, y(2), right, y(2));
    s.line(kLabelRight, y(1), kLabelRight, y(10));
    for (int j = 1; j <= kWeldSpecimens; ++j)
        s.line(kLabelRight + j * W, y(1), kLabelRight + j * W, y(10));
    s.setDrawWidth(1);
    for (int n = 1; n <= 10; ++n)
        s.line(kLeft, y(n), right, y(n));

    const QStringList &captions = weldRowCaptions();
    const double labelWidth = kLabelRight - kTextLeft - kLabelGap;
    s.setCurrentX(kTextLeft);
    s.setCurrentY(y(1));
    s.printFitted(captions.value(0), labelWidth, LineEnd::Keep);
    for (int j = 1; j <= kWeldSpecimens; ++j)
        centred(s, QStringLiteral("Specimen No.%1").arg(j), kLabelRight + (j - 1) * W, W, y(1));

    s.setFontBold(preview);
    for (int r = kMaterialRow; r <= kTensileRow; ++r) {
        s.setCurrentX(kTextLeft);
        s.setCurrentY(y(r + 1));
        s.printFitted(captions.value(r), labelWidth, LineEnd::Keep);
    }

    s.setFontBold(false);
    for (int r = kMaterialRow; r <= kTensileRow; ++r)
        for (int j = 1; j <= kWeldSpecimens; ++j)
            centred(s, cells.cell(r, j).trimmed(), kLabelRight + (j - 1) * W, W, y(r + 1));
    s.setCurrentX(0);
    s.setCurrentY(y(10));
}

void DrawWeldsPage(Surface &s, const WeldReportData &d, const PageBrand &brand, bool preview, const QDate &date)
{
    MaterialsFrameOptions opt =
        preview ? MaterialsFrameOptions::forPreview() : MaterialsFrameOptions::forPrintOn11520(1);
    opt.date = date;
    // Both callbacks capture by reference, opt included, so they must not be called after this
    // function returns.
    DrawOnePageReport(
        s, brand, [&](Surface &page, const PageBrand &b) { DrawMaterialsPageHeader(page, d.frame, b, opt); },
        [&](Surface &page) { DrawWeldPageBody(page, d.cells, preview); });
}

} // namespace gv
