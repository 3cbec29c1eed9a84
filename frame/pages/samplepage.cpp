#include "frame/pages/samplepage.h"

namespace gv {

void DrawSpecimenPage(Surface &s, const SpecimenPage &page, const PageBrand &brand)
{
    const double entrySize = s.font().size;
    s.setFontName(QStringLiteral("DilleniaUPC"));
    SoilPageFrame frame;
    static_cast<PageTitles &>(frame) = page.titles;
    PageFrameOptions opt = page.frame.frameOptions(s);
    opt.footerOffset = page.footerOffset;
    // Without a brand the footer keeps the bold of the titles, as the pages always printed it.
    opt.keepFooterWeight = true;
    // The suite line stays regular: the footer's bold does not carry into it.
    opt.regularSuiteLine = true;
    if (page.suiteInEntrySize)
        opt.suiteMeasureSize = entrySize;
    s.setFontBold(!brand.isSet());
    ShortHeaderBrand name = ShortHeaderBrand::forPrint();
    name.linesOfD = page.brandLinesOfD;
    name.size = page.brandSize;
    DrawShortPageHeader(s, frame, brand, opt, name);
    if (page.frameOnly)
        return;

    // The graph as vectors, centred on 5850 (the middle of the band from 500 to 11200).
    const double gx = 500 + (10700 - page.graphSize.width()) / 2;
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
    const double valueEnd = 7000 + s.textWidth(QStringLiteral("0000000"));
    for (const SummaryRow &row : page.rows) {
        const double y = s.currentY();
        const double equalsX = 500 + (10700 - s.textWidth(equals)) / 2;
        // A caption longer than its place in the stand-in face is set smaller, so it ends before the "=".
        const double room = equalsX - 2500 - 20;
        if (s.textWidth(row.caption) > room) {
            s.setFontSize(s.fittedFontSize(row.caption, room));
            s.printAt(row.caption, 2500, y, LineEnd::Keep);
            s.setFontSize(12);
        } else {
            s.printAt(row.caption, 2500, y, LineEnd::Keep);
        }
        s.printAt(equals, equalsX, y, LineEnd::Keep);
        s.printAt(row.value, valueEnd - s.textWidth(row.value), y, LineEnd::Keep);
        s.printAt(row.unit, 8000, y);
    }
}

} // namespace gv
