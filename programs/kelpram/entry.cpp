// The steel tension program's entry in the program list.
#include "programs/fixture.h"
#include "programs/kelpram/form.h"
#include "programs/kelpram/report.h"
#include "programs/kelpram/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry kelpramProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("TENSIONS_");
    e.layout = HeadLayout::WideMaterialHeadLayout;
    e.tables = {{QStringLiteral("SAMPLE"), 3}, {QStringLiteral("TEST"), 50}, {QStringLiteral("RESULT"), 3}};
    e.makeFixture = makeKelpramFixture;
    e.makeLargeFixture = makeKelpramLargeFixture;
    e.resultPlaces = kelpramResultPlaces;
    e.storedPlaces = kelpramStoredPlaces;
    e.makeForm = [] { return std::make_unique<KelpramForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawTensionReport(s, programForm<KelpramForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        KelpramForm *form = &programForm<KelpramForm>(f);
        return tensionPreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = kelpramProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Tensile Test of Steel"), QStringLiteral("M05")};
    e.checks.handSteps =
        HandSteps{{QStringLiteral("cmdCal")}, {QStringLiteral("cmdPlot"), QStringLiteral("cmdResult")}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("TEST"), {QStringLiteral("test_load")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{
        .restOnDrawnLine = {QStringLiteral("txtStrengthpl"), QStringLiteral("txtYield"), QStringLiteral("txtUltimate"),
                            QStringLiteral("txtElong"), QStringLiteral("txtReduction"), QStringLiteral("txtModulus"),
                            QStringLiteral("txtResilience"), QStringLiteral("txtPL"), QStringLiteral("txtStrengthy"),
                            QStringLiteral("txtDef"), QStringLiteral("txtA"), QStringLiteral("txtB"),
                            QStringLiteral("txtX1"), QStringLiteral("txtX2")},
        .boxesToChange = {QStringLiteral("txtLoadm2")},
        .specimens = {.columnGrids = {QStringLiteral("MSHSdata"), QStringLiteral("MSHTension")},
                      .boxes = {QStringLiteral("txtLoady1"), QStringLiteral("txtLoady3"), QStringLiteral("txtLoadm1"),
                                QStringLiteral("txtLoadm3")}},
        .anySign = {QStringLiteral("Deformation")}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("RESULT.*"),
                     QStringLiteral("each specimen's results and the points of its fitted line")}},
    };
    return e;
}

} // namespace gv
