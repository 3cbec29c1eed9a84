/*
 * Prints one report page of a specimen test: titles and brand header, the graph centred in the
 * band, then a boxed summary heading and one line for each row. The order counts, because the
 * graph callback may leave another font and pen behind, so the text state is set again after it.
 */
#include "frame/specimenpage.h"

namespace gv {

void DrawSpecimenPage(Surface &s, const SpecimenPage &page, const PageBrand &brand)
{
    s.setFontName(QStringLiteral("DilleniaUPC"));
    SoilPageFrame frame;
    static_cast<PageTitles &>(frame) = page.titles;
    PageFrameOptions opt = page.frame.frameOptions(s);
    opt.footerOffset = page.footerOffset;
    // Without a brand the footer keeps the bold of the titles, as the pages always printed it.
    opt.keepFooterWeight = true;
    s.setFontBold(!brand.isSet());
    ShortHeaderBrand name = ShortHeaderBrand::forPrint();
    name.linesOfD = page.brandLinesOfD;
    DrawShortPageHeader(s, frame, brand, opt, name);

    // The graph as vectors, centred on 5850 (the middle of the band from 500 to 11200).
    const double gx = 500 + (10700 - page.graphSize.width()) / 2;
    // A page without a graph callback leaves the space empty; the summary keeps its own top either
    // way.
    if (page.graph)
        page.graph(s, QRectF(QPointF(gx, page.graphTop), page.graphSize));

    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.setFontTransparent(true);
    s.setForeColor(Qt::black);
    s.setDrawWidth(2);
    s.line(500, page.summaryTop, s.scaleWidth() - 500, page.summaryTop + s.textHeight(QStringLiteral("n")),
           std::nullopt, LineMode::Box);
    s.setFontBold(true);
    const QString title = QStringLiteral("SUMMARY");
    s.printAt(title, 500 + (10700 - s.textWidth(title)) / 2, page.summaryTop);
    s.setFontBold(false);
    s.setCurrentY(page.rowsTop);
    const QString equals = QStringLiteral("  =  ");
    // Values are right-aligned: each ends where seven zeros printed from 7000 would end, and a
    // longer value grows to the left.
    const double valueEnd = 7000 + s.textWidth(QStringLiteral("0000000"));
    for (const SummaryRow &row : page.rows) {
        const double y = s.currentY();
        s.printAt(row.caption, 2500, y, LineEnd::Keep);
        s.printAt(equals, 500 + (10700 - s.textWidth(equals)) / 2, y, LineEnd::Keep);
        s.printAt(row.value, valueEnd - s.textWidth(row.value), y, LineEnd::Keep);
        // The unit is printed without LineEnd::Keep, so it moves the current y on to the next row.
        s.printAt(row.unit, 8000, y);
    }
}

} // namespace gv
