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
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHAbsorp", kAny, 4), {At::grid("MSHAbsorp", kSame, 2), At::grid("MSHAbsorp", kSame, 3)}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each specimen's absorption is worked from its own weights: no result bounds another.
    e.checks.relations = QList<Relation>{};
    return e;
}

} // namespace gv
