// The unconfined compression program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/unconfined/form.h"
#include "programs/unconfined/tables.h"

namespace gv {

ProgramEntry unconfinedProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("UNCONFINED_");
    e.tables = {{QStringLiteral("UNDISTURBED"), 1},
                {QStringLiteral("UNDISTURBED1"), 1},
                {QStringLiteral("UNCONFINED"), 50},
                {QStringLiteral("UNCONFINED1"), 50},
                {QStringLiteral("RESULT"), 1}};
    e.makeFixture = makeUnconfinedFixture;
    e.makeLargeFixture = makeUnconfinedLargeFixture;
    e.makeForm = [] { return std::make_unique<UnconfinedForm>(); };
    e.resultPlaces = unconfinedResultPlaces;
    e.storedPlaces = unconfinedStoredPlaces;
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawUnconfinedReport(s, programForm<UnconfinedForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        UnconfinedForm *form = &programForm<UnconfinedForm>(f);
        return unconfinedPreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = unconfinedProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Unconfined Compression Test"), QStringLiteral("S14")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdPlot")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{
        {QStringLiteral("txtCom"), QStringLiteral("MSHUnconfined"), QStringLiteral("stress")},
        {QStringLiteral("txtCom1"), QStringLiteral("MSHUnconfined1"), QStringLiteral("stress")},
    };
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtK1")},
                                .specimens = {.boxes = {QStringLiteral("txtK")}},
                                .anySign = {QStringLiteral("Dial Reading"), QStringLiteral("Proving Ring Reading")}};
    e.checks.paper = PaperLines{};
    return e;
}

} // namespace gv
