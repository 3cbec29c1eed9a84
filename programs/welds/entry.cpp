// The weld tension program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/welds/form.h"
#include "programs/welds/report.h"
#include "programs/welds/tables.h"

namespace gv {

ProgramEntry weldsProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("WELDS_");
    e.layout = HeadLayout::WideMaterialHeadLayout;
    e.tables = {{QStringLiteral("RESULT1"), 3}};
    e.makeFixture = makeWeldsFixture;
    e.makeLargeFixture = makeWeldsLargeFixture;
    e.resultPlaces = weldsResultPlaces;
    e.storedPlaces = weldsStoredPlaces;
    e.makeForm = [] { return std::make_unique<WeldsForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawWeldsPage(s, programForm<WeldsForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        return QList<PreviewWindow::PageRoutine>{programForm<WeldsForm>(f).previewPage()};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = weldsProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Test for Property of Welds"), QStringLiteral("M07")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.specimens = {.columnGrids = {QStringLiteral("MSHWelds")}}};
    e.checks.paper = PaperLines{};
    // A weld's reduced section from its sizes, its strength from its load over that section.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHWelds"), {At::grid("MSHWelds", kAny, kSame)}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each specimen's strength is its maximum load over the area of its reduced section, as shown.
    Relation strength{At::grid("MSHWelds", 8, kAny), Compare::Is, At::grid("MSHWelds", 5, kSame),
                      QStringLiteral("tensile strength = maximum load / area of reduced section")};
    strength.formula = [](const QList<double> &v) { return v[0] / v[1]; };
    strength.terms = {At::grid("MSHWelds", 7, kSame)};
    e.checks.relations = QList<Relation>{strength};
    // The three specimens are reported one by one, averaged nowhere, and read no curve.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
