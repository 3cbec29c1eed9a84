// The wood bending program's entry in the program list.
#include "programs/fixture.h"
#include "programs/ospheld/form.h"
#include "programs/ospheld/report.h"
#include "programs/ospheld/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry ospheldProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("BENDING_");
    e.layout = HeadLayout::MaterialHeadLayout;
    e.tables = {{QStringLiteral("RESULT"), 3}, {QStringLiteral("RESULT1"), 50}, {QStringLiteral("RESULT2"), 3}};
    e.makeFixture = makeOspheldFixture;
    e.makeLargeFixture = makeOspheldLargeFixture;
    e.resultPlaces = ospheldResultPlaces;
    e.storedPlaces = ospheldStoredPlaces;
    e.makeForm = [] { return std::make_unique<OspheldForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawBendingReport(s, programForm<OspheldForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        OspheldForm *form = &programForm<OspheldForm>(f);
        return bendingPreviewPages([form] { return form->reportData(); });
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = ospheldProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Static Bending Test of Wood"), QStringLiteral("M11")};
    e.checks.handSteps = HandSteps{{}, {QStringLiteral("cmdPlot"), QStringLiteral("cmdResult")}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("RESULT1"), {QStringLiteral("result_load")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{
        .specimens = {.columnGrids = {QStringLiteral("MSHOspheld")}, .rowGrids = {QStringLiteral("MSHSdata")}},
        .anySign = {QStringLiteral("Def.")}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("RESULT2.*"),
                     QStringLiteral("each beam's results and the points of its fitted line")},
                    {QStringLiteral("RESULT.result_area"),
                     QStringLiteral("the beam's area is its width times its depth")}},
        .notOnPaper = {{QStringLiteral("RESULT.result_specimen"),
                        QStringLiteral("the beams' numbers are the grid's own 1 to 3, saved but never read back")}},
        .oneBox = {{QStringLiteral("RESULT.result_name"),
                    QStringLiteral("the wood's name is one box, saved with every beam")}},
    };
    // A specimen a row of sizes: width, depth, length, weights before and after, the maximum load; a pick and its
    // line from the readings of its graph.
    e.checks.workedFrom = [] {
        const At width = At::grid("MSHSdata", 0, 1), depth = At::grid("MSHSdata", 0, 2),
                 length = At::grid("MSHSdata", 0, 3), before = At::grid("MSHSdata", 0, 5),
                 after = At::grid("MSHSdata", 0, 6), load = At::grid("MSHSdata", 0, 7), no = At::box("txtNo");
        const QList<At> graph{At::grid("MSHOspheld", kAny, 0), At::grid("MSHOspheld", kAny, 1), no};
        const QList<At> beam{width, depth, length, no};
        const QList<At> atPL = graph + beam;
        return QList<WorkedFrom>{
            // The headings above the grids, which no input changes.
            {At::grid("MSHHead"), {}},
            {At::grid("MSHHead1"), {}},
            {At::grid("MSHSdata", kAny, 0), {}},
            {At::grid("MSHSdata", kAny, 4), {At::grid("MSHSdata", kSame, 1), At::grid("MSHSdata", kSame, 2)}},
            // Spare columns of the readings, never filled.
            {At::grid("MSHOspheld", kAny, 4), {}},
            {At::grid("MSHOspheld", kAny, 5), {}},
            {At::grid("MSHOspheld", kAny, 6), {}},
            {At::grid("heldResults"), {At::grid("MSHSdata"), At::grid("MSHOspheld")}},
            {At::box("txtStressPL"), atPL},
            // The maximum load is judged against the loads read and the load at P.L. before it is taken.
            {At::box("txtRupture"), atPL + QList<At>{load}},
            {At::box("txtEs"), atPL},
            {At::box("txtResilience"), atPL},
            {At::box("txtShearing"), atPL + QList<At>{load}},
            {At::box("txtAverage"), {At::grid("MSHSdata"), At::grid("MSHOspheld")}},
            {At::box("txtMoisture"), {before, after, no}},
            {At::box("txtPL"), graph},
            {At::box("txtDef"), graph},
            {At::box("txtA"), graph},
            {At::box("txtB"), graph},
            {At::box("txtX1"), graph},
            {At::box("txtX2"), graph},
        };
    }();
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // A beam bends past its straight line before it breaks.
    e.checks.relations = QList<Relation>{
        {At::box("txtRupture"), Compare::AtLeast, At::box("txtStressPL"),
         QStringLiteral("a modulus of rupture is at least the bending stress at the proportional limit")},
        // Both come of the maximum load: 3 P / (4 b h) = 3 P L / (2 b h^2) x h / (2 L).
        {At::box("txtShearing"),
         Compare::Is,
         At::box("txtRupture"),
         QStringLiteral("the maximum shearing stress is the modulus of rupture times the depth over twice the span"),
         {},
         [](const QList<double> &v) { return v[0] * v[1] / (2 * v[2]); },
         {At::grid("MSHSdata", 0, kDepthCol), At::grid("MSHSdata", 0, kLengthCol)}},
    };
    // Each beam's results are its own: no replicates are averaged. The loads rise with the deflections of each beam.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{
        {At::grid("MSHOspheld", kAny, 0), {}, true, QStringLiteral("the loads read rise to the beam's failure")},
        {At::grid("MSHOspheld", kAny, 1),
         {At::box("txtDef")},
         true,
         QStringLiteral("the centre deflections rise with the load; the deflection at P.L. is read on them")},
    };
    return e;
}

} // namespace gv
