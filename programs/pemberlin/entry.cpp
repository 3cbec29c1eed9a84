// The specific gravity program's entry in the program list.
#include "programs/fixture.h"
#include "programs/pemberlin/form.h"
#include "programs/pemberlin/report.h"
#include "programs/pemberlin/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry pemberlinProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("SPECIFIC_");
    e.tables = {{QStringLiteral("CALIBRATION"), 7}, {QStringLiteral("SPECIFIC"), 3}};
    e.makeFixture = makeSpecificFixture;
    e.makeLargeFixture = makeSpecificLargeFixture;
    e.resultPlaces = pemberlinResultPlaces;
    e.storedPlaces = pemberlinStoredPlaces;
    e.makeForm = [] { return std::make_unique<PemberlinForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawSpecificReportPage(s, programForm<PemberlinForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        PemberlinForm *form = &programForm<PemberlinForm>(f);
        return QList<PreviewWindow::PageRoutine>{specificPreviewPage([form] { return form->reportData(); })};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = pemberlinProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Specific Gravity"), QStringLiteral("S02"), kInternetHelpTips, false};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdGraph"), QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{
        // The rows of the testing data are numbered on the page.
        {QStringLiteral("Testing Data"), Quantity::Unbounded, 1,
         QStringLiteral("the number of a row of the testing data")},
    };
    e.checks.storedNowhere = QList<StoredNowhere>{
        {QStringLiteral("Calibration Formula"),
         QStringLiteral("the calibration formula, plotted or typed, is stored nowhere")},
    };
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{};
    e.checks.paper = PaperLines{};
    // Each flask's water from the calibration curve at its temperature, its Gs from its own weights.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHSpecific"), {At::grid("MSHSpecific", kAny, kSame), At::grid("MSHCalibration")}},
        // The average Gs of the flasks.
        {At::grid("MSHSpecific", 10), {At::grid("MSHSpecific"), At::grid("MSHCalibration")}},
        {At::box("txtFormula"), {At::grid("MSHCalibration")}},
    };
    // Values at the legitimate extremes of the test, taken without a message.
    e.checks.extremes = QList<Extreme>{
        {QStringLiteral(R"x("1\. Temperature \(Degree Celsius\)")x"), QStringLiteral("4")},
    };
    e.checks.previewWarningBox = QString();
    // Each trial's dry soil is its two weighings' difference; the average lies among the trials it is taken from.
    e.checks.relations = QList<Relation>{
        {At::grid("MSHSpecific", kRowDsoil), Compare::EqualLess, At::grid("MSHSpecific", kRowDscan, kSame),
         QStringLiteral("a dry soil is the dry soil + container less the container"),
         At::grid("MSHSpecific", kRowWcan, kSame)},
        {At::grid("MSHSpecific", kRowGsAvg, 1), Compare::Within, At::grid("MSHSpecific", kRowGs),
         QStringLiteral("the average specific gravity lies among the trials'")},
    };
    e.checks.replicates = QList<ReplicateSet>{
        {{At::grid("MSHSpecific", kRowGs, 1), At::grid("MSHSpecific", kRowGs, 2), At::grid("MSHSpecific", kRowGs, 3)},
         At::grid("MSHSpecific", kRowGsAvg, 1),
         QStringLiteral("the specific gravities of one soil's trials")},
    };
    // The calibration points are weighed at temperatures typed in any order: no column is read along a curve.
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
