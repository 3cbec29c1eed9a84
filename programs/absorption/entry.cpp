// The brick absorption program's entry in the program list.
#include "programs/absorption/form.h"
#include "programs/absorption/report.h"
#include "programs/absorption/tables.h"
#include "programs/fixture.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry absorptionProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("ABSORP_");
    e.layout = HeadLayout::MaterialHeadLayout;
    e.tables = {{QStringLiteral("RESULT"), 50}};
    e.makeFixture = makeAbsorptionFixture;
    e.makeLargeFixture = makeAbsorptionLargeFixture;
    e.resultPlaces = absorptionResultPlaces;
    e.storedPlaces = absorptionStoredPlaces;
    e.makeForm = [] { return std::make_unique<AbsorptionForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawAbsorptionPage(s, programForm<AbsorptionForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        return QList<PreviewWindow::PageRoutine>{programForm<AbsorptionForm>(f).previewPage()};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = absorptionProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Absorption Test of Bricks"), QStringLiteral("M01")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("RESULT"), {}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.specimens = {.rowGrids = {QStringLiteral("MSHAbsorp")}}};
    e.checks.paper = PaperLines{
        .picks = {{QStringLiteral("RESULT.result_specimen"), QStringLiteral("a listed brick size")}},
    };
    // Water taken up by a brick: (W2 - W1) / W1 of its row.
    // A brick's absorption from its own weights, left blank when far from its type's others: so from every row's
    // type and weights.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHAbsorp", kAny, 4),
         {At::grid("MSHAbsorp", kAny, 0), At::grid("MSHAbsorp", kAny, 2), At::grid("MSHAbsorp", kAny, 3)}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each brick's absorption is the water it took up over its soaked weight.
    Relation absorbed{At::grid("MSHAbsorp", kAny, 4), Compare::Is, At::grid("MSHAbsorp", kSame, 3),
                      QStringLiteral("absorption = (W2 - W1) / W2 x 100")};
    absorbed.formula = [](const QList<double> &v) { return (v[0] - v[1]) / v[0] * 100; };
    absorbed.terms = {At::grid("MSHAbsorp", kSame, 2)};
    e.checks.relations = QList<Relation>{absorbed};
    // A type's bricks, the rows whose Brick Type reads its number, averaged on the page only; one off the type's
    // median by more than half of it and by more than 4 % is no brick of the lot.
    e.checks.replicates = brickTypeReplicates(
        "MSHAbsorp", QStringLiteral("Average Percent Absoption of Brick Type "),
        QStringLiteral("the bricks of type %1, whose absorptions lie within a few percent"), 0.5, 4);
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
