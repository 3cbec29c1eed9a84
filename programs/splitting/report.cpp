/*
 * Draws the splitting report, paper and preview through the same code. DrawSplittingPage puts down
 * the page header, then hands the grid rows to DrawSplittingPageBody, which takes their printable
 * texts, settles one font size from the row count and leaves the drawing to DrawRuledTable. Only
 * paper passes a callback for further pages.
 */
#include "programs/splitting/report.h"

#include "frame/pages/reportprint.h"
#include "programs/splitting/calculation.h"

#include <algorithm>

namespace gv {

namespace {

constexpr int kCols = 6;

// Names and units pair up by position with the grid's columns, so a changed column order must
// change both lists and kCols.
const QStringList kNames{QStringLiteral("Specimen"), QStringLiteral("Diameter"), QStringLiteral("Length"),
                         QStringLiteral("Weight"),   QStringLiteral("Pmax"),     QStringLiteral("fs")};
const QStringList kUnits{QString(),
                         QStringLiteral("(cm)"),
                         QStringLiteral("(cm)"),
                         QStringLiteral("(kg)"),
                         QStringLiteral("(kg)"),
                         QStringLiteral("(ksc)")};

} // namespace

// With room for 68 lines of 7 point, 65 rows (65 + 3) just fit; 66 need 69, so the fitted size
// drops below 7, is raised back to 7, and the last row continues overleaf.
double splittingBodyFontSize(Surface &s, int dataRows)
{
    // The title line, the two header lines and one line per data row.
    return std::max(fittedBodyFontSize(s, dataRows + 3, kSplittingBodyTop, kSplittingBodySize), kSplittingSmallestSize);
}

void DrawSplittingPageBody(Surface &s, const TextTable &rows, const std::function<void()> &nextPage)
{
    // Every row as the grid holds it, whatever its specimen number, calculated or not; an input "Calculate" refuses is
    // printed blank.
    const TextTable printed = splittingPrintedRows(rows);
    QList<QStringList> cells;
    for (int r = 0; r < rows.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < kCols; ++c)
            row << printed.cell(r, c);
        cells << row;
    }
    // An empty table is sized as one row, 1 + 3 = 4 lines.
    const double size = splittingBodyFontSize(s, std::max(rows.rows(), 1));
    DrawRuledTable(
        s, RuledTable{QStringLiteral("Splitting Test"), kNames, kUnits, kSplittingBodyTop, kSplittingContinueTop},
        cells,
        [&s, size] {
            s.setFontSize(size);
            s.setFontBold(false);
            s.setDrawWidth(2);
            s.setFontTransparent(true);
        },
        nextPage);
}

void DrawSplittingPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview, const QDate &date)
{
    MaterialsFrameOptions opt =
        preview ? MaterialsFrameOptions::forPreview() : MaterialsFrameOptions::forPrintOn11520(1);
    opt.date = date;
    DrawMaterialsPageHeader(s, d.frame, brand, opt);
    if (preview) {
        DrawSplittingPageBody(s, d.rows);
        return;
    }
    DrawSplittingPageBody(s, d.rows, [&] {
        // The new page comes first, so that s.page() below gives its number to the header.
        s.newPage();
        MaterialsFrameOptions next = MaterialsFrameOptions::forPrintOn11520(s.page());
        next.date = date;
        DrawMaterialsShortPageHeader(s, d.frame, brand, next);
    });
}

} // namespace gv
