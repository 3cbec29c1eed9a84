#pragma once
// A built program run as the user starts it: copied from the build's program folder into a program folder of the
// test's own (so it reads that folder's files as its own) and started headless.
#include "frame/project/connections.h"
#include "platform/builtfoldertesting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gv {

// Where a program started by startBuiltProgram writes what it says on its error output.
inline QString programErrorsPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("errors.txt"));
}

// What the program started in programFolder has said on its error output so far.
inline std::string programErrors(const QString &programFolder)
{
    QFile file(programErrorsPath(programFolder));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Copies the built program `name` into programFolder and starts the copy on the offscreen display. Its output goes to
// files, so a test waiting without an event loop never leaves it blocked on a full pipe.
inline void startBuiltProgram(QProcess &program, const QString &name, const QString &programFolder)
{
    ASSERT_TRUE(builtProgramFolderKnown());
    const QString exe = QDir(programFolder).filePath(name);
    const QString built = withTrailingSlash(qEnvironmentVariable("GV_PROGRAM_FOLDER")) + name;
    ASSERT_TRUE(QFile::copy(built, exe)) << built.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(programErrorsPath(programFolder));
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(10000));
}

// Asks `done` every stepMs until it holds or ms have passed; its last answer.
inline bool waitUntil(const std::function<bool()> &done, int ms, int stepMs)
{
    QElapsedTimer clock;
    clock.start();
    bool held = done();
    while (!held && clock.elapsed() < ms) {
        QThread::msleep(stepMs);
        held = done();
    }
    return held;
}

} // namespace gv
