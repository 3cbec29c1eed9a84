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
    // Its lines for the checks that walk every program.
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
    // Each container's water content from its weights; each mold's densities from its own weights and volume and
    // the water; swells from the dial readings and the sample's height; penetration loads from the dial and the
    // ring; the summary and the design value from all of it.
    e.checks.workedFrom = [] {
        const QList<At> all{At::grid("MSHWater"),      At::grid("MSHCompaction"), At::grid("MSHSwell"),
                            At::grid("MSHPenetrate1"), At::box("txtK"),           At::box("txtWeight"),
                            At::box("txtH0"),          At::box("txtDenmax"),      At::box("txtPdenmax")};
        return QList<WorkedFrom>{
            // The heading above the penetration readings, which no input changes.
            {At::grid("MSHPenetrate"), {}},
            {At::grid("MSHWater", 5), {At::grid("MSHWater", kAny, kSame)}},
            // The average water content of the containers before or after soaking.
            {At::grid("MSHWater", 6), {At::grid("MSHWater")}},
            {At::grid("MSHCompaction"), {At::grid("MSHCompaction", kAny, kSame), At::grid("MSHWater")}},
            {At::grid("MSHSwell"), {At::grid("MSHSwell"), At::box("txtH0")}},
            // The swell readings' heading names each mold by its number.
            {At::grid("MSHHswell", 0), {At::grid("MSHCompaction", 1)}},
            {At::grid("MSHHswell"), {}},
            {At::grid("MSHPenetrate1"), {At::grid("MSHPenetrate1", kSame), At::box("txtK")}},
            {At::grid("MSHSummary"), all},
            // The compaction method, and with it the hammer, its drop and the layers, told by the molds' blows per
            // layer ("56/5": modified).
            {At::box("txtMethod"), {At::grid("MSHCompaction", 2)}},
            {At::box("txtHammer"), {At::grid("MSHCompaction", 2)}},
            {At::box("txtHeight"), {At::grid("MSHCompaction", 2)}},
            {At::box("txtLayer"), {At::grid("MSHCompaction", 2)}},
            {At::box("txtTamsel"), all},
        };
    }();
    // Values at the legitimate extremes of the test, taken without a message.
    e.checks.extremes = QList<Extreme>{
        // A proving ring constant that makes the design bearing ratio about 105.
        {QStringLiteral(R"x("Prov\. Ring Constant, K")x"), QStringLiteral("10.7")},
    };
    e.checks.previewWarningBox = QStringLiteral("txtK");
    // Soil with water weighs more than the same soil dry.
    e.checks.relations = QList<Relation>{
        {At::grid("MSHCompaction", 7, kAny), Compare::AtMost, At::grid("MSHCompaction", 6, kSame),
         QStringLiteral("a dry density is at most the wet one of its mold")},
        {At::grid("MSHCompaction", 7, kAny), Compare::Is, At::grid("MSHCompaction", 6, kSame),
         QStringLiteral("a mold's dry density is its wet one over 1 + its condition's average water content / 100"),
         std::nullopt, [](const QList<double> &v) { return v[0] / (1 + v[1] / 100); },
         QList<At>{At::grid("MSHWater", 6, kSame)}},
    };
    // The three containers of each condition, soil of one batch, averaged under them.
    e.checks.replicates = QList<ReplicateSet>{
        {{At::grid("MSHWater", 5, 1), At::grid("MSHWater", 5, 2), At::grid("MSHWater", 5, 3)},
         At::grid("MSHWater", 6, 1),
         QStringLiteral("the water contents of the containers before soaking")},
        {{At::grid("MSHWater", 5, 4), At::grid("MSHWater", 5, 5), At::grid("MSHWater", 5, 6)},
         At::grid("MSHWater", 6, 4),
         QStringLiteral("the water contents of the containers after soaking")},
    };
    // Each mold's load dial readings at rising penetrations, its loads and stresses worked from them.
    e.checks.curves = QList<CurveReadings>{
        {At::grid("MSHPenetrate1", kAny, 1),
         {At::grid("MSHPenetrate1", kAny, 3)},
         false,
         QStringLiteral("mold 1's load dial readings")},
        {At::grid("MSHPenetrate1", kAny, 4),
         {At::grid("MSHPenetrate1", kAny, 6)},
         false,
         QStringLiteral("mold 2's load dial readings")},
        {At::grid("MSHPenetrate1", kAny, 7),
         {At::grid("MSHPenetrate1", kAny, 9)},
         false,
         QStringLiteral("mold 3's load dial readings")},
        {At::grid("MSHPenetrate1", kAny, 0), {}, true, QStringLiteral("the penetration, read at rising depths")},
    };
    return e;
}

} // namespace gv
