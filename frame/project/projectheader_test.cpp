/*
 * Checks the project header functions against real database files, each test in a temporary folder
 * of its own. Most tests follow one path: create a project, open it, insert the row built from
 * sampleBoxes and read it back with readHeader. The rest look at the edges: the longest names and
 * paths, values wider than their column, a creation killed or overtaken before its rename, and a
 * save into a file with no row or no HEAD. Tests that interrupt a creation do so through the
 * callback of createProjectDatabase, which runs between the finished temporary file and the
 * rename.
 */
#include "frame/project/projectheader.h"
#include "platform/qtprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>

namespace {

using gv::HeadLayout;

// The seven HEAD tables exactly as the suite's files have always declared them.
const struct {
    HeadLayout layout;
    // The text is compared whole with createHeadStatement, so a changed width, order or blank
    // shows up. It also supplies the column names expected in the finished file.
    const char *create;
} kLayouts[] = {
    {HeadLayout::SoilHeadLayout,
     "CREATE TABLE HEAD(project_ID text(10),project_LabName text(50),project_name text(100),project_date text(10),"
     "project_soil text(100),project_location text(100),project_sample text(10),project_boring text(10),"
     "project_test text(50),project_check text(50),project_depth text(10),project_brand text(50))"},
    {HeadLayout::CompactionHeadLayout,
     "CREATE TABLE HEAD(project_ID text(10),project_LabName text(50),project_name text(100),project_date text(10),"
     "project_soil text(100),project_location text(100),project_sample text(10),project_boring text(10),"
     "project_test text(50),project_check text(50),project_depth text(10),project_height text(10),"
     "project_dia text(10),project_blow text(10),project_layer text(10),project_wt text(10),project_brand text(50))"},
    {HeadLayout::SieveHeadLayout,
     "CREATE TABLE HEAD(project_ID text(10),project_LabName text(50),project_name text(100),project_date text(10),"
     "project_soil text(100),project_location text(100),project_sample text(10),project_boring text(10),"
     "project_test text(50),project_check text(50),project_depth text(10),project_ssp text(3),project_wgs text(10),"
     "project_wap text(10),project_wl text(10),project_err text(10),project_brand text(50))"},
    {HeadLayout::DensityHeadLayout,
     "CREATE TABLE HEAD(project_ID text(10),project_LabName text(50),project_name text(100),project_date text(10),"
     "project_soil text(100),project_location text(100),project_sample text(10),project_boring text(10),"
     "project_test text(50),project_check text(50),project_depth text(10),project_diameter text(10),"
     "project_height text(10),project_brand text(50))"},
    {HeadLayout::InvestigationHeadLayout,
     "CREATE TABLE HEAD(project_ID text(10),project_LabName text(50),project_name text(100),project_date text(10),"
     "project_wtable text(100),project_location text(100),project_job text(10),project_boring text(10),"
     "project_test text(50),project_check text(50),project_depth text(10),project_brand text(50))"},
    {HeadLayout::MaterialHeadLayout,
     "CREATE TABLE HEAD(project_ID text(10),project_LabName text(50),project_name text(100),project_date text(10),"
     "project_location text(100),project_test text(50),project_check text(50),project_brand text(50))"},
    {HeadLayout::WideMaterialHeadLayout,
     "CREATE TABLE HEAD(project_ID text(10),project_LabName text(60),project_name text(100),project_date text(10),"
     "project_location text(100),project_test text(50),project_check text(50),project_brand text(50))"},
};

// Values that fit their columns in each layout, so a test can widen just the one it is about. The
// apostrophes would end an SQL text early if values were pasted into the statement, and the Thai
// texts show that characters outside Latin-1 come back unchanged.
gv::HeaderBoxes sampleBoxes()
{
    gv::HeaderBoxes b;
    b.sample = QStringLiteral("S1");
    b.boring = QStringLiteral("B2");
    b.labName = QStringLiteral("การทดสอบแรงอัดสามแกน");
    b.project = QStringLiteral("O'Hara's Bridge");
    b.date = QStringLiteral("14/12/2026");
    b.soil = QStringLiteral("Soft clay");
    b.location = QStringLiteral("บางนา");
    b.test = QStringLiteral("Somchai");
    b.check = QStringLiteral("Suda");
    b.depth = QStringLiteral("3.5");
    return b;
}

// GoogleTest builds a new fixture for each test, so no test sees another's files, and the folder
// is removed with it.
class HeaderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

// The longest name whose journal fits beside it (247 bytes, 255 with "-journal") is created, as are names a few
// dozen bytes shorter; one byte more is refused in a sentence naming it, and nothing is made.
TEST_F(HeaderTest, AProjectIsCreatedUnderEveryNameItsJournalFitsBeside)
{
    // The journal adds 8 bytes: 247 makes 255, the longest name common file systems take, and 248
    // would make 256.
    for (const int bytes : {220, 240, 247, 248}) {
        SCOPED_TRACE(bytes);
        // The ending takes 4 bytes, so 247 means 243 letters and ".mdb". The letter is one byte
        // long, which makes characters and bytes the same count here.
        const QString file = path(QString(bytes - 4, u'p') + QStringLiteral(".mdb"));
        const QString error = gv::createProjectDatabase(file, HeadLayout::SoilHeadLayout);
        if (bytes <= 247) {
            EXPECT_EQ(error, QString());
            gv::Database db;
            ASSERT_TRUE(db.open(file));
            EXPECT_TRUE(gv::hasHeaderTable(db));
            // A write there goes through the journal beside the file.
            EXPECT_TRUE(gv::insertHeader(db, HeadLayout::SoilHeadLayout, gv::headerFromBoxes(sampleBoxes())))
                << db.lastError().toStdString();
        } else {
            EXPECT_EQ(error, QStringLiteral("The name of the project file \"%1\" is too long: it takes 248 bytes, and "
                                            "a project's name takes at most 247 in its folder.")
                                 .arg(file));
            EXPECT_FALSE(QFileInfo::exists(file));
        }
    }
    // Neither the creations that succeeded nor the refused one may leave a temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".creating")),
              QStringList());
}

