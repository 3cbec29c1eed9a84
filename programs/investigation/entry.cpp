// The soil investigation program's entry in the program list.
#include "programs/fixture.h"
#include "programs/investigation/form.h"
#include "programs/investigation/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry investigationProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("INVEST_");
    e.layout = HeadLayout::InvestigationHeadLayout;
    e.tables = {{QStringLiteral("DATA"), 90}, {QStringLiteral("DATA1"), 90}};
    e.makeFixture = makeInvestigationFixture;
    e.makeLargeFixture = makeInvestigationLargeFixture;
    e.resultPlaces = investigationResultPlaces;
    e.storedPlaces = investigationStoredPlaces;
    e.makeForm = [] { return std::make_unique<InvestigationForm>(); };
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawInvestigationReport(s, programForm<InvestigationForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        InvestigationForm *form = &programForm<InvestigationForm>(f);
        return investigationPreviewPages([form] { return form->reportData(); });
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = investigationProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Soil Investigation"), QStringLiteral("S03"), kInternetHelpTips, false};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("DATA"), {}}, {QStringLiteral("DATA1"), {}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtTest")}};
    // A liquid limit below the plastic limit or above the U-line, and an SPT past the 100 blows of refusal, are named
    // at "Graphic" and printed blank, so the check's values of these columns keep the rules: liquid limits of 70 to
    // 110 % over plastic limits of 18.5 to 70 % (PI = LL - PL stays under 0.9 (LL - 8) while PL >= 0.1 LL + 7.2),
    // and blow counts of 0 to 100. A blow count is whole and the log prints every whole number to 90 (its samples'
    // numbers and depths), so no blow count the check may type can be told from them: the form's tests find it.
    e.checks.paper = PaperLines{
        .notOnPaper = {{QStringLiteral("DATA.data_spt"),
                        QStringLiteral("a blow count is whole and within 100, and the log prints every whole number "
                                       "to 90, so none can be told from the rest")}},
        .picks = {{QStringLiteral("DATA.data_usc"), QStringLiteral("a soil group symbol")},
                  {QStringLiteral("DATA1.data_usc"), QStringLiteral("a soil group symbol, drawn with its pattern")},
                  {QStringLiteral("DATA.data_method"), QStringLiteral("a sampling method's code")}},
        .within = {{QStringLiteral("DATA.data_ll"), 70, 110, QStringLiteral("a liquid limit over every plastic limit")},
                   {QStringLiteral("DATA.data_pl"), 18.5, 70, QStringLiteral("a plastic limit under the U-line")}},
    };
    // The headings above the grids of readings, which no input changes.
    e.checks.workedFrom = QList<WorkedFrom>{
        {At::grid("MSHHead"), {}},
        {At::grid("MSHHead1"), {}},
    };
    // Values at the legitimate extremes of the test on the first sample (1.65 t/m3, plastic limit 19), taken without a
    // message: a water content of 150 % puts 1.5 / 2.5 x 1.65 = 0.99 t of water in its cubic metre, under the 1 t a
    // cubic metre of water weighs; a liquid limit of 110 % gives a plasticity index of 91, under the U-line's 0.9 x 102
    // = 91.8.
    e.checks.extremes = QList<Extreme>{
        {QStringLiteral(R"x("Water Content \(%\)")x"), QStringLiteral("150")},
        {QStringLiteral(R"x("Varnette Limit\(%\) L\.L\.")x"), QStringLiteral("110")},
    };
    e.checks.previewWarningBox = QString();
    // The log shows what each sample's own tests gave: no result bounds another.
    e.checks.relations = QList<Relation>{};
    // Each sample is the soil of its own depth and stratum, averaged nowhere; its values are not judged against the
    // samples above and below, as a soft clay's N of 2 lies under a dense sand's 40 in any boring.
    e.checks.replicates = QList<ReplicateSet>{};
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
