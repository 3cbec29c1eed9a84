// What every program says of a project file it cannot open or keep, in one sentence naming what is wrong: a folder
// named as a project, a file that is no database, an unreadable file, a read-only folder or file, a file made
// read-only or overwritten by another test's project while open. The refusal names the file-panel page as its tab
// reads, and the status bar names no refused file.
#include "frame/form/handclicks.h"
#include "frame/form/statusbar.h"
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/handtesting.h"
#include "programs/programfoldertesting.h"
#include "programs/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Puts every program of the program list in front of project files that are broken, protected or
// replaced, and checks the message shown, the path the form keeps and what is left on disk. Each
// test walks a table of cases: it prepares the file, loads a new form while a MessageCapture
// collects the boxes, then compares. The first test covers opening; the other two change the file
// behind an open form and then press Save. The cases share paths, so each one closes its form and
// gives back the permissions before the next prepares its file.
class FileMessages : public ProgramFolderTest {};

// The text of the tab that holds the file panel, as the user reads it.
QString filePanelTab(TestForm &form)
{
    // Climbs from the panel to the ancestor that is itself a tab page. QTabWidget keeps its pages
    // in an inner QStackedWidget, so a page's parent is the stack and its grandparent the tab
    // widget. Without a panel or a tab around it the result is an empty text.
    for (QWidget *w = form.findChild<ProjectFilePanel *>(); w; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        // A stacked widget may also sit in a tab widget without being its page holder; indexOf
        // then gives -1 and the climb goes on.
        if (tabs && tabs->indexOf(w) >= 0)
            return tabs->tabText(tabs->indexOf(w));
    }
    return {};
}

