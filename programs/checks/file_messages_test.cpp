// What every program says of a project file it cannot open or keep, in one sentence naming what is wrong: a folder
// named as a project, a file that is no database, an unreadable file, a read-only folder or file, a file made
// read-only or overwritten by another test's project while open. The refusal names the file-panel page as its tab
// reads, and the status bar names no refused file.
#include "frame/form/generaldata.h"
#include "frame/form/handclicks.h"
#include "frame/form/statusbar.h"
#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/project/locktesting.h"
#include "frame/project/projectlock.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/resultboundstesting.h"
#include "programs/registry.h"
#include "programs/checks/typingtesting.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace gv {
namespace {

// The test as opened worked out by its own buttons, what they said set aside: a fixture's own notes on its results
// (Sieve's textbook sample sieves 976 g of 1000) are no file's message, and a save then has nothing of them to say.
void workedOut(TestForm &form, MessageCapture &boxes)
{
    pressTheChain(form);
    closeOtherWindows(&form);
    boxes.clear();
}

class FileMessages : public ProgramFolderTest {};

// The program folder's brand list: one brand, "Geo Lab", with its logo.
void makeBrandList()
{
    const QString folder = ProgramFolder();
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("BrandList")));
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(folder + QStringLiteral("BrandList/geo.png")));
    ASSERT_EQ(ensureBrandDatabase(folder), QString());
    Database brands;
    ASSERT_TRUE(brands.open(brandDatabasePath(folder)));
    ASSERT_TRUE(brands.exec(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
                            {QStringLiteral("1"), QStringLiteral("Geo Lab"), QStringLiteral("geo.png")}));
}

// The form's preview opened with its own button; none when the form has no such button.
PreviewWindow *openPreview(TestForm &form)
{
    QPushButton *button = previewButton(form);
    if (!button)
        return nullptr;
    handClickShown(button);
    QCoreApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<PreviewWindow *>(w); preview && preview->isVisible())
            return preview;
    return nullptr;
}

QByteArray fileBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeOver(const QString &file, const QByteArray &bytes)
{
    QFile to(file);
    return to.open(QIODevice::ReadWrite | QIODevice::Truncate) && to.write(bytes) == bytes.size();
}

// The projects another program copies over the open one: another test's at `otherPath`, and the same test's at
// `samePath`, its project named "Other dam".
void makeProjectsToCopyOver(const ProgramEntry &p, const QString &otherPath, const QString &samePath)
{
    const ProgramEntry &other = programEntries()[programEntries().front().name == p.name ? 1 : 0];
    ASSERT_TRUE(other.makeFixture(ProgramFolder(), otherPath));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), samePath));
    Database same;
    ASSERT_TRUE(same.open(samePath));
    ASSERT_TRUE(same.exec(QStringLiteral("UPDATE HEAD SET project_name = ?"), {QStringLiteral("Other dam")}));
}

// The text of the tab that holds the file panel, as the user reads it.
QString filePanelTab(TestForm &form)
{
    for (QWidget *w = form.findChild<ProjectFilePanel *>(); w; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(w) >= 0)
            return tabs->tabText(tabs->indexOf(w));
    }
    return {};
}

