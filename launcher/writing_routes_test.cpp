// Every route by which the launcher reads or writes a project file or the brand list, after every change another
// program can make to that file on disk, worked by the user's own presses: the file keeps its bytes unless the user
// says Yes to writing over it, something is said, and a file another program holds is said at once by the quick check.
#include "launcher/mainwindow.h"

#include "frame/project/brands.h"
#include "frame/project/locktesting.h"
#include "frame/project/projectheader.h"
#include "launcher/brandeditor.h"
#include "launcher/byhand.h"
#include "launcher/catalog.h"
#include "launcher/filemanager.h"
#include "launcher/folderlists.h"
#include "launcher/inputbox.h"
#include "launcher/labwindow.h"
#include "launcher/testfolder.h"
#include "platform/database.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace gv {
namespace {

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeOver(const QString &file, const QByteArray &bytes)
{
    QFile to(file);
    return !bytes.isEmpty() && to.open(QIODevice::ReadWrite | QIODevice::Truncate) && to.write(bytes) == bytes.size();
}

// A project of the test with its header row, as a program or an earlier session left it.
bool makeProject(const QString &path, const char *key, const QString &name)
{
    const TestEntry *test = testByKey(QString::fromLatin1(key));
    if (!createProjectDatabase(path, test->layout).isEmpty())
        return false;
    ProjectHeaderRecord record = headerFromBoxes({});
    record.setValue("project_LabName", test->thaiName);
    record.setValue("project_date", "01/02/2026");
    record.setValue("project_name", name);
    Database db;
    return db.open(path) && insertHeader(db, test->layout, record);
}

// A brand list in `folder` with its brands (key, name, logo file), the logos made beside it.
bool makeBrandList(const QString &folder, const QList<QStringList> &brands)
{
    if (!QDir(folder).mkpath(QStringLiteral("BrandList")) || !ensureBrandDatabase(folder).isEmpty())
        return false;
    Database db;
    if (!db.open(brandDatabasePath(folder)))
        return false;
    for (const QStringList &b : brands) {
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(Qt::green);
        if (!logo.save(folder + QStringLiteral("BrandList/") + b[2]) ||
            !db.exec(QStringLiteral("INSERT INTO BrandList1 (Key_ID, Name, BrandPath) VALUES (?, ?, ?)"), b))
            return false;
    }
    return true;
}

// Answers every box as the user of the table does: the route's own question ("Delete …?", "Rename … to …?") Yes,
// for the user asked for it; any other question its way out (Cancel, or No), so nothing is written over a file
// changed meanwhile.
class Answers {
public:
    Answers()
    {
        m_previous = Messages::setHandler([this](const Messages::Box &box) {
            m_boxes.push_back(box);
            const bool routesOwn =
                box.buttons == Messages::Buttons::YesNo && (box.text.startsWith(QStringLiteral("Delete the ")) ||
                                                            box.text.startsWith(QStringLiteral("Rename \"")));
            return routesOwn ? Messages::Answer::Yes : Messages::wayOut(box.buttons);
        });
    }
    ~Answers() { Messages::setHandler(m_previous); }
    const std::vector<Messages::Box> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }
    QString said() const
    {
        QStringList texts;
        for (const Messages::Box &b : m_boxes)
            texts << b.text;
        return texts.join(QStringLiteral(" | "));
    }

private:
    std::vector<Messages::Box> m_boxes;
    Messages::Handler m_previous;
};

enum class Route { File, Save, Edit, LabDelete, SaveAs, Rename, Delete, BrandSave, BrandEdit, BrandDelete };

const char *routeName(Route r)
{
    switch (r) {
    case Route::File:
        return "File";
    case Route::Save:
        return "Save";
    case Route::Edit:
        return "Edit";
    case Route::LabDelete:
        return "the laboratory window's Delete";
    case Route::SaveAs:
        return "Save Project As";
    case Route::Rename:
        return "Rename Project";
    case Route::Delete:
        return "Delete Project";
    case Route::BrandSave:
        return "the brand list's Save";
    case Route::BrandEdit:
        return "the brand list's Edit";
    case Route::BrandDelete:
        return "the brand list's Delete";
    }
    return "";
}

