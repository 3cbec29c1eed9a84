// The timber bolted joint program's entry in the program list.
#include "programs/dunvier/form.h"
#include "programs/dunvier/report.h"
#include "programs/dunvier/tables.h"
#include "programs/fixture.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry dunvierProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("JOINT_");
    e.layout = HeadLayout::MaterialHeadLayout;
    e.tables = {{QStringLiteral("RESULT"), 3}, {QStringLiteral("RESULT1"), 50}, {QStringLiteral("RESULT2"), 3}};
    e.makeFixture = makeDunvierFixture;
    e.makeLargeFixture = makeDunvierLargeFixture;
    e.resultPlaces = dunvierResultPlaces;
    e.storedPlaces = dunvierStoredPlaces;
    e.makeForm = [] { return std::make_unique<DunvierForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawJointReport(s, programForm<DunvierForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        DunvierForm *form = &programForm<DunvierForm>(f);
        return jointPreviewPages([form] { return form->reportData(); });
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = dunvierProjectTables;
    e.checks.form =
        FormFacts{QStringLiteral("Test of Timber Bolted Joint Perpendicular to Grain"), QStringLiteral("M12")};
    e.checks.handSteps = HandSteps{{}, {QStringLiteral("cmdPlot"), QStringLiteral("cmdResult")}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("RESULT1"), {QStringLiteral("result_load")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtPmax2")},
                                .specimens = {.columnGrids = {QStringLiteral("MSHSdata"), QStringLiteral("MSHJoint")},
                                              .boxes = {QStringLiteral("txtPmax1"), QStringLiteral("txtPmax3")}}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("RESULT2.*"),
                     QStringLiteral("each specimen's results and the points of its fitted line")}},
    };
    // The materials forms show one specimen's results in their boxes (the one the specimen number picks) and hold
    // the others'; each specimen's from its own column of sizes, its readings and its loads, a pick and its line from
    // the readings of its graph.
    e.checks.workedFrom = [] {
        const QList<At> graph{At::grid("MSHJoint", kAny, 0), At::grid("MSHJoint", kAny, 1), At::box("txtNo")};
        const QList<At> bearing{At::grid("MSHSdata", 2, 1),
                                At::grid("MSHSdata", 6, 1),
                                At::grid("MSHSdata", 3, 1),
                                At::grid("MSHSdata", 7, 1),
                                At::grid("MSHJoint", kAny, 0),
                                At::grid("MSHJoint", kAny, 1),
                                At::box("txtNo")};
        return QList<WorkedFrom>{
            // The heading above the grid of readings, which no input changes.
            {At::grid("MSHHead1"), {}},
            {At::grid("heldResults"),
             {At::grid("MSHSdata"), At::grid("MSHJoint"), At::box("txtPmax1"), At::box("txtPmax2"),
              At::box("txtPmax3")}},
            {At::box("txtBearingPL"), bearing},
            {At::box("txtMaxload"), graph},
            {At::box("txtPL"), graph},
            {At::box("txtDef"), graph},
            // The ultimate load is the Pmax typed, left blank where a load read or the load at P.L. exceeds it.
            {At::box("txtUltimate"), graph + QList<At>{At::box("txtPmax1")}},
            {At::box("txtA"), graph},
            {At::box("txtB"), graph},
            {At::box("txtX1"), graph},
            {At::box("txtX2"), graph},
        };
    }();
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // The ultimate load is the largest the joint took: at least every load read and the load at P.L.
    e.checks.relations = QList<Relation>{
        {At::box("txtUltimate"), Compare::AtLeast, At::grid("MSHJoint", kAny, 0),
         QStringLiteral("an ultimate load is at least every load read")},
        {At::box("txtUltimate"), Compare::AtLeast, At::box("txtPL"),
         QStringLiteral("an ultimate load is at least the load at the proportional limit")},
        {At::box("txtUltimate"), Compare::AtLeast, At::box("txtMaxload"),
         QStringLiteral("an ultimate load is at least the largest load at a slip of 15 mm")},
    };
    // Each specimen's results are its own: no replicates are averaged. Loads and slips rise together to failure.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{
        {At::grid("MSHJoint", kAny, 0),
         {At::box("txtMaxload")},
         true,
         QStringLiteral("the loads read rise to the joint's failure; the load at 15 mm is read on them")},
        {At::grid("MSHJoint", kAny, 1),
         {At::box("txtMaxload"), At::box("txtDef")},
         true,
         QStringLiteral("the slips rise with the load; the load at 15 mm and the slip at P.L. are read on them")},
    };
    return e;
}

} // namespace gv
