#pragma once
// The benchmark projects are the programs' fixture projects, each made in a temporary program folder.
#include "frame/project/connections.h"
#include "programs/fixture.h"

#include <QTemporaryDir>

namespace gv {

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
