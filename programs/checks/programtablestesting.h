#pragma once
// Each program's tables as its entry states them, by program name, for the checks that walk every program's stored
// columns. For tests.
#include "frame/project/projecttables.h"
#include "programs/registry.h"

#include <QList>
#include <QString>

namespace gv {

// The tables program `program` keeps beside HEAD, as its entry states them; none when it states none.
inline QList<ProjectTable> programTables(const QString &program)
{
    for (const ProgramEntry &p : programEntries())
        if (p.name == program)
            return p.checks.tables ? p.checks.tables() : QList<ProjectTable>{};
    return {};
}

} // namespace gv
