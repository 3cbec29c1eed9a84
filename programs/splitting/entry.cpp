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
    // A cylinder's splitting strength 2P / (pi D L) from its own row; its weight over its volume, a density no
    // concrete has, leaves it blank.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHCompress", kAny, 5),
         {At::grid("MSHCompress", kSame, 1), At::grid("MSHCompress", kSame, 2), At::grid("MSHCompress", kSame, 3),
          At::grid("MSHCompress", kSame, 4)}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each cylinder's splitting strength is 2P / (pi D L) of its own row.
    Relation fs{At::grid("MSHCompress", kAny, 5), Compare::Is, At::grid("MSHCompress", kSame, 4),
                QStringLiteral("fs = 2 Pmax / (pi D L)")};
    fs.formula = [](const QList<double> &v) { return 2 * v[0] / (3.141592654 * v[1] * v[2]); };
    fs.terms = {At::grid("MSHCompress", kSame, 1), At::grid("MSHCompress", kSame, 2)};
    e.checks.relations = QList<Relation>{fs};
    // The cylinders are listed one by one, averaged nowhere, and read no curve.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
