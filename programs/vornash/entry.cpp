// The direct shear program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/vornash/form.h"
#include "programs/vornash/report.h"
#include "programs/vornash/tables.h"

namespace gv {

ProgramEntry vornashProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("DIRECT_");
    e.tables = {
        {QStringLiteral("SPECIMEN"), 1}, {QStringLiteral("SPECIMEN1"), 3}, {QStringLiteral("PENETRATION"), 100}};
    e.makeFixture = makeShearFixture;
    e.makeLargeFixture = makeShearLargeFixture;
    e.makeForm = [] { return std::make_unique<VornashForm>(); };
    e.resultPlaces = vornashResultPlaces;
    e.storedPlaces = vornashStoredPlaces;
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawShearReport(s, programForm<VornashForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        VornashForm *form = &programForm<VornashForm>(f);
        return shearPreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = vornashProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Direct Shear Test"), QStringLiteral("S13")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdGraph")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("PENETRATION"), {QStringLiteral("sdata_hdisp")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep =
        SweepLines{.boxesToChange = {QStringLiteral("txtK")},
                   .specimens = {.columnGrids = {QStringLiteral("MSHSdata"), QStringLiteral("MSHPenetration")}},
                   .anySign = {QStringLiteral("Displacement"), QStringLiteral("Proving Ring Reading")}};
    e.checks.paper = PaperLines{
        .codes = {{QStringLiteral("SPECIMEN.sdata_test"),
                   {{QStringLiteral(" 1"), QStringLiteral("UU Test")},
                    {QStringLiteral(" 2"), QStringLiteral("CU Test")}}}},
    };
    return e;
}

} // namespace gv
