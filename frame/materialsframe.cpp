/*
 * Draws page frames for materials tests by translating materials data and options into the
 * structures of the shared page header code. The full header goes through materialsPageData and
 * DrawPageHeader, the short one passes on only the titles, and both take their layout from
 * frameOptions. DrawContinuedReadings spreads readings that overflow the first page, asking its
 * caller for a new page before each further part is drawn.
 */
#include "frame/materialsframe.h"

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
    return {{{QStringLiteral("Project Name : "), 3000}, {QStringLiteral("Date of Test : "), 2900},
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

MaterialsFrameOptions MaterialsFrameOptions::forPreview() { return forPrint(1, 720); }

// The centring width is taken from the surface at drawing time, cut to a whole number, so the
// options can be made before the surface is known.
PageFrameOptions MaterialsFrameOptions::frameOptions(const Surface &s) const
{
    PageFrameOptions o = PageFrameOptions::forPrint(pageNumber, 1000);
    o.pageTextRight = 10700;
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
    // DrawShortPageHeader takes a SoilPageFrame but reads only its titles, so the general data can
    // stay at its defaults.
    SoilPageFrame titles;
    static_cast<PageTitles &>(titles) = frame;
    DrawShortPageHeader(s, titles, brand, opt.frameOptions(s), ShortHeaderBrand::forContinuation());
}

// With total 50, onFirstPage 20 and perPage 25, drawPart gets (20, 25) and then (45, 5).
void DrawContinuedReadings(Surface &s, int total, int onFirstPage, int perPage, const std::function<void()> &nextPage,
                           const std::function<void(int first, int count)> &drawPart)
{
    // A perPage of zero or less would never bring the loop to its end.
    if (!nextPage || perPage <= 0)
        return;
    for (int first = onFirstPage; first < total; first += perPage) {
        nextPage();
        // Set anew for each part, as the header drawn by nextPage may leave another font behind.
        s.setFontName(QStringLiteral("DilleniaUPC"));
        s.setFontSize(13);
        s.setFontTransparent(true);
        s.setForeColor(Qt::black);
        s.setFontBold(true);
        drawPart(first, std::min(total - first, perPage));
    }
}

} // namespace gv
