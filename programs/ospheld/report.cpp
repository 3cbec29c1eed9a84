#include "programs/ospheld/report.h"

#include "frame/materials/curvedsamplegraph.h"
#include "frame/pages/reportprint.h"

namespace gv {

namespace {

constexpr double kX0 = 500, kY0 = 4400;

double rowY(Surface &s, double row)
{
    return kY0 + row * s.textHeight(QStringLiteral("n"));
}

// Twips kept between a cell's rule and a text set smaller to fit the cell: half a 2-pixel screen rule and five
// pixels of paper, so the text stands clear of the rules in the preview as on paper.
constexpr double kRuleClearance = 90;

// A text centred over columns a to b of an n-column grid across the body; one wider than its cells in the
// stand-in face is set smaller, clear of their rules, and centred down its row.
void centred(Surface &s, const QString &text, int a, int b, int n, double row)
{
    const double W = s.scaleWidth() - 1000, cell = (b - a + 1) * W / n;
    double y = rowY(s, row);
    const double size = s.font().size;
    if (s.textWidth(text) > cell - 60) {
        const double rowHeight = rowY(s, row + 1) - y;
        s.setFontSize(s.fittedFontSize(text, cell - 2 * kRuleClearance));
        y += (rowHeight - s.textHeight(text)) / 2;
    }
    s.printAt(text, kX0 + a * W / n + (cell - s.textWidth(text)) / 2, y, LineEnd::Keep);
    s.setFontSize(size);
}

double boundary(Surface &s, int c, int n)
{
    return kX0 + c * (s.scaleWidth() - 1000) / n;
}

// "Data Monitor" from row `top`: its frame, the two heading rows and `count` readings from reading `first` under
// them.
void readingsTable(Surface &s, const BendingReportData &d, int first, int count, double top)
{
    DrawLoadAndThreeReadings(s, d.readings, first, count, top, kY0, QStringLiteral("Center Deformation (cm)"), true);
}

BendingResults resultsOf(const BendingReportData &d, int specimen)
{
    return d.results ? d.results(specimen) : BendingResults();
}

} // namespace

SpecimenGraphOptions bendingGraphOptions(const SpecimenReadings &points)
{
    return curvedSpecimenGraphOptions(bendingAxes(), points);
}

MaterialsPageFrame bendingPageFrame(const QString &statusText, const MaterialsGeneralData &general)
{
    return materialsPageFrame(kBendingThaiTitle, kBendingTitle, statusText, general);
}

void DrawBendingDataTables(Surface &s, const BendingReportData &d, bool preview, const std::function<void()> &nextPage)
{
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    s.setForeColor(Qt::black);
    s.setFontBold(true);
    s.printAt(QStringLiteral("Sample Data"), kX0, kY0);

    const double xr = s.scaleWidth() - 500;
    s.line(kX0, rowY(s, 1), xr, rowY(s, 2), std::nullopt, LineMode::Box);
    s.line(kX0, rowY(s, 2), xr, rowY(s, 7), std::nullopt, LineMode::Box);
    s.line(kX0, rowY(s, 4), xr, rowY(s, 4));
    for (int c = 1; c <= 8; ++c)
        s.line(boundary(s, c, 9), rowY(s, 3), boundary(s, c, 9), rowY(s, 7));
    for (int c : {1, 4, 5, 7, 8})
        s.line(boundary(s, c, 9), rowY(s, 2), boundary(s, c, 9), rowY(s, 7));
    s.setDrawWidth(1);
    for (int r = 4; r <= 6; ++r)
        s.line(kX0, rowY(s, r), xr, rowY(s, r));
    s.line(boundary(s, 1, 9), rowY(s, 3), boundary(s, 4, 9), rowY(s, 3));
    s.line(boundary(s, 5, 9), rowY(s, 3), boundary(s, 7, 9), rowY(s, 3));

    centred(s, QStringLiteral("Name of Wood    :    ") + d.woodName, 0, 0, 1, 1);
    static const char *const kHead[9][2] = {
        {"Specimen", ""},    {"Dimension", "Width (cm)"}, {"", "Depth (cm)"},
        {"", "Length (cm)"}, {"Area", "(cm^2)"},          {"Weight (g)", "Before Dry"},
        {"", "After Dry"},   {"Max. Load", "(kg)"},       {"Max. Deflection", "(cm)"}};
    for (int c = 0; c < 9; ++c) {
        const QString upper = QString::fromLatin1(kHead[c][0]);
        if (!upper.isEmpty()) {
            // "Dimension" spans columns 1 to 3 and "Weight (g)" columns 5 and 6.
            const int last = c == 1 ? 3 : c == 5 ? 6 : c;
            centred(s, upper, c, last, 9, 2);
        }
        centred(s, QString::fromLatin1(kHead[c][1]), c, c, 9, 3);
    }
    s.setFontBold(false);
    for (int r = 0; r < kBendingSpecimens; ++r)
        for (int c = 0; c < kBendingSampleCols; ++c)
            centred(s, d.sample.cell(r, c).trimmed(), c, c, 9, 4 + r);

    // On screen the weight stays regular from the beam rows on; paper prints this caption bold.
    s.setFontBold(!preview);
    s.printAt(QStringLiteral("Pattern of Failure"), kX0, rowY(s, 7), LineEnd::Keep);
    s.setFontBold(false);
    s.setDrawWidth(2);
    s.line(kX0, rowY(s, 8), xr, rowY(s, 9), std::nullopt, LineMode::Box);
    for (int c = 1; c <= 2; ++c)
        s.line(boundary(s, c, 3), rowY(s, 8), boundary(s, c, 3), rowY(s, 9));
    s.setDrawWidth(1);
    for (int n = 0; n < kBendingSpecimens; ++n)
        s.printAt(QStringLiteral("Specimen No.%1 :   ").arg(n + 1) + d.failure.value(n), boundary(s, n, 3) + 200,
                  rowY(s, 8), LineEnd::Keep);

    s.setFontBold(true);
    s.printAt(QStringLiteral("Data Monitor"), kX0, rowY(s, 9), LineEnd::Keep);
    const int R = d.readings.rows();
    readingsTable(s, d, 0, std::min(R, kBendingReadingsOnPage), 10);
    // The later readings continue on pages of their own, 31 to a page under the heading rows.
    DrawContinuedReadings(s, R, kBendingReadingsOnPage, kBendingReadingsPerContinuation, nextPage,
                          [&](int first, int count) {
                              s.printAt(QStringLiteral("Data Monitor(Continue)"), kX0, rowY(s, 0), LineEnd::Keep);
                              readingsTable(s, d, first, count, 1);
                          });
}

void DrawBendingReport(Surface &s, const BendingReportData &d, const PageBrand &brand, const QDate &date)
{
    // Continuation pages have the short header: footer with the page number, suite line, title box and brand.
    DrawMaterialsDataPages(s, d.frame, brand, date, 710, false, [&](const std::function<void()> &nextPage) {
        DrawBendingDataTables(s, d, false, nextPage);
    });
}

void DrawBendingPreviewPage1(Surface &s, const BendingReportData &d, const PageBrand &brand, const QDate &date)
{
    DrawMaterialsPreviewHeader(s, d.frame, brand, date);
    DrawBendingDataTables(s, d, true);
}

bool hasBeamReadings(const BendingReportData &d, int specimen)
{
    if (specimen == 1)
        return true;
    return specimen >= 2 && specimen <= kBendingSpecimens && d.readings.rows() > 0 &&
           !d.readings.cell(0, specimen).trimmed().isEmpty();
}

void DrawBendingSpecimenGraph(Surface &s, const QRectF &target, const BendingReportData &d, int specimen)
{
    const BendingResults r = resultsOf(d, specimen);
    const SpecimenReadings points = bendingReadings(d.readings, d.sample.cell(specimen - 1, kMaxDefCol), specimen);
    DrawSpecimenGraph(s, target, points, ReferenceLine{r.a, r.b, r.x1, r.x2}, bendingGraphOptions(points));
}

void DrawBendingSpecimenPage(Surface &s, const BendingReportData &d, int specimen, const PageBrand &brand,
                             const QDate &date)
{
    SpecimenPage page;
    page.titles = d.frame;
    page.frame = MaterialsFrameOptions::forPrint(specimen + 1, 720);
    page.frame.date = date;
    // One footer, 1400 twips above the foot, with the page's own number.
    page.footerOffset = 1400;
    page.brandLinesOfD = 11.5;
    page.brandSize = 16;
    s.setFontSize(12);
    page.suiteInEntrySize = true;
    page.frameOnly = !hasBeamReadings(d, specimen);
    if (page.frameOnly) {
        DrawSpecimenPage(s, page, brand);
        return;
    }
    const BendingResults r = resultsOf(d, specimen);
    page.graphSize = SpecimenGraphLayout().outer;
    page.graph = [&d, specimen](Surface &g, const QRectF &target) { DrawBendingSpecimenGraph(g, target, d, specimen); };
    const QString ksc = QStringLiteral("kg/cm^2");
    const QString work = QStringLiteral("kg-cm"); // Pmax Dmax / 2: a load times a deflection
    page.rows = {{QStringLiteral("Bending Stress"), r.stressPl, ksc},
                 {QStringLiteral("Modulus of Rupture"), r.rupture, ksc},
                 {QStringLiteral("Modulus of Elasticity"), r.elastic, ksc},
                 {QStringLiteral("Modulus of Resilience"), r.resilience, ksc},
                 {QStringLiteral("Maximum Shearing Stress"), r.shear, ksc},
                 {QStringLiteral("Average Total Work to Ultimate Strength"), r.work, work},
                 {QStringLiteral("Moisture Content"), r.moisture, QStringLiteral("%")}};
    DrawSpecimenPage(s, page, brand);
}

QList<PreviewWindow::PageRoutine> bendingPreviewPages(std::function<BendingReportData()> data)
{
    return specimenPreviewPages<BendingReportData>(
        std::move(data), kBendingSpecimens,
        [](Surface &s, const BendingReportData &d, const PageBrand &brand) { DrawBendingPreviewPage1(s, d, brand); },
        [](Surface &s, const BendingReportData &d, int specimen, const PageBrand &brand) {
            DrawBendingSpecimenPage(s, d, specimen, brand);
        });
}

bool PrintBendingReport(QWidget *parent, const BendingReportData &d, Database &project, const QString &projectPath,
                        PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Ospheld")),
        [&](Surface &s, const PageBrand &brand) { DrawBendingReport(s, d, brand); }, to);
}

} // namespace gv