TEST_P(FileMessages, AProjectThatCannotBeOpenedIsSaidInOneSentence)
{
    const ProgramEntry &p = GetParam();
    const bool permissions = permissionsHold(m_data.path());
    const QString file = dataFile(QStringLiteral("Case.mdb"));
    const QString dir = QDir(m_data.path()).filePath(QStringLiteral("ro"));
    const QString inReadOnly = QDir(dir).filePath(p.prefix + QStringLiteral("Case.mdb"));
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
             QFile f(file);
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'x')) == 4096;
         },
         file, QStringLiteral("The file \"%1\" is not a database.").arg(file), false},
        {"an unreadable file",
         [&] { return permissions && p.makeFixture(ProgramFolder(), file) && QFile::setPermissions(file, {}); }, file,
         QStringLiteral("The project file \"%1\" cannot be read: you have no permission to read it.").arg(file), false},
        {"a read-only file",
         [&] {
             return permissions && p.makeFixture(ProgramFolder(), file) &&
                    QFile::setPermissions(file, QFileDevice::ReadOwner);
         },
         file, QStringLiteral("\"%1\" is read-only: changes cannot be saved.").arg(file), true},
        {"a read-only folder",
         [&] {
             return permissions && QDir().mkpath(dir) && p.makeFixture(ProgramFolder(), inReadOnly) &&
                    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         inReadOnly,
         QStringLiteral("The folder \"%1\" of \"%2\" is read-only: changes cannot be saved.").arg(dir, inReadOnly),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(p.name.toStdString() + ": " + c.name);
        QDir(file).removeRecursively();
        QFile::remove(file);
        if (!c.make())
            continue;
        MessageCapture boxes;
        std::unique_ptr<TestForm> form = p.makeForm();
        ASSERT_NO_FATAL_FAILURE(loadNamed(*form, boxes, c.path));
        ASSERT_GE(boxes.count(), 1);
        const QStringList lines = boxes.boxes().front().text.split(u'\n');
        EXPECT_EQ(lines.front(), c.says);
        EXPECT_EQ(form->projectPath(), c.opens ? c.path : QString());
        if (!c.opens) {
            EXPECT_EQ(lines.value(1),
                      QStringLiteral("Choose a project on the page \"%1\".").arg(filePanelTab(*form).trimmed()));
            EXPECT_FALSE(form->findChild<ProgramStatusBar *>()->databaseText().contains(c.path))
                << form->findChild<ProgramStatusBar *>()->databaseText().toStdString();
        }
        form.reset();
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
    ASSERT_TRUE(other.makeFixture(ProgramFolder(), otherPath));
    const QString path = dataFile(QStringLiteral("Open.mdb"));
    const struct Case {
        const char *name;
        std::function<bool()> change;
        QString cause;
    } cases[] = {
        {"overwritten in place by another test's project",
         [&] {
             QFile from(otherPath), to(path);
             return from.open(QIODevice::ReadOnly) && to.open(QIODevice::ReadWrite | QIODevice::Truncate) &&
                    to.write(from.readAll()) > 0;
         },
         QStringLiteral("the project file \"%1\" was replaced by another file; what you typed is still on the form.")
             .arg(path)},
        {"made read-only", [&] { return permissions && QFile::setPermissions(path, QFileDevice::ReadOwner); },
         QStringLiteral("the project file \"%1\" is read-only.").arg(path)},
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
        const QByteArray before = f.readAll();
        f.close();
        boxes.clear();
        clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
        QCoreApplication::processEvents();
        ASSERT_GE(boxes.count(), 1);
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.startsWith(u'"') && text.endsWith(QStringLiteral(": ") + c.cause + " Nothing was saved."))
            << text.toStdString();
        closeWithItsWindows(form);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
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
        Database other;
        ASSERT_TRUE(other.open(otherPath));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE HEAD SET project_name = ?"), {QStringLiteral("Other dam")}));
    }
    const QString path = dataFile(QStringLiteral("Open.mdb"));
    auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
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
        workedOut(*form, boxes);
        auto *name = form->findChild<QLineEdit *>(QStringLiteral("txtProject"));
        ASSERT_TRUE(name);
        const QString formsName = name->text();
        ASSERT_NE(formsName, QStringLiteral("Other dam"));
        {
            const QByteArray replacing = bytes(otherPath);
            QFile to(path);
            ASSERT_TRUE(to.open(QIODevice::ReadWrite | QIODevice::Truncate));
            ASSERT_EQ(to.write(replacing), replacing.size());
        }
        const QByteArray before = bytes(path);
        boxes.clear();
        boxes.queue(c.answer);
        clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
        QCoreApplication::processEvents();
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("was changed by another program")))
            << boxes.boxes()[0].text.toStdString();
        if (c.formsName) {
            EXPECT_EQ(storedName(), formsName);
        } else {
            EXPECT_EQ(bytes(path), before);
        }
        if (c.answer == Messages::Answer::No) {
            EXPECT_EQ(name->text(), QStringLiteral("Other dam"));
        }
        closeWithItsWindows(form);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