// A path over the 504 bytes the engine names (each folder's name short enough) is refused with its cause before
// anything is made in its folder; 504 bytes are created.
TEST_F(HeaderTest, APathOver504BytesIsRefusedBeforeAnythingIsMade)
{
    QString folder = dir.path();
    // Each round adds 61 bytes, a slash and 60 letters, so a start below 400 ends between 400 and
    // 460. No single folder name comes near the limit for names.
    while (QFile::encodeName(folder).size() < 400)
        folder += QStringLiteral("/") + QString(60, u'f');
    ASSERT_TRUE(QDir().mkpath(folder));
    // What is left for the letters of the file name after the slash and ".mdb". A folder of 430
    // bytes leaves 504 - 435 = 69, and one letter more makes a path of 505. With the folder at 400
    // bytes or more, the file name stays near 100 bytes, so the limit on names cannot be the cause
    // of a refusal.
    const qsizetype room = 504 - QFile::encodeName(folder + QStringLiteral("/.mdb")).size();
    // Guards the arithmetic: a very long temporary folder would leave no letters to test with.
    ASSERT_GT(room, 1);
    for (const qsizetype bytes : {room, room + 1}) {
        SCOPED_TRACE(bytes);
        const QString file = folder + QStringLiteral("/") + QString(bytes, u'p') + QStringLiteral(".mdb");
        const QString error = gv::createProjectDatabase(file, HeadLayout::SoilHeadLayout);
        if (bytes == room) {
            EXPECT_EQ(error, QString());
            EXPECT_TRUE(QFileInfo::exists(file));
        } else {
            // Only part of the message is compared, since the path in it differs from run to run.
            EXPECT_TRUE(error.contains(QStringLiteral("is too long"))) << error.toStdString();
            EXPECT_FALSE(QFileInfo::exists(file));
        }
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("creating")), QStringList());
}

