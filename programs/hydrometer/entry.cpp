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
    // Its lines for the checks that walk every program.
    e.checks.tables = hydrometerProjectTables;
    e.checks.form =
        FormFacts{QStringLiteral("Hydrometer Analysis"), QStringLiteral("S06"), kInternetHelpShortSaveTips, false};
    e.checks.handSteps =
        HandSteps{{QStringLiteral("cmdcal1"), QStringLiteral("cmdCal"), QStringLiteral("cmdGraph")}, {}};
    e.checks.savedRows = QList<EndTable>{{QStringLiteral("HYDRODATA"), {QStringLiteral("hydro_etime")}}};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep = SweepLines{
        .boxesToChange = {QStringLiteral("txtGs"), QStringLiteral("txtDia")},
        .anySign = {QStringLiteral("Hydrometer Reading"), QStringLiteral("152H R"), QStringLiteral("Percent Finer")}};
    e.checks.paper = PaperLines{
        .results = {{QStringLiteral("HYDRO.hydro_sec"),
                     QStringLiteral("the jar's cross section is worked out from its diameter")},
                    {QStringLiteral("HYDRO.hydro_v"), QStringLiteral("the hydrometer's volume is V2 less V1")},
                    {QStringLiteral("HYDRO.hydro_v2a"),
                     QStringLiteral("V/(2A) is worked out from the volume and the cross section")},
                    {QStringLiteral("HYDROGRAPH.hydro_rc"),
                     QStringLiteral("R = 1000(r-1) is worked out from the reading")},
                    {QStringLiteral("HYDRODATA.hydro_r151"),
                     QStringLiteral("a 151H reading's R = 1000(r-1) is worked out from its r")},
                    {QStringLiteral("HYDROGRAPH.hydro_A"),
                     QStringLiteral("the calibration curves are worked out from the lengths")},
                    {QStringLiteral("HYDROGRAPH.hydro_B"),
                     QStringLiteral("the calibration curves are worked out from the lengths")},
                    {QStringLiteral("HYDRODATA.hydro_rc"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_pf"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_h"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_k"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_d"), QStringLiteral("each reading's results")},
                    {QStringLiteral("HYDRODATA.hydro_pfh"), QStringLiteral("each reading's results")}},
        .otherModeOnly = {{QStringLiteral("HYDRO.hydro_ct"),
                           QStringLiteral("a 152H takes no temperature correction: only a 151H's report prints it")}},
        .codes = {{QStringLiteral("HYDRO.hydro_type"),
                   {{QStringLiteral("1"), QStringLiteral("151H")}, {QStringLiteral("2"), QStringLiteral("152H")}}}},
        .startRow = {{QStringLiteral("HYDRODATA.*"),
                      QStringLiteral("the first row is the start of the test, printed as 0 in every column")}},
        // Elapsed minutes from 100 on are printed whole.
        .decimals = {{QStringLiteral("HYDRODATA.hydro_etime"), 0}},
    };
    // The calibration's depths from the bulb's lengths and the jar; each reading's results from its own reading,
    // time and temperature, the corrections, the soil and the calibration.
    e.checks.workedFrom = [] {
        const QList<At> jar{At::box("txtV1"), At::box("txtV2"), At::box("txtDia")};
        const QList<At> curves = QList<At>{At::grid("MSHCalibrate")} + jar;
        // Rc = Cm + R + Ct - Cd; the depth H from Rc on the curve the row's time takes; D from H, K and the time. A
        // reading is judged against the readings of its column (they fall as the grains settle) and its elapsed time
        // against the times of its column (they rise with the clock): one out of order gives no result.
        const QList<At> readings{At::grid("MSHSize", kAny, SizeR151Reading), At::grid("MSHSize", kAny, SizeR152)};
        const QList<At> reading = QList<At>{At::grid("MSHSize", kSame)} + readings;
        const QList<At> times{At::grid("MSHSize", kAny, SizeElapsed)};
        const QList<At> corrected = reading + QList<At>{At::box("txtCm"), At::box("txtCt"), At::box("txtCd")};
        const QList<At> depth = corrected + curves;
        const QList<At> finer = corrected + QList<At>{At::box("txtGs"), At::box("txtWsoil")};
        return QList<WorkedFrom>{
            {At::grid("MSHCalibrate", kAny, 3), {At::grid("MSHCalibrate", kSame, 0)}},
            {At::grid("MSHCalibrate", kAny, 4), {At::grid("MSHCalibrate", kSame)}},
            {At::grid("MSHCalibrate", kAny, 5), QList<At>{At::grid("MSHCalibrate", kSame)} + jar},
            // Each line's equation, shown with its intercept and slope.
            {At::box("txtCA"), {At::grid("MSHCalibrate")}},
            {At::box("txtplus"), {At::grid("MSHCalibrate")}},
            {At::box("txtx0"), {At::grid("MSHCalibrate")}},
            {At::box("txta0"), {At::grid("MSHCalibrate")}},
            {At::box("txtb0"), {At::grid("MSHCalibrate")}},
            {At::box("txtCB"), curves},
            {At::box("txtplus1"), curves},
            {At::box("txtx1"), curves},
            {At::box("txta1"), curves},
            {At::box("txtb1"), curves},
            {At::box("txtsec"), {At::box("txtDia")}},
            {At::box("txtV"), {At::box("txtV1"), At::box("txtV2")}},
            {At::box("txtV2A"), jar},
            // The 151H's reading r and its R = 1000 (r - 1), blank for the 152H.
            {At::grid("MSHSize", kAny, 3), reading},
            {At::grid("MSHSize", kAny, 4), reading},
            {At::grid("MSHSize", kAny, 7), corrected},
            {At::grid("MSHSize", kAny, 8), finer},
            {At::grid("MSHSize", kAny, 9), depth},
            {At::grid("MSHSize", kAny, 10), reading + QList<At>{At::box("txtGs")}},
            {At::grid("MSHSize", kAny, 11), depth + times + QList<At>{At::box("txtGs")}},
            {At::grid("MSHSize", kAny, 12), finer + QList<At>{At::box("txtF200")}},
        };
    }();
    // Values at the legitimate extremes of the test, taken without a message.
    e.checks.extremes = QList<Extreme>{
        {QStringLiteral(R"x("Specific Gravity of Soil")x"), QStringLiteral("3.05")},
    };
    e.checks.previewWarningBox = QString();
    // Each reading's %Finer follows its own hydrometer reading: no result bounds another.
    e.checks.replicates = QList<ReplicateSet>{};
    // The elapsed times rise with the clock; each reading's size is worked from its own. The readings of either type
    // fall as the grains settle, and each gives its Rc, percents finer, depth and size.
    const QList<At> fromReading{At::grid("MSHSize", kAny, SizeRc), At::grid("MSHSize", kAny, SizePercent),
                                At::grid("MSHSize", kAny, SizeDepth), At::grid("MSHSize", kAny, SizeDiameter),
                                At::grid("MSHSize", kAny, SizeAdjusted)};
    e.checks.curves = QList<CurveReadings>{
        {At::grid("MSHSize", kAny, SizeElapsed),
         {At::grid("MSHSize", kAny, SizeDiameter)},
         true,
         QStringLiteral("readings taken as the clock runs")},
        {At::grid("MSHSize", kAny, SizeR152), fromReading, false,
         QStringLiteral("152H readings falling as the grains settle")},
        {At::grid("MSHSize", kAny, SizeR151Reading), fromReading, false,
         QStringLiteral("151H readings falling as the grains settle")},
    };
    e.checks.relations = QList<Relation>{};
    return e;
}

} // namespace gv
