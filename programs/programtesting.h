#pragma once
// What the programs' tests share: a project made with its header row.
#include "frame/projectheader.h"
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

// The fixture of a program's table tests: a new project `fileName` with its header row, open in db.
class ProgramTablesTest : public ::testing::Test {
protected:
    explicit ProgramTablesTest(QString fileName) : m_fileName(std::move(fileName)) {}
    void SetUp() override
    {
        path = dir.filePath(m_fileName);
        HeaderBoxes boxes;
        boxes.project = QStringLiteral("P");
        boxes.date = QStringLiteral("01/02/2024");
        ASSERT_TRUE(makeHeaderedProject(path, boxes));
        ASSERT_TRUE(db.open(path));
    }
    // The first value the query returns; "<none>" when it returns no row.
    QString value(const QString &sql)
    {
        const auto rows = db.query(sql);
        return rows && !rows->isEmpty() ? rows->values[0][0] : QStringLiteral("<none>");
    }

    QTemporaryDir dir;
    QString path;
    Database db;

private:
    QString m_fileName;
};

} // namespace gv