// Runs each layout through its whole life: statement, file, columns, empty table, first row and
// reading back.
TEST_F(HeaderTest, EverySevenLayoutsIsCreatedFilledAndReadBack)
{
    int n = 0;
    for (const auto &l : kLayouts) {
        EXPECT_EQ(gv::createHeadStatement(l.layout), QString::fromLatin1(l.create));
        const QString file = path(QStringLiteral("L%1.mdb").arg(n++));
        ASSERT_EQ(gv::createProjectDatabase(file, l.layout), QString());

        gv::Database db;
        ASSERT_TRUE(db.open(file));
        // Picks the word before each " text(", so "project_ID text(10)" gives project_ID, while
        // "HEAD(" is passed over because no " text(" follows it.
        static const QRegularExpression column(QStringLiteral("(\\w+) text\\("));
        QStringList expectedColumns;
        for (auto it = column.globalMatch(QString::fromLatin1(l.create)); it.hasNext();)
            expectedColumns << it.next().captured(1);
        // Lists compare in order, so a column in the wrong place fails as well as a missing one.
        EXPECT_EQ(db.tableColumns(QStringLiteral("HEAD")), expectedColumns);
        EXPECT_FALSE(gv::readHeader(db).has_value()); // a fresh file has no row until the first save

        // The same record serves all seven layouts, as insertHeader takes from it the columns of
        // the layout at hand.
        ASSERT_TRUE(gv::insertHeader(db, l.layout, gv::headerFromBoxes(sampleBoxes()))) << db.lastError().toStdString();
        const auto head = gv::readHeader(db);
        ASSERT_TRUE(head);
        // "S1" and "B2" joined. Asking in capitals also shows that a record finds its columns
        // whatever the case.
        EXPECT_EQ(head->value(QStringLiteral("PROJECT_ID")), QStringLiteral("S1B2"));
        EXPECT_EQ(head->value(QStringLiteral("project_name")), QStringLiteral("O'Hara's Bridge"));
        EXPECT_EQ(head->value(QStringLiteral("project_location")), QStringLiteral("บางนา"));
        EXPECT_EQ(head->value(QStringLiteral("project_brand")), QStringLiteral("    "));
        EXPECT_EQ(gv::readBrand(db), QString()); // four blanks: no brand chosen
    }
}

// The investigation form shows two boxes under other labels, and their values land in the columns
// that sound like each other's. Files depend on this arrangement, so the test holds it in place.
TEST_F(HeaderTest, InvestigationStoresJobNumberAndWaterTableCrosswise)
{
    const QString file = path(QStringLiteral("SI.mdb"));
    ASSERT_EQ(gv::createProjectDatabase(file, HeadLayout::InvestigationHeadLayout), QString());
    gv::Database db;
    ASSERT_TRUE(db.open(file));
    auto boxes = sampleBoxes();
    boxes.soil = QStringLiteral("JOB-7");  // the box labelled "Job No."
    boxes.sample = QStringLiteral("1.20"); // the box labelled "Water Table"
    ASSERT_TRUE(gv::insertHeader(db, HeadLayout::InvestigationHeadLayout, gv::headerFromBoxes(boxes)));
    const auto head = gv::readHeader(db);
    // headerFromBoxes stores the soil box as project_soil and as project_wtable; this layout has
    // just the second, and likewise project_job for the sample box.
    EXPECT_EQ(head->value(QStringLiteral("project_wtable")), QStringLiteral("JOB-7"));
    EXPECT_EQ(head->value(QStringLiteral("project_job")), QStringLiteral("1.20"));
}

