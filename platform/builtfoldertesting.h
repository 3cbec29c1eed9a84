#pragma once
// The build's program folder, for the tests that need what it holds (the programs, the printer module, the help
// pages): the one GV_PROGRAM_FOLDER names, or else the `bin` folder beside the test executable's own folder (the build
// puts the tests in build/tests and the programs in build/bin).
#include "platform/printermodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {

// Whether `folder` is a built program folder: it holds the printer module the build puts there.
inline bool holdsBuiltPrograms(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QString::fromLatin1(kPrinterModuleFile))).isFile();
}

// The `bin` folder beside the running test executable's folder.
inline QString programFolderBesideTests()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
}

// Names the folder beside the tests in GV_PROGRAM_FOLDER where that is unset and the folder is a built program
// folder, so the printing and the programs the tests start find it as they do under ctest.
inline void findProgramFolderBesideTests()
{
    if (qEnvironmentVariableIsEmpty("GV_PROGRAM_FOLDER") && holdsBuiltPrograms(programFolderBesideTests()))
        qputenv("GV_PROGRAM_FOLDER", QFile::encodeName(programFolderBesideTests()));
}

// The build's program folder is known (GV_PROGRAM_FOLDER names a built one); a failure that says how to give it.
inline ::testing::AssertionResult builtProgramFolderKnown()
{
    findProgramFolderBesideTests();
    const QString given = qEnvironmentVariable("GV_PROGRAM_FOLDER");
    if (holdsBuiltPrograms(given))
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!given.isEmpty())
        failure << "GV_PROGRAM_FOLDER names " << given.toStdString() << ", which holds no " << kPrinterModuleFile
                << ": it must name the build's program folder (build/bin).";
    else
        failure << "The build's program folder was not found: " << programFolderBesideTests().toStdString()
                << " holds no " << kPrinterModuleFile << ". Build the programs (cmake --build build), or set "
                << "GV_PROGRAM_FOLDER to the build's program folder, e.g. GV_PROGRAM_FOLDER=$PWD/bin from the build "
                   "folder.";
    return failure;
}

} // namespace gv