// Every write the user asks for passes the checks of Save: the preview's brand choice refuses a file deleted or
// replaced by another test's project in a sentence naming it, asks before writing over a file the same test's
// project was copied over, and says a file another program reads or writes is in use at once, as Save and the end
// button's "Yes" do. Nothing is written in any of these.
TEST_P(FileMessages, EveryWriteTheUserAsksForPassesTheChecksOfSave)
{
    const ProgramEntry &p = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeBrandList());
    const QString otherPath = QDir(m_data.path()).filePath(QStringLiteral("other.mdb"));
    const QString samePath = QDir(m_data.path()).filePath(QStringLiteral("same.mdb"));
    ASSERT_NO_FATAL_FAILURE(makeProjectsToCopyOver(p, otherPath, samePath));
    const QString path = dataFile(QStringLiteral("Open.mdb"));
    Database holder; // another program on the file
    enum class Act { Brand, Save, ExitYes };
    const QString replaced = QStringLiteral("the project file \"%1\" was replaced by another file").arg(path);
    const QString inUse = QStringLiteral("The project file \"%1\" is in use by another program: try %2 again in a "
                                         "moment. Nothing was saved.");
    const struct Case {
        const char *name;
        Act act;
        std::function<bool()> change;
        QString says; // the last box; the first one when `asks`
        bool asks = false;
    } cases[] = {
        {"another test's project copied over it", Act::Brand, [&] { return writeOver(path, fileBytes(otherPath)); },
         QStringLiteral("The brand \"Geo Lab\" could not be stored: %1. Nothing was saved.").arg(replaced)},
        {"another test's project copied over it", Act::ExitYes, [&] { return writeOver(path, fileBytes(otherPath)); },
         QStringLiteral(": %1; what you typed is still on the form. Nothing was saved.").arg(replaced)},
        {"deleted", Act::Brand, [&] { return QFile::remove(path); },
         QStringLiteral("The brand \"Geo Lab\" could not be stored: the project file \"%1\" is no longer there (or "
                        "was replaced). Nothing was saved.")
             .arg(path)},
        {"the same test's project copied over it", Act::Brand, [&] { return writeOver(path, fileBytes(samePath)); },
         QStringLiteral("The project file \"%1\" was changed by another program since this form read it.").arg(path),
         true},
        {"read by another program", Act::Brand,
         [&] {
             return holder.open(path) && holder.transaction() &&
                    holder.query(QStringLiteral("SELECT count(*) FROM HEAD")).has_value();
         },
         inUse.arg(path, QStringLiteral("the choice"))},
        {"read by another program", Act::Save,
         [&] {
             return holder.open(path) && holder.transaction() &&
                    holder.query(QStringLiteral("SELECT count(*) FROM HEAD")).has_value();
         },
         inUse.arg(path, QStringLiteral("Save"))},
        {"written by another program", Act::Brand,
         [&] {
             return holder.open(path) && holder.transaction() &&
                    holder.exec(QStringLiteral("UPDATE HEAD SET project_name = project_name"));
         },
         inUse.arg(path, QStringLiteral("the choice"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(p.name.toStdString() + ": " + c.name + (c.act == Act::Save ? ", Save" : ""));
        QFile::remove(path);
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), path));
        MessageCapture boxes;
        std::unique_ptr<TestForm> form;
        ASSERT_NO_FATAL_FAILURE(openShown(p, path, form));
        PreviewWindow *preview = nullptr;
        if (c.act == Act::Brand) {
            preview = openPreview(*form);
            if (!preview) { // a form without a preview of its own has no brand to choose
                closeWithItsWindows(form);
                continue;
            }
        } else if (c.act == Act::ExitYes) {
            // A change the end button asks to save.
            ASSERT_NO_FATAL_FAILURE(typeAChangeOfTheUsers(*form));
        }
        ASSERT_TRUE(c.change());
        const QByteArray before = fileBytes(path);
        boxes.clear();
        boxes.queue(c.act == Act::ExitYes ? Messages::Answer::Yes : Messages::Answer::Cancel);
        QSignalSpy ending(form.get(), &TestForm::programEnding);
        if (c.act == Act::Brand) {
            auto *brands = preview->findChild<QComboBox *>(QStringLiteral("imgcbList"));
            ASSERT_TRUE(brands);
            brands->setFocus();
            QTest::keyClick(brands, Qt::Key_Down);
        } else {
            clickToolbarKey(form.get(),
                            c.act == Act::Save ? QStringLiteral("tblMenuButton2") : QStringLiteral("tblMenuButton4"));
        }
        QCoreApplication::processEvents();
        if (holder.isOpen()) {
            holder.rollback();
            holder.close();
        }
        ASSERT_GE(boxes.count(), 1);
        const QString said = c.asks ? boxes.boxes().front().text.section(u'\n', 0, 0) : boxes.last().text;
        if (c.act == Act::ExitYes)
            EXPECT_TRUE(said.startsWith(u'"') && said.endsWith(c.says)) << said.toStdString();
        else
            EXPECT_EQ(said, c.says);
        // Said at once: an "in use" message is the half-second check's before a write, never the engine's refusal
        // after its wait for the file.
        EXPECT_EQ(ending.count(), 0);
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(QFile::exists(path), !before.isNull());
        closeWithItsWindows(form);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

// Every route by which the user writes the project file (the toolbar's Save, the end button answered Yes, the
// preview's brand choice), after every change another program can make to the file on disk: the file keeps its bytes
// unless the user says Yes to writing over it (here every question is answered Cancel), something is said, and an
// "in use" answer is the quick check's, never the engine's refusal after its wait. The routes are the frame's, one for
// every program: the first program of each layout of the general data walks the whole table.
TEST_P(FileMessages, EveryWritingRouteLeavesAChangedFileAsItWasUnlessTheUserSaysYes)
{
    const ProgramEntry &p = GetParam();
    // The routes are the frame's: the first program of each layout of the general data walks them.
    const auto first = std::find_if(programEntries().begin(), programEntries().end(),
                                    [&](const ProgramEntry &e) { return e.layout == p.layout; });
    if (first->name != p.name)
        GTEST_SKIP() << "walked by " << first->name.toStdString() << ", the first program of its layout";
    ASSERT_NO_FATAL_FAILURE(makeBrandList());
    const QString otherPath = QDir(m_data.path()).filePath(QStringLiteral("other.mdb"));
    const QString samePath = QDir(m_data.path()).filePath(QStringLiteral("same.mdb"));
    ASSERT_NO_FATAL_FAILURE(makeProjectsToCopyOver(p, otherPath, samePath));
    const QString path = dataFile(QStringLiteral("Open.mdb"));
    const QString moved = dataFile(QStringLiteral("Moved.mdb"));
    Database holder;                            // another program on the file
    std::unique_ptr<ExclusiveHolder> exclusive; // another program committing to it, which lets go after a while
    const struct Change {
        const char *name;
        std::function<bool()> make;
    } changes[] = {
        {"another test's project copied over it", [&] { return writeOver(path, fileBytes(otherPath)); }},
        {"the same test's project copied over it", [&] { return writeOver(path, fileBytes(samePath)); }},
        {"written by another program",
         [&] {
             Database db;
             return db.open(path) &&
                    db.exec(QStringLiteral("UPDATE HEAD SET project_name = ?"), {QStringLiteral("Theirs")});
         }},
        {"deleted", [&] { return QFile::remove(path); }},
        {"renamed", [&] { return QFile::rename(path, moved); }},
        {"renamed and made again under its name",
         [&] { return QFile::rename(path, moved) && QFile::copy(samePath, path); }},
        {"read by another program",
         [&] {
             return holder.open(path) && holder.transaction() &&
                    holder.query(QStringLiteral("SELECT count(*) FROM HEAD")).has_value();
         }},
        {"written by another program, not yet committed",
         [&] {
             return holder.open(path) && holder.transaction() &&
                    holder.exec(QStringLiteral("UPDATE HEAD SET project_name = project_name"));
         }},
        {"held under an exclusive lock",
         [&] {
             exclusive = std::make_unique<ExclusiveHolder>(path, QStringLiteral("UPDATE HEAD SET project_name = 'x'"));
             return exclusive->held();
         }},
    };
    enum class Route { Save, ExitYes, Brand };
    for (const Route route : {Route::Save, Route::ExitYes, Route::Brand})
        for (const Change &c : changes) {
            const char *routeName = route == Route::Save      ? "Save"
                                    : route == Route::ExitYes ? "the end button's Yes"
                                                              : "the brand choice";
            SCOPED_TRACE(p.name.toStdString() + ", " + routeName + ", the file " + c.name);
            QFile::remove(path);
            QFile::remove(moved);
            ASSERT_TRUE(p.makeFixture(ProgramFolder(), path));
            MessageCapture boxes;
            std::unique_ptr<TestForm> form;
            ASSERT_NO_FATAL_FAILURE(openShown(p, path, form));
            workedOut(*form, boxes);
            PreviewWindow *preview = nullptr;
            if (route == Route::Brand) {
                preview = openPreview(*form);
                if (!preview) { // a form without a preview of its own has no brand to choose
                    closeWithItsWindows(form);
                    continue;
                }
            } else {
                // A change of the user's, so that the end button asks and Save has something to write.
                ASSERT_NO_FATAL_FAILURE(typeAChangeOfTheUsers(*form));
            }
            ASSERT_TRUE(c.make());
            const QByteArray before = fileBytes(path);
            const QByteArray movedBefore = fileBytes(moved);
            boxes.clear();
            if (route == Route::ExitYes)
                boxes.queue(Messages::Answer::Yes); // "Save the changes to …?"
            boxes.queue(Messages::Answer::Cancel);  // any question after it: the user does not write over the file
            if (route == Route::Brand) {
                auto *brands = preview->findChild<QComboBox *>(QStringLiteral("imgcbList"));
                ASSERT_TRUE(brands);
                brands->setFocus();
                QTest::keyClick(brands, Qt::Key_Down);
            } else {
                clickToolbarKey(form.get(), route == Route::Save ? QStringLiteral("tblMenuButton2")
                                                                 : QStringLiteral("tblMenuButton4"));
            }
            QCoreApplication::processEvents();
            if (holder.isOpen()) {
                holder.rollback();
                holder.close();
            }
            EXPECT_GE(boxes.count(), route == Route::ExitYes ? 2 : 1) << "nothing was said";
            for (const Messages::Box &b : boxes.boxes())
                EXPECT_FALSE(b.text.contains(QStringLiteral("locked"), Qt::CaseInsensitive))
                    << "the engine's wait answered: " << b.text.toStdString();
            EXPECT_EQ(fileBytes(path), before) << "the file was written";
            EXPECT_EQ(QFile::exists(path), !before.isNull()) << "a file was made";
            EXPECT_EQ(fileBytes(moved), movedBefore) << "the renamed file was written";
            exclusive.reset();
            closeWithItsWindows(form);
        }
    QFile::remove(path);
    QFile::remove(moved);
}

// Every route by which a program reads the project file or the brand list (the program started on the project, the
// file panel's Open, the preview, which reads the header and the brand, and the preview's brand list), after every
// change another program can make to that file on disk: each reads the file as it is now, or says why not, and a
// file another program holds is said at once by the quick check, never read after the engine's wait (the holder's
// "Theirs" shows which). Nothing is written but an empty brand list where none is left. The routes are the frame's:
// the first program of each layout of the general data walks the whole table.
TEST_P(FileMessages, EveryReadRouteReadsTheFileAsItIsOrSaysAtOnceWhyNot)
{
    const ProgramEntry &p = GetParam();
    const auto first = std::find_if(programEntries().begin(), programEntries().end(),
                                    [&](const ProgramEntry &e) { return e.layout == p.layout; });
    if (first->name != p.name)
        GTEST_SKIP() << "walked by " << first->name.toStdString() << ", the first program of its layout";
    ASSERT_NO_FATAL_FAILURE(makeBrandList());
    const QString otherPath = QDir(m_data.path()).filePath(QStringLiteral("other.mdb"));
    const QString samePath = QDir(m_data.path()).filePath(QStringLiteral("same.mdb"));
    ASSERT_NO_FATAL_FAILURE(makeProjectsToCopyOver(p, otherPath, samePath));
    // Another brand list, its one brand "Other Lab", to copy over the program folder's.
    const QString otherBrands = QDir(m_data.path()).filePath(QStringLiteral("brands.mdb"));
    ASSERT_TRUE(QFile::copy(brandDatabasePath(ProgramFolder()), otherBrands));
    {
        Database db;
        ASSERT_TRUE(db.open(otherBrands));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE BrandList1 SET Name = 'Other Lab'")));
    }
    const QString start = dataFile(QStringLiteral("Start.mdb")), project = dataFile(QStringLiteral("Open.mdb"));
    const QString held = QDir(m_data.path()).filePath(QStringLiteral("held.mdb"));
    enum class Route { Load, Open, Preview, BrandList };
    // What a read must make of the file as another program left it.
    enum class Kind {
        Read,  // read as it is now
        InUse, // held so that it cannot be read: the quick check's answer, nothing read
        Gone,  // not there
    };
    Route route = Route::Load;
    QString file, moved;
    const auto brands = [&] { return route == Route::BrandList; };
    const auto same = [&] { return brands() ? otherBrands : samePath; };
    const auto theirs = [&] {
        return brands() ? QStringLiteral("UPDATE BrandList1 SET Name = 'Theirs'")
                        : QStringLiteral("UPDATE HEAD SET project_name = 'Theirs'");
    };
    Database holder; // another program on the file
    std::unique_ptr<ExclusiveHolder> exclusive;
    // The preview reads the file the form has open, whatever is put under its name since: `preview` is what it
    // makes of the change. `another` marks a change after which the file under the name is the other one (its
    // brand list lists "Other Lab").
    const struct Change {
        const char *name;
        Kind kind, preview;
        bool another;
        std::function<bool()> make;
    } changes[] = {
        {"read by another program", Kind::Read, Kind::Read, false,
         [&] {
             return holder.open(file) && holder.transaction() &&
                    holder.query(QStringLiteral("SELECT count(*) FROM sqlite_master")).has_value();
         }},
        {"written by another program, not yet committed", Kind::Read, Kind::Read, false,
         [&] { return holder.open(file) && holder.transaction() && holder.exec(theirs()); }},
        {"held under an exclusive lock", Kind::InUse, Kind::InUse, false,
         [&] {
             exclusive = std::make_unique<ExclusiveHolder>(file, theirs());
             return exclusive->held();
         }},
        {"the same test's file copied over it", Kind::Read, Kind::Read, true,
         [&] { return writeOver(file, fileBytes(same())); }},
        {"deleted", Kind::Gone, Kind::Read, false, [&] { return QFile::remove(file); }},
        {"renamed", Kind::Gone, Kind::Read, false, [&] { return QFile::rename(file, moved); }},
        {"renamed and made again under its name", Kind::Read, Kind::Read, true,
         [&] { return QFile::rename(file, moved) && QFile::copy(same(), file); }},
        {"made a link to the same test's file", Kind::Read, Kind::Read, true,
         [&] { return QFile::remove(file) && QFile::link(same(), file); }},
        {"made a link to a file held under an exclusive lock", Kind::InUse, Kind::Read, true,
         [&] {
             if (!QFile::copy(same(), held) || !QFile::remove(file) || !QFile::link(held, file))
                 return false;
             exclusive = std::make_unique<ExclusiveHolder>(held, theirs());
             return exclusive->held();
         }},
    };
    for (const Route r : {Route::Load, Route::Open, Route::Preview, Route::BrandList})
        for (const Change &c : changes) {
            route = r;
            const char *routeName = r == Route::Load      ? "the program started on it"
                                    : r == Route::Open    ? "the file panel's Open"
                                    : r == Route::Preview ? "the preview"
                                                          : "the preview's brand list";
            SCOPED_TRACE(p.name.toStdString() + ", " + routeName + ", the file " + c.name);
            file = brands() ? brandDatabasePath(ProgramFolder()) : project;
            moved = brands() ? QDir(m_data.path()).filePath(QStringLiteral("moved-brands.mdb"))
                             : dataFile(QStringLiteral("Moved.mdb"));
            for (const QString &f : {project, start, moved, held})
                QFile::remove(f);
            QFile::remove(brandDatabasePath(ProgramFolder()));
            ASSERT_NO_FATAL_FAILURE(makeBrandList());
            ASSERT_TRUE(p.makeFixture(ProgramFolder(), project));
            ASSERT_TRUE(p.makeFixture(ProgramFolder(), start));
            MessageCapture boxes;
            std::unique_ptr<TestForm> form;
            ProjectFilePanel *panel = nullptr;
            if (r == Route::Open) {
                // The form stands on another project; the panel lists the file before it changes.
                ASSERT_EQ(writeRecentProject(ProgramFolder(), start), QString());
                ASSERT_NO_FATAL_FAILURE(openShown(p, start, form));
                auto *tabs = form->findChild<QTabWidget *>();
                ASSERT_TRUE(tabs);
                clickTab(tabs, tabs->count() - 1); // the file panel's page
                panel = form->findChild<ProjectFilePanel *>();
                ASSERT_TRUE(panel);
                ASSERT_TRUE(panel->isVisible());
                panel->setFolder(m_data.path());
                const QList<QTreeWidgetItem *> items = panel->list()->findItems(project, Qt::MatchExactly);
                ASSERT_EQ(items.size(), 1);
                const QRect place = panel->list()->visualItemRect(items.front());
                QTest::mousePress(panel->list()->viewport(), Qt::LeftButton, {}, place.center());
                QCoreApplication::processEvents();
                QTest::mouseRelease(panel->list()->viewport(), Qt::LeftButton, {}, place.center());
                ASSERT_EQ(panel->list()->currentItem(), items.front());
            } else if (r != Route::Load) {
                ASSERT_EQ(writeRecentProject(ProgramFolder(), project), QString());
                ASSERT_NO_FATAL_FAILURE(openShown(p, project, form));
                if (!previewButton(*form)) { // a form without a preview of its own reads no brand
                    closeWithItsWindows(form);
                    break;
                }
            }
            ASSERT_TRUE(c.make());
            const QByteArray before = fileBytes(file);
            boxes.clear();
            PreviewWindow *preview = nullptr;
            switch (r) {
            case Route::Load:
                ASSERT_EQ(writeRecentProject(ProgramFolder(), project), QString());
                form = p.makeForm();
                form->Form_Load();
                break;
            case Route::Open:
                handClickShown(form->findChild<QPushButton *>(QStringLiteral("cmdOpen")));
                break;
            case Route::Preview:
            case Route::BrandList:
                preview = openPreview(*form);
                ASSERT_TRUE(preview);
                break;
            }
            QCoreApplication::processEvents();
            // What the route read, taken before the other program lets go.
            const QString name = form->findChild<GeneralDataPanel *>()->project()->text();
            const QStringList listed = preview ? preview->brandNames() : QStringList();
            const QByteArray after = fileBytes(file);
            exclusive.reset(); // the other program commits "Theirs" and lets go
            if (holder.isOpen()) {
                holder.rollback();
                holder.close();
            }
            QString said;
            for (const Messages::Box &b : boxes.boxes()) {
                said += b.text + u'\n';
                EXPECT_FALSE(b.text.contains(QStringLiteral("locked"), Qt::CaseInsensitive) ||
                             b.text.contains(QStringLiteral("close that program")))
                    << "the engine's wait answered: " << b.text.toStdString();
            }
            EXPECT_NE(name, QStringLiteral("Theirs")) << "read after the engine's wait";
            EXPECT_FALSE(listed.contains(QStringLiteral("Theirs"))) << "read after the engine's wait";
            const Kind kind = r == Route::Preview ? c.preview : c.kind;
            const bool program = r == Route::Load || r == Route::Open;
            switch (kind) {
            case Kind::Read:
                EXPECT_FALSE(said.contains(QStringLiteral("in use by another program"))) << said.toStdString();
                if (program)
                    EXPECT_EQ(form->projectPath(), project) << said.toStdString();
                if (brands())
                    EXPECT_EQ(listed.value(0), c.another ? QStringLiteral("Other Lab") : QStringLiteral("Geo Lab"));
                break;
            case Kind::InUse:
                EXPECT_TRUE(said.contains(QStringLiteral("in use by another program"))) << said.toStdString();
                if (program) {
                    EXPECT_EQ(form->projectPath(), QString());
                    EXPECT_TRUE(said.contains(QStringLiteral("open it again in a moment"))) << said.toStdString();
                }
                if (brands())
                    EXPECT_TRUE(listed.isEmpty());
                break;
            case Kind::Gone:
                if (program) {
                    EXPECT_FALSE(said.isEmpty()) << "nothing was said";
                    EXPECT_EQ(form->projectPath(), QString());
                }
                if (brands()) // an empty brand list is made in its place, as for a program folder without one
                    EXPECT_TRUE(listed.isEmpty());
                break;
            }
            // A read writes nothing into the file.
            if (!(brands() && kind == Kind::Gone))
                EXPECT_EQ(after, before) << "the file was written";
            closeWithItsWindows(form);
        }
}

// The file panel's Delete on a project another program holds, by its lock or inside the file under the engine's lock:
// refused before anything is deleted, and the cause named on every press, never taken for a warning said before.
TEST_P(FileMessages, TheFilePanelsDeleteNamesWhyItRefusesOnEveryPress)
{
    const ProgramEntry &p = GetParam();
    const QString start = dataFile(QStringLiteral("Start.mdb")), project = dataFile(QStringLiteral("Held.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), start));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), project));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), start), QString());
    std::unique_ptr<TestForm> form;
    ASSERT_NO_FATAL_FAILURE(openShown(p, start, form));
    auto *tabs = form->findChild<QTabWidget *>();
    ASSERT_TRUE(tabs);
    clickTab(tabs, tabs->count() - 1); // the file panel's page
    auto *panel = form->findChild<ProjectFilePanel *>();
    ASSERT_TRUE(panel);
    panel->setFolder(m_data.path());
    const struct {
        const char *name;
        const char *cause;
    } holders[] = {{"its lock", "open in another program"}, {"the engine's lock", "in use by another program"}};
    for (const auto &h : holders) {
        SCOPED_TRACE(h.name);
        std::unique_ptr<ForeignLock> lock;
        std::unique_ptr<ExclusiveHolder> exclusive;
        if (QLatin1String(h.name) == QLatin1String("its lock")) {
            lock = std::make_unique<ForeignLock>(project);
        } else {
            exclusive =
                std::make_unique<ExclusiveHolder>(project, QStringLiteral("UPDATE HEAD SET project_name = 'x'"));
            ASSERT_TRUE(exclusive->held());
        }
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            const QList<QTreeWidgetItem *> items = panel->list()->findItems(project, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            const QRect place = panel->list()->visualItemRect(items.front());
            QTest::mousePress(panel->list()->viewport(), Qt::LeftButton, {}, place.center());
            QCoreApplication::processEvents();
            QTest::mouseRelease(panel->list()->viewport(), Qt::LeftButton, {}, place.center());
            MessageCapture boxes;
            boxes.queue(Messages::Answer::Yes);
            handClickShown(panel->findChild<QPushButton *>(QStringLiteral("cmdDel")));
            QCoreApplication::processEvents();
            EXPECT_TRUE(QFile::exists(project));
            ASSERT_EQ(boxes.count(), 1) << "told, never asked";
            EXPECT_TRUE(boxes.last().text.contains(QLatin1String(h.cause))) << boxes.last().text.toStdString();
        }
    }
    closeWithItsWindows(form);
}

// The preview's brand choice on a file another program changed since the form read it asks about the brand alone:
// Yes stores the brand and nothing else over the other program's change, and the form's own Save asks again before
// it writes what the form holds over that change.
TEST_P(FileMessages, ABrandChosenOverAnotherProgramsChangeLeavesSaveToAskAgain)
{
    const ProgramEntry &p = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeBrandList());
    const QString otherPath = QDir(m_data.path()).filePath(QStringLiteral("other.mdb"));
    const QString samePath = QDir(m_data.path()).filePath(QStringLiteral("same.mdb"));
    ASSERT_NO_FATAL_FAILURE(makeProjectsToCopyOver(p, otherPath, samePath));
    const QString path = dataFile(QStringLiteral("Open.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), path));
    MessageCapture boxes;
    std::unique_ptr<TestForm> form;
    ASSERT_NO_FATAL_FAILURE(openShown(p, path, form));
    PreviewWindow *preview = openPreview(*form);
    if (!preview) { // a form without a preview of its own has no brand to choose
        closeWithItsWindows(form);
        GTEST_SKIP() << "no preview";
    }
    const QString formsName = form->findChild<GeneralDataPanel *>()->project()->text();
    ASSERT_TRUE(writeOver(path, fileBytes(samePath))); // "Other dam"
    const auto stored = [&](const QString &column) {
        Database db;
        EXPECT_TRUE(db.open(path, Database::Access::ReadOnly));
        const auto rows = db.query(QStringLiteral("SELECT %1 FROM HEAD").arg(column));
        return rows ? rows->values.value(0).value(0) : QString();
    };
    boxes.clear();
    boxes.queue(Messages::Answer::Yes);
    auto *list = preview->findChild<QComboBox *>(QStringLiteral("imgcbList"));
    ASSERT_TRUE(list);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_GE(boxes.count(), 1);
    const QString question = boxes.boxes()[0].text;
    EXPECT_TRUE(question.contains(QStringLiteral("was changed by another program"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Yes: store the brand \"Geo Lab\" in it and nothing else")))
        << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("save what this form holds over it"))) << question.toStdString();
    EXPECT_EQ(stored(QStringLiteral("project_brand")), QStringLiteral("geo.png"));
    EXPECT_EQ(stored(QStringLiteral("project_name")), QStringLiteral("Other dam"));
    // The form's Save still asks; Cancel leaves the other program's project as it is.
    preview->close();
    QCoreApplication::processEvents();
    boxes.clear();
    boxes.queue(Messages::Answer::Cancel);
    clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
    QCoreApplication::processEvents();
    ASSERT_GE(boxes.count(), 1) << "Save wrote over the other program's change without asking";
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("Yes: save what this form holds over it.")))
        << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("project_name")), QStringLiteral("Other dam"));
    // Yes writes what the form holds.
    boxes.clear();
    boxes.queue(Messages::Answer::Yes);
    clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("project_name")), formsName);
    closeWithItsWindows(form);
}

