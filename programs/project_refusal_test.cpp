// A program opens only a project it can keep: in every program of the program list, a file under the program's own
// name pattern whose HEAD lacks a column the program reads or writes (a one-column HEAD, another test's layout) is
// refused with a message, left byte for byte as it was, and keeps no lock; the program stands with no project.
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "frame/projectlock.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/programtesting.h"
#include "programs/registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

QByteArray hashOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A layout of another test that lacks one of the columns the form needs; none when every other layout has them.
std::optional<HeadLayout> foreignLayout(HeadLayout own, const QStringList &needed)
{
    for (HeadLayout l : {HeadLayout::SoilHeadLayout, HeadLayout::CompactionHeadLayout, HeadLayout::SieveHeadLayout,
                         HeadLayout::DensityHeadLayout, HeadLayout::InvestigationHeadLayout,
                         HeadLayout::MaterialHeadLayout, HeadLayout::WideMaterialHeadLayout}) {
        if (l == own)
            continue;
        QStringList has;
        for (const HeadColumn &c : headColumns(l))
            has << c.name.toLower();
        for (const QString &n : needed)
            if (!has.contains(n.toLower()))
                return l;
    }
    return std::nullopt;
}

class ProjectRefusal : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(ProjectRefusal, AHeadWithoutTheProgramsColumnsIsRefusedAndLeftAsItWas)
{
    const ProgramEntry &p = GetParam();
    QTemporaryDir folder, data;
    setProgramFolder(folder.path());
    MessageCapture boxes;
    const std::unique_ptr<TestForm> form = p.makeForm();
    const QStringList needed = form->headColumnsRead();

    // A one-column HEAD with its row.
    const QString oneColumn = QDir(data.path()).filePath(p.prefix + QStringLiteral("One.mdb"));
    {
        Database db;
        ASSERT_TRUE(db.create(oneColumn));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE HEAD (project_ID text(10))")));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO HEAD (project_ID) VALUES (?)"), {QStringLiteral("1")}));
    }
    QStringList files{oneColumn};
    if (const auto other = foreignLayout(p.layout, needed)) {
        const QString foreign = QDir(data.path()).filePath(p.prefix + QStringLiteral("Other.mdb"));
        HeaderBoxes head;
        head.project = QStringLiteral("Bridge");
        ASSERT_TRUE(makeHeaderedProject(foreign, head, *other));
        files << foreign;
    }
    for (const QString &path : files) {
        const QByteArray before = hashOf(path);
        ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
        boxes.clear();
        form->Form_Load();
        EXPECT_EQ(form->projectPath(), QString()) << p.name.toStdString() << " adopted " << path.toStdString();
        EXPECT_TRUE(boxes.count() > 0 && boxes.boxes().front().text.contains(QStringLiteral("is not a project of this test")))
            << p.name.toStdString() << ": " << boxes.last().text.toStdString();
        EXPECT_EQ(hashOf(path), before) << p.name.toStdString() << " changed " << path.toStdString();
        EXPECT_FALSE(QFile::exists(projectLockPath(path))) << p.name.toStdString() << " kept the lock of " << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProjectRefusal, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
