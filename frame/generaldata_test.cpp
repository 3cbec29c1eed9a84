// The general-data panel: filled from HEAD and read back in the stored form.
#include "frame/generaldata.h"

#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(GeneralDataPanel, ShowsTheHeaderAndGivesItBack)
{
    GeneralDataPanel panel(GeneralDataLayout{}, 120, 840, 11775, 1455, nullptr);
    ProjectHeaderRecord head;
    // The eight plain text columns; the date is handled apart because its text changes on the way
    // through.
    const char *columns[] = {"project_name", "project_soil", "project_location", "project_sample",
                             "project_boring", "project_test", "project_check", "project_depth"};
    // Each value contains its own column name, so two swapped fields would fail the comparison.
    // The keys are set in upper case while the panel reads them in lower case, so the record has
    // to match names regardless of case.
    for (const char *c : columns)
        head.setValue(QString::fromLatin1(c).toUpper(), QStringLiteral("%1 'x'").arg(QString::fromLatin1(c)));
    // Read with the day first, this is 3 July, and it comes back padded to two digits.
    head.setValue(QStringLiteral("Project_Date"), QStringLiteral("3/7/2025"));
    EXPECT_TRUE(panel.showHeader(head));
    EXPECT_EQ(panel.date()->date(), QDate(2025, 7, 3));
    EXPECT_EQ(panel.project()->text(), "project_name 'x'");
    EXPECT_EQ(panel.depth()->text(), "project_depth 'x'");

    const ProjectHeaderRecord back = panel.generalData();
    for (const char *c : columns)
        EXPECT_EQ(back.value(QString::fromLatin1(c)), head.value(QString::fromLatin1(c))) << c;
    EXPECT_EQ(back.value(QStringLiteral("project_date")), "03/07/2025");

    panel.clear();
    EXPECT_TRUE(panel.soil()->text().isEmpty());
    EXPECT_EQ(panel.date()->date(), QDate::currentDate());
}

TEST(GeneralDataPanel, ADateThatIsNoDateShowsToday)
{
    GeneralDataPanel panel(GeneralDataLayout{}, 0, 0, 11775, 1455, nullptr);
    ProjectHeaderRecord head;
    // Well formed, but February has no 31st, so parsing has to check the calendar too.
    head.setValue(QStringLiteral("project_date"), QStringLiteral("31/02/2024"));
    EXPECT_FALSE(panel.showHeader(head));
    EXPECT_EQ(panel.date()->date(), QDate::currentDate());
}

TEST(GeneralDataPanel, BoxesStandWhereTheLayoutPutsThem)
{
    GeneralDataLayout layout;
    // Only the third column is moved, so the first must still stand at its defaults.
    layout.boxX[2] = 10560;
    layout.boxWidth[2] = 855;
    GeneralDataPanel panel(layout, 0, 0, 11775, 1455, nullptr);
    // At 15 twips a pixel the sample box is at (704, 16) and 57 by 21 pixels; these numbers divide
    // evenly, so rounding plays no part.
    EXPECT_EQ(panel.sample()->geometry(), QRect(10560 / 15, 240 / 15, 855 / 15, 315 / 15));
    EXPECT_EQ(panel.project()->geometry(), QRect(1440 / 15, 240 / 15, 4695 / 15, 315 / 15));
}

} // namespace
} // namespace gv