// The sieve layout is used first because its project_ssp, 3 wide, is the one column narrower than
// the four-blank placeholder.
TEST_F(HeaderTest, WidthsDerivedValuesAreCutTypedValuesRefused)
{
    const QString file = path(QStringLiteral("SV.mdb"));
    ASSERT_EQ(gv::createProjectDatabase(file, HeadLayout::SieveHeadLayout), QString());
    gv::Database db;
    ASSERT_TRUE(db.open(file));
    auto boxes = sampleBoxes();
    // Each text is exactly 10 characters, the full width of its own column, so nothing but the
    // joined ID is too wide.
    boxes.sample = QStringLiteral("SAMPLE-123");
    boxes.boring = QStringLiteral("BORING-456");
    // project_ID joins two 10-character boxes and the sieve's 3-wide project_ssp takes four blanks: both fit cut.
    ASSERT_TRUE(gv::insertHeader(db, HeadLayout::SieveHeadLayout, gv::headerFromBoxes(boxes)))
        << db.lastError().toStdString();
    auto head = gv::readHeader(db);
    // The 20 characters "SAMPLE-123BORING-456" keep their first 10, which is the sample alone.
    EXPECT_EQ(head->value(QStringLiteral("project_ID")), QStringLiteral("SAMPLE-123"));
    EXPECT_EQ(head->value(QStringLiteral("project_ssp")), QStringLiteral("   "));

    // A typed value too wide for its column refuses the row as a whole.
    const QString file2 = path(QStringLiteral("TX.mdb"));
    ASSERT_EQ(gv::createProjectDatabase(file2, HeadLayout::SoilHeadLayout), QString());
    gv::Database db2;
    ASSERT_TRUE(db2.open(file2));
    boxes = sampleBoxes();
    // Eleven characters for a column of 10, one more than fits.
    boxes.depth = QStringLiteral("12345678901");
    EXPECT_FALSE(gv::insertHeader(db2, HeadLayout::SoilHeadLayout, gv::headerFromBoxes(boxes)));
    // The message has to name the column that was too wide.
    EXPECT_TRUE(db2.lastError().contains(QStringLiteral("project_depth")));
    // An insert that fails leaves HEAD empty, so readHeader has no row to give.
    EXPECT_FALSE(gv::readHeader(db2).has_value());
}

// Fills a row, edits it, and then looks both at what changed and at what had to stay.
TEST_F(HeaderTest, EditsChangeOnlyTheGeneralData)
{
    const QString file = path(QStringLiteral("ST.mdb"));
    ASSERT_EQ(gv::createProjectDatabase(file, HeadLayout::MaterialHeadLayout), QString());
    gv::Database db;
    ASSERT_TRUE(db.open(file));
    ASSERT_TRUE(gv::insertHeader(db, HeadLayout::MaterialHeadLayout, gv::headerFromBoxes(sampleBoxes())));
    // Stored before the edit, so that the last check can tell whether the edit kept it.
    ASSERT_TRUE(gv::storeBrand(db, QStringLiteral("lab'logo.jpg")));

    gv::ProjectHeaderRecord edit;
    edit.setValue(QStringLiteral("project_name"), QStringLiteral("New name"));
    edit.setValue(QStringLiteral("project_date"), QStringLiteral("01/01/2027"));
    edit.setValue(QStringLiteral("project_location"), QStringLiteral("Khon Kaen"));
    edit.setValue(QStringLiteral("project_test"), QStringLiteral("A"));
    edit.setValue(QStringLiteral("project_check"), QStringLiteral("B"));
    // updateGeneralData goes by its own list of columns, so this value is in the record but must
    // not reach the table.
    edit.setValue(QStringLiteral("project_LabName"), QStringLiteral("must not be written"));
    ASSERT_TRUE(gv::updateGeneralData(db, HeadLayout::MaterialHeadLayout, edit)) << db.lastError().toStdString();

    const auto head = gv::readHeader(db);
    EXPECT_EQ(head->value(QStringLiteral("project_name")), QStringLiteral("New name"));
    EXPECT_EQ(head->value(QStringLiteral("project_check")), QStringLiteral("B"));
    // Still the value of the first insert, as is the ID below.
    EXPECT_EQ(head->value(QStringLiteral("project_LabName")), QStringLiteral("การทดสอบแรงอัดสามแกน"));
    EXPECT_EQ(head->value(QStringLiteral("project_ID")), QStringLiteral("S1B2"));
    EXPECT_EQ(gv::readBrand(db), QStringLiteral("lab'logo.jpg"));

    // The material layouts have no project_soil, so the name is refused before any statement runs.
    EXPECT_FALSE(gv::updateHeaderColumns(db, HeadLayout::MaterialHeadLayout,
                                         {{QStringLiteral("project_soil"), QStringLiteral("x")}}));
}

