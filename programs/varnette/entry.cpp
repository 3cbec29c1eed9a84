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
    // Its lines for the checks that walk every program.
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
    // Each can's water and water content from its weights; the limits from their cans (the liquid limit from the
    // flow curve over the blows); the indices from the limits and the natural water content; the shrinkage dish's
    // results from its own weights.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHShrinkage"), {At::grid("MSHShrinkage", kAny, kSame)}},
        // The average of the dishes.
        {At::grid("MSHShrinkage", 15), {At::grid("MSHShrinkage")}},
        {At::grid("MSHLL"), {At::grid("MSHLL", kAny, kSame)}},
        {At::grid("MSHPL"), {At::grid("MSHPL")}},
        {At::box("txtLL"), {At::grid("MSHLL")}},
        {At::box("txtPL"), {At::grid("MSHPL")}},
        {At::box("txtPI"), {At::grid("MSHLL"), At::grid("MSHPL")}},
        {At::box("txtFI"), {At::grid("MSHLL")}},
        {At::box("txtTI"), {At::grid("MSHLL"), At::grid("MSHPL")}},
        {At::box("txtLI"), {At::grid("MSHLL"), At::grid("MSHPL"), At::box("txtWn")}},
    };
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // A soil turns liquid at more water than it turns plastic, and its plasticity index is the range between.
    e.checks.relations = QList<Relation>{
        {At::box("txtLL"), Compare::AtLeast, At::box("txtPL"),
         QStringLiteral("a liquid limit is at least the plastic limit")},
        {At::box("txtPI"), Compare::EqualLess, At::box("txtLL"),
         QStringLiteral("a plasticity index is the liquid limit less the plastic limit"), At::box("txtPL")},
        {At::grid("MSHPL", kPlasticAverageRow, 1), Compare::Within, At::grid("MSHPL", kPlasticLimitRow),
         QStringLiteral("the average plastic limit lies among the threads'")},
        {At::grid("MSHShrinkage", kShrinkageAverageRow, 1), Compare::Within,
         At::grid("MSHShrinkage", kShrinkageLimitRow),
         QStringLiteral("the average shrinkage limit lies among the pats'")},
    };
    e.checks.replicates = QList<ReplicateSet>{
        {{At::grid("MSHPL", kPlasticLimitRow, 1), At::grid("MSHPL", kPlasticLimitRow, 2),
          At::grid("MSHPL", kPlasticLimitRow, 3), At::grid("MSHPL", kPlasticLimitRow, 4),
          At::grid("MSHPL", kPlasticLimitRow, 5)},
         At::grid("MSHPL", kPlasticAverageRow, 1),
         QStringLiteral("the plastic limits of one soil's threads")},
        {{At::grid("MSHShrinkage", kShrinkageLimitRow, 1), At::grid("MSHShrinkage", kShrinkageLimitRow, 2),
          At::grid("MSHShrinkage", kShrinkageLimitRow, 3), At::grid("MSHShrinkage", kShrinkageLimitRow, 4),
          At::grid("MSHShrinkage", kShrinkageLimitRow, 5)},
         At::grid("MSHShrinkage", kShrinkageAverageRow, 1),
         QStringLiteral("the shrinkage limits of one soil's pats")},
    };
    // The liquid limit's trials are typed in any order of blows, judged by the order blows and water give together.
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
