// The field density program's entry in the program list.
#include "programs/fixture.h"
#include "programs/marrowick/form.h"
#include "programs/marrowick/report.h"
#include "programs/marrowick/tables.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry marrowickProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("DENSITY_");
    e.layout = HeadLayout::DensityHeadLayout;
    e.tables = {{QStringLiteral("MASSSAND"), 3}, {QStringLiteral("DENSITYSAND"), 3}, {QStringLiteral("MASSSOIL"), 5},
                {QStringLiteral("VOLUME"), 5},   {QStringLiteral("WATER"), 5},       {QStringLiteral("SUMMARY"), 5}};
    e.makeFixture = makeMarrowickFixture;
    e.makeLargeFixture = makeMarrowickLargeFixture;
    e.makeForm = [] { return std::make_unique<MarrowickForm>(); };
    e.resultPlaces = marrowickResultPlaces;
    e.storedPlaces = marrowickStoredPlaces;
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawFieldDensityPage(s, programForm<MarrowickForm>(f).reportData(), brand, false);
    };
    e.previewPages = [](TestForm &f) {
        MarrowickForm *form = &programForm<MarrowickForm>(f);
        return QList<PreviewWindow::PageRoutine>{fieldDensityPreviewPage([form] { return form->reportData(); })};
    };
    // Its lines for the checks that walk every program.
    e.checks.tables = marrowickProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Field Density"), QStringLiteral("S11")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds = QList<PeakBound>{};
    e.checks.sweep =
        SweepLines{.boxesToChange = {QStringLiteral("txtDiameter")},
                   .specimens = {.columnGrids = {QStringLiteral("MSHWsand"), QStringLiteral("MSHDsand"),
                                                 QStringLiteral("MSHWsoil"), QStringLiteral("MSHVolume"),
                                                 QStringLiteral("MSHWater"), QStringLiteral("MSHSummary")}}};
    e.checks.paper = PaperLines{};
    // Sand-cone density in the field: the cone's sand, the sand's density in the mold, each hole's volume and soil,
    // its water content and the laboratory's maximum dry density for the relative compaction.
    e.checks.workedFrom = [] {
        const QList<At> sand{At::grid("MSHWsand"), At::grid("MSHDsand"), At::box("txtDiameter"), At::box("txtHeight")};
        const QList<At> hole = sand + QList<At>{At::grid("MSHVolume", kAny, kSame)};
        return QList<WorkedFrom>{
            {At::grid("MSHWsand"), {At::grid("MSHWsand")}},
            {At::grid("MSHDsand"), {At::grid("MSHDsand"), At::box("txtDiameter"), At::box("txtHeight")}},
            {At::grid("MSHWsoil"), {At::grid("MSHWsoil", kAny, kSame)}},
            {At::grid("MSHVolume"), hole},
            {At::grid("MSHWater"), {At::grid("MSHWater", kAny, kSame)}},
            {At::grid("MSHSummary"),
             hole + QList<At>{At::grid("MSHWsoil", kAny, kSame), At::grid("MSHWater", kAny, kSame),
                              At::grid("MSHSummary", kAny, kSame)}},
        };
    }();
    e.checks.extremes = QList<Extreme>{};
    e.checks.previewWarningBox = QString();
    // Soil with water weighs more than the same soil dry.
    e.checks.relations = QList<Relation>{
        {At::grid("MSHSummary", 3, kAny), Compare::AtMost, At::grid("MSHSummary", 2, kSame),
         QStringLiteral("a dry density in the field is at most the wet one of its hole")},
        {At::grid("MSHSummary", 3, kAny),
         Compare::Is,
         At::grid("MSHSummary", 2, kSame),
         QStringLiteral("a hole's dry density is its wet density over 1 + w / 100"),
         std::nullopt,
         [](const QList<double> &v) { return v[0] / (1 + v[1] / 100); },
         {At::grid("MSHWater", 6, kSame)}},
    };
    // The three calibrations of the sand in the cone, averaged. (The mold's three determinations are averaged as
    // densities the form does not show one by one: their masses of sand are judged the same way at "Calculate".)
    e.checks.replicates =
        QList<ReplicateSet>{{{At::grid("MSHWsand", 3, 1), At::grid("MSHWsand", 3, 2), At::grid("MSHWsand", 3, 3)},
                             At::grid("MSHWsand", 4, 1),
                             QStringLiteral("the three determinations of the sand in the cone")}};
    // No curve: five holes side by side.
    e.checks.curves = QList<CurveReadings>{};
    return e;
}

} // namespace gv
