// The brick compression program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/strevanna/form.h"
#include "programs/strevanna/report.h"
#include "programs/strevanna/tables.h"

namespace gv {

ProgramEntry strevannaProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("STREVANNA_");
    e.layout = HeadLayout::MaterialHeadLayout;
    e.tables = {{QStringLiteral("RESULT"), 50}};
    e.makeFixture = makeStrevannaFixture;
    e.makeLargeFixture = makeStrevannaLargeFixture;
    e.makeOtherTypeFixture = makeStrevannaUnlistedSizesFixture;
    e.resultPlaces = strevannaResultPlaces;
    e.storedPlaces = strevannaStoredPlaces;
    e.makeForm = [] { return std::make_unique<StrevannaForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawCompressionPage(s, programForm<StrevannaForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        return QList<PreviewWindow::PageRoutine>{programForm<StrevannaForm>(f).previewPage()};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = strevannaProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Compression Test of Bricks"), QStringLiteral("M02")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("RESULT"), {}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.specimens = {.rowGrids = {QStringLiteral("MSHCompress")}}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("RESULT.result_area"),
                     QStringLiteral("a listed brick size gives its area (only an unlisted size's area is typed, and "
                                    "every size here is listed)")}},
        .typedInTheOtherMode = {{QStringLiteral("RESULT.result_area"),
                                 QStringLiteral("the area of a size no list holds is typed")}},
        .picks = {{QStringLiteral("RESULT.result_specimen"),
                   QStringLiteral("a listed brick size, which gives the area")}},
    };
    // A brick's area from its size, its strength from its load over that area.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHCompress", kAny, 3), {At::grid("MSHCompress", kSame, 0), At::grid("MSHCompress", kSame, 1)}},
        {At::grid("MSHCompress", kAny, 4), {At::grid("MSHCompress", kSame)}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each specimen's area and strength are worked from its own sizes and load: no result bounds another.
    e.checks.relations = QList<Relation>{};
    return e;
}

} // namespace gv
