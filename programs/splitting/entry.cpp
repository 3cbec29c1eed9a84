// The splitting program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/splitting/form.h"
#include "programs/splitting/report.h"
#include "programs/splitting/tables.h"

namespace gv {

ProgramEntry splittingProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("SPLITTING_");
    e.layout = HeadLayout::MaterialHeadLayout;
    e.tables = {{QStringLiteral("RESULT"), 50}};
    e.makeFixture = makeSplittingFixture;
    e.makeLargeFixture = makeSplittingLargeFixture;
    e.resultPlaces = splittingResultPlaces;
    e.storedPlaces = splittingStoredPlaces;
    e.makeForm = [] { return std::make_unique<SplittingForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawSplittingPage(s, programForm<SplittingForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        return QList<PreviewWindow::PageRoutine>{programForm<SplittingForm>(f).previewPage()};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = splittingProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Tension Test of Concrete by Splitting Method"), QStringLiteral("M15")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("RESULT"), {}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.specimens = {.rowGrids = {QStringLiteral("MSHCompress")}}};
    e.checks.paper = PaperLines{};
    // A cylinder's splitting strength 2P / (pi D L) from its own row.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHCompress", kAny, 5),
         {At::grid("MSHCompress", kSame, 1), At::grid("MSHCompress", kSame, 2), At::grid("MSHCompress", kSame, 4)}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each specimen's splitting strength is worked from its own sizes and load: no result bounds another.
    e.checks.relations = QList<Relation>{};
    return e;
}

} // namespace gv
