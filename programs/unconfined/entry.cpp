// The unconfined compression program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/unconfined/form.h"
#include "programs/unconfined/tables.h"

namespace gv {

// Fills one record with this test's functions, its form factory and the facts the checks read, and
// returns it by value. The grid, box and button names in it are plain text that has to match the
// object names UnconfinedForm sets, so a name changed in the form must be changed here too; the
// compiler will not notice a difference.
ProgramEntry unconfinedProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("UNCONFINED_");
    // The 50 of the two reading tables agrees with the fifty readings makeUnconfinedFixture gives
    // each specimen, not with the eighty of the large fixture.
    e.tables = {{QStringLiteral("UNDISTURBED"), 1},
                {QStringLiteral("UNDISTURBED1"), 1},
                {QStringLiteral("UNCONFINED"), 50},
                {QStringLiteral("UNCONFINED1"), 50},
                {QStringLiteral("RESULT"), 1}};
    e.makeFixture = makeUnconfinedFixture;
    e.makeLargeFixture = makeUnconfinedLargeFixture;
    e.makeForm = [] { return std::make_unique<UnconfinedForm>(); };
    e.resultPlaces = unconfinedResultPlaces;
    e.storedPlaces = unconfinedStoredPlaces;
    // The general form is turned back into an UnconfinedForm to reach reportData, which settles a
    // plot still waiting from the load before it copies the results, so the report gets the curve
    // along with the numbers.
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawUnconfinedReport(s, programForm<UnconfinedForm>(f).reportData(), brand);
    };
    // The pointer is a local variable, so the inner lambda copies it; captured by reference it
    // would dangle once this function returns. The form itself must outlive the pages. The data is
    // gathered again at each call and so follows the form.
    e.previewPages = [](TestForm &f) {
        UnconfinedForm *form = &programForm<UnconfinedForm>(f);
        return unconfinedPreviewPages([form] { return form->reportData(); });
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = unconfinedProjectTables;
    // The form's plan carries the same S14 as its help code, so a change to one needs the other.
    e.checks.form = FormFacts{QStringLiteral("Unconfined Compression Test"), QStringLiteral("S14")};
    // The order matters: Calculate fills the computed columns, and Plot Graph then reads those
    // grids to give the strengths, the strains at failure and the sensitivity. On a form not yet
    // plotted, cmdCal alone leaves the result boxes as they were.
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdPlot")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{
        {QStringLiteral("txtCom"), QStringLiteral("MSHUnconfined"), QStringLiteral("stress")},
        {QStringLiteral("txtCom1"), QStringLiteral("MSHUnconfined1"), QStringLiteral("stress")},
    };
    // The two headings under anySign are the typed reading columns. unconfinedResultPlaces agrees
    // with them by leaving the deformation and the load, which keep the sign of their readings,
    // unbounded.
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtK1")},
                                .specimens = {.boxes = {QStringLiteral("txtK")}},
                                .anySign = {QStringLiteral("Dial Reading"), QStringLiteral("Proving Ring Reading")}};
    e.checks.paper = PaperLines{};
    // Each sample's area and unit weights from its size, weight and water content; each reading's strain, area and
    // stress from its dial readings, the sample's size and the ring; the strength from the readings; the
    // sensitivity from both samples.
    e.checks.workedFrom = [] {
        QList<WorkedFrom> unconfined;
        // Collects the strength inputs of both specimens while the loop runs, because the
        // sensitivity divides one strength by the other and so rests on four grids and two ring
        // constants.
        QList<At> both;
        // The undisturbed specimen's names have no suffix and the remolded one's end in "1", as
        // buildSpecimenPage names them.
        for (const QString &n : {QString(), QStringLiteral("1")}) {
            const QString sample = QStringLiteral("MSHSdata") + n, readings = QStringLiteral("MSHUnconfined") + n;
            const At ring{QStringLiteral("txtK") + n};
            // Cells are given as row, then column: (0, 1) is the diameter and (1, 1) the height,
            // since columns 0 and 2 hold captions.
            const QList<At> size{At{sample, 0, 1}, At{sample, 1, 1}};
            const QList<At> strength{At{sample}, At{readings}, ring};
            both += strength;
            // The caption columns 0 and 2 have no sources. Among the readings, kSame ties a cell
            // to its own row: a dial of 25 divisions is 0.25 mm, which on a height of 100 mm is a
            // strain of 0.25 %, and a ring reading of 120 at 0.5 kg per division is a load of 60
            // kg.
            unconfined << WorkedFrom{At{sample, kAny, 0}, {}} << WorkedFrom{At{sample, kAny, 2}, {}}
                       << WorkedFrom{At{sample, 2, 1}, size} << WorkedFrom{At{sample, 3, 1}, size}
                       << WorkedFrom{At{sample, 2, 3}, {At{sample}}} << WorkedFrom{At{sample, 3, 3}, {At{sample}}}
                       << WorkedFrom{At{readings, kAny, 2}, {At{readings, kSame, 0}}}
                       << WorkedFrom{At{readings, kAny, 3}, {At{readings, kSame, 0}, At{sample, 1, 1}}}
                       << WorkedFrom{At{readings, kAny, 4}, QList<At>{At{readings, kSame, 0}} + size}
                       << WorkedFrom{At{readings, kAny, 5}, {At{readings, kSame, 1}, ring}}
                       << WorkedFrom{At{readings, kAny, 6}, QList<At>{At{readings, kSame}, ring} + size}
                       << WorkedFrom{At{QStringLiteral("txtCom") + n}, strength}
                       << WorkedFrom{At{QStringLiteral("txtSu") + n}, strength}
                       << WorkedFrom{At{QStringLiteral("txtFailure") + n}, strength};
        }
        unconfined << WorkedFrom{At::box("txtSen"), both};
        return unconfined;
    }();
    // Values at the legitimate extremes of the test, taken without a message.
    e.checks.extremes = QList<Extreme>{
        // 22 % of water nearly fills the voids of the large fixture's core (2.18 g/cm3 wet) even for solids of Gs
        // 3.0: 2.18 / 1.22 = 1.79 dry, under the zero-air-voids line's 3.0 / (1 + 0.22 x 3.0) = 1.81.
        {QStringLiteral(R"x("Water Content ,%")x"), QStringLiteral("22")},
    };
    e.checks.previewWarningBox = QStringLiteral("txtK");
    // No quantity is read twice; each specimen's ring readings make its curve, read as its dial rises, and give its
    // strength and strain at failure.
    e.checks.replicates = QList<ReplicateSet>{};
    // The list has to be set, though empty, before the loop dereferences it to append.
    e.checks.curves = QList<CurveReadings>{};
    for (const QString &n : {QString(), QStringLiteral("1")}) {
        const QString readings = QStringLiteral("MSHUnconfined") + n;
        const QList<At> strength{At{QStringLiteral("txtCom") + n}, At{QStringLiteral("txtSu") + n},
                                 At{QStringLiteral("txtFailure") + n}};
        *e.checks.curves << CurveReadings{At{readings, kAny, ColDial}, strength, true,
                                          QStringLiteral("the dial is read as the specimen shortens")}
                         << CurveReadings{At{readings, kAny, ColRing}, strength, false,
                                          QStringLiteral("the ring's loads rise to the peak and fall past it")};
    }
    // Soil with water weighs more than the same soil dry; remolding takes strength away; the strength is the peak.
    e.checks.relations = QList<Relation>{
        {At::grid("MSHSdata", 3, 3), Compare::AtMost, At::grid("MSHSdata", 2, 3),
         QStringLiteral("a dry unit weight is at most the wet one")},
        {At::grid("MSHSdata1", 3, 3), Compare::AtMost, At::grid("MSHSdata1", 2, 3),
         QStringLiteral("a dry unit weight is at most the wet one")},
        {At::box("txtCom1"), Compare::AtMost, At::box("txtCom"),
         QStringLiteral("a remolded strength is at most the undisturbed one (a sensitivity of 1 or more)")},
        {At::box("txtSu"), Compare::Is, At::box("txtCom"),
         QStringLiteral("an undrained shear strength is half the compressive strength"), std::nullopt,
         [](const QList<double> &v) { return v[0] / 2; }},
        {At::box("txtSu1"), Compare::Is, At::box("txtCom1"),
         QStringLiteral("an undrained shear strength is half the compressive strength"), std::nullopt,
         [](const QList<double> &v) { return v[0] / 2; }},
        {At::box("txtSen"),
         Compare::Is,
         At::box("txtCom"),
         QStringLiteral("the sensitivity is the undisturbed strength over the remolded one"),
         std::nullopt,
         [](const QList<double> &v) { return v[0] / v[1]; },
         {At::box("txtCom1")}},
        {At::grid("MSHSdata", 3, 3),
         Compare::Is,
         At::grid("MSHSdata", 2, 3),
         QStringLiteral("a dry unit weight is the wet one over 1 + w / 100"),
         std::nullopt,
         [](const QList<double> &v) { return v[0] / (1 + v[1] / 100); },
         {At::grid("MSHSdata", 1, 3)}},
        {At::grid("MSHSdata1", 3, 3),
         Compare::Is,
         At::grid("MSHSdata1", 2, 3),
         QStringLiteral("a dry unit weight is the wet one over 1 + w / 100"),
         std::nullopt,
         [](const QList<double> &v) { return v[0] / (1 + v[1] / 100); },
         {At::grid("MSHSdata1", 1, 3)}},
        {At::box("txtCom"), Compare::AtLeast, At::grid("MSHUnconfined", kAny, 6),
         QStringLiteral("an unconfined compressive strength is at least every stress read")},
        {At::box("txtCom1"), Compare::AtLeast, At::grid("MSHUnconfined1", kAny, 6),
         QStringLiteral("an unconfined compressive strength is at least every stress read")},
    };
    return e;
}

} // namespace gv