TEST_F(HeaderTest, FileNamesAndPatterns)
{
    // The slash is added here, since the folder comes without one.
    EXPECT_EQ(gv::projectDatabasePath(QStringLiteral("/lab/Sample"), QStringLiteral("TRIAXIAL_"), QStringLiteral("T1")),
              QStringLiteral("/lab/Sample/TRIAXIAL_T1.mdb"));
    // The root already ends with a slash, which must not be doubled.
    EXPECT_EQ(gv::projectDatabasePath(QStringLiteral("/"), QStringLiteral("WATER_"), QStringLiteral("P1")),
              QStringLiteral("/WATER_P1.mdb"));
    // The blank before the folder goes, but the one ending the name stays, because ".mdb" follows
    // it by the time the path is trimmed.
    EXPECT_EQ(gv::projectDatabasePath(QStringLiteral(" /lab"), QStringLiteral("WATER_"), QStringLiteral("P 1 ")),
              QStringLiteral("/lab/WATER_P 1 .mdb"));
    EXPECT_EQ(gv::projectFilePattern(QStringLiteral("VARNETTE_")), QStringLiteral("VARNETTE*.mdb"));
    EXPECT_EQ(gv::projectFilePattern(QStringLiteral("WATER_")), QStringLiteral("WATER*.mdb"));
}

// The first project gets a row, so that a replacement would show as a lost project_ID and not just
// as a file that still exists.
TEST_F(HeaderTest, CreatingOverAnExistingProjectFailsAndKeepsIt)
{
    const QString file = path(QStringLiteral("TRIAXIAL_T1.mdb"));
    ASSERT_EQ(gv::createProjectDatabase(file, HeadLayout::SoilHeadLayout), QString());
    {
        // The inner scope ends this connection before the second creation is tried.
        gv::Database db;
        ASSERT_TRUE(db.open(file));
        ASSERT_TRUE(gv::insertHeader(db, HeadLayout::SoilHeadLayout, gv::headerFromBoxes(sampleBoxes())));
    }
    // Another layout is asked for on purpose: had the file been replaced, its HEAD would be empty.
    EXPECT_FALSE(gv::createProjectDatabase(file, HeadLayout::MaterialHeadLayout).isEmpty());
    gv::Database db;
    ASSERT_TRUE(db.open(file));
    EXPECT_EQ(gv::readHeader(db)->value(QStringLiteral("project_ID")), QStringLiteral("S1B2"));
}

// SIGKILL cannot be caught, so the dying process runs no clean-up, just as in a power cut or a
// forced end. The first half looks at what is left, the second creates the same project again and
// inspects the moment before the rename.
TEST_F(HeaderTest, CreationKilledBeforeTheRenameLeavesNoProjectFile)
{
    const QString file = path(QStringLiteral("TRIAXIAL_K.mdb"));
    // EXPECT_EXIT runs the creation in a child process, so the signal ends the child and the test
    // goes on to look at the folder.
    EXPECT_EXIT(
        gv::createProjectDatabase(file, HeadLayout::SoilHeadLayout, [](const QString &) { std::raise(SIGKILL); }),
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(QFileInfo::exists(file));
    // What the killed creation left is no project file of any list, and the name stays free.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.mdb")}, QDir::Files | QDir::Hidden), QStringList());
    QString temporary;
    // Both start with the value that fails, so the checks below also fail if the callback is never
    // called.
    bool finalExisted = true, temporaryComplete = false;
    ASSERT_EQ(gv::createProjectDatabase(file, HeadLayout::SoilHeadLayout,
                                        [&](const QString &t) {
                                            temporary = t;
                                            // Seen from inside the callback: the final name must
                                            // still be free while the temporary file can already
                                            // be opened as a project.
                                            finalExisted = QFileInfo::exists(file);
                                            gv::Database db;
                                            temporaryComplete = db.open(t) && gv::hasHeaderTable(db);
                                        }),
              QString());
    EXPECT_FALSE(finalExisted);
    EXPECT_TRUE(temporaryComplete); // the file is complete before it takes its name
    // Both lie in one folder because a rename cannot move a file to another file system.
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(file).absolutePath());
    // The rename takes the hidden name away, so one file remains, not two.
    EXPECT_FALSE(QFileInfo::exists(temporary));
    gv::Database db;
    ASSERT_TRUE(db.open(file));
    EXPECT_TRUE(gv::hasHeaderTable(db));
}

