// The compaction program's entry in the program list.
#include "programs/compaction/form.h"
#include "programs/compaction/report.h"
#include "programs/compaction/tables.h"
#include "programs/fixture.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry compactionProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("COMPACTS_");
    e.layout = HeadLayout::CompactionHeadLayout;
    e.tables = {{QStringLiteral("WATER"), kCans}, {QStringLiteral("DENSITY"), kPoints}};
    e.makeFixture = makeCompactionFixture;
    e.makeLargeFixture = makeCompactionLargeFixture;
    e.makeForm = [] { return std::make_unique<CompactionForm>(); };
    e.resultPlaces = compactionResultPlaces;
    e.storedPlaces = compactionStoredPlaces;
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawCompactionReport(s, programForm<CompactionForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        CompactionForm *form = &programForm<CompactionForm>(f);
        return QList<PreviewWindow::PageRoutine>{
            [form](Surface &s, const PageBrand &brand) { DrawCompactionPreviewPage(s, form->reportData(), brand); }};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = compactionProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Compaction Test"), QStringLiteral("S09")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdCal1"), QStringLiteral("cmdOMC")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds =
        QList<PeakBound>{{QStringLiteral("txtDmax"), QStringLiteral("MSHDensity"), QStringLiteral("dry density")}};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtHeight")}};
    e.checks.paper = PaperLines{};
    // Each can's water content from its weights; each point's density from its mold and the mold's size, its water
    // content from the cans; the curve's peak from every point.
    e.checks.workedFrom = [] {
        const QList<At> cans{At::grid("MSHWt")};
        const QList<At> mold{At::grid("MSHDensity", kAny, kSame), At::box("txtHeight"), At::box("txtDia")};
        const QList<At> all{At::grid("MSHWt"), At::grid("MSHDensity"), At::box("txtHeight"), At::box("txtDia")};
        return QList<WorkedFrom>{
            {At::grid("MSHWt"), {At::grid("MSHWt", kAny, kSame)}},
            {At::grid("MSHDensity", 3), cans},
            {At::grid("MSHDensity", 4), {At::grid("MSHDensity", kAny, kSame)}},
            {At::grid("MSHDensity", 5), mold},
            {At::grid("MSHDensity", 6), mold + cans},
            {At::grid("MSHData", kAny, 0), cans},
            {At::grid("MSHData", kAny, 1), all},
            {At::box("txtOMC"), all},
            {At::box("txtDmax"), all},
        };
    }();
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Soil with water weighs more than the same soil dry.
    e.checks.relations = QList<Relation>{
        {At::grid("MSHDensity", 6, kAny), Compare::AtMost, At::grid("MSHDensity", 5, kSame),
         QStringLiteral("a dry density is at most the wet one of its point")},
        {At::grid("MSHDensity", 6, kAny),
         Compare::Is,
         At::grid("MSHDensity", 5, kSame),
         QStringLiteral("a point's dry density is its wet density over 1 + w / 100"),
         std::nullopt,
         [](const QList<double> &v) { return v[0] / (1 + v[1] / 100); },
         {At::grid("MSHDensity", 3, kSame)}},
    };
    // The two cans of each point hold one soil at one water content, averaged into the point's: they agree within a
    // tenth of it and 1 % of water, as the test's precision for one operator gives; two further apart, with no third
    // to tell the slipped can, give the point no water content.
    e.checks.replicates = [] {
        QList<ReplicateSet> sets;
        for (int p = 1; p <= kPoints; ++p)
            sets << ReplicateSet{
                {At::grid("MSHWt", kCanWaterContentRow, 2 * p - 1), At::grid("MSHWt", kCanWaterContentRow, 2 * p)},
                At::grid("MSHDensity", kPointWaterContentRow, p),
                QStringLiteral("the two cans of point %1").arg(p),
                0.1,
                1.0};
        return sets;
    }();
    // The points of the compaction curve in their order, and its peak.
    e.checks.curves = QList<CurveReadings>{
        {At::grid("MSHData", kAny, 1),
         {At::box("txtDmax"), At::box("txtOMC")},
         false,
         QStringLiteral("the dry densities of the points, through which the curve and its maximum are drawn")}};
    return e;
}

} // namespace gv
