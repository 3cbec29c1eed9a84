// The compaction tables: creation and seeding of each table on its own, loading in key order (water cells as
// stored, density cells trimmed) and saving with the general data as one transaction.
#include "programs/compaction/tables.h"

#include "programs/checks/programtesting.h"
#include "platform/textnum.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

class CompactionTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("COMPACTS_T1.mdb"));
        ASSERT_TRUE(makeHeaderedProject(path, {}, HeadLayout::CompactionHeadLayout));
        ASSERT_TRUE(db.open(path));
    }
    QList<QStringList> rows(const QString &sql)
    {
        const auto result = db.query(sql);
        return result ? QList<QStringList>(result->values.begin(), result->values.end()) : QList<QStringList>{};
    }

    QTemporaryDir dir;
    QString path;
    Database db;
};

TEST_F(CompactionTablesTest, EachTableIsCreatedAndSeededOnItsOwn)
{
    // A project that already holds WATER (with a reading) only gets DENSITY; WATER stays as it was.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE WATER(water_ID text(3),water_can text(5),water_wcanw text(10),"
                                       "water_wcand text(10),water_wcan text(10),water_ww text(10),water_ws text(10),"
                                       "water_w text(10))")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO WATER VALUES (' 1','A7','125.40','','','','','')")));
    ASSERT_TRUE(EnsureCompactionTables(db));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM WATER"))[0][0], QStringLiteral("1"));
    const auto density = rows(QStringLiteral("SELECT * FROM DENSITY ORDER BY rowid"));
    ASSERT_EQ(density.size(), 6);
    EXPECT_EQ(density[0], (QStringList{" 1", "   ", "   ", "   ", "   ", "   ", "   ", "   "}));
    EXPECT_EQ(density[5][0], QStringLiteral(" 6"));

    // A second run adds nothing; a new project gets twelve cans keyed " 1" to " 12".
    ASSERT_TRUE(EnsureCompactionTables(db));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM DENSITY"))[0][0], QStringLiteral("6"));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE WATER")));
    ASSERT_TRUE(EnsureCompactionTables(db));
    const auto water = rows(QStringLiteral("SELECT water_ID, water_w FROM WATER ORDER BY rowid"));
    ASSERT_EQ(water.size(), 12);
    EXPECT_EQ(water[0], (QStringList{" 1", "   "}));
    EXPECT_EQ(water[11][0], QStringLiteral(" 12"));

    // Loaded: water cells as stored (three blanks), density cells trimmed (empty).
    CompactionTestData data;
    ASSERT_TRUE(LoadCompactionTestData(db, data));
    EXPECT_EQ(data.water.cell(kCanNumberRow, 1), QStringLiteral("   "));
    EXPECT_EQ(data.water.cell(kCanWaterContentRow, 12), QStringLiteral("   "));
    EXPECT_EQ(data.density.cell(kPointAssumedRow, 1), QString());
    EXPECT_EQ(data.density.cell(kPointDryDensityRow, 6), QString());
}

// Load, save and load again: an apostrophe, Thai text, the mold and hammer boxes, untrimmed water cells.
TEST_F(CompactionTablesTest, SaveAndLoadKeepEveryText)
{
    ASSERT_TRUE(EnsureCompactionTables(db));
    CompactionTestData data;
    for (int c = 1; c <= kCans; ++c)
        for (int r = kCanNumberRow; r <= kCanWaterContentRow; ++r)
            data.water.setCell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    data.water.setCell(kCanNumberRow, 3, QStringLiteral("A'7"));
    data.water.setCell(kCanWetRow, 1, QStringLiteral(" 125.4 "));
    for (int p = 1; p <= kPoints; ++p)
        for (int r = kPointAssumedRow; r <= kPointDryDensityRow; ++r)
            data.density.setCell(r, p, QStringLiteral("d%1.%2").arg(r).arg(p));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QString::fromUtf8("ถนน O'Neil"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    general.setValue(QStringLiteral("project_height"), QStringLiteral("11.64"));
    general.setValue(QStringLiteral("project_dia"), QStringLiteral("10.16"));
    general.setValue(QStringLiteral("project_blow"), QStringLiteral("56"));
    general.setValue(QStringLiteral("project_layer"), QStringLiteral("5"));
    general.setValue(QStringLiteral("project_wt"), QStringLiteral("4.5 kg"));
    ASSERT_TRUE(SaveCompactionTestData(db, general, data)) << db.lastError().toStdString();

    CompactionTestData loaded;
    ASSERT_TRUE(LoadCompactionTestData(db, loaded));
    EXPECT_EQ(loaded.water, data.water);
    EXPECT_EQ(loaded.density, data.density);
    const auto head = readHeader(db);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->value(QStringLiteral("project_name")), QString::fromUtf8("ถนน O'Neil"));
    EXPECT_EQ(head->value(QStringLiteral("project_date")), QStringLiteral("14/12/2026"));
    for (const QString &column : compactionMoldColumns())
        EXPECT_EQ(head->value(column), general.value(column)) << column.toStdString();
}

// A row missing for its key is added by the save; a value too wide for its column writes nothing and names the place.
TEST_F(CompactionTablesTest, MissingRowsAreAddedAndTooWideValuesRefused)
{
    ASSERT_TRUE(EnsureCompactionTables(db));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM DENSITY WHERE density_ID = ' 4'")));
    CompactionTestData data;
    data.density.setCell(kPointMoldRow, 4, QStringLiteral("4120"));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("Dam"));
    ASSERT_TRUE(SaveCompactionTestData(db, general, data)) << db.lastError().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT density_wm FROM DENSITY WHERE density_ID = ' 4'")),
              (QList<QStringList>{{"4120"}}));

    data.water.setCell(kCanNumberRow, 2, QStringLiteral("123456")); // text(5)
    general.setValue(QStringLiteral("project_name"), QStringLiteral("Changed"));
    EXPECT_FALSE(SaveCompactionTestData(db, general, data));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("Can 2")) &&
                db.lastError().contains(QStringLiteral("Moisture can No.")))
        << db.lastError().toStdString();
    EXPECT_EQ(readHeader(db)->value(QStringLiteral("project_name")), QStringLiteral("Dam"));
}

} // namespace
} // namespace gv
