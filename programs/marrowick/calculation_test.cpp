#include "programs/marrowick/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

void setColumn(TextTable &t, int col, std::initializer_list<const char *> rows)
{
    int r = 1;
    for (const char *text : rows)
        t.setCell(r++, col, QString::fromUtf8(text));
}

QStringList row(const TextTable &t, int r)
{
    QStringList cells;
    for (int c = 1; c < t.cols(); ++c)
        cells << t.cell(r, c);
    return cells;
}

// The calibration of the worked example: cone 4000/2480 and 2500/990 (1520, 1510).
FieldDensityGrids partExample()
{
    FieldDensityGrids g;
    setColumn(g.wsand, 1, {"4000", "2480"});
    setColumn(g.wsand, 2, {"2500", "990"});
    return g;
}

TEST(FieldDensityCalculation, ConeAverageFillsAllThreeColumnsByCountedDeterminations)
{
    struct Case {
        const char *name;
        QList<QStringList> columns; // initial, final for determinations 1..3
        QStringList differences, averages;
    };
    const Case cases[] = {
        {"two determinations", {{"4000", "2480"}, {"2500", "990"}, {"", ""}},
         {"1520", "1510", ""}, {"1515.00", "1515.00", "1515.00"}},
        {"determination 3 alone gives its value", {{"   ", "   "}, {"", ""}, {"3000", "1350.5"}},
         {"", "", "1649.5"}, {"1649.50", "1649.50", "1649.50"}},
        {"a gap in the middle", {{"3000", "1350"}, {"", "77"}, {"3000", "1360"}},
         {"1650", "", "1640"}, {"1645.00", "1645.00", "1645.00"}},
        {"none counts empties both rows", {{"", "2480"}, {"0", "1"}, {"abc", "1"}},
         {"", "", ""}, {"", "", ""}},
    };
    for (const Case &c : cases) {
        FieldDensityGrids g;
        for (int i = 0; i < 3; ++i) {
            g.wsand.setCell(1, i + 1, c.columns[i][0]);
            g.wsand.setCell(2, i + 1, c.columns[i][1]);
            g.wsand.setCell(3, i + 1, QStringLiteral("stale"));
            g.wsand.setCell(4, i + 1, QStringLiteral("stale"));
        }
        CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
        EXPECT_EQ(row(g.wsand, 3), c.differences) << c.name;
        EXPECT_EQ(row(g.wsand, 4), c.averages) << c.name;
    }
}

