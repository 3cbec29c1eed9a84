#pragma once
// What the programs' tests share: a project made with its header row.
#include "frame/project/projectheader.h"
#include "platform/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {

// A new project database at path holding the header row of `boxes`; the test fails where it cannot be made.
inline bool makeHeaderedProject(const QString &path, const HeaderBoxes &boxes,
                                HeadLayout layout = HeadLayout::SoilHeadLayout)
{
    EXPECT_EQ(createProjectDatabase(path, layout), QString());
    Database db;
    const bool made = db.open(path) && insertHeader(db, layout, headerFromBoxes(boxes));
    EXPECT_TRUE(made) << path.toStdString();
    return made;
}

// The first value a query of db returns; "<none>" when it returns no row.
inline QString firstValue(Database &db, const QString &sql)
{
    const auto rows = db.query(sql);
    return rows && !rows->isEmpty() ? rows->values[0].value(0) : QStringLiteral("<none>");
}

// The same of the project at path, opened for the query alone.
inline QString firstValue(const QString &path, const QString &sql)
{
    Database db;
    EXPECT_TRUE(db.open(path)) << path.toStdString();
    return firstValue(db, sql);
}

// The fixture of a program's table tests: a new project `fileName` of the layout with its header row, open in db.
class ProgramTablesTest : public ::testing::Test {
protected:
    explicit ProgramTablesTest(QString fileName, HeadLayout layout = HeadLayout::SoilHeadLayout)
        : m_fileName(std::move(fileName)), m_layout(layout)
    {
    }
    void SetUp() override
    {
        path = dir.filePath(m_fileName);
        HeaderBoxes boxes;
        boxes.project = QStringLiteral("P");
        boxes.date = QStringLiteral("01/02/2024");
        ASSERT_TRUE(makeHeaderedProject(path, boxes, m_layout));
        ASSERT_TRUE(db.open(path));
    }
    // The first value the query returns; "<none>" when it returns no row.
    QString value(const QString &sql) { return firstValue(db, sql); }

    QTemporaryDir dir;
    QString path;
    Database db;

private:
    QString m_fileName;
    HeadLayout m_layout;
};

} // namespace gv
