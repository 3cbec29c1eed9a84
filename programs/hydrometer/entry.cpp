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
    return e;
}

} // namespace gv
