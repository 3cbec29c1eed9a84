/*
 * Checks the folder text, the recent-project file and the opening of databases, using real files
 * in temporary folders. The file tests write either through the function under test or byte by
 * byte, so that line ends and contents the writer would not produce are read too. The opening
 * tests make small databases with a second connection, close it, and then look at what the
 * connection under test sees.
 */
#include "frame/project/connections.h"
#include "platform/qtprint.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The ASSERT macros return from the function they stand in, so this helper must return void, and a
// failure here does not stop the calling test. The file is closed, and its bytes flushed, when f
// goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ProgramFolder, EndsWithExactlyOneSlash)
{
    EXPECT_EQ(gv::withTrailingSlash(QStringLiteral("/opt/lab")), QStringLiteral("/opt/lab/"));
    EXPECT_EQ(gv::withTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_TRUE(gv::ProgramFolder().endsWith(u'/'));
    EXPECT_FALSE(gv::ProgramFolder().endsWith(QStringLiteral("//")));
}

TEST(RecentProjectFile, ReadsTheFirstLineAsWritten)
{
    QTemporaryDir dir;
    const QString folder = gv::withTrailingSlash(dir.path());
    // Blanks at both ends, Thai letters and an apostrophe would each show a path that was trimmed,
    // quoted or stored in an encoding other than UTF-8.
    const QString path = QStringLiteral("  /lab/Sample/TRIAXIAL_ทดสอบ O'Neil.mdb ");
    ASSERT_EQ(gv::writeRecentProject(folder, path), QString());
    QFile f(folder + QStringLiteral("FileRecent.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), path.toUtf8() + "\r\n");
    EXPECT_EQ(gv::readRecentProject(folder).path, path); // blanks are kept

    struct Case {
        QByteArray content;
        QString expected;
    } cases[] = {
        {"/a/B.mdb\n", QStringLiteral("/a/B.mdb")},
        {"/a/B.mdb", QStringLiteral("/a/B.mdb")},
        {"/a/B.mdb\r\n/c/D.mdb\r\n", QStringLiteral("/a/B.mdb")},
    };
    // The contents end with LF alone, with no line end, and with CR LF before a second path; all
    // must give the same first line.
    for (const auto &c : cases) {
        writeBytes(folder + QStringLiteral("FileRecent.txt"), c.content);
        const auto recent = gv::readRecentProject(folder);
        EXPECT_TRUE(recent.ok());
        EXPECT_EQ(recent.path, c.expected);
    }
}

TEST(RecentProjectFile, MissingOrEmptyFileGivesAClearError)
{
    QTemporaryDir dir;
    const QString folder = gv::withTrailingSlash(dir.path());
    // The new folder holds no file yet, so this reaches the branch for a missing file.
    auto recent = gv::readRecentProject(folder);
    EXPECT_FALSE(recent.ok());
    EXPECT_TRUE(recent.error.contains(QStringLiteral("FileRecent.txt")));

    // No bytes, a bare line end, and a blank line followed by text. The last shows that the reader
    // does not search later lines for a path.
    for (const QByteArray &empty : {QByteArray(), QByteArray("\r\n"), QByteArray("   \r\nx")}) {
        writeBytes(folder + QStringLiteral("FileRecent.txt"), empty);
        recent = gv::readRecentProject(folder);
        EXPECT_FALSE(recent.ok());
        EXPECT_TRUE(recent.error.contains(QStringLiteral("names no project database")));
    }
    // A file that cannot be read or written is said in a sentence naming it, its reason ended with a full stop.
    const QString cannotWrite = gv::writeRecentProject(folder + QStringLiteral("missing/"), QStringLiteral("/x.mdb"));
    // The folder "missing" was never made, so opening for writing fails. The message must give the
    // final file name, not that of a temporary file.
    EXPECT_TRUE(cannotWrite.startsWith(QStringLiteral("The file \"%1missing/FileRecent.txt\" cannot be written: ")
                                           .arg(folder)) &&
                cannotWrite.endsWith(u'.'))
        << cannotWrite.toStdString();
    const QString inFolder = folder + QStringLiteral("inner/");
    ASSERT_TRUE(QDir().mkpath(inFolder + QStringLiteral("FileRecent.txt"))); // a folder under the file's name
    recent = gv::readRecentProject(inFolder);
    // A folder passes the test for existence but cannot be opened as a file, which leads to the
    // second error branch rather than the one for a missing file.
    EXPECT_TRUE(recent.error.startsWith(
                    QStringLiteral("The file \"%1FileRecent.txt\" cannot be read: ").arg(inFolder)) &&
                recent.error.endsWith(u'.'))
        << recent.error.toStdString();
}

TEST(RecentProjectFile, OpeningWhatItNames)
{
    QTemporaryDir dir;
    const QString folder = gv::withTrailingSlash(dir.path());
    gv::Database db;

    // A path that names no database: the error says which file, and nothing stays open.
    writeBytes(folder + QStringLiteral("junk.mdb"), QByteArray(2048, 'j'));
    // The recent-project file itself is well formed here, so the error must come from opening the
    // database and not from reading the path.
    ASSERT_EQ(gv::writeRecentProject(folder, folder + QStringLiteral("junk.mdb")), QString());
    auto recent = gv::openRecentProject(folder, db);
    EXPECT_FALSE(recent.ok());
    EXPECT_TRUE(recent.error.contains(QStringLiteral("junk.mdb")));
    EXPECT_FALSE(db.isOpen());

    // Opening again replaces the connection: queries see the newly named database.
    gv::Database maker;
    ASSERT_TRUE(maker.create(folder + QStringLiteral("A.mdb")));
    ASSERT_TRUE(maker.exec(QStringLiteral("CREATE TABLE T(v text(5))")));
    ASSERT_TRUE(maker.exec(QStringLiteral("INSERT INTO T VALUES ('a')")));
    // Closed before the other connection opens the same file, so neither has to wait for the
    // other.
    maker.close();
    ASSERT_TRUE(maker.create(folder + QStringLiteral("B.mdb")));
    ASSERT_TRUE(maker.exec(QStringLiteral("CREATE TABLE T(v text(5))")));
    ASSERT_TRUE(maker.exec(QStringLiteral("INSERT INTO T VALUES ('b')")));
    maker.close();
    // The connection is not closed between the rounds, so in the second one it still holds A.mdb.
    // If it were not replaced, the query would answer "a" where "b" is expected.
    for (const char *name : {"A", "B"}) {
        ASSERT_EQ(gv::writeRecentProject(folder, folder + QString::fromLatin1(name) + QStringLiteral(".mdb")),
                  QString());
        recent = gv::openRecentProject(folder, db);
        ASSERT_TRUE(recent.ok()) << recent.error.toStdString();
        EXPECT_EQ(db.query(QStringLiteral("SELECT v FROM T"))->values[0][0], QString::fromLatin1(name).toLower());
    }
}

TEST(BrandDatabase, OpensBrandListInTheGivenFolder)
{
    QTemporaryDir dir;
    const QString folder = gv::withTrailingSlash(dir.path());
    gv::Database brands;
    // Opening must not create a missing file; the failure leaves the connection object fit for the
    // second attempt below.
    EXPECT_FALSE(gv::OpenBrandDatabase(brands, folder));
    gv::Database maker;
    ASSERT_TRUE(maker.create(folder + QStringLiteral("BrandList.mdb")));
    maker.close();
    // The new database has no tables, yet this succeeds: opening does not look for BrandList1,
    // which is the task of ensureBrandDatabase.
    EXPECT_TRUE(gv::OpenBrandDatabase(brands, folder));
}

} // namespace