bool onBrandList(Route r)
{
    return r == Route::BrandSave || r == Route::BrandEdit || r == Route::BrandDelete;
}

// What a change of the file on disk is, as the launcher must tell it.
enum class Kind { Replaced, Changed, Gone, Held };

class WritingRoutes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Another test's project (a material test: its header lacks the soil columns) and the same test's.
        ASSERT_TRUE(makeProject(spare.filePath("other.mdb"), "ab", "Bricks"));
        ASSERT_TRUE(makeProject(spare.filePath("same.mdb"), "wt", "Other dam"));
        ASSERT_TRUE(makeBrandList(withTrailingSlash(spare.filePath("brands")), {{"O1", "Other Lab", "other.png"}}));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(spare.filePath("kappa.png")));
    }
    QString sample() const { return folder.sample() + QStringLiteral("/"); }

    TestProgramFolder folder;
    QTemporaryDir spare;
};

// Every writing route of the launcher x every change of its file on disk. Every question about the changed file is
// answered Cancel (or No). The routes' file is WATER_dam.mdb, or BrandList.mdb for the brand list's buttons; a change
// renames it to WATER_moved.mdb (BrandList-moved.mdb). An "in use" answer must be the quick check's ("try … again in
// a moment"), never the engine's refusal after its ten-second wait: the check runs within the half second it sets.
TEST_F(WritingRoutes, EveryRouteLeavesAChangedFileAsItWasUnlessTheUserSaysYes)
{
    const QString project = sample() + QStringLiteral("WATER_dam.mdb");
    const QString brandList = brandDatabasePath(folder.path());
    const QString copyMade = sample() + QStringLiteral("WATER_copy.mdb");
    const QString renameMade = sample() + QStringLiteral("WATER_renamed.mdb");
    Database holder; // another program on the file
    // The file of the route in play, and what stands for the same test's file and an update of it.
    QString file, moved;
    bool brands = false;
    bool headerless = false; // the project "File" just made: a program writes its header row
    auto update = [&](Database &db) {
        if (brands)
            return db.exec(QStringLiteral("UPDATE BrandList1 SET Name = ? WHERE Key_ID = ?"), {"Theirs", "B2"});
        if (headerless) {
            HeaderBoxes theirs;
            theirs.project = QStringLiteral("Theirs");
            return insertHeader(db, HeadLayout::SoilHeadLayout, headerFromBoxes(theirs));
        }
        return db.exec(QStringLiteral("UPDATE HEAD SET project_name = ?"), {QStringLiteral("Theirs")});
    };
    auto sameTests = [&] {
        return brands ? brandDatabasePath(withTrailingSlash(spare.filePath("brands"))) : spare.filePath("same.mdb");
    };
    std::function<bool()> byAnotherLauncher;    // set while the route's window stands
    std::unique_ptr<ExclusiveHolder> exclusive; // another program committing to the file, which lets go after a while
    const struct Change {
        const char *name;
        Kind kind;
        std::function<bool()> make;
        bool editOnly = false;
    } changes[] = {
        {"another test's project copied over it", Kind::Replaced,
         [&] { return writeOver(file, bytesOf(spare.filePath("other.mdb"))); }},
        {"the same test's file copied over it", Kind::Changed, [&] { return writeOver(file, bytesOf(sameTests())); }},
        {"written by another program", Kind::Changed,
         [&] {
             Database db;
             return db.open(file) && update(db);
         }},
        {"written by another launcher's Edit", Kind::Changed, [&] { return byAnotherLauncher(); }, true},
        {"deleted", Kind::Gone, [&] { return QFile::remove(file); }},
        {"renamed", Kind::Gone, [&] { return QFile::rename(file, moved); }},
        {"renamed and made again under its name", Kind::Replaced,
         [&] { return QFile::rename(file, moved) && QFile::copy(sameTests(), file); }},
        {"read by another program", Kind::Held,
         [&] {
             return holder.open(file) && holder.transaction() &&
                    holder
                        .query(brands ? QStringLiteral("SELECT count(*) FROM BrandList1")
                                      : QStringLiteral("SELECT count(*) FROM HEAD"))
                        .has_value();
         }},
        {"written by another program, not yet committed", Kind::Held,
         [&] { return holder.open(file) && holder.transaction() && update(holder); }},
        {"held under an exclusive lock", Kind::Held,
         [&] {
             exclusive = std::make_unique<ExclusiveHolder>(
                 file, brands ? QStringLiteral("UPDATE BrandList1 SET Name = 'Theirs' WHERE Key_ID = 'B2'")
                              : QStringLiteral("UPDATE HEAD SET project_name = 'Theirs'"));
             return exclusive->held();
         }},
    };
    const Route routes[] = {Route::File,   Route::Save,   Route::Edit,      Route::LabDelete, Route::SaveAs,
                            Route::Rename, Route::Delete, Route::BrandSave, Route::BrandEdit, Route::BrandDelete};
    for (const Route route : routes)
        for (const Change &c : changes) {
            if (c.editOnly && route != Route::Edit)
                continue;
            exclusive.reset(); // the last change's holder commits and lets go
            SCOPED_TRACE(std::string(routeName(route)) + ", the file " + c.name);
            brands = onBrandList(route);
            headerless = route == Route::Save;
            file = brands ? brandList : project;
            moved = brands ? folder.path() + QStringLiteral("BrandList-moved.mdb") : sample() + "WATER_moved.mdb";
            for (const QString &f : {project, brandList, moved, copyMade, renameMade})
                QFile::remove(f);
            ASSERT_TRUE(makeBrandList(folder.path(), {{"G1", "Geo Lab", "geo.png"}, {"B2", "Beta", "beta.png"}}));
            if (route != Route::File && route != Route::Save) {
                ASSERT_TRUE(makeProject(project, "wt", "Dam"));
            }
            Answers answers;
            MainWindow window;
            window.resize(1280, 960);
            window.show();
            window.showLabWindow();
            LabListWindow *lab = window.labWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !lab->pathText().isEmpty(); }, 2000));
            byhand::settle();
            auto press = [&](const char *name) { byhand::press(lab->button(QString::fromLatin1(name))); };
            byAnotherLauncher = [&] {
                MainWindow second;
                second.resize(1280, 960);
                second.show();
                second.showLabWindow();
                LabListWindow *other = second.labWindow();
                if (!QTest::qWaitFor([&] { return !other->pathText().isEmpty(); }, 2000))
                    return false;
                byhand::clickNode(other->tree(), other->node("wt"));
                if (!byhand::clickEntry(other->fileList(), "WATER_dam.mdb"))
                    return false;
                byhand::type(other->box("txtTest"), "Somchai");
                byhand::press(other->button("cmdEdit"));
                Database db;
                return db.open(project) && readHeader(db)->value("project_test") == QStringLiteral("Somchai");
            };
            // The window brought to the last press of the route; the change comes just before that press.
            QByteArray before, movedBefore;
            auto change = [&] {
                if (!c.make())
                    return false;
                before = bytesOf(file);
                movedBefore = bytesOf(moved);
                answers.clear();
                return true;
            };
            ProjectFileManager *panel = lab->fileManager();
            auto fromPanel = [&](const char *menu) {
                return byhand::chooseMenu(window.menuBar(), window.fileMenu(), menu) &&
                       byhand::clickRow(panel->list(), "WATER_dam.mdb");
            };
            InputCapture input;
            switch (route) {
            case Route::File: {
                byhand::clickNode(lab->tree(), lab->node("wt"));
                byhand::type(lab->box("txtProject"), "Dam");
                // While the name is asked for, another launcher makes a project of that name, which then changes.
                bool made = false;
                const InputBox::Handler previous = InputBox::setHandler([&](const InputBox::Request &) {
                    made = makeProject(project, "wt", "Theirs") && change();
                    return std::optional<QString>(QStringLiteral("dam"));
                });
                press("cmdFile");
                InputBox::setHandler(previous);
                ASSERT_TRUE(made);
                break;
            }
            case Route::Save:
                byhand::clickNode(lab->tree(), lab->node("wt"));
                byhand::type(lab->box("txtProject"), "Dam");
                input.queue(QStringLiteral("dam"));
                press("cmdFile");
                ASSERT_TRUE(QFileInfo::exists(project));
                byhand::type(lab->box("txtLocation"), "Khon Kaen");
                ASSERT_TRUE(change());
                press("cmdSave");
                break;
            case Route::Edit:
            case Route::LabDelete:
                byhand::clickNode(lab->tree(), lab->node("wt"));
                ASSERT_TRUE(byhand::clickEntry(lab->fileList(), "WATER_dam.mdb"));
                ASSERT_EQ(lab->box("txtProject")->text(), QStringLiteral("Dam"));
                if (route == Route::Edit)
                    byhand::type(lab->box("txtLocation"), "Khon Kaen");
                ASSERT_TRUE(change());
                press(route == Route::Edit ? "cmdEdit" : "cmdDelete");
                break;
            case Route::SaveAs:
                ASSERT_TRUE(fromPanel("mnSaveAs"));
                // The copy's folder opened in the folder list: out and in again.
                ASSERT_TRUE(byhand::clickEntry(panel->folders(), "..", true));
                ASSERT_TRUE(byhand::clickEntry(panel->folders(), "Sample", true));
                ASSERT_TRUE(panel->saveAsStep() && !panel->saveAsText().isEmpty());
                ASSERT_TRUE(change());
                input.queue(QStringLiteral("copy"));
                byhand::press(panel->button("cmdSaveAs"));
                break;
            case Route::Rename:
                ASSERT_TRUE(fromPanel("mnRen"));
                ASSERT_TRUE(change());
                input.queue(QStringLiteral("renamed"));
                byhand::press(panel->button("cmdRename"));
                break;
            case Route::Delete:
                ASSERT_TRUE(fromPanel("mnDelete"));
                ASSERT_TRUE(change());
                byhand::press(panel->button("cmdDel"));
                break;
            case Route::BrandSave:
            case Route::BrandEdit:
            case Route::BrandDelete: {
                ASSERT_TRUE(byhand::chooseMenu(window.menuBar(), window.fileMenu(), "mnBrand"));
                BrandListWindow *list = window.brandWindow();
                ASSERT_TRUE(list);
                if (route == Route::BrandSave) {
                    byhand::type(list->keyBox(), "K3");
                    byhand::type(list->nameBox(), "Kappa");
                    list->setLogoFile(spare.filePath("kappa.png")); // what "..." does once the picture is chosen
                } else {
                    byhand::clickCell(list->grid(), 1, 1);
                    ASSERT_EQ(list->nameBox()->text(), QStringLiteral("Geo Lab"));
                    if (route == Route::BrandEdit)
                        byhand::type(list->nameBox(), "Geo Labs");
                }
                ASSERT_TRUE(change());
                byhand::press(list->button(route == Route::BrandSave   ? QStringLiteral("cmdSave")
                                           : route == Route::BrandEdit ? QStringLiteral("cmdEdit")
                                                                       : QStringLiteral("cmdDelete")));
                break;
            }
            }
            if (holder.isOpen()) {
                holder.rollback();
                holder.close();
            }
            const QString said = answers.said();
            for (const Messages::Box &b : answers.boxes()) {
                // The engine's refusal after its wait, in its words or in the launcher's.
                EXPECT_FALSE(b.text.contains(QStringLiteral("locked"), Qt::CaseInsensitive) ||
                             b.text.contains(QStringLiteral("close that program")))
                    << "the engine's wait answered: " << b.text.toStdString();
            }
            EXPECT_EQ(bytesOf(moved), movedBefore) << "the renamed file was written";
            if (route == Route::File && c.kind == Kind::Gone) {
                // The name is free again when "File" makes its project: making it there is the route itself.
                Database db;
                ASSERT_TRUE(db.open(project));
                EXPECT_EQ(db.query(QStringLiteral("SELECT count(*) FROM HEAD"))->values.value(0).value(0), "0");
                continue;
            }
            EXPECT_FALSE(QFileInfo::exists(renameMade)) << "renamed: " << said.toStdString();
            if (route == Route::SaveAs && c.kind == Kind::Held && QByteArray(c.name) == "read by another program") {
                // A file another program only reads holds the project whole: copying it is the route itself.
                EXPECT_TRUE(QFileInfo::exists(copyMade)) << said.toStdString();
                EXPECT_EQ(bytesOf(file), before);
                continue;
            }
            if (answers.boxes().empty()) {
                ADD_FAILURE() << "nothing was said";
                continue;
            }
            EXPECT_EQ(bytesOf(file), before) << "the file was written: " << said.toStdString();
            EXPECT_EQ(QFileInfo::exists(file), !before.isNull()) << "a file was made: " << said.toStdString();
            EXPECT_FALSE(QFileInfo::exists(copyMade)) << "copied: " << said.toStdString();
            // What is said first names the change as it is: "File" finds the name taken, whatever happened to it.
            QStringList words = route == Route::File       ? QStringList{"already exists"}
                                : c.kind == Kind::Gone     ? QStringList{"no longer there"}
                                : c.kind == Kind::Replaced ? QStringList{"replaced"}
                                : c.kind == Kind::Changed  ? QStringList{"changed by another program"}
                                                           : QStringList{"again in a moment"};
            // The file panel knows no test's columns: a file another test's project was copied over in place it
            // refuses as changed since the list showed it, which leaves it alike.
            if (c.kind == Kind::Replaced &&
                (route == Route::SaveAs || route == Route::Rename || route == Route::Delete))
                words << QStringLiteral("changed by another program");
            const QString first = answers.boxes().front().text;
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const QString &w) { return first.contains(w); }))
                << said.toStdString();
        }
    exclusive.reset();
}

