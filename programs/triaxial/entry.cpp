// The triaxial program's entry in the program list.
#include "programs/fixture.h"
#include "programs/registry.h"
#include "programs/triaxial/form.h"
#include "programs/triaxial/report.h"
#include "programs/triaxial/tables.h"

namespace gv {

// Fills the entry and returns it by value. Building it opens no form and makes no project: the
// fixture makers and the place lists are stored as functions, and the form and drawing steps as
// lambdas that run when called. The rest are plain lists and literals that repeat names from the
// form, so renaming a box, grid or button in the form needs the same change here.
ProgramEntry triaxialProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("TRIAXIAL_");
    e.tables = {{QStringLiteral("DATA"), 3},
                {QStringLiteral("TEST1"), 90},
                {QStringLiteral("TEST2"), 90},
                {QStringLiteral("TEST3"), 90}};
    e.makeFixture = makeTriaxialFixture;
    e.makeLargeFixture = makeTriaxialLargeFixture;
    e.resultPlaces = triaxialResultPlaces;
    e.storedPlaces = triaxialStoredPlaces;
    // A new form on each call, owned by whoever receives the pointer.
    e.makeForm = [] { return std::make_unique<TriaxialForm>(); };
    // The report data is gathered from the form at the moment of drawing, so a later draw shows
    // the form's later state. The cast needs a form made by this entry's makeForm.
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawTriaxialReport(s, programForm<TriaxialForm>(f).reportData(), brand);
    };
    // The inner lambda keeps a plain pointer to the form and asks it for its data when called, not
    // now. The form therefore has to outlive any use of that lambda.
    e.previewPages = [](TestForm &f) {
        TriaxialForm *form = &programForm<TriaxialForm>(f);
        return triaxialPreviewPages([form] { return form->reportData(); });
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = triaxialProjectTables;
    // The same title and help code stand in the form's plan (kTitle and S15); change both places
    // together.
    e.checks.form = FormFacts{QStringLiteral("Triaxial Compression Test"), QStringLiteral("S15")};
    // Object names of the form's "Calculate" and "Graphic" buttons, in the order a user presses
    // them. In spite of its name, cmdCal is "Graphic", and cmdcalculate has a small second c that
    // must be kept.
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdcalculate"), QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("TEST1"), {QStringLiteral("data_deform")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtRing_1"), QStringLiteral("txtSamdia_2")},
                                .specimens = {.boxes = {QStringLiteral("txtSamdia_1"), QStringLiteral("txtCell_3")}},
                                .anySign = {QStringLiteral("Deform"), QStringLiteral("Load Reading")}};
    e.checks.paper = PaperLines{
        .picks = {{QStringLiteral("DATA.data_type"), QStringLiteral("UU or CU")}},
    };
    // Each specimen's readings from its own row, ring, size and pressures; its peak from its readings; the envelope
    // from the three specimens' peaks.
    e.checks.workedFrom = [] {
        QList<At> everySpecimen;
        QList<WorkedFrom> triaxial;
        // n counts from 1, as the object names do, while the form's own arrays count from 0:
        // MSHData1 belongs to m_specimens[0].
        for (int n = 1; n <= 3; ++n) {
            const QString data = QStringLiteral("MSHData%1").arg(n);
            // A reading is tied to its own row (kSame) and to five boxes of its specimen. The type
            // of test, strain rate and two water content boxes are left out, so they are not
            // listed as sources of a computed column.
            const QList<At> specimen{At{data, kSame},
                                     At::numbered("txtRing_", n),
                                     At::numbered("txtCell_", n),
                                     At::numbered("txtSamdia_", n),
                                     At::numbered("txtSamhei_", n),
                                     At::numbered("txtInvol_", n)};
            // The same sources but with the grid unrestricted by row, since whichever row is
            // highest decides the peak.
            const QList<At> peak{At{data},
                                 At::numbered("txtRing_", n),
                                 At::numbered("txtCell_", n),
                                 At::numbered("txtSamdia_", n),
                                 At::numbered("txtSamhei_", n),
                                 At::numbered("txtInvol_", n)};
            // Collected over the loop, so the four envelope boxes below depend on the sources of
            // the three specimens: 3 x 6 = 18 places.
            everySpecimen += peak;
            triaxial << WorkedFrom{At{data}, specimen}
                     << WorkedFrom{At::numbered("txtE", n), {At::numbered("txtCell_", n)}}
                     << WorkedFrom{At::numbered("txtM", n), peak} << WorkedFrom{At::numbered("txtS", n), peak};
        }
        for (const char *envelope : {"txta", "txtAffa", "txtc", "txtFee"})
            triaxial << WorkedFrom{At::box(envelope), everySpecimen};
        return triaxial;
    }();
    e.checks.extremes = QList<Extreme>{};
    // The three specimens are no replicates: each is sheared at its own cell pressure. Each specimen's deformations
    // rise as it is read; its loads give its failure, and its pore pressures the failure's effective stresses.
    e.checks.replicates = QList<ReplicateSet>{};
    // An empty list must be set before the loop, which appends through the dereferenced member.
    e.checks.curves = QList<CurveReadings>{};
    for (int n = 1; n <= 3; ++n) {
        const QString data = QStringLiteral("MSHData%1").arg(n);
        const QList<At> failure{At::numbered("txtM", n), At::numbered("txtS", n)};
        *e.checks.curves << CurveReadings{At{data, kAny, kColDeform}, failure, true,
                                          QStringLiteral("the deformation is read as the specimen shortens")}
                         << CurveReadings{At{data, kAny, kColReading}, failure, false,
                                          QStringLiteral("the loads rise to the failure and fall past it")}
                         << CurveReadings{At{data, kAny, kColPorePressure},
                                          {},
                                          false,
                                          QStringLiteral("the pore pressure builds as the specimen is sheared")};
    }
    e.checks.previewWarningBox = QString();
    // Each specimen's maximum deviator stress is the peak of its readings.
    e.checks.relations = QList<Relation>{
        {At::box("txtM1"), Compare::AtLeast, At::grid("MSHData1", kAny, 5),
         QStringLiteral("a maximum deviator stress is at least every deviator stress read")},
        {At::box("txtM2"), Compare::AtLeast, At::grid("MSHData2", kAny, 5),
         QStringLiteral("a maximum deviator stress is at least every deviator stress read")},
        {At::box("txtM3"), Compare::AtLeast, At::grid("MSHData3", kAny, 5),
         QStringLiteral("a maximum deviator stress is at least every deviator stress read")},
    };
    return e;
}

} // namespace gv
