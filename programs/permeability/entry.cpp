// The permeability program's entry in the program list.
#include "programs/fixture.h"
#include "programs/permeability/form.h"
#include "programs/permeability/report.h"
#include "programs/permeability/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry permeabilityProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("PERMEA_");
    e.tables = {{QStringLiteral("SDATA"), 1}, {QStringLiteral("CONSTANTH"), 10}, {QStringLiteral("FALLINGH"), 10}};
    e.makeFixture = makePermeabilityFixture;
    e.makeLargeFixture = makePermeabilityLargeFixture;
    e.makeForm = [] { return std::make_unique<PermeabilityForm>(); };
    e.resultPlaces = permeabilityResultPlaces;
    e.storedPlaces = permeabilityStoredPlaces;
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawPermeabilityReportPage(s, programForm<PermeabilityForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        PermeabilityForm *form = &programForm<PermeabilityForm>(f);
        return QList<PreviewWindow::PageRoutine>{permeabilityPreviewPage([form] { return form->reportData(); })};
    };
    e.checks.tables = permeabilityProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Permeability"), QStringLiteral("S08"), kInternetHelpTips, false};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{
        // The averages of the readings' coefficients, at the test's temperature and at 20 degC.
        {QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at 20 Degree Celcius, "
                        "K20 is"),
         Quantity::Permeability},
        {QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at T Degree Celcius, "
                        "Kt is"),
         Quantity::Permeability},
        {QStringLiteral("Kt | (cm/sec)"), Quantity::Permeability},
    };
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtDia"), QStringLiteral("txtGs")}};
    e.checks.paper = PaperLines{};
    return e;
}

} // namespace gv