enum class ReadRoute { Click, Return, Next, BrandList };

const char *readRouteName(ReadRoute r)
{
    switch (r) {
    case ReadRoute::Click:
        return "a click on the project in the list";
    case ReadRoute::Return:
        return "the return to the launcher from another window";
    case ReadRoute::Next:
        return "Next";
    case ReadRoute::BrandList:
        return "Brand List";
    }
    return "";
}

// What a read must make of the file as another program left it.
enum class ReadKind {
    Read,    // read as it is now
    InUse,   // held so that it cannot be read: the quick check's answer, nothing read
    Gone,    // not there
    Refused, // another test's project in its place: said, not shown
};

// Every reading route of the launcher x every change of its file on disk: each reads the file as it is now, or says
// at once why not, and the quiet re-read on the return to the launcher says nothing and keeps what the panel shows.
// The routes' file is WATER_dam.mdb ("Dam"), or BrandList.mdb for the brand list ("Geo Lab" first).
TEST_F(WritingRoutes, EveryReadRouteReadsTheFileAsItIsOrSaysAtOnceWhyNot)
{
    const QString project = sample() + QStringLiteral("WATER_dam.mdb");
    const QString brandList = brandDatabasePath(folder.path());
    const TestEntry *water = testByKey(QStringLiteral("wt"));
    const QString program = folder.path() + programFileName(water->program);
    TestProgramFolder::writeFile(program, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString recent = recentProjectFile(folder.path());
    Database holder; // another program on the file
    QString file, moved;
    bool brands = false;
    auto sameTests = [&] {
        return brands ? brandDatabasePath(withTrailingSlash(spare.filePath("brands"))) : spare.filePath("same.mdb");
    };
    auto theirs = [&] {
        return brands ? QStringLiteral("UPDATE BrandList1 SET Name = 'Theirs'")
                      : QStringLiteral("UPDATE HEAD SET project_name = 'Theirs'");
    };
    std::unique_ptr<ExclusiveHolder> exclusive;
    const struct Change {
        const char *name;
        ReadKind kind;
        std::function<bool()> make;
        bool projectsOnly = false;
    } changes[] = {
        {"read by another program", ReadKind::Read,
         [&] {
             return holder.open(file) && holder.transaction() &&
                    holder
                        .query(brands ? QStringLiteral("SELECT count(*) FROM BrandList1")
                                      : QStringLiteral("SELECT count(*) FROM HEAD"))
                        .has_value();
         }},
        {"written by another program, not yet committed", ReadKind::Read,
         [&] { return holder.open(file) && holder.transaction() && holder.exec(theirs()); }},
        {"held under an exclusive lock", ReadKind::InUse,
         [&] {
             exclusive = std::make_unique<ExclusiveHolder>(file, theirs());
             return exclusive->held();
         }},
        {"the same test's file copied over it", ReadKind::Read, [&] { return writeOver(file, bytesOf(sameTests())); }},
        {"another test's project copied over it", ReadKind::Refused,
         [&] { return writeOver(file, bytesOf(spare.filePath("other.mdb"))); }, true},
        {"deleted", ReadKind::Gone, [&] { return QFile::remove(file); }},
        {"renamed", ReadKind::Gone, [&] { return QFile::rename(file, moved); }},
        {"renamed and made again under its name", ReadKind::Read,
         [&] { return QFile::rename(file, moved) && QFile::copy(sameTests(), file); }},
        {"made a link to the same test's file", ReadKind::Read,
         [&] { return QFile::remove(file) && QFile::link(sameTests(), file); }},
        {"made a link to a file held under an exclusive lock", ReadKind::InUse,
         [&] {
             if (!QFile::copy(sameTests(), spare.filePath("held.mdb")) || !QFile::remove(file) ||
                 !QFile::link(spare.filePath("held.mdb"), file))
                 return false;
             exclusive = std::make_unique<ExclusiveHolder>(spare.filePath("held.mdb"), theirs());
             return exclusive->held();
         }},
    };
    for (const ReadRoute route : {ReadRoute::Click, ReadRoute::Return, ReadRoute::Next, ReadRoute::BrandList})
        for (const Change &c : changes) {
            brands = route == ReadRoute::BrandList;
            // A project in the brand list's place is given the brand table, as a brand list file without one is.
            if (c.projectsOnly && brands)
                continue;
            SCOPED_TRACE(std::string(readRouteName(route)) + ", the file " + c.name);
            file = brands ? brandList : project;
            moved = brands ? folder.path() + QStringLiteral("BrandList-moved.mdb") : sample() + "WATER_moved.mdb";
            for (const QString &f : {project, brandList, moved, recent, spare.filePath("held.mdb")})
                QFile::remove(f);
            ASSERT_TRUE(makeBrandList(folder.path(), {{"G1", "Geo Lab", "geo.png"}, {"B2", "Beta", "beta.png"}}));
            ASSERT_TRUE(makeProject(project, "wt", "Dam"));
            Answers answers;
            MainWindow window;
            window.resize(1280, 960);
            window.show();
            window.showLabWindow();
            QApplication::setActiveWindow(&window);
            LabListWindow *lab = window.labWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !lab->pathText().isEmpty(); }, 2000));
            byhand::settle();
            if (!brands) {
                byhand::clickNode(lab->tree(), lab->node("wt"));
                if (route != ReadRoute::Click) {
                    ASSERT_TRUE(byhand::clickEntry(lab->fileList(), "WATER_dam.mdb"));
                    ASSERT_EQ(lab->box("txtProject")->text(), QStringLiteral("Dam"));
                }
            }
            const QString shownBefore = lab->box("txtProject")->text();
            QWidget elsewhere; // another program's window the user turns to meanwhile
            if (route == ReadRoute::Return) {
                elsewhere.show();
                QApplication::setActiveWindow(&elsewhere);
                byhand::settle();
            }
            ASSERT_TRUE(c.make());
            answers.clear();
            bool listed = true;
            switch (route) {
            case ReadRoute::Click:
                listed = byhand::clickEntry(lab->fileList(), "WATER_dam.mdb");
                break;
            case ReadRoute::Return:
                QApplication::setActiveWindow(&window);
                byhand::settle();
                break;
            case ReadRoute::Next:
                byhand::press(lab->button("cmdNext"));
                break;
            case ReadRoute::BrandList:
                ASSERT_TRUE(byhand::chooseMenu(window.menuBar(), window.fileMenu(), "mnBrand"));
                ASSERT_TRUE(window.brandWindow());
                break;
            }
            const std::vector<Messages::Box> said = answers.boxes();
            const QString saidText = answers.said();
            const bool wasHeld = exclusive != nullptr;
            exclusive.reset(); // the other program commits "Theirs" and lets go
            if (holder.isOpen()) {
                holder.rollback();
                holder.close();
            }
            for (const Messages::Box &b : said)
                EXPECT_FALSE(b.text.contains(QStringLiteral("locked"), Qt::CaseInsensitive) ||
                             b.text.contains(QStringLiteral("close that program")))
                    << "the engine's wait answered: " << b.text.toStdString();
            // What the route shows or hands over of the file: the project's name, the path handed to the program,
            // the first brand listed.
            const QString shown = route == ReadRoute::Next        ? QString::fromUtf8(bytesOf(recent)).trimmed()
                                  : route == ReadRoute::BrandList ? window.brandWindow()->grid()->textMatrix(1, 1)
                                                                  : lab->box("txtProject")->text();
            const QString sameName = brands ? QStringLiteral("Other Lab") : QStringLiteral("Other dam");
            const bool quiet = route == ReadRoute::Return;
            switch (c.kind) {
            case ReadKind::Read: {
                // The file as it is now; a write not yet committed is not in it.
                const bool replaced = QByteArray(c.name).contains("same test's") || QByteArray(c.name).contains("made");
                const QString expected = route == ReadRoute::Next ? project
                                         : replaced               ? sameName
                                         : brands                 ? QStringLiteral("Geo Lab")
                                                                  : QStringLiteral("Dam");
                EXPECT_EQ(shown, expected) << saidText.toStdString();
                EXPECT_TRUE(said.empty()) << saidText.toStdString();
                break;
            }
            case ReadKind::InUse:
                EXPECT_TRUE(wasHeld);
                EXPECT_NE(shown, QStringLiteral("Theirs")) << "the route waited for the other program";
                if (quiet) {
                    EXPECT_TRUE(said.empty()) << saidText.toStdString();
                    EXPECT_EQ(shown, shownBefore);
                } else {
                    EXPECT_EQ(said.size(), 1u) << saidText.toStdString();
                    EXPECT_TRUE(!said.empty() &&
                                said.front().text.contains(QStringLiteral("in use by another program")) &&
                                said.front().text.contains(QStringLiteral("again in a moment")))
                        << saidText.toStdString();
                    if (route == ReadRoute::Next) {
                        EXPECT_TRUE(shown.isEmpty()) << "the program was started";
                    } else if (route == ReadRoute::Click) {
                        EXPECT_EQ(shown, shownBefore);
                    }
                }
                break;
            case ReadKind::Gone:
                if (route == ReadRoute::BrandList) {
                    // No brand list there: an empty one is made, as at the launcher's start.
                    EXPECT_TRUE(shown.isEmpty());
                    EXPECT_TRUE(said.empty()) << saidText.toStdString();
                } else if (quiet || (route == ReadRoute::Click && !listed)) {
                    EXPECT_TRUE(said.empty()) << saidText.toStdString();
                    EXPECT_EQ(shown, shownBefore);
                } else {
                    EXPECT_FALSE(said.empty()) << "nothing was said";
                    EXPECT_TRUE(route == ReadRoute::Next ? shown.isEmpty() : shown == shownBefore);
                }
                break;
            case ReadKind::Refused:
                if (route == ReadRoute::Next)
                    break; // the program is handed the file and refuses it itself
                EXPECT_EQ(shown, shownBefore);
                EXPECT_EQ(said.empty(), quiet) << saidText.toStdString();
                break;
            }
        }
}

} // namespace
} // namespace gv
