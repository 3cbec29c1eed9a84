// The water content program's entry in the program list.
#include "programs/fixture.h"
#include "programs/hollisand/form.h"
#include "programs/hollisand/report.h"
#include "programs/hollisand/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry hollisandProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("WATER_");
    e.tables = {{QStringLiteral("WATER"), 3}, {QStringLiteral("UNITWEIGHT"), 3}};
    e.makeFixture = makeWaterFixture;
    e.makeLargeFixture = makeWaterLargeFixture;
    e.resultPlaces = hollisandResultPlaces;
    e.storedPlaces = hollisandStoredPlaces;
    e.makeForm = [] { return std::make_unique<HollisandForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawWaterReportPage(s, programForm<HollisandForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        HollisandForm *form = &programForm<HollisandForm>(f);
        return QList<PreviewWindow::PageRoutine>{waterPreviewPage([form] { return form->reportData(); })};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = hollisandProjectTables;
    e.checks.form =
        FormFacts{QStringLiteral("Water Content and Unit Weight"), QStringLiteral("S01"), kInternetHelpTips, false};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{
        // The averages the page works out of the samples: the water content and the unit weight, each on its unit's
        // line.
        {QStringLiteral("(%)"), Quantity::WaterContent},
        {QStringLiteral("(kN/m^3)"), Quantity::Density, 9.81},
    };
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.specimens = {.columnGrids = {QStringLiteral("MSHWt"), QStringLiteral("MSHWt1")}}};
    e.checks.paper = PaperLines{};
    // A ring's water content from its can's weights, its densities from its own size and weights and the water.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHWt"), {At::grid("MSHWt", kAny, kSame)}},
        {At::grid("MSHWt1"), {At::grid("MSHWt1", kAny, kSame), At::grid("MSHWt")}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each ring's water content and density are worked from its own masses and volume; a unit weight is its density
    // times g.
    e.checks.relations = QList<Relation>{
        {At::grid("MSHWt", kRowWaterContent, kAny),
         Compare::Is,
         At::grid("MSHWt", kRowWaterMass, kSame),
         QStringLiteral("a water content is the mass of water over the mass of dry soil"),
         std::nullopt,
         [](const QList<double> &v) { return v[0] / v[1] * 100; },
         {At::grid("MSHWt", kRowDrySoil, kSame)}},
        {At::grid("MSHWt1", kRowUnitWeight, kAny), Compare::Is, At::grid("MSHWt1", kRowDensity, kSame),
         QStringLiteral("a unit weight is the density times 9.81"), std::nullopt,
         [](const QList<double> &v) { return v[0] * 9.81; }},
    };
    // The rings and the cans are samples of one soil, their unit weights and water contents averaged on the page
    // beside "(kN/m^3)" and "(%)": rings cut from one tube weigh within some percent of each other, so one off their
    // median by more than 15 % is no ring of that soil; the water varies by a few percent along a sample, so a can off
    // by more than a quarter is a slipped weighing.
    e.checks.replicates =
        QList<ReplicateSet>{{{At::grid("MSHWt1", kRowUnitWeight, 1), At::grid("MSHWt1", kRowUnitWeight, 2),
                              At::grid("MSHWt1", kRowUnitWeight, 3)},
                             At{QStringLiteral("(kN/m^3)")},
                             QStringLiteral("the three rings of one soil"),
                             0.15},
                            {{At::grid("MSHWt", kRowWaterContent, 1), At::grid("MSHWt", kRowWaterContent, 2),
                              At::grid("MSHWt", kRowWaterContent, 3)},
                             At{QStringLiteral("(%)")},
                             QStringLiteral("the three cans of one soil"),
                             0.25}};
    // No curve: three samples side by side.
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
