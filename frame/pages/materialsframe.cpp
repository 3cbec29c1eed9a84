/*
 * Builds the page frame of the materials reports and draws their shared data-page parts. The
 * general data and a set of options are turned into the structures of the common page-frame
 * routines, which draw either the full header or the short one. For paper, the data-page routine
 * draws the first header and hands the table code a callback that breaks the page and draws the
 * next header. The readings table works in rows counted from a starting height, so a caller can
 * place a part of the readings on whichever page it has reached.
 */
#include "frame/pages/materialsframe.h"

#include <algorithm>

namespace gv {

MaterialsGeneralData materialsGeneralData(const ProjectHeaderRecord &g)
{
    return {g.value(QStringLiteral("project_name")), g.value(QStringLiteral("project_location")),
            g.value(QStringLiteral("project_test")), g.value(QStringLiteral("project_check")),
            g.value(QStringLiteral("project_date"))};
}

PageGeneralData materialsPageData(const MaterialsGeneralData &g)
{
    // The third column's labels stand 1900 further right than the soil frame's; its values keep the soil
    // frame's "Sample No. : " spacing although no sample number is printed.
    return {{{QStringLiteral("Project Name : "), 3000},
             {QStringLiteral("Date of Test : "), 2900},
             {QStringLiteral("Sample No. : "), 0}},
            {{QStringLiteral("Project Name "), g.project, 0, 0},
             {QStringLiteral("Location           "), g.location, 1, 0},
             {QStringLiteral("Tested by "), g.tested, 2, 0},
             {QStringLiteral("Checked by "), g.checked, 2, 1},
             {QStringLiteral("Date of Test "), g.date, 2, 2}}};
}

MaterialsFrameOptions MaterialsFrameOptions::forPrint(int pageNumber, double logoX)
{
    MaterialsFrameOptions o;
    o.pageNumber = pageNumber;
    o.logoX = logoX;
    return o;
}

MaterialsFrameOptions MaterialsFrameOptions::forPrintOn11520(int pageNumber)
{
    MaterialsFrameOptions o = forPrint(pageNumber);
    o.brandCentreWidth = 11520;
    return o;
}

MaterialsFrameOptions MaterialsFrameOptions::forPreview()
{
    return forPrint(1, 720);
}

PageFrameOptions MaterialsFrameOptions::frameOptions(const Surface &s) const
{
    PageFrameOptions o = PageFrameOptions::forPrint(pageNumber, 1000);
    o.pageTextRight = 10700;
    // The cast drops any fraction of the width, so 11905.5 would centre the titles on 11905.
    o.centreWidth = double(qint64(s.width()));
    o.brandCentreWidth = brandCentreWidth;
    o.logoX = logoX;
    o.date = date;
    o.suiteLine = kMaterialsSuiteLine;
    return o;
}

void DrawMaterialsPageHeader(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand,
                             const MaterialsFrameOptions &opt)
{
    DrawPageHeader(s, frame, materialsPageData(frame.general), brand, opt.frameOptions(s));
}

void DrawMaterialsShortPageHeader(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand,
                                  const MaterialsFrameOptions &opt)
{
    // Only the titles part of the frame is copied; the general data stays behind, so the short
    // header has none to print.
    SoilPageFrame titles;
    static_cast<PageTitles &>(titles) = frame;
    DrawShortPageHeader(s, titles, brand, opt.frameOptions(s), ShortHeaderBrand::forContinuation());
}

void DrawContinuedReadings(Surface &s, int total, int onFirstPage, int perPage, const std::function<void()> &nextPage,
                           const std::function<void(int first, int count)> &drawPart)
{
    // A `perPage` of 0 or less would keep `first` from advancing and the loop from ending.
    if (!nextPage || perPage <= 0)
        return;
    // With 100 readings, 40 on the first page and 25 to a page, the parts are 40 to 64, 65 to 89
    // and 90 to 99, the last cut to 10. A total within the first page starts no new page.
    for (int first = onFirstPage; first < total; first += perPage) {
        nextPage();
        // Set again on every page, because a page header drawn by `nextPage` leaves its own font
        // behind.
        s.setFontName(QStringLiteral("DilleniaUPC"));
        s.setFontSize(13);
        s.setFontTransparent(true);
        s.setForeColor(Qt::black);
        s.setFontBold(true);
        drawPart(first, std::min(total - first, perPage));
    }
}

MaterialsPageFrame materialsPageFrame(const QString &thaiTitle, const QString &englishTitle, const QString &statusText,
                                      const MaterialsGeneralData &general)
{
    return MaterialsPageFrame{{thaiTitle, englishTitle, statusText}, general};
}

void DrawMaterialsPreviewHeader(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand, const QDate &date)
{
    MaterialsFrameOptions opt = MaterialsFrameOptions::forPreview();
    opt.date = date;
    DrawMaterialsPageHeader(s, frame, brand, opt);
}

void DrawMaterialsDataPages(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand, const QDate &date,
                            double logoX, bool fullHeader,
                            const std::function<void(const std::function<void()> &nextPage)> &tables)
{
    // The page number is read from the surface at each call, so the header must be drawn after the
    // page break to show the new page's number.
    auto header = [&](bool full) {
        MaterialsFrameOptions opt = MaterialsFrameOptions::forPrint(s.page(), logoX);
        opt.date = date;
        if (full)
            DrawMaterialsPageHeader(s, frame, brand, opt);
        else
            DrawMaterialsShortPageHeader(s, frame, brand, opt);
    };
    header(true);
    tables([&] {
        s.newPage();
        header(fullHeader);
    });
}

void DrawLoadAndThreeReadings(Surface &s, const TextTable &readings, int first, int count, double top, double y0,
                              const QString &group, bool fit)
{
    const double x0 = 500, xr = s.scaleWidth() - 500, W = s.scaleWidth() - 1000;
    // The row height is measured once in the font the caller has set, before bold is switched on,
    // so name and size must be set beforehand. Texts shrunk later don't change it.
    const double n = s.textHeight(QStringLiteral("n"));
    auto rowY = [&](double row) { return y0 + row * n; };
    // On a surface 11500 wide the columns begin at 500, 3125, 5750 and 8375, and boundary 4 is the
    // right edge at 11000.
    auto boundary = [&](int c) { return x0 + c * W / 4; };
    // Centred over columns a to b on `row`.
    auto centred = [&](const QString &text, int a, int b, double row) {
        const double room = (b - a + 1) * W / 4;
        const double size = s.font().size;
        // The 60 leaves about 30 clear on each side. The width is measured again below, so a
        // shrunk text is centred by its new size.
        if (fit && s.textWidth(text) > room - 60)
            s.setFontSize(s.fittedFontSize(text, room - 60));
        s.printAt(text, boundary(a) + (room - s.textWidth(text)) / 2, rowY(row), LineEnd::Keep);
        // Put back so that one long text doesn't shrink those after it.
        if (fit)
            s.setFontSize(size);
    };
    // Two heading rows plus the readings: `top` 3 with 5 readings ends at row 10.
    const double bottom = rowY(top + 2 + count);
    s.setFontBold(true);
    s.setDrawWidth(2);
    s.line(x0, rowY(top), xr, bottom, std::nullopt, LineMode::Box);
    s.line(boundary(1), rowY(top), boundary(1), bottom);
    s.setDrawWidth(1);
    // These two lines start one row lower, leaving the group heading an undivided cell over the
    // three specimen columns.
    for (int c = 2; c <= 3; ++c)
        s.line(boundary(c), rowY(top + 1), boundary(c), bottom);
    s.line(boundary(1), rowY(top + 1), xr, rowY(top + 1));
    s.setDrawWidth(2);
    s.line(x0, rowY(top + 2), xr, rowY(top + 2));
    s.setDrawWidth(1);
    // Starts at 1 because the heavier line under the headings already tops the first reading, and
    // stops before `count` because the box closes the last.
    for (int i = 1; i < count; ++i)
        s.line(x0, rowY(top + 2 + i), xr, rowY(top + 2 + i));
    centred(QStringLiteral("Load"), 0, 0, top);
    centred(group, 1, 3, top);
    for (int j = 1; j <= 3; ++j)
        centred(QStringLiteral("No. %1").arg(j), j, j, top + 1);
    s.setFontBold(false);
    // `first` shifts only the row read, not the row printed, so a continued part starts directly
    // under its headings.
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 4; ++c)
            centred(readings.cell(first + r, c).trimmed(), c, c, top + 2 + r);
}

} // namespace gv
