/*
 * Runs the brand functions against real files in a temporary folder that each database or picture
 * test makes for itself. Rows are inserted through a separate connection, after the database has
 * been made by the function under test, and are then read back through the lookups. The logo tests
 * cover the name rule first and then the loading that depends on it.
 */
#include "frame/project/brands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Members are initialised in the order of declaration, so dir must stay above folder, which is
// built from its path. The directory is deleted when the object goes out of scope.
struct BrandFolder {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
};

TEST(Brands, EnsureCreatesTheTableOnceAndKeepsRows)
{
    BrandFolder f;
    ASSERT_EQ(ensureBrandDatabase(f.folder), QString());
    Database db;
    ASSERT_TRUE(db.open(brandDatabasePath(f.folder)));
    EXPECT_EQ(db.tableColumns(QStringLiteral("BrandList1")),
              QStringList({QStringLiteral("Key_ID"), QStringLiteral("Name"), QStringLiteral("BrandPath")}));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
                        {QStringLiteral("1"), QStringLiteral("Lab"), QStringLiteral("lab.png")}));
    db.close();
    // This second call meets an existing file that has its table; the row added above must survive
    // it.
    ASSERT_EQ(ensureBrandDatabase(f.folder), QString());
    ASSERT_TRUE(db.open(brandDatabasePath(f.folder)));
    EXPECT_EQ(listBrands(db)->size(), 1);
    // A logo name too long for HEAD.project_brand (text(50)) is refused by the table itself.
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
                         {QStringLiteral("2"), QStringLiteral("Long"), QString(51, u'x')}));
}

// The two "Twin" rows differ only in key and logo, so the lookup by name has to settle on the
// lower rowid, "first.png".
TEST(Brands, LookupsBindTheirValuesAndTakeTheFirstRow)
{
    BrandFolder f;
    ASSERT_EQ(ensureBrandDatabase(f.folder), QString());
    Database db;
    ASSERT_TRUE(db.open(brandDatabasePath(f.folder)));
    const QList<QStringList> rows{
        {"1", "O'Brien Lab", "obrien.png"}, {"2", "Twin", "first.png"}, {"3", "Twin", "second.png"}};
    ASSERT_TRUE(db.execBatch(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"), rows));

    const auto quoted = brandByName(db, QStringLiteral("O'Brien Lab"));
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->brandPath, QStringLiteral("obrien.png"));
    EXPECT_EQ(brandByName(db, QStringLiteral("Twin"))->brandPath, QStringLiteral("first.png"));
    EXPECT_EQ(brandByPath(db, QStringLiteral("second.png"))->keyId, QStringLiteral("3"));
    // Pasted into the SQL text, this value would turn the condition true for every row; bound, it
    // is just a logo name that no row has.
    EXPECT_FALSE(brandByPath(db, QStringLiteral("x' OR '1'='1")).has_value());
    EXPECT_FALSE(brandByName(db, QStringLiteral("Nobody")).has_value());
    // The query itself succeeded, so this text comes from the lookup helper and not from the
    // engine.
    EXPECT_FALSE(db.lastError().isEmpty());
    const auto all = listBrands(db);
    ASSERT_EQ(all->size(), 3);
    EXPECT_EQ((*all)[2].brandPath, QStringLiteral("second.png"));
}

TEST(Brands, LogoPathsStayInsideTheLogoFolder)
{
    const struct {
        const char *name;
        bool bare;
    } cases[] = {{"logo.png", true},
                 {"my logo.jpg", true},
                 {"../logo.png", false},
                 {"sub/logo.png", false},
                 {"/etc/passwd", false},
                 {"..", false},
                 {"", false},
                 {"   ", false},
                 {"C:logo.png", false},
                 {"a\\b.png", false}};
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(isBareFileName(name), c.bare) << c.name;
        // The path must be empty exactly when the name is not bare, which ties both functions to
        // one rule.
        EXPECT_EQ(logoFilePath(QStringLiteral("/p/"), name).isEmpty(), !c.bare) << c.name;
    }
    EXPECT_EQ(logoFilePath(QStringLiteral("/p/"), QStringLiteral("logo.png")), QStringLiteral("/p/BrandList/logo.png"));
}

TEST(Brands, LoadLogoSaysWhyItFails)
{
    BrandFolder f;
    ASSERT_TRUE(QDir(f.folder).mkdir(QStringLiteral("BrandList")));
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(f.folder + QStringLiteral("BrandList/red.png")));
    // This file exists but holds no image data, so it fails in decoding, where "missing.png" fails
    // in opening.
    QFile junk(f.folder + QStringLiteral("BrandList/junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    QString error;
    EXPECT_EQ(loadLogo(f.folder, QStringLiteral("red.png"), &error).size(), QSize(8, 4));
    EXPECT_TRUE(error.isEmpty());
    // The last name leads back to the good picture saved above, so only the name check can make it
    // fail.
    for (const char *bad : {"missing.png", "junk.png", "../BrandList/red.png"}) {
        EXPECT_TRUE(loadLogo(f.folder, QString::fromLatin1(bad), &error).isNull()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

} // namespace
} // namespace gv
