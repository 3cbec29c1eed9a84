// The steel tension program's entry in the program list.
#include "programs/fixture.h"
#include "programs/kelpram/form.h"
#include "programs/kelpram/report.h"
#include "programs/kelpram/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry kelpramProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("TENSIONS_");
    e.layout = HeadLayout::WideMaterialHeadLayout;
    e.tables = {{QStringLiteral("SAMPLE"), 3}, {QStringLiteral("TEST"), 50}, {QStringLiteral("RESULT"), 3}};
    e.makeFixture = makeKelpramFixture;
    e.makeLargeFixture = makeKelpramLargeFixture;
    e.resultPlaces = kelpramResultPlaces;
    e.storedPlaces = kelpramStoredPlaces;
    e.makeForm = [] { return std::make_unique<KelpramForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawTensionReport(s, programForm<KelpramForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        KelpramForm *form = &programForm<KelpramForm>(f);
        return tensionPreviewPages([form] { return form->reportData(); });
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = kelpramProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Tensile Test of Steel"), QStringLiteral("M05")};
    e.checks.handSteps =
        HandSteps{{QStringLiteral("cmdCal")}, {QStringLiteral("cmdPlot"), QStringLiteral("cmdResult")}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("TEST"), {QStringLiteral("test_load")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{
        // The shown results only: the strain at P.L. and the line's terms are kept in hidden boxes.
        .restOnDrawnLine = {QStringLiteral("txtStrengthpl"), QStringLiteral("txtYield"), QStringLiteral("txtUltimate"),
                            QStringLiteral("txtElong"), QStringLiteral("txtReduction"), QStringLiteral("txtModulus"),
                            QStringLiteral("txtResilience"), QStringLiteral("txtPL"), QStringLiteral("txtStrengthy")},
        .boxesToChange = {QStringLiteral("txtLoadm2")},
        .specimens = {.columnGrids = {QStringLiteral("MSHSdata"), QStringLiteral("MSHTension")},
                      .boxes = {QStringLiteral("txtLoady1"), QStringLiteral("txtLoady3"), QStringLiteral("txtLoadm1"),
                                QStringLiteral("txtLoadm3")}},
        .anySign = {QStringLiteral("Deformation")}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("RESULT.*"),
                     QStringLiteral("each specimen's results and the points of its fitted line")}},
    };
    // The materials forms show one specimen's results in their boxes (the one the specimen number picks) and hold
    // the others'; each specimen's from its own column of sizes, its readings and its loads, a pick and its line from
    // the readings of its graph.
    e.checks.workedFrom = [] {
        const At area = At::grid("MSHSdata", 3, 1), areaAfter = At::grid("MSHSdata", 4, 1),
                 gauge = At::grid("MSHSdata", 5, 1), elongation = At::grid("MSHSdata", 6, 1), no = At::box("txtNo");
        const QList<At> graph{At::grid("MSHTension", kAny, 0), At::grid("MSHTension", kAny, 1), no};
        const QList<At> curve = graph + QList<At>{area, gauge};
        QList<WorkedFrom> kelpram{
            // The heading above the grid of readings, which no input changes.
            {At::grid("MSHHead1"), {}},
            {At::grid("heldResults"),
             {At::grid("MSHSdata"), At::grid("MSHTension"), At::box("txtLoady1"), At::box("txtLoady2"),
              At::box("txtLoady3"), At::box("txtLoadm1"), At::box("txtLoadm2"), At::box("txtLoadm3")}},
            {At::box("txtStrengthpl"), curve},
            // The yield load is judged against the loads read on the curve before it is taken.
            {At::box("txtYield"), curve + QList<At>{At::box("txtLoady1")}},
            // Left blank where the ultimate load is below the yield load or the load at P.L.
            {At::box("txtUltimate"), curve + QList<At>{At::box("txtLoadm1"), At::box("txtLoady1")}},
            {At::box("txtElong"), {gauge, elongation, no}},
            {At::box("txtReduction"), {area, areaAfter, no}},
            {At::box("txtModulus"), curve},
            {At::box("txtResilience"), curve},
            // The load at the proportional limit is picked on the stress-strain curve.
            {At::box("txtPL"), curve},
            {At::box("txtStrengthy"), curve + QList<At>{At::box("txtLoady1")}},
            {At::box("txtDef"), curve},
            {At::box("txtA"), curve},
            {At::box("txtB"), curve},
            {At::box("txtX1"), curve},
            {At::box("txtX2"), curve},
        };
        // Stress and strain of each reading, a pair of columns for each specimen.
        for (int n = 1; n <= 3; ++n) {
            const QList<At> specimen{At::grid("MSHTension", kSame, 0), At::grid("MSHTension", kSame, n),
                                     At::grid("MSHSdata", 3, n), At::grid("MSHSdata", 5, n)};
            kelpram << WorkedFrom{At::grid("MSHTension", kAny, 2 + 2 * n), specimen}
                    << WorkedFrom{At::grid("MSHTension", kAny, 3 + 2 * n), specimen};
        }
        return kelpram;
    }();
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // A steel bar yields before it breaks, and leaves its straight line before it yields.
    e.checks.relations = QList<Relation>{
        {At::box("txtUltimate"), Compare::AtLeast, At::box("txtYield"),
         QStringLiteral("an ultimate strength is at least the yield strength")},
        {At::box("txtYield"), Compare::AtLeast, At::box("txtStrengthpl"),
         QStringLiteral("a yield strength is at least the strength at the proportional limit")},
        // A reading's stress is its load over the area before the test.
        {At::grid("MSHTension", kAny, stressColumn(1)),
         Compare::Is,
         At::grid("MSHTension", kSame, 0),
         QStringLiteral("a reading's stress is its load over the area before the test, times 100"),
         {},
         [](const QList<double> &v) { return v[0] / v[1] * 100; },
         {At::grid("MSHSdata", kAreaBeforeRow, 1)}},
        // The work stored to the proportional limit is the triangle under the straight line: sigma x strain / 2, and
        // the strain there is sigma / E, so the resilience is sigma^2 / (2 E) whatever strain was picked.
        {At::box("txtResilience"),
         Compare::Is,
         At::box("txtStrengthpl"),
         QStringLiteral("a modulus of resilience is the strength at P.L. squared over twice the modulus of elasticity"),
         {},
         [](const QList<double> &v) { return v[0] * v[0] / (2 * v[1]); },
         {At::box("txtModulus")}},
    };
    // Each specimen's results are its own: no replicates are averaged. The loads and deformations rise with the pull.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{
        {At::grid("MSHTension", kAny, 0), {}, true, QStringLiteral("the loads read rise with the pull")},
        {At::grid("MSHTension", kAny, 1),
         {At::box("txtDef")},
         true,
         QStringLiteral("the deformations rise with the pull; the strain at P.L. is read on them")},
    };
    return e;
}

} // namespace gv
