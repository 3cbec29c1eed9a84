#include "programs/splitting/report.h"

#include "frame/reportprint.h"

namespace gv {

namespace {

constexpr double kLeft = 500;
constexpr int kCols = 6;

const QStringList kNames{QStringLiteral("Specimen"), QStringLiteral("Diameter"), QStringLiteral("Length"),
                         QStringLiteral("Weight"),   QStringLiteral("Pmax"),     QStringLiteral("fs")};
const QStringList kUnits{QString(), QStringLiteral("(cm)"), QStringLiteral("(cm)"), QStringLiteral("(kg)"),
                         QStringLiteral("(kg)"), QStringLiteral("(ksc)")};

// A text centred in the band from `left`, `width` wide, on the line at y; a blank prints nothing.
void centred(Surface &s, const QString &text, double left, double width, double y)
{
    if (text.isEmpty())
        return;
    s.setCurrentY(y);
    s.printCentredFitted(text, left, width, LineEnd::Keep);
}

} // namespace

double splittingBodyFontSize(Surface &s, int dataRows)
{
    // The title line, the two header lines and one line per data row.
    return fittedBodyFontSize(s, dataRows + 3, kSplittingBodyTop, kSplittingBodySize);
}

void DrawSplittingPageBody(Surface &s, const TextTable &rows)
{
    const int R = std::max(rows.rows(), 1) + 1; // grid rows, the header row included
    s.setFontSize(splittingBodyFontSize(s, R - 1));
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double x0 = kLeft, x1 = s.scaleWidth() - 500, w = (x1 - x0) / kCols, y0 = kSplittingBodyTop;
    const double H = s.textHeight(QStringLiteral("n"));

    s.setFontBold(true);
    s.printAt(QStringLiteral("Splitting Test"), x0, y0);
    const double bottom = y0 + (R + 2) * H;
    s.line(x0, y0 + H, x1, bottom, std::nullopt, LineMode::Box);
    s.line(x0, y0 + 3 * H, x1, y0 + 3 * H);
    for (int i = 1; i <= kCols; ++i)
        s.line(x0 + i * w, y0 + H, x0 + i * w, bottom);
    s.setDrawWidth(1);
    for (int i = 1; i <= R - 1; ++i)
        s.line(x0, y0 + (i + 2) * H, x1, y0 + (i + 2) * H);
    for (int j = 0; j < kCols; ++j) {
        centred(s, kNames[j], x0 + j * w, w, y0 + H);
        centred(s, kUnits[j], x0 + j * w, w, y0 + 2 * H);
    }
    s.setFontBold(false);
    // Every row as the grid holds it, whatever its specimen number, calculated or not.
    for (int i = 1; i <= R - 1; ++i)
        for (int j = 0; j < kCols; ++j)
            centred(s, rows.cell(i - 1, j).trimmed(), x0 + j * w, w, y0 + (i + 2) * H);
    s.setCurrentX(0);
    s.setCurrentY(bottom);
}

void DrawSplittingPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview,
                       const QDate &date)
{
    MaterialsFrameOptions opt =
        preview ? MaterialsFrameOptions::forPreview() : MaterialsFrameOptions::forPrintOn11520(1);
    opt.date = date;
    DrawOnePageReport(
        s, brand, [&](Surface &page, const PageBrand &b) { DrawMaterialsPageHeader(page, d.frame, b, opt); },
        [&](Surface &page) { DrawSplittingPageBody(page, d.rows); });
}

} // namespace gv