TEST(FieldDensityCalculation, MoldVolumeAndDensityAverage)
{
    FieldDensityGrids g = partExample();
    setColumn(g.dsand, 3, {"4100", "5510"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
    EXPECT_FALSE(st.moldMissing);
    // 10.16^2 x pi / 4 x 11.64 = 943.692; determination 3 alone: 1410 / 943.69 = 1.494.
    EXPECT_EQ(row(g.dsand, 3), (QStringList{"", "", "1410"}));
    EXPECT_EQ(row(g.dsand, 4), (QStringList{"", "", "943.69"}));
    EXPECT_EQ(row(g.dsand, 5), (QStringList{"1.49", "1.49", "1.49"}));
}

TEST(FieldDensityCalculation, BlankHeightWarnsAndChangesOnlyTheConeGrid)
{
    FieldDensityGrids g = partExample();
    setColumn(g.dsand, 1, {"4100", "5510", "old", "old", "old"});
    setColumn(g.wsoil, 1, {"2350", "350", "old"});
    setColumn(g.summary, 1, {"1.50", "old", "old", "old"});
    const FieldDensityGrids before = g;
    const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("  "));
    EXPECT_TRUE(st.moldMissing);
    EXPECT_EQ(row(g.wsand, 4), (QStringList{"1515.00", "1515.00", "1515.00"}));
    EXPECT_EQ(g.dsand, before.dsand);
    EXPECT_EQ(g.wsoil, before.wsoil);
    EXPECT_EQ(g.summary, before.summary);
}

TEST(FieldDensityCalculation, NoCountedMoldDeterminationLeavesVolumesBlankWithoutWarning)
{
    FieldDensityGrids g = partExample();
    setColumn(g.dsand, 1, {"", "", "1410", "943.69", "1.49"});
    setColumn(g.volume, 2, {"7000", "3500", "", "", "", "999"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QString(), QString());
    EXPECT_FALSE(st.moldMissing);
    EXPECT_EQ(row(g.dsand, 5), (QStringList{"", "", ""})); // no stale density is reused
    EXPECT_EQ(g.volume.cell(3, 2), "1515.00");
    EXPECT_EQ(g.volume.cell(4, 2), "1985");
    EXPECT_EQ(g.volume.cell(6, 2), "");
    EXPECT_EQ(st.missing, QStringList{"Test hole 2: Volume of Hole (no density of sand)"});
}

// A sand cone test worked by hand: cone 1650, 1640, 1650 g (average 1646.67); mold 943.69 cm^3 with 1410,
// 1405, 1415 g of sand (1.4941, 1.4888, 1.4994: 1.49 g/cm^3); hole 1 took 7000 - 3500 - 1646.67 = 1853.33 g of
// sand, 1853.33 / 1.49 = 1243.85 cm^3, 2000 g of wet soil, w = 20 / 100 = 20 %, wet 2000 / 1243.85 = 1.61,
// dry 1.61 / 1.2 = 1.34, relative 1.34 / 1.50 = 89.33 %.
TEST(FieldDensityCalculation, TextbookSandConeThroughAllSteps)
{
    FieldDensityGrids g;
    setColumn(g.wsand, 1, {"6000", "4350"});
    setColumn(g.wsand, 2, {"6000", "4360"});
    setColumn(g.wsand, 3, {"5990", "4340"});
    setColumn(g.dsand, 1, {"4100", "5510"});
    setColumn(g.dsand, 2, {"4100", "5505"});
    setColumn(g.dsand, 3, {"4100", "5515"});
    setColumn(g.wsoil, 1, {"2350", "350"});
    setColumn(g.volume, 1, {"7000", "3500"});
    setColumn(g.water, 1, {"150", "130", "30"});
    setColumn(g.summary, 1, {"1.50"});
    setColumn(g.summary, 2, {"", "stale", "stale", "stale"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
    EXPECT_TRUE(st.missing.isEmpty()) << st.missing.join(u'\n').toStdString();
    EXPECT_EQ(row(g.wsand, 4).first(), "1646.67");
    EXPECT_EQ(row(g.dsand, 5).first(), "1.49");
    EXPECT_EQ(g.wsoil.cell(3, 1), "2000");
    EXPECT_EQ((QStringList{g.volume.cell(3, 1), g.volume.cell(4, 1), g.volume.cell(5, 1), g.volume.cell(6, 1)}),
              (QStringList{"1646.67", "1853.33", "1.49", "1243.85"}));
    EXPECT_EQ((QStringList{g.water.cell(4, 1), g.water.cell(5, 1), g.water.cell(6, 1)}),
              (QStringList{"20.00", "100", "20.00"}));
    EXPECT_EQ((QStringList{g.summary.cell(2, 1), g.summary.cell(3, 1), g.summary.cell(4, 1)}),
              (QStringList{"1.61", "1.34", "89.33"}));
    // Holes that do not count are emptied, stale results included.
    EXPECT_EQ((QStringList{g.summary.cell(2, 2), g.summary.cell(3, 2), g.summary.cell(4, 2)}),
              (QStringList{"", "", ""}));
    EXPECT_EQ(g.volume.cell(3, 2), "");
}

TEST(FieldDensityCalculation, ZeroDivisorsLeaveTheirCellsBlankAndAreNamed)
{
    FieldDensityGrids g;
    setColumn(g.wsand, 1, {"6000", "4350"});
    setColumn(g.dsand, 1, {"4100", "5510"});
    // Hole 1: dry soil 0; hole 2: water content -100; hole 3: no volume (not dug).
    setColumn(g.wsoil, 1, {"2350", "350"});
    setColumn(g.wsoil, 2, {"2350", "350"});
    setColumn(g.wsoil, 3, {"2350", "350"});
    setColumn(g.volume, 1, {"7000", "3500"});
    setColumn(g.volume, 2, {"7000", "3500"});
    setColumn(g.water, 1, {"150", "30", "30"});
    setColumn(g.water, 2, {"30", "130", "30"});
    setColumn(g.summary, 1, {"1.50"});
    setColumn(g.summary, 2, {"1.50"});
    setColumn(g.summary, 3, {"1.50"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
    EXPECT_EQ(g.water.cell(5, 1), "0");
    EXPECT_EQ(g.water.cell(6, 1), "");
    EXPECT_EQ(g.water.cell(6, 2), "-100.00");
    EXPECT_EQ((QStringList{g.summary.cell(3, 1), g.summary.cell(4, 1)}), (QStringList{"", ""}));
    EXPECT_FALSE(g.summary.cell(2, 2).isEmpty());
    EXPECT_EQ((QStringList{g.summary.cell(3, 2), g.summary.cell(4, 2)}), (QStringList{"", ""}));
    EXPECT_EQ((QStringList{g.summary.cell(2, 3), g.summary.cell(3, 3), g.summary.cell(4, 3)}),
              (QStringList{"", "", ""}));
    EXPECT_EQ(st.missing, (QStringList{"Test hole 1: Water Content (the mass of dry soil is 0)",
                                       "Test hole 1: Dry Density in Field (no water content)",
                                       "Test hole 2: Dry Density in Field (the water content is -100)",
                                       "Test hole 3: Wet Density in Field (no volume of hole)"}));
}

TEST(FieldDensityCalculation, TooWideResultIsLeftBlankAndNamed)
{
    FieldDensityGrids g;
    setColumn(g.wsoil, 4, {"123456.789012", "0.000001"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QString(), QString());
    EXPECT_EQ(g.wsoil.cell(3, 4), "");
    EXPECT_EQ(st.missing, QStringList{"Test hole 4: Mass of Wet Soil (wider than its 10 characters)"});

    // 99999998.5 fits its ten characters; its average, 100000000.00 in single precision, does not.
    FieldDensityGrids cone;
    setColumn(cone.wsand, 1, {"99999999", "0.5", "", "old"});
    const FieldDensityStatus wide = CalculateFieldDensity(cone, QString(), QString());
    EXPECT_EQ(cone.wsand.cell(3, 1), "99999998.5");
    EXPECT_EQ(row(cone.wsand, 4), (QStringList{"", "", ""}));
    EXPECT_EQ(wide.missing.first(), "Average of the determinations: Average (wider than its 10 characters)");
}

TEST(FieldDensityCalculation, PressingTwiceLeavesTheSameTexts)
{
    FieldDensityGrids g = partExample();
    setColumn(g.dsand, 1, {"4100", "5510"});
    setColumn(g.volume, 1, {"7000", "3500"});
    CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
    const FieldDensityGrids once = g;
    CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
    EXPECT_EQ(g.volume, once.volume);
    EXPECT_EQ(g.dsand, once.dsand);
}

} // namespace
} // namespace gv
