/*
 * Lays out the bolted joint report on a Surface, with the same table and specimen routines serving
 * print and preview. The printed path draws the data pages first, lets a callback open each
 * continuation page, then adds one sheet per specimen that has a first reading. Sheet numbers are
 * worked out from the readings, not asked of the surface, so a preview page carries its printed
 * number. Table positions hang on the surface's current font, which therefore has to be set before
 * a row is placed. Results are read from the stored rows and not calculated here.
 */
#include "programs/dunvier/report.h"

#include "frame/materials/curvedsamplegraph.h"
#include "frame/pages/reportprint.h"

namespace gv {

namespace {

constexpr double kX0 = 500, kY0 = 4400;

// Half the space left in the cell goes before the text: a text 400 wide between 4500 and 6500
// starts at 5300. A text wider than the cell sticks out equally on both sides. The width is that
// of the current font, so set the font first.
void centred(Surface &s, const QString &text, double a, double b, double y, LineEnd end = LineEnd::Keep)
{
    s.printAt(text, a + ((b - a) - s.textWidth(text)) / 2, y, end);
}

// Row 0 is at kY0 and a row is one text height: with a height of 300, row 9 is at 4400 + 2700 =
// 7100. Changing the font between two calls would move the later rows off the lines already drawn.
double rowY(Surface &s, double row)
{
    return kY0 + row * s.textHeight(QStringLiteral("n"));
}

// "Data Monitor" from row `top`: its frame, the two heading rows and `count` readings from reading `first` under
// them.
void readingsTable(Surface &s, const JointReportData &d, int first, int count, double top)
{
    DrawLoadAndThreeReadings(s, d.readings, first, count, top, kY0, QStringLiteral("Deformation (mm)"), false);
}

// A specimen's results without outer blanks, as the project file keeps them: a blank one prints as nothing.
JointResults resultsOf(const JointReportData &d, int specimen)
{
    // An empty std::function throws when called, so report data without a results source gives
    // blank results instead.
    if (!d.results)
        return JointResults();
    QStringList values = d.results(specimen).values();
    for (QString &v : values)
        v = v.trimmed();
    return JointResults::fromValues(values);
}

} // namespace

SpecimenGraphOptions jointGraphOptions(const SpecimenReadings &points)
{
    return curvedSpecimenGraphOptions(jointAxes(), points);
}

MaterialsPageFrame jointPageFrame(const QString &statusText, const MaterialsGeneralData &general)
{
    return materialsPageFrame(kJointThaiTitle, kJointTitle, statusText, general);
}

bool hasSpecimenPage(const JointReportData &d, int specimen)
{
    // The order of the tests matters: the specimen range keeps out column 0, which is the load,
    // and the row count is checked before row 0 is read.
    return specimen >= 1 && specimen <= kJointSpecimens && d.readings.rows() > 0 &&
           !d.readings.cell(0, specimen).trimmed().isEmpty();
}

int jointContinuationPages(int readings)
{
    // Division rounded up, so a part-filled page counts as one: 50 readings give (30 + 29) / 30 =
    // 1 page, 51 give (31 + 29) / 30 = 2.
    return readings <= kJointReadingsOnPage
               ? 0
               : (readings - kJointReadingsOnPage + kJointReadingsPerContinuation - 1) / kJointReadingsPerContinuation;
}

int specimenPageNumber(const JointReportData &d, int specimen)
{
    // Starts from the last data page and adds one for each sheet up to and including this
    // specimen's. With 55 readings and all three specimens, specimen 3 gets 3 + 3 = 6. For a
    // specimen without a sheet the result is the number of the page before, so callers check
    // hasSpecimenPage first.
    int page = 1 + jointContinuationPages(d.readings.rows());
    for (int n = 1; n <= specimen; ++n)
        if (hasSpecimenPage(d, n))
            ++page;
    return page;
}

void DrawJointDataTables(Surface &s, const JointReportData &d, const std::function<void()> &nextPage)
{
    // Font name, size and weight come before the first rowY call, as they decide the row height.
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    s.setForeColor(Qt::black);
    s.setFontBold(true);
    s.printAt(QStringLiteral("Sample Data"), kX0, kY0);

    // The three specimen columns share the width between the label column's edge at 4500 and the
    // right margin of 500. A surface 11000 wide gives W = 2000, with columns starting at 4500,
    // 6500 and 8500.
    const double xr = s.scaleWidth() - 500, W = (s.scaleWidth() - 5000) / 3;
    s.line(kX0, rowY(s, 1), xr, rowY(s, 9), std::nullopt, LineMode::Box);
    s.line(kX0, rowY(s, 1), xr, rowY(s, 2), std::nullopt, LineMode::Box);
    s.line(kX0, rowY(s, 9), xr, rowY(s, 10), std::nullopt, LineMode::Box);
    s.line(4500, rowY(s, 1), 4500, rowY(s, 10));
    // The outer boxes and the label edge are drawn at width 2; the inner rules that follow are
    // thinner.
    s.setDrawWidth(1);
    for (int t = 1; t <= 10; ++t)
        s.line(kX0, rowY(s, t), xr, rowY(s, t));
    for (int j = 1; j <= 2; ++j)
        s.line(4500 + j * W, rowY(s, 1), 4500 + j * W, rowY(s, 10));

    s.setFontBold(false);
    // Entry r - 1 prints on row r, so the order must follow the sample grid: the value of grid row
    // i lands beside kRows[i].
    static const char *const kRows[9][2] = {{"Number of Specimen", ""},
                                            {"Type of Wood", ""},
                                            {"Thickness of Specimen", "(inch)"},
                                            {"Width of Specimen", "(inch)"},
                                            {"Weight of Specimen", "(g)"},
                                            {"Thickness of Splice Plated", "(inch)"},
                                            {"Diameter of Bolt", "(inch)"},
                                            {"Diameter of Bolt Hole", "(inch)"},
                                            {"Ultimate Load", "(kg)"}};
    for (int r = 1; r <= 9; ++r) {
        const double y = rowY(s, r);
        s.printAt(QString::fromLatin1(kRows[r - 1][0]), 600, y, LineEnd::Keep);
        const QString unit = QString::fromLatin1(kRows[r - 1][1]);
        // Units end 100 short of the label column's edge, so they line up on the right whatever
        // their length.
        if (!unit.isEmpty())
            s.printAt(unit, 4500 - s.textWidth(unit) - 100, y, LineEnd::Keep);
    }
    for (int j = 1; j <= kJointSpecimens; ++j)
        centred(s, QStringLiteral("No.%1").arg(j), 4500 + (j - 1) * W, 4500 + j * W, rowY(s, 1));
    for (int j = 1; j <= kJointSpecimens; ++j) {
        const double a = 4500 + (j - 1) * W, b = a + W;
        // Row 1 is taken by the specimen numbers, so each grid row prints one row lower.
        for (int i = kWoodRow; i <= kHoleRow; ++i)
            centred(s, d.sample.cell(i, j).trimmed(), a, b, rowY(s, i + 1));
        // The ultimate load as the program takes Pmax: one it refused is not printed.
        centred(s, jointUltimateLoad(d.pmax.value(j - 1), j, jointReadings(d.readings, j)), a, b, rowY(s, 9));
    }

    s.setFontBold(true);
    s.printAt(QStringLiteral("Data Monitor"), kX0, rowY(s, 10));
    // With fewer than 20 readings the first table gets just those; the rest of a longer list is
    // left to DrawContinuedReadings.
    const int n = d.readings.rows();
    readingsTable(s, d, 0, std::min(n, kJointReadingsOnPage), 11);
    // The later readings continue on pages of their own, 30 to a page under the heading rows.
    DrawContinuedReadings(s, n, kJointReadingsOnPage, kJointReadingsPerContinuation, nextPage,
                          [&](int first, int count) {
                              // A continuation page has no sample table, so the title moves up
                              // from row 10 to row 0 and the readings from row 11 to row 1.
                              s.printAt(QStringLiteral("Data Monitor(Continue)"), kX0, rowY(s, 0));
                              readingsTable(s, d, first, count, 1);
                          });
}

void DrawJointSpecimenGraph(Surface &s, const QRectF &target, const JointReportData &d, int specimen)
{
    // The red line comes from the stored A, B, X1 and X2, while the curve and the axes come from
    // the readings now in the grid.
    const JointResults r = resultsOf(d, specimen);
    const SpecimenReadings points = jointReadings(d.readings, specimen);
    DrawSpecimenGraph(s, target, points, ReferenceLine{r.a, r.b, r.x1, r.x2}, jointGraphOptions(points));
}

// Draws on the current page without checking for a first reading or starting a page; both are left
// to the caller, which also supplies the number to show.
void DrawJointSpecimenPage(Surface &s, const JointReportData &d, int specimen, int pageNumber, const PageBrand &brand,
                           bool preview, const QDate &date)
{
    const JointResults r = resultsOf(d, specimen);
    SpecimenPage page;
    page.titles = d.frame;
    page.frame = MaterialsFrameOptions::forPrint(pageNumber, preview ? 720 : 710);
    page.frame.date = date;
    page.footerOffset = preview ? 1400 : 1000;
    // On paper the first summary page puts the brand name half a "D" lower than the later ones.
    page.brandLinesOfD = preview ? 11.5 : (specimen == 1 ? 11 : 10.5);
    page.brandSize = preview ? 16 : 14;
    if (preview)
        s.setFontSize(12);
    page.suiteInEntrySize = true;
    page.graphSize = SpecimenGraphLayout().outer;
    // Holds d by reference, so `page` must not be kept beyond this call.
    page.graph = [&d, specimen](Surface &g, const QRectF &target) { DrawJointSpecimenGraph(g, target, d, specimen); };
    page.rows = {{QStringLiteral("Bearing Stress at Proportional Limit."), r.bearingPl, QStringLiteral("kg/cm^2")},
                 {QStringLiteral("Maximum Load Observed at a Total Slip 15 mm"), r.maxLoad, QStringLiteral("kg")},
                 {QStringLiteral("Load at Proportional Limit"), r.loadPl, QStringLiteral("kg")},
                 {QStringLiteral("Ultimate Load"), r.ultimate, QStringLiteral("kg")}};
    DrawSpecimenPage(s, page, brand);
}

void DrawJointReport(Surface &s, const JointReportData &d, const PageBrand &brand, const QDate &date)
{
    // Continuation pages have the short header: footer with the page number, suite line, title box and brand.
    DrawMaterialsDataPages(s, d.frame, brand, date, 710, false,
                           [&](const std::function<void()> &nextPage) { DrawJointDataTables(s, d, nextPage); });
    // A specimen without a first reading has no sheet; the sheets are numbered as they come out.
    for (int specimen = 1; specimen <= kJointSpecimens; ++specimen) {
        if (!hasSpecimenPage(d, specimen))
            continue;
        // The data pages leave the surface on their last page, so each sheet starts a new one.
        // Skipped specimens start none, which keeps the real page count equal to
        // specimenPageNumber.
        s.newPage();
        DrawJointSpecimenPage(s, d, specimen, specimenPageNumber(d, specimen), brand, false, date);
    }
}

void DrawJointPreviewPage1(Surface &s, const JointReportData &d, const PageBrand &brand, const QDate &date)
{
    DrawMaterialsPreviewHeader(s, d.frame, brand, date);
    DrawJointDataTables(s, d);
}

QList<PreviewWindow::PageRoutine> jointPreviewPages(std::function<JointReportData()> data)
{
    return specimenPreviewPages<JointReportData>(
        std::move(data), kJointSpecimens,
        [](Surface &s, const JointReportData &d, const PageBrand &brand) { DrawJointPreviewPage1(s, d, brand); },
        [](Surface &s, const JointReportData &d, int specimen, const PageBrand &brand) {
            // The preview has a fixed page for each specimen, so a missing one is left undrawn
            // here, where the printed report drops the page.
            if (hasSpecimenPage(d, specimen))
                DrawJointSpecimenPage(s, d, specimen, specimenPageNumber(d, specimen), brand, true);
        });
}

bool PrintJointReport(QWidget *parent, const JointReportData &d, Database &project, const QString &projectPath,
                      PrintTo to)
{
    // No date is passed on, so the report carries the current day.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Dunvier")),
        [&](Surface &s, const PageBrand &brand) { DrawJointReport(s, d, brand); }, to);
}

} // namespace gv