// A project file whose name leaves no room for the engine's journal beside it ("<name>-journal", 8 bytes more,
// past the 255 bytes a name may take) is refused when FileRecent.txt names it, in a sentence naming it; one byte
// shorter, it opens and saves.
TEST_P(FileMessages, AProjectNameTooLongForItsJournalIsRefusedWhereItIsGiven)
{
    const ProgramEntry &p = GetParam();
    const QString made = dataFile(QStringLiteral("Made.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), made));
    for (const int bytes : {248, 247}) {
        SCOPED_TRACE(bytes);
        const QString name =
            p.prefix + QString(bytes - p.prefix.size() - 4, u'x') + QStringLiteral(".mdb"); // `bytes` ASCII bytes
        const QString path = QDir(m_data.path()).filePath(name);
        ASSERT_TRUE(QFile::copy(made, path));
        const QByteArray before = fileBytes(path);
        MessageCapture boxes;
        std::unique_ptr<TestForm> form = p.makeForm();
        ASSERT_NO_FATAL_FAILURE(loadNamed(*form, boxes, path));
        if (bytes == 248) {
            ASSERT_GE(boxes.count(), 1);
            EXPECT_EQ(boxes.boxes().front().text.section(u'\n', 0, 0),
                      QStringLiteral("The name of the project file \"%1\" is too long: it takes 248 bytes, and a "
                                     "project's name takes at most 247 in its folder.")
                          .arg(path));
            EXPECT_EQ(form->projectPath(), QString());
            EXPECT_FALSE(QFile::exists(projectLockPath(path)));
            EXPECT_EQ(fileBytes(path), before);
        } else {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            ASSERT_EQ(form->projectPath(), path);
            showWindow(form.get());
            workedOut(*form, boxes);
            clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
            QCoreApplication::processEvents();
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        }
        closeWithItsWindows(form);
        QFile::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, FileMessages, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