TEST_P(FileMessages, AProjectThatCannotBeOpenedIsSaidInOneSentence)
{
    const ProgramEntry &p = GetParam();
    // Permission bits do not bind every user: root on Unix reads and writes regardless of them.
    // The cases that depend on them return false from make where they do not hold, and are
    // skipped.
    const bool permissions = permissionsHold(m_data.path());
    const QString file = dataFile(QStringLiteral("Case.mdb"));
    const QString dir = QDir(m_data.path()).filePath(QStringLiteral("ro"));
    const QString inReadOnly = QDir(dir).filePath(p.prefix + QStringLiteral("Case.mdb"));
    // The lambdas capture by reference and run only inside the loop below, so each file is made
    // just before its own case and not while the table is built.
    const struct Case {
        const char *name;
        std::function<bool()> make; // false: the case cannot be made here
        QString path;
        QString says; // the first box's first line
        bool opens;
    } cases[] = {
        {"a folder named as a project", [&] { return QDir().mkpath(file); }, file,
         QStringLiteral("\"%1\" is a folder, not a project file.").arg(file), false},
        {"a file that is no database",
         [&] {
             // The file is closed, and so flushed to disk, when f goes out of scope, before any
             // form tries to open it.
             QFile f(file);
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'x')) == 4096;
         },
         file, QStringLiteral("The file \"%1\" is not a database.").arg(file), false},
        {"an unreadable file",
         [&] { return permissions && p.makeFixture(ProgramFolder(), file) && QFile::setPermissions(file, {}); }, file,
         QStringLiteral("The project file \"%1\" cannot be read: you have no permission to read it.").arg(file), false},
        {"a read-only file",
         [&] {
             // The fixture has to be written before the write permission is taken away, and &&
             // keeps that order. Reading is still allowed, so the project opens and the box is
             // only a warning.
             return permissions && p.makeFixture(ProgramFolder(), file) &&
                    QFile::setPermissions(file, QFileDevice::ReadOwner);
         },
         file, QStringLiteral("\"%1\" is read-only: changes cannot be saved.").arg(file), true},
        {"a read-only folder",
         [&] {
             // A folder needs its execute bit for the files in it to be reached. Without the write
             // bit no file can be created beside the project, though the project file itself stays
             // writable.
             return permissions && QDir().mkpath(dir) && p.makeFixture(ProgramFolder(), inReadOnly) &&
                    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         inReadOnly,
         QStringLiteral("The folder \"%1\" of \"%2\" is read-only: changes cannot be saved.").arg(dir, inReadOnly),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(p.name.toStdString() + ": " + c.name);
        // The shared path is a folder in the first case and a file in later ones; each of the two
        // calls clears only its own kind.
        QDir(file).removeRecursively();
        QFile::remove(file);
        if (!c.make())
            continue;
        MessageCapture boxes;
        std::unique_ptr<TestForm> form = p.makeForm();
        // An ASSERT that fails inside a helper returns from the helper alone; this wrapper ends
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(loadNamed(*form, boxes, c.path));
        // Has to stop the test when there is no box, because front() on an empty list is
        // undefined.
        ASSERT_GE(boxes.count(), 1);
        const QStringList lines = boxes.boxes().front().text.split(u'\n');
        EXPECT_EQ(lines.front(), c.says);
        // A refused project leaves the form without a path; one that opens with a warning keeps
        // its own.
        EXPECT_EQ(form->projectPath(), c.opens ? c.path : QString());
        if (!c.opens) {
            // value(1) gives an empty text when the message has one line, so a missing second line
            // fails the comparison instead of reading past the list.
            EXPECT_EQ(lines.value(1),
                      QStringLiteral("Choose a project on the page \"%1\".").arg(filePanelTab(*form).trimmed()));
            EXPECT_FALSE(form->findChild<ProgramStatusBar *>()->databaseText().contains(c.path))
                << form->findChild<ProgramStatusBar *>()->databaseText().toStdString();
        }
        // The form goes first, so that it no longer uses the file when the permissions change and
        // the next case removes it.
        form.reset();
        // Files in a folder without write permission cannot be deleted, so the folder gets it
        // back. For cases that never made the folder the call merely returns false.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_P(FileMessages, AProjectFileChangedWhileOpenIsSaidAndLeftWhole)
{
    const ProgramEntry &p = GetParam();
    const bool permissions = permissionsHold(m_data.path());
    // Another test's project, its bytes written over the open file in place.
    const ProgramEntry &other = programEntries()[programEntries().front().name == p.name ? 1 : 0];
    const QString otherPath = QDir(m_data.path()).filePath(QStringLiteral("other.mdb"));
    // The other project comes from the first program of the list, or from the second when p is
    // itself the first, so it belongs to a different test than the open one.
    ASSERT_TRUE(other.makeFixture(ProgramFolder(), otherPath));
    const QString path = dataFile(QStringLiteral("Open.mdb"));
    const struct Case {
        const char *name;
        std::function<bool()> change;
        QString cause;
    } cases[] = {
        {"overwritten in place by another test's project",
         [&] {
             // Truncating and rewriting keeps the same file on disk, so a handle already open on
             // it meets the new bytes. On Unix, deleting the file and copying another to its name
             // would leave such a handle on the old one.
             QFile from(otherPath), to(path);
             return from.open(QIODevice::ReadOnly) && to.open(QIODevice::ReadWrite | QIODevice::Truncate) &&
                    to.write(from.readAll()) > 0;
         },
         QStringLiteral("the project file \"%1\" was replaced by another file; what you typed is still on the form.")
             .arg(path)},
        {"made read-only", [&] { return permissions && QFile::setPermissions(path, QFileDevice::ReadOwner); },
         QStringLiteral("the project file is read-only.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(p.name.toStdString() + ": " + c.name);
        QFile::remove(path);
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), path));
        MessageCapture boxes;
        std::unique_ptr<TestForm> form;
        ASSERT_NO_FATAL_FAILURE(openShown(p, path, form));
        if (!c.change())
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Taken after the change and before Save, so the comparison is with the replaced or
        // protected file and not with the fixture.
        const QByteArray before = f.readAll();
        // Closed here because f is opened again below, and QFile refuses to open while it is still
        // open.
        f.close();
        // Drops whatever was shown while opening, so the boxes counted below come from Save.
        boxes.clear();
        clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
        QCoreApplication::processEvents();
        ASSERT_GE(boxes.count(), 1);
        const QString text = boxes.last().text;
        // Pins the quoted beginning and the cause at the end; the words between them are left
        // open.
        EXPECT_TRUE(text.startsWith(u'"') && text.endsWith(QStringLiteral(": ") + c.cause + " Nothing was saved."))
            << text.toStdString();
        // The form closes before the bytes are compared, so anything written on closing would show
        // up too.
        closeWithItsWindows(form);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();
        // SQLite's rollback journal has the database's name with this suffix; one left behind
        // would point to a transaction that was begun and not finished.
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
        // Gives back the write permission that the read-only case took, so the file can be
        // replaced again.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Another project of the same test written over the open file in place: Save asks before it writes anything;
// Cancel leaves the file as the other program left it, No shows that project on the form, Yes writes the form's.
TEST_P(FileMessages, AProjectOverwrittenInPlaceBySameTestsProjectIsWrittenOnlyOnTheUsersWord)
{
    const ProgramEntry &p = GetParam();
    const QString otherPath = QDir(m_data.path()).filePath(QStringLiteral("other.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), otherPath));
    {
        // The inner block ends this connection before the file's bytes are copied below.
        Database other;
        ASSERT_TRUE(other.open(otherPath));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE HEAD SET project_name = ?"), {QStringLiteral("Other dam")}));
    }
    const QString path = dataFile(QStringLiteral("Open.mdb"));
    auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Reads the name over a separate read-only connection, so it is what the file holds and not
    // what the form shows.
    auto storedName = [&] {
        Database db;
        EXPECT_TRUE(db.open(path, Database::Access::ReadOnly));
        return db.query(QStringLiteral("SELECT project_name FROM HEAD"))->values.value(0).value(0);
    };
    const struct {
        const char *name;
        Messages::Answer answer;
        bool formsName; // the file holds the form's project name after the answer
    } cases[] = {{"Cancel", Messages::Answer::Cancel, false},
                 {"No", Messages::Answer::No, false},
                 {"Yes", Messages::Answer::Yes, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(p.name.toStdString() + ": " + c.name);
        QFile::remove(path);
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), path));
        MessageCapture boxes;
        std::unique_ptr<TestForm> form;
        ASSERT_NO_FATAL_FAILURE(openShown(p, path, form));
        auto *name = form->findChild<QLineEdit *>(QStringLiteral("txtProject"));
        ASSERT_TRUE(name);
        const QString formsName = name->text();
        // If the fixture carried the same name, the checks after No and Yes could not tell the two
        // projects apart.
        ASSERT_NE(formsName, QStringLiteral("Other dam"));
        {
            // The block closes the written file, flushing it, before its bytes are read back as
            // the reference.
            const QByteArray replacing = bytes(otherPath);
            QFile to(path);
            ASSERT_TRUE(to.open(QIODevice::ReadWrite | QIODevice::Truncate));
            ASSERT_EQ(to.write(replacing), replacing.size());
        }
        const QByteArray before = bytes(path);
        boxes.clear();
        // Queued before the click, because the question comes up while Save is still running and
        // needs its answer there.
        boxes.queue(c.answer);
        clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
        QCoreApplication::processEvents();
        ASSERT_GE(boxes.count(), 1);
        // Looks at the first box, since others may follow once the question is answered.
        EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("was changed by another program")))
            << boxes.boxes()[0].text.toStdString();
        // After Yes the file is rewritten, so only the name is compared. After Cancel and No the
        // whole file must match byte for byte, which catches a write to any table.
        if (c.formsName) {
            EXPECT_EQ(storedName(), formsName);
        } else {
            EXPECT_EQ(bytes(path), before);
        }
        // No reads the replacing project into the same form, so the name box found earlier now
        // shows the other project's name.
        if (c.answer == Messages::Answer::No) {
            EXPECT_EQ(name->text(), QStringLiteral("Other dam"));
        }
        closeWithItsWindows(form);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

// The lambda makes the program's name part of the test name. GoogleTest takes only letters, digits
// and underscores there and needs each name once, so program names must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryProgram, FileMessages, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
