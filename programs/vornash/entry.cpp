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
    // Its lines for the checks that walk every program.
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
    // Each reading's shear force from its ring reading and the ring's constant, its stress over the box's area;
    // the box's densities from its size and weights and the water; each container's water content from its weights
    // and each normal stress from its load over the area.
    e.checks.workedFrom = [] {
        const At area = At::grid("MSHSdata", 0, 1);
        return QList<WorkedFrom>{
            {At::grid("MSHPenetration", kAny, 7), {At::grid("MSHPenetration", kSame, 4), At::box("txtK")}},
            {At::grid("MSHPenetration", kAny, 8), {At::grid("MSHPenetration", kSame, 5), At::box("txtK")}},
            {At::grid("MSHPenetration", kAny, 9), {At::grid("MSHPenetration", kSame, 6), At::box("txtK")}},
            {At::grid("MSHPenetration", kAny, 10), {At::grid("MSHPenetration", kSame, 4), At::box("txtK"), area}},
            {At::grid("MSHPenetration", kAny, 11), {At::grid("MSHPenetration", kSame, 5), At::box("txtK"), area}},
            {At::grid("MSHPenetration", kAny, 12), {At::grid("MSHPenetration", kSame, 6), At::box("txtK"), area}},
            {At::grid("MSHSdata", kAny, 0), {}},
            {At::grid("MSHSdata", kAny, 2), {}},
            {At::grid("MSHSdata", kAny, 1), {At::grid("MSHSdata")}},
            {At::grid("MSHSdata", kAny, 3), {At::grid("MSHSdata", kAny, kSame), area}},
            {At::grid("MSHSdata", kAny, 4), {At::grid("MSHSdata", kAny, kSame), area}},
            {At::grid("MSHSdata", kAny, 5), {At::grid("MSHSdata", kAny, kSame), area}},
            // The average water content of the containers, shown under each.
            {At::grid("MSHSdata", 9, 3), {At::grid("MSHSdata")}},
            {At::grid("MSHSdata", 9, 4), {At::grid("MSHSdata")}},
            {At::grid("MSHSdata", 9, 5), {At::grid("MSHSdata")}},
        };
    }();
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Soil with water weighs more than the same soil dry; the dry density is the wet one over 1 + specimen 1's water
    // content, the volume the area times the height, the wet density the soil's weight over the volume.
    e.checks.relations = QList<Relation>{
        {At::grid("MSHSdata", 9, 1), Compare::AtMost, At::grid("MSHSdata", 8, 1),
         QStringLiteral("a dry density is at most the wet one")},
        {At::grid("MSHSdata", 9, 1), Compare::Is, At::grid("MSHSdata", 8, 1),
         QStringLiteral("the dry density is the wet one over 1 + specimen 1's water content / 100"), std::nullopt,
         [](const QList<double> &v) { return v[0] / (1 + v[1] / 100); }, QList<At>{At::grid("MSHSdata", 8, 3)}},
        {At::grid("MSHSdata", 6, 1), Compare::Is, At::grid("MSHSdata", 5, 1),
         QStringLiteral("the volume is the area times the height"), std::nullopt,
         [](const QList<double> &v) { return v[0] * v[1]; }, QList<At>{At::grid("MSHSdata", 2, 1)}},
        {At::grid("MSHSdata", 8, 1), Compare::Is, At::grid("MSHSdata", 7, 1),
         QStringLiteral("the wet density is the weight of soil over the volume"), std::nullopt,
         [](const QList<double> &v) { return v[0] / v[1]; }, QList<At>{At::grid("MSHSdata", 6, 1)}},
    };
    // The three specimens' water contents, averaged under each.
    e.checks.replicates = QList<ReplicateSet>{
        {{At::grid("MSHSdata", 8, 3), At::grid("MSHSdata", 8, 4), At::grid("MSHSdata", 8, 5)},
         At::grid("MSHSdata", 9, 3),
         QStringLiteral("the water contents of the three specimens cut from one sample")},
    };
    // Each specimen's proving ring readings, its shear stresses and peak taken from them; the horizontal displacement
    // rising reading by reading.
    e.checks.curves = QList<CurveReadings>{
        {At::grid("MSHPenetration", kAny, 4),
         {At::grid("MSHPenetration", kAny, 10)},
         false,
         QStringLiteral("specimen 1's proving ring readings")},
        {At::grid("MSHPenetration", kAny, 5),
         {At::grid("MSHPenetration", kAny, 11)},
         false,
         QStringLiteral("specimen 2's proving ring readings")},
        {At::grid("MSHPenetration", kAny, 6),
         {At::grid("MSHPenetration", kAny, 12)},
         false,
         QStringLiteral("specimen 3's proving ring readings")},
        {At::grid("MSHPenetration", kAny, 0), {}, true, QStringLiteral("the horizontal displacement")},
    };
    return e;
}

} // namespace gv
