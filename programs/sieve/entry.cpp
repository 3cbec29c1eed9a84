// The sieve analysis program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/sieve/form.h"
#include "programs/sieve/tables.h"

namespace gv {

ProgramEntry sieveProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("SIEVE_");
    e.layout = HeadLayout::SieveHeadLayout;
    e.tables = {{QStringLiteral("SIEVE"), 10}};
    e.makeFixture = makeSieveFixture;
    e.makeLargeFixture = makeSieveLargeFixture;
    e.resultPlaces = sieveResultPlaces;
    e.storedPlaces = sieveStoredPlaces;
    e.makeForm = [] { return std::make_unique<SieveForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawSieveReport(s, programForm<SieveForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        SieveForm *form = &programForm<SieveForm>(f);
        return sievePreviewPages([form] { return form->reportData(); });
    };
    e.checks.tables = sieveProjectTables;
    e.checks.form =
        FormFacts{QStringLiteral("Sieve Analysis"), QStringLiteral("S05"), kInternetHelpShortSaveTips, true};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdGraph")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    return e;
}

} // namespace gv
