#pragma once
// The fixture of the checks that walk the program list in the test itself: each program on a program folder and a
// data folder of the test's own, its form opened on a project as the program opens it, and closed again with the
// windows it left standing.
#include "frame/form/generaldata.h"
#include "frame/form/testform.h"
#include "frame/project/connections.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/resultboundstesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/registry.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace gv {

// The SHA-256 of a file's bytes; empty where it cannot be read.
inline QByteArray fileHash(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// The superuser reads and writes every file whatever its permissions: the cases that take them away cannot be seen.
inline bool permissionsHold(const QString &dir)
{
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool hold = !QFileInfo(dir).isWritable();
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return hold;
}

// The program's form made and loaded as the program loads it, standing on `project`, shown and active.
inline void openShown(const ProgramEntry &p, const QString &project, std::unique_ptr<TestForm> &form)
{
    form = p.makeForm();
    form->Form_Load();
    ASSERT_EQ(form->projectPath(), project);
    showWindow(form.get());
}

// One program of the list on a program folder of the test's own, with a data folder for its projects.
class ProgramFolderTest : public ::testing::TestWithParam<ProgramEntry> {
protected:
    void SetUp() override { setProgramFolder(m_folder.path()); }
    // A file of the data folder named with the program's project file prefix.
    QString dataFile(const QString &name) const { return QDir(m_data.path()).filePath(GetParam().prefix + name); }
    // The project `make` writes under `name` (one of the program's fixtures), opened as the user opens it, every
    // page built, and worked out by the program's own buttons.
    std::unique_ptr<TestForm> openWorkedOut(const std::function<bool(const QString &, const QString &)> &make,
                                            const QString &name)
    {
        const ProgramEntry &p = GetParam();
        const QString path = projectDatabasePath(m_data.path(), p.prefix, name);
        EXPECT_TRUE(make(withTrailingSlash(m_folder.path()), path));
        std::unique_ptr<TestForm> form;
        openShown(p, path, form);
        form->ensureAllPages();
        settleTyping();
        closeOtherWindows(form.get());
        pressTheChain(*form);
        return form;
    }

    QTemporaryDir m_folder, m_data;
};

// `path` named in the program folder's recent-project file and the form loaded on it, the boxes shown before
// forgotten.
inline void loadNamed(TestForm &form, MessageCapture &boxes, const QString &path)
{
    ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
    boxes.clear();
    form.Form_Load();
}

// Closes the windows the form left standing (a box, a preview), then the form.
inline void closeWithItsWindows(std::unique_ptr<TestForm> &form)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form.get() && w->isVisible())
            w->close();
    form.reset();
}

// A change of the user's: a 7 typed at the end of the project's name in the general data, so that leaving asks and
// Save has something to write.
inline void typeAChangeOfTheUsers(TestForm &form)
{
    QLineEdit *box = form.findChild<GeneralDataPanel *>()->project();
    ASSERT_TRUE(box);
    showPageOf(box);
    handClick(box);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("7"));
}

} // namespace gv
