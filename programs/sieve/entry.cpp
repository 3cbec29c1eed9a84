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
    // Its lines for the checks that walk every program.
    e.checks.tables = sieveProjectTables;
    e.checks.form =
        FormFacts{QStringLiteral("Sieve Analysis"), QStringLiteral("S05"), kInternetHelpShortSaveTips, true};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdGraph")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtGsoil")}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("HEAD.project_err"),
                     QStringLiteral("the weighing error is worked out from the sample's weights")}},
        .codes = {{QStringLiteral("HEAD.project_ssp"),
                   {{QStringLiteral("1"), QStringLiteral("Yes")}, {QStringLiteral("2"), QStringLiteral("No")}}}},
        .picks = {{QStringLiteral("SIEVE.sieve_sn"), QStringLiteral("a sieve of the standard set")}},
    };
    // Each sieve's retained soil from its weights; the cumulative and the passing from every sieve above it and the
    // sample; the sizes D10 to D60 and their ratios from the curve; the washing loss from the sample before and
    // after prewashing.
    e.checks.workedFrom = [] {
        const QList<At> curve{At::grid("MSHSieve"), At::box("txtGsoil"), At::box("txtDwp")};
        return QList<WorkedFrom>{
            {At::grid("MSHSieve", kAny, 0), {}},
            {At::grid("MSHSieve", kAny, 1), {}},
            {At::grid("MSHSieve", kAny, 4), {At::grid("MSHSieve", kSame), At::box("txtGsoil"), At::box("txtDwp")}},
            {At::grid("MSHSieve", kAny, 5), curve},
            {At::grid("MSHSieve", kAny, 6), curve},
            {At::grid("MSHSieve", kAny, 7), curve},
            {At::box("txtCu"), curve},
            {At::box("txtCc"), curve},
            {At::box("txtD60"), curve},
            {At::box("txtD30"), curve},
            {At::box("txtD10"), curve},
            {At::box("Text6"), curve},
            {At::box("txtErr"), curve},
            {At::box("txtWl"), {At::box("txtGsoil"), At::box("txtDwp")}},
        };
    }();
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // A finer sieve lets through no more than the coarser one above it; D60, D30 and D10 fall in that order.
    // One weighing a sieve: no replicates and no curve read in order.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{};
    e.checks.relations = QList<Relation>{
        {At::grid("MSHSieve", kAny, 7), Compare::AtMost, At::grid("MSHSieve", kBefore, 7),
         QStringLiteral("a percent passing is at most that of the coarser sieve")},
        {At::grid("MSHSieve", kAny, 6), Compare::AtLeast, At::grid("MSHSieve", kBefore, 6),
         QStringLiteral("a cumulative percent retained is at least that of the coarser sieve")},
        {At::grid("MSHSieve", kAny, 5), Compare::AtLeast, At::grid("MSHSieve", kBefore, 5),
         QStringLiteral("a cumulative weight retained is at least that of the coarser sieve")},
        {At::box("txtD60"), Compare::AtLeast, At::box("txtD30"), QStringLiteral("D60 is at least D30")},
        {At::box("txtD30"), Compare::AtLeast, At::box("txtD10"), QStringLiteral("D30 is at least D10")},
    };
    return e;
}

} // namespace gv
