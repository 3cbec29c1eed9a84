// The hydrometer analysis program's entry in the program list.
#include "programs/fixture.h"
#include "programs/hydrometer/form.h"
#include "programs/hydrometer/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry hydrometerProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("HYDRO_");
    e.layout = HeadLayout::SoilHeadLayout;
    e.tables = {{QStringLiteral("HYDRO"), 1}, {QStringLiteral("HYDROGRAPH"), 4}, {QStringLiteral("HYDRODATA"), 20}};
    e.makeFixture = makeHydrometerFixture;
    e.makeLargeFixture = makeHydrometerLargeFixture;
    e.makeOtherTypeFixture = makeHydrometer151LargeFixture;
    e.resultPlaces = hydrometerResultPlaces;
    e.storedPlaces = hydrometerStoredPlaces;
    e.makeForm = [] { return std::make_unique<HydrometerForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawHydrometerReport(s, programForm<HydrometerForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        HydrometerForm *form = &programForm<HydrometerForm>(f);
        return hydrometerPreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = hydrometerProjectTables;
    e.checks.form =
        FormFacts{QStringLiteral("Hydrometer Analysis"), QStringLiteral("S06"), kInternetHelpShortSaveTips, false};
    e.checks.handSteps =
        HandSteps{{QStringLiteral("cmdcal1"), QStringLiteral("cmdCal"), QStringLiteral("cmdGraph")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("HYDRODATA"), {QStringLiteral("hydro_etime")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{
        .boxesToChange = {QStringLiteral("txtGs"), QStringLiteral("txtDia")},
        .anySign = {QStringLiteral("Hydrometer Reading"), QStringLiteral("152H R"), QStringLiteral("Percent Finer")}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("HYDRO.hydro_sec"),
                     QStringLiteral("the jar's cross section is worked out from its diameter")},
                    {QStringLiteral("HYDRO.hydro_v"), QStringLiteral("the hydrometer's volume is V2 less V1")},
                    {QStringLiteral("HYDRO.hydro_v2a"),
                     QStringLiteral("V/(2A) is worked out from the volume and the cross section")},
                    {QStringLiteral("HYDROGRAPH.hydro_rc"),
                     QStringLiteral("R = 1000(r-1) is worked out from the reading")},
                    {QStringLiteral("HYDRODATA.hydro_r151"),
                     QStringLiteral("a 151H reading's R = 1000(r-1) is worked out from its r")},
                    {QStringLiteral("HYDROGRAPH.hydro_A"),
                     QStringLiteral("the calibration curves are worked out from the lengths")},
                    {QStringLiteral("HYDROGRAPH.hydro_B"),
                     QStringLiteral("the calibration curves are worked out from the lengths")},
                    {QStringLiteral("HYDRODATA.hydro_rc"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_pf"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_h"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_k"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_d"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_pfh"), QStringLiteral("each reading's results")}},
        .otherModeOnly = {{QStringLiteral("HYDRO.hydro_ct"),
                           QStringLiteral("a 152H takes no temperature correction: only a 151H's report prints it")}},
        .codes = {{QStringLiteral("HYDRO.hydro_type"),
                   {{QStringLiteral("1"), QStringLiteral("151H")}, {QStringLiteral("2"), QStringLiteral("152H")}}}},
        .startRow = {{QStringLiteral("HYDRODATA.*"),
                      QStringLiteral("the first row is the start of the test, printed as 0 in every column")}},
        // Elapsed minutes from 100 on are printed whole.
        .decimals = {{QStringLiteral("HYDRODATA.hydro_etime"), 0}},
    };
    return e;
}

} // namespace gv
