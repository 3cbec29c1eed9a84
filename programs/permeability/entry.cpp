// The permeability program's entry in the program list.
#include "programs/fixture.h"
#include "programs/permeability/form.h"
#include "programs/permeability/report.h"
#include "programs/permeability/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry permeabilityProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("PERMEA_");
    e.tables = {{QStringLiteral("SDATA"), 1}, {QStringLiteral("CONSTANTH"), 10}, {QStringLiteral("FALLINGH"), 10}};
    e.makeFixture = makePermeabilityFixture;
    e.makeLargeFixture = makePermeabilityLargeFixture;
    e.makeForm = [] { return std::make_unique<PermeabilityForm>(); };
    e.resultPlaces = permeabilityResultPlaces;
    e.storedPlaces = permeabilityStoredPlaces;
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawPermeabilityReportPage(s, programForm<PermeabilityForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        PermeabilityForm *form = &programForm<PermeabilityForm>(f);
        return QList<PreviewWindow::PageRoutine>{permeabilityPreviewPage([form] { return form->reportData(); })};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = permeabilityProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Permeability"), QStringLiteral("S08"), kInternetHelpTips, false};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{
        // The averages of the readings' coefficients, at the test's temperature and at 20 degC.
        {QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at 20 Degree Celcius, "
                        "K20 is"),
         Quantity::Permeability},
        {QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at T Degree Celcius, "
                        "Kt is"),
         Quantity::Permeability},
        {QStringLiteral("Kt | (cm/sec)"), Quantity::Permeability},
    };
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtDia"), QStringLiteral("txtGs")}};
    e.checks.paper = PaperLines{};
    // Each head's coefficient from its own row and the sample's area (and the burette's for a falling head); the
    // viscosity ratio from its temperature; the sample's densities from its size, masses, water content and Gs.
    e.checks.workedFrom = [] {
        const QList<At> size{At::box("txtDia"), At::box("txtHeight")};
        const QList<At> masses{At::box("txtIWSP"), At::box("txtFWSP")};
        const QList<At> wet = size + masses;
        return QList<WorkedFrom>{
            // The headings above the grids of readings, which no input changes.
            {At::grid("MSHFhead1"), {}},
            {At::grid("MSHChead", kAny, 6), {At::grid("MSHChead", kSame), At::box("txtDia")}},
            {At::grid("MSHChead", kAny, 7), {At::grid("MSHChead", kSame, 2)}},
            {At::grid("MSHChead", kAny, 8), {At::grid("MSHChead", kSame), At::box("txtDia")}},
            {At::grid("MSHFhead", kAny, 6), {At::grid("MSHFhead", kSame), At::box("txtDia"), At::box("txtDiaBurette")}},
            {At::grid("MSHFhead", kAny, 7), {At::grid("MSHFhead", kSame, 2)}},
            {At::grid("MSHFhead", kAny, 8), {At::grid("MSHFhead", kSame), At::box("txtDia"), At::box("txtDiaBurette")}},
            {At::box("txtBurette"), {At::box("txtDiaBurette")}},
            {At::box("txtArea"), {At::box("txtDia")}},
            {At::box("txtVolume"), size},
            {At::box("txtWSC"), masses},
            {At::box("txtWU"), wet},
            {At::box("txtDUW"), wet + QList<At>{At::box("txtWcontent")}},
            {At::box("txte"), wet + QList<At>{At::box("txtWcontent"), At::box("txtGs")}},
        };
    }();
    // Values at the legitimate extremes of the test, taken without a message.
    e.checks.extremes = QList<Extreme>{
        // 14.4 % of water fills the voids of the specimen (2.236 g/cm3 wet, Gs 2.72): 0.144 x 2.72 / 0.391 = 100 %.
        {QStringLiteral(R"x("Water Content")x"), QStringLiteral("14.4")},
        {QStringLiteral(R"x("Specific Gravity, Gs")x"), QStringLiteral("3.05")},
        {QStringLiteral(R"x(MSHChead .*"Temp\. \(celsius\)")x"), QStringLiteral("4")},
        {QStringLiteral(R"x(MSHFhead .*"Temp\. \(celsius\)")x"), QStringLiteral("4")},
    };
    e.checks.previewWarningBox = QString();
    // Soil with water weighs more than the same soil dry.
    // The readings of each test are of one specimen: their coefficients agree within half a log cycle (a factor of
    // about 3, as a specimen's readings scatter) before they are averaged; a unit or a digit slipped moves one a whole
    // cycle.
    e.checks.replicates = QList<ReplicateSet>{
        {{At::grid("MSHChead", kAny, 8)},
         At::box("lblK20"),
         QStringLiteral("constant-head readings of one specimen"),
         0.5,
         0,
         std::nullopt,
         true},
        {{At::grid("MSHFhead", kAny, 8)},
         At::box("lblFk20"),
         QStringLiteral("falling-head readings of one specimen"),
         0.5,
         0,
         std::nullopt,
         true},
    };
    e.checks.curves = QList<CurveReadings>{};
    e.checks.relations = QList<Relation>{
        {At::box("txtDUW"), Compare::AtMost, At::box("txtWU"), QStringLiteral("a dry density is at most the wet one")},
    };
    return e;
}

} // namespace gv
