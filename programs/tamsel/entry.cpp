// The bearing ratio program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/tamsel/form.h"
#include "programs/tamsel/tables.h"

namespace gv {

ProgramEntry tamselProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("TAMSEL_");
    e.tables = {{QStringLiteral("GENDATA"), 1},
                {QStringLiteral("WATER"), 6},
                {QStringLiteral("COMPACTION"), 6},
                {QStringLiteral("SWELL"), 5},
                {QStringLiteral("PENETRATE"), 50}};
    e.makeFixture = makeTamselFixture;
    e.makeLargeFixture = makeTamselLargeFixture;
    e.resultPlaces = tamselResultPlaces;
    e.storedPlaces = tamselStoredPlaces;
    e.makeForm = [] { return std::make_unique<TamselForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawTamselReport(s, programForm<TamselForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        TamselForm *form = &programForm<TamselForm>(f);
        return tamselPreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = tamselProjectTables;
    e.checks.form = FormFacts{QStringLiteral("California Bearing Ratio"), QStringLiteral("S10")};
    e.checks.handSteps =
        HandSteps{{QStringLiteral("cmdcalculate"), QStringLiteral("cmdGraph"), QStringLiteral("Command2")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("PENETRATE"), {QStringLiteral("penetrate_pen")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep =
        SweepLines{.boxesToChange = {QStringLiteral("txtK"), QStringLiteral("txtDenmax")},
                   .specimens = {.columnGrids = {QStringLiteral("MSHWater"), QStringLiteral("MSHCompaction"),
                                                 QStringLiteral("MSHSwell"), QStringLiteral("MSHPenetrate1")}},
                   .anySign = {QStringLiteral("Swell"), QStringLiteral("Time")}};
    e.checks.paper = PaperLines{
        .codes = {{QStringLiteral("GENDATA.general_type"),
                   {{QStringLiteral(" 1"), QStringLiteral("Soaked Condition")},
                    {QStringLiteral(" 2"), QStringLiteral("Unsoaked Condition")}}}},
    };
    return e;
}

} // namespace gv
