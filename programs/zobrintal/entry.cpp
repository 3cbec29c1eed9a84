// The light dynamic probing program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/zobrintal/form.h"
#include "programs/zobrintal/tables.h"

namespace gv {

ProgramEntry zobrintalProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("ZOBRINTAL_");
    e.layout = HeadLayout::SoilHeadLayout;
    e.tables = {{QStringLiteral("DATA"), 50}};
    e.makeFixture = makeZobrintalFixture;
    e.makeLargeFixture = makeZobrintalLargeFixture;
    e.resultPlaces = zobrintalResultPlaces;
    e.storedPlaces = zobrintalStoredPlaces;
    e.makeForm = [] { return std::make_unique<ZobrintalForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawProbingReport(s, programForm<ZobrintalForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        ZobrintalForm *form = &programForm<ZobrintalForm>(f);
        return probingPreviewPages([form] { return form->reportData(); });
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = zobrintalProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Zobrintal Penetration Test"), QStringLiteral("S04")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdCal1")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{
        {QStringLiteral("From"), QStringLiteral("the depth range of the averages has no width, being stored nowhere")},
        {QStringLiteral("To"), QStringLiteral("the depth range of the averages has no width, being stored nowhere")},
    };
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{};
    e.checks.paper = PaperLines{};
    // The depths of the log from the row; each layer's counts and bearing from the blows; the averages from all.
    e.checks.workedFrom = QList<WorkedFrom>{
        // The headings above the grid of readings, which no input changes.
        {At::grid("MSHHead"), {}},
        {At::grid("MSHHead1"), {}},
        {At::grid("MSHDataZobrintal", kAny, 0), {}},
        {At::grid("MSHDataZobrintal", kAny, 1), {}},
        {At::grid("MSHResult"), {At::grid("MSHDataZobrintal")}},
        {At::box("txtSand"), {At::grid("MSHDataZobrintal")}},
        {At::box("txtClay"), {At::grid("MSHDataZobrintal")}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Each depth's bearing capacities are worked from its own blow counts: no result bounds another.
    e.checks.relations = QList<Relation>{};
    return e;
}

} // namespace gv
