// The timber bolted joint program's entry in the program list.
#include "programs/dunvier/form.h"
#include "programs/dunvier/report.h"
#include "programs/dunvier/tables.h"
#include "programs/fixture.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry dunvierProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("JOINT_");
    e.layout = HeadLayout::MaterialHeadLayout;
    e.tables = {{QStringLiteral("RESULT"), 3}, {QStringLiteral("RESULT1"), 50}, {QStringLiteral("RESULT2"), 3}};
    e.makeFixture = makeDunvierFixture;
    e.makeLargeFixture = makeDunvierLargeFixture;
    e.resultPlaces = dunvierResultPlaces;
    e.storedPlaces = dunvierStoredPlaces;
    e.makeForm = [] { return std::make_unique<DunvierForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawJointReport(s, programForm<DunvierForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        DunvierForm *form = &programForm<DunvierForm>(f);
        return jointPreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = dunvierProjectTables;
    e.checks.form =
        FormFacts{QStringLiteral("Test of Timber Bolted Joint Perpendicular to Grain"), QStringLiteral("M12")};
    e.checks.handSteps = HandSteps{{}, {QStringLiteral("cmdPlot"), QStringLiteral("cmdResult")}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("RESULT1"), {QStringLiteral("result_load")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtPmax2")},
                                .specimens = {.columnGrids = {QStringLiteral("MSHSdata"), QStringLiteral("MSHJoint")},
                                              .boxes = {QStringLiteral("txtPmax1"), QStringLiteral("txtPmax3")}}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("RESULT2.*"),
                     QStringLiteral("each specimen's results and the points of its fitted line")}},
    };
    return e;
}

} // namespace gv
