#pragma once
// The benchmark projects: a triaxial project of three specimens with 90 readings each and a direct shear project
// with its sample, three specimens and 100 readings; each is created anew and named in FileRecent.txt.
#include "frame/connections.h"
#include "frame/projectheader.h"

#include <QTemporaryDir>

namespace gv {

// What both fixtures share.
namespace benchdetail {

// Creates the project database at path (it must not exist) with its header row and the program's tables.
inline bool createFixtureProject(Database &db, const QString &path, bool (*ensureTables)(Database &))
{
    return createProjectDatabase(path, HeadLayout::SoilHeadLayout).isEmpty() && db.open(path) &&
           insertHeader(db, HeadLayout::SoilHeadLayout, headerFromBoxes({})) && ensureTables(db);
}

// The general data every fixture saves: only the date of test.
inline ProjectHeaderRecord fixtureGeneralData()
{
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    return general;
}

} // namespace benchdetail

// The triaxial project at path (3 x 90 readings), named in programFolder's FileRecent.txt.
bool makeTriaxialFixture(const QString &programFolder, const QString &path);

// The direct shear project at path (sample, three specimens, 100 readings), named in programFolder's FileRecent.txt.
bool makeShearFixture(const QString &programFolder, const QString &path);

// A temporary folder, made the program folder, holding one benchmark project made by `make`; ok says it was made.
struct BenchProject {
    QTemporaryDir dir;
    QString path;
    bool ok = false;

    BenchProject(const QString &fileName, bool (*make)(const QString &programFolder, const QString &path))
        : path(dir.filePath(fileName))
    {
        setProgramFolder(dir.path());
        ok = make(dir.path(), path);
    }
};

} // namespace gv
