#pragma once
// Each program's tables as its folder describes them, by program name, for the checks that walk every program's
// stored columns. For tests.
#include "frame/project/projecttables.h"

#include <QHash>
#include <QList>
#include <QString>

namespace gv {

// Each program's tables as described in its folder (declared here: the programs' headers share constant names and
// cannot all stand in one file).
QList<ProjectTable> triaxialProjectTables();
QList<ProjectTable> vornashProjectTables();
QList<ProjectTable> hollisandProjectTables();
QList<ProjectTable> compactionProjectTables();
QList<ProjectTable> permeabilityProjectTables();
QList<ProjectTable> varnetteProjectTables();
QList<ProjectTable> pemberlinProjectTables();
QList<ProjectTable> kelpramProjectTables();
QList<ProjectTable> tamselProjectTables();
QList<ProjectTable> dunvierProjectTables();
QList<ProjectTable> unconfinedProjectTables();
QList<ProjectTable> ospheldProjectTables();
QList<ProjectTable> marrowickProjectTables();
QList<ProjectTable> taviscotProjectTables();
QList<ProjectTable> investigationProjectTables();
QList<ProjectTable> sieveProjectTables();
QList<ProjectTable> zobrintalProjectTables();
QList<ProjectTable> hydrometerProjectTables();
QList<ProjectTable> strevannaProjectTables();
QList<ProjectTable> absorptionProjectTables();
QList<ProjectTable> splittingProjectTables();
QList<ProjectTable> weldsProjectTables();

// The tables program `program` keeps beside HEAD, as its folder describes them.
inline QList<ProjectTable> programTables(const QString &program)
{
    static const QHash<QString, QList<ProjectTable> (*)()> kTables = {
        {QStringLiteral("Triaxial"), triaxialProjectTables},
        {QStringLiteral("Vornash"), vornashProjectTables},
        {QStringLiteral("Hollisand"), hollisandProjectTables},
        {QStringLiteral("Compaction"), compactionProjectTables},
        {QStringLiteral("Permeability"), permeabilityProjectTables},
        {QStringLiteral("Varnette"), varnetteProjectTables},
        {QStringLiteral("Pemberlin"), pemberlinProjectTables},
        {QStringLiteral("Kelpram"), kelpramProjectTables},
        {QStringLiteral("Tamsel"), tamselProjectTables},
        {QStringLiteral("Dunvier"), dunvierProjectTables},
        {QStringLiteral("Unconfined"), unconfinedProjectTables},
        {QStringLiteral("Ospheld"), ospheldProjectTables},
        {QStringLiteral("Marrowick"), marrowickProjectTables},
        {QStringLiteral("Taviscot"), taviscotProjectTables},
        {QStringLiteral("Investigation"), investigationProjectTables},
        {QStringLiteral("Sieve"), sieveProjectTables},
        {QStringLiteral("Zobrintal"), zobrintalProjectTables},
        {QStringLiteral("Hydrometer"), hydrometerProjectTables},
        {QStringLiteral("Strevanna"), strevannaProjectTables},
        {QStringLiteral("Absorption"), absorptionProjectTables},
        {QStringLiteral("Splitting"), splittingProjectTables},
        {QStringLiteral("Welds"), weldsProjectTables},
    };
    const auto tables = kTables.value(program);
    return tables ? tables() : QList<ProjectTable>{};
}

} // namespace gv
