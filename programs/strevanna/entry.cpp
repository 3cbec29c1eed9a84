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
        // Its own row's load over its area, left blank when far from its type's others: so from every row.
        {At::grid("MSHCompress", kAny, 4), {At::grid("MSHCompress")}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each specimen's strength is its own load over its own bed face.
    Relation strength{At::grid("MSHCompress", kAny, 4), Compare::Is, At::grid("MSHCompress", kSame, 2),
                      QStringLiteral("compression = maximum load / area")};
    strength.formula = [](const QList<double> &v) { return v[0] / v[1]; };
    strength.terms = {At::grid("MSHCompress", kSame, 3)};
    e.checks.relations = QList<Relation>{strength};
    // A type's bricks, the rows whose Brick Type reads its number, averaged on the page only; one off the type's
    // median by more than half of it is no brick of the lot.
    e.checks.replicates = brickTypeReplicates(
        "MSHCompress", QStringLiteral("Average Compression of Brick Type "),
        QStringLiteral("the bricks of type %1, whose compressions scatter by about a fifth"), 0.5, 0);
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
