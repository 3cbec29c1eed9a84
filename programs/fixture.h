#pragma once
// Fixture projects full of readings, one per program: the smoke test, the form and page checks and the
// benchmarks start the programs on them. Each is created anew and named in the program folder's FileRecent.txt.
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"

#include <functional>

namespace gv {

// The general data every fixture saves: every box filled, as wide as a technician types them.
inline ProjectHeaderRecord fixtureGeneralData()
{
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("Bridge foundation"));
    general.setValue(QStringLiteral("project_location"), QStringLiteral("Lampang"));
    general.setValue(QStringLiteral("project_soil"), QStringLiteral("Clay"));
    general.setValue(QStringLiteral("project_test"), QStringLiteral("Somchai"));
    general.setValue(QStringLiteral("project_check"), QStringLiteral("Malee"));
    general.setValue(QStringLiteral("project_sample"), QStringLiteral("S-1"));
    general.setValue(QStringLiteral("project_boring"), QStringLiteral("B-2"));
    general.setValue(QStringLiteral("project_depth"), QStringLiteral("1.50"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    return general;
}

// The general data of a large fixture: every general-data box as long as its column takes, in words a technician
// writes there (a long project name, a job number), the date a date.
inline ProjectHeaderRecord largeGeneralData(HeadLayout layout)
{
    const struct {
        const char *column;
        const char *text; // cut to the column's width
    } kTexts[] = {
        {"project_name", "Northern Expressway Interchange Widening Phase 2, Contract 14, Embankment and Bridge "
                         "Approach Foundations"},
        {"project_soil", "Clay, soft to medium stiff, dark grey, with traces of fine sand and shell fragments, "
                         "high plasticity"},
        {"project_wtable", "-2.35 m below ground surface, measured 24 hours after drilling"},
        {"project_location", "Km 112+350 to Km 114+900, Example Highway No. 1, North District of Sample Town, "
                             "Test Province"},
        {"project_sample", "UD-12A/S3B"},
        {"project_job", "JOB-2026/NEXP-INTERCHANGE-PH2-C14-GEOTECH"},
        {"project_boring", "BH-2026/17"},
        {"project_test", "Tester One of bench four, soil and materials testing room, sample unit"},
        {"project_check", "Checker Two of desk two, results review room, design and report unit"},
        {"project_depth", "12.50-13.0"},
    };
    ProjectHeaderRecord general;
    for (const HeadColumn &c : headColumns(layout))
        for (const auto &t : kTexts)
            if (c.name == QLatin1String(t.column))
                general.setValue(c.name, QString::fromLatin1(t.text).left(c.width).trimmed());
    general.setValue(QStringLiteral("project_date"), QStringLiteral("28/12/2026"));
    return general;
}

// Writes a program's fixture project: the project database at path (it must not exist) with its header row and
// the program's tables, then `save` writes the program's data with the general data (the fixture's unless given);
// the project is named in programFolder's FileRecent.txt.
inline bool makeFixtureProject(const QString &programFolder, const QString &path, HeadLayout layout,
                               bool (*ensureTables)(Database &),
                               const std::function<bool(Database &, const ProjectHeaderRecord &)> &save,
                               const ProjectHeaderRecord &general = fixtureGeneralData())
{
    Database db;
    return createProjectDatabase(path, layout).isEmpty() && db.open(path) &&
           insertHeader(db, layout, headerFromBoxes({})) && ensureTables(db) && save(db, general) &&
           writeRecentProject(withTrailingSlash(programFolder), path).isEmpty();
}

// The triaxial project at path (3 x 90 readings), named in programFolder's FileRecent.txt.
bool makeTriaxialFixture(const QString &programFolder, const QString &path);

// The direct shear project at path (sample, three specimens, 100 readings), named in programFolder's FileRecent.txt.
bool makeShearFixture(const QString &programFolder, const QString &path);

// The water content project at path (three cans and three rings, results included), named in programFolder's
// FileRecent.txt.
bool makeWaterFixture(const QString &programFolder, const QString &path);
// The permeability project at path (sample data, 10 constant-head and 8 falling-head readings, results included),
// named in programFolder's FileRecent.txt.
bool makePermeabilityFixture(const QString &programFolder, const QString &path);
// The specific gravity project at path (seven calibration points, three trials, results included), named in
// programFolder's FileRecent.txt.
bool makeSpecificFixture(const QString &programFolder, const QString &path);

// The standard compaction project at path (twelve cans, six points), named in programFolder's FileRecent.txt.
bool makeCompactionFixture(const QString &programFolder, const QString &path);

// The consistency limits project at path (five liquid, plastic and shrinkage limit trials, results included), named
// in programFolder's FileRecent.txt.
bool makeVarnetteFixture(const QString &programFolder, const QString &path);

// The steel tension project at path (three plates, 50 readings, results included), named in programFolder's
// FileRecent.txt.
bool makeKelpramFixture(const QString &programFolder, const QString &path);
// The bearing ratio project at path (three molds soaked, five swell and fifty penetration readings, results
// included), named in programFolder's FileRecent.txt.
bool makeTamselFixture(const QString &programFolder, const QString &path);
// The unconfined compression project at path (two specimens of 50 readings, results included), named in
// programFolder's FileRecent.txt.
bool makeUnconfinedFixture(const QString &programFolder, const QString &path);

// The timber bolted joint project at path (three specimens, 50 readings, results included), named in
// programFolder's FileRecent.txt.
bool makeDunvierFixture(const QString &programFolder, const QString &path);
// The wood bending project at path (three beams, 50 readings, results included), named in programFolder's
// FileRecent.txt.
bool makeOspheldFixture(const QString &programFolder, const QString &path);

// The field density project at path (three cone and mold calibrations, five test holes, results included), named
// in programFolder's FileRecent.txt.
bool makeMarrowickFixture(const QString &programFolder, const QString &path);

// The wood moisture project at path (50 specimens before and after oven drying, results included), named in
// programFolder's FileRecent.txt.
bool makeTaviscotFixture(const QString &programFolder, const QString &path);

// The brick compression project at path (50 specimens of both brick types, results included), named in
// programFolder's FileRecent.txt.
bool makeStrevannaFixture(const QString &programFolder, const QString &path);

// The brick absorption project at path (50 specimens of both brick types, results included), named in
// programFolder's FileRecent.txt.
bool makeAbsorptionFixture(const QString &programFolder, const QString &path);

// The splitting tension project at path (50 concrete cylinders, results included), named in programFolder's
// FileRecent.txt.
bool makeSplittingFixture(const QString &programFolder, const QString &path);
// The weld tension project at path (three specimens, results included), named in programFolder's FileRecent.txt.
bool makeWeldsFixture(const QString &programFolder, const QString &path);

// The soil investigation project at path (90 samples and 90 layers of one boring 60 m deep), named in
// programFolder's FileRecent.txt.
bool makeInvestigationFixture(const QString &programFolder, const QString &path);
// The sieve analysis project at path (eight sieves and the pan of an unwashed sample, calculated), named in
// programFolder's FileRecent.txt.
bool makeSieveFixture(const QString &programFolder, const QString &path);
// The light dynamic probing project at path (30 layers counted down to 6 m), named in programFolder's FileRecent.txt.
bool makeZobrintalFixture(const QString &programFolder, const QString &path);
// The hydrometer analysis project at path (a 152H test: set-up, calibration and nineteen readings, calculated), named
// in programFolder's FileRecent.txt.
bool makeHydrometerFixture(const QString &programFolder, const QString &path);

// The large fixtures: the same tests with a laboratory's largest realistic data (see ProgramEntry::makeLargeFixture).
bool makeTriaxialLargeFixture(const QString &programFolder, const QString &path);
bool makeShearLargeFixture(const QString &programFolder, const QString &path);
bool makeWaterLargeFixture(const QString &programFolder, const QString &path);
bool makePermeabilityLargeFixture(const QString &programFolder, const QString &path);
bool makeSpecificLargeFixture(const QString &programFolder, const QString &path);
bool makeCompactionLargeFixture(const QString &programFolder, const QString &path);
bool makeVarnetteLargeFixture(const QString &programFolder, const QString &path);
bool makeKelpramLargeFixture(const QString &programFolder, const QString &path);
bool makeTamselLargeFixture(const QString &programFolder, const QString &path);
bool makeUnconfinedLargeFixture(const QString &programFolder, const QString &path);
bool makeDunvierLargeFixture(const QString &programFolder, const QString &path);
bool makeOspheldLargeFixture(const QString &programFolder, const QString &path);
bool makeMarrowickLargeFixture(const QString &programFolder, const QString &path);
bool makeTaviscotLargeFixture(const QString &programFolder, const QString &path);
bool makeStrevannaLargeFixture(const QString &programFolder, const QString &path);
// The large project with every brick of a size no list holds, its area typed.
bool makeStrevannaUnlistedSizesFixture(const QString &programFolder, const QString &path);
bool makeAbsorptionLargeFixture(const QString &programFolder, const QString &path);
bool makeSplittingLargeFixture(const QString &programFolder, const QString &path);
bool makeWeldsLargeFixture(const QString &programFolder, const QString &path);
bool makeInvestigationLargeFixture(const QString &programFolder, const QString &path);
bool makeSieveLargeFixture(const QString &programFolder, const QString &path);
bool makeZobrintalLargeFixture(const QString &programFolder, const QString &path);
bool makeHydrometerLargeFixture(const QString &programFolder, const QString &path);
// The same test read with a 151H hydrometer.
bool makeHydrometer151LargeFixture(const QString &programFolder, const QString &path);

} // namespace gv
