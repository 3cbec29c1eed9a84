// The wood moisture program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/taviscot/form.h"
#include "programs/taviscot/report.h"
#include "programs/taviscot/tables.h"

namespace gv {

ProgramEntry taviscotProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("MOISTURE_");
    e.layout = HeadLayout::MaterialHeadLayout;
    e.tables = {{QStringLiteral("DATA"), 50}, {QStringLiteral("RESULT"), 50}};
    e.makeFixture = makeTaviscotFixture;
    e.makeLargeFixture = makeTaviscotLargeFixture;
    e.resultPlaces = taviscotResultPlaces;
    e.storedPlaces = taviscotStoredPlaces;
    e.makeForm = [] { return std::make_unique<TaviscotForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawMoisturePage(s, programForm<TaviscotForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        TaviscotForm *form = &programForm<TaviscotForm>(f);
        return QList<PreviewWindow::PageRoutine>{moisturePreviewPage([form] { return form->reportData(); })};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = taviscotProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Moisture Content of Wood"), QStringLiteral("M08")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("DATA"), {}},
                                         // The results follow the cleared data.
                                         {QStringLiteral("RESULT"), {}, false}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.specimens = {.rowGrids = {QStringLiteral("MSHMoisture")}}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("RESULT.result_specimen"),
                     QStringLiteral("the results' row repeats the specimen named in the readings")}},
    };
    // Each timber's shrinkages and moisture from its own sizes and weights before and after the oven.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHCalculate", kAny, 0), {At::grid("MSHMoisture", kAny, 0)}},
        {At::grid("MSHCalculate", kAny, 1), {At::grid("MSHMoisture", kAny, 1), At::grid("MSHMoisture", kAny, 5)}},
        {At::grid("MSHCalculate", kAny, 2), {At::grid("MSHMoisture", kAny, 2), At::grid("MSHMoisture", kAny, 6)}},
        {At::grid("MSHCalculate", kAny, 3), {At::grid("MSHMoisture", kAny, 3), At::grid("MSHMoisture", kAny, 7)}},
        {At::grid("MSHCalculate", kAny, 4), {At::grid("MSHMoisture", kAny, 4), At::grid("MSHMoisture", kAny, 8)}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each specimen's shrinkages and moisture content are worked from its own sizes and masses: no result bounds
    // another.
    e.checks.relations = QList<Relation>{};
    // Each specimen is a piece of its own timber, cut across or along the grain as it came: sapwood beside heartwood
    // holds twice the water, a tangential face shrinks twice a radial one. The page's average row sums up the lot; no
    // specimen is a repeat of another's reading, and none is read along a curve.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
