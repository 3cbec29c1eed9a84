// The consistency limits program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/varnette/form.h"
#include "programs/varnette/tables.h"

namespace gv {

ProgramEntry varnetteProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("VARNETTE_");
    e.tables = {{QStringLiteral("LIQUID"), kTrials},
                {QStringLiteral("PLASTIC"), kTrials},
                {QStringLiteral("SHRINKAGE"), kTrials},
                {QStringLiteral("RESULT"), 1}};
    e.makeFixture = makeVarnetteFixture;
    e.makeLargeFixture = makeVarnetteLargeFixture;
    e.resultPlaces = varnetteResultPlaces;
    e.storedPlaces = varnetteStoredPlaces;
    e.makeForm = [] { return std::make_unique<VarnetteForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawConsistencyReport(s, programForm<VarnetteForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        VarnetteForm *form = &programForm<VarnetteForm>(f);
        return consistencyPreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = varnetteProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Varnette 's Limit"), QStringLiteral("S07")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdPlot")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtWn")},
                                .anySign = {QStringLiteral("Natural Water Content"), QStringLiteral("mercury")}};
    e.checks.paper = PaperLines{};
    return e;
}

} // namespace gv