// The other file appears after the early check for existence has passed, so the rename is the step
// that has to notice it.
TEST_F(HeaderTest, AFileThatAppearsDuringCreationIsNeverReplaced)
{
    const QString file = path(QStringLiteral("TRIAXIAL_R.mdb"));
    const QString error = gv::createProjectDatabase(file, HeadLayout::SoilHeadLayout, [&](const QString &) {
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("someone else's");
    });
    EXPECT_TRUE(error.contains(QStringLiteral("already exists"))) << error.toStdString();
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("someone else's"));
    // The exact list shows both that the other file stays and that the finished temporary was
    // removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TRIAXIAL_R.mdb")});
}

// Runs saveGeneralData on both its branches, and on a file without the table.
TEST_F(HeaderTest, AProgramsSaveInsertsAMissingHeaderRowElseUpdatesIt)
{
    struct Case {
        const char *name;
        HeadLayout layout;
        const char *sampleColumn; // where the form keeps the sample number
        // Whether HEAD holds a row before the save, which decides between the insert and the
        // update.
        bool rowBefore;
        // An insert joins the new sample and boring to "S9B9"; an update leaves the ID of the
        // first row, "S1B2", although the boxes have changed.
        const char *expectedId;
    };
    const Case cases[] = {
        {"soil, no row", HeadLayout::SoilHeadLayout, "project_sample", false, "S9B9"},
        {"investigation, no row", HeadLayout::InvestigationHeadLayout, "project_job", false, "S9B9"},
        {"soil with its row", HeadLayout::SoilHeadLayout, "project_sample", true, "S1B2"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("G%1.mdb").arg(n++));
        ASSERT_EQ(gv::createProjectDatabase(file, c.layout), QString());
        gv::Database db;
        ASSERT_TRUE(db.open(file));
        if (c.rowBefore) {
            ASSERT_TRUE(gv::insertHeader(db, c.layout, gv::headerFromBoxes(sampleBoxes())));
        }
        // The boxes of a test form's general-data panel: no ID, no Thai name, no brand.
        gv::ProjectHeaderRecord general;
        // The blanks around the name are part of the check: they have to come back untrimmed.
        general.setValue(QStringLiteral("project_name"), QStringLiteral(" Bridge "));
        general.setValue(QStringLiteral("project_date"), QStringLiteral("02/03/2027"));
        general.setValue(QString::fromLatin1(c.sampleColumn), QStringLiteral("S9"));
        general.setValue(QStringLiteral("project_boring"), QStringLiteral("B9"));
        general.setValue(QStringLiteral("project_depth"), QStringLiteral("4.0"));
        // saveGeneralData counts the rows and then writes, and the transaction holds these steps
        // together.
        ASSERT_TRUE(db.inTransaction([&] { return gv::saveGeneralData(db, c.layout, general); }))
            << db.lastError().toStdString();
        const auto rows = db.query(QStringLiteral("SELECT COUNT(*) FROM HEAD"));
        // One row in each case: the update must not add a second.
        EXPECT_EQ(rows->values[0][0], QStringLiteral("1"));
        const auto head = gv::readHeader(db);
        ASSERT_TRUE(head.has_value());
        EXPECT_EQ(head->value(QStringLiteral("project_name")), QStringLiteral(" Bridge "));
        EXPECT_EQ(head->value(QStringLiteral("project_date")), QStringLiteral("02/03/2027"));
        EXPECT_EQ(head->value(QStringLiteral("project_boring")), QStringLiteral("B9"));
        EXPECT_EQ(head->value(QStringLiteral("project_depth")), QStringLiteral("4.0"));
        EXPECT_EQ(head->value(QStringLiteral("project_ID")), QString::fromLatin1(c.expectedId));
        // An inserted row gets the four blanks from headerFromBoxes, and an updated one keeps
        // those it had.
        EXPECT_EQ(head->value(QStringLiteral("project_brand")), QStringLiteral("    "));
    }
    // A file without HEAD is no project: nothing is written.
    const QString foreign = path(QStringLiteral("F.mdb"));
    gv::Database db;
    ASSERT_TRUE(db.create(foreign));
    EXPECT_FALSE(gv::hasHeaderTable(db));
    // The count of rows already fails without HEAD, so even an empty record gets false.
    EXPECT_FALSE(gv::saveGeneralData(db, HeadLayout::SoilHeadLayout, gv::ProjectHeaderRecord()));
    // The failed save must not have made the table either.
    EXPECT_FALSE(gv::hasHeaderTable(db));
}

} // namespace
