#include "programs/marrowick/calculation.h"

#include <gtest/gtest.h>

// Failures show texts as they read.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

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

QStringList column(const TextTable &t, int col, int from, int to)
{
    QStringList cells;
    for (int r = from; r <= to; ++r)
        cells << t.cell(r, col);
    return cells;
}

// The calibration of the hand-worked example: cone 4000/2480 and 2500/990 (1520, 1510).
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
        {"two determinations",
         {{"4000", "2480"}, {"2500", "990"}, {"", ""}},
         {"1520", "1510", ""},
         {"1515.00", "1515.00", "1515.00"}},
        {"determination 3 alone gives its value",
         {{"   ", "   "}, {"", ""}, {"3000", "1350.5"}},
         {"", "", "1649.5"},
         {"1649.50", "1649.50", "1649.50"}},
        {"a gap in the middle",
         {{"3000", "1350"}, {"", "77"}, {"3000", "1360"}},
         {"1650", "", "1640"},
         {"1645.00", "1645.00", "1645.00"}},
        {"nothing typed empties both rows", {{"", ""}, {"   ", ""}, {"", " "}}, {"", "", ""}, {"", "", ""}},
        // A blank, unreadable or zero mass gives no difference and is left out of the average.
        {"blank, zero and unreadable masses", {{"", "2480"}, {"0", "1"}, {"abc", "1"}}, {"", "", ""}, {"", "", ""}},
        // A final mass above the initial one gives no difference (once -1650, averaged to 0.00).
        {"a final mass above the initial one",
         {{"3000", "1350"}, {"1350", "3000"}, {"", ""}},
         {"1650", "", ""},
         {"1650.00", "1650.00", "1650.00"}},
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

// A blank or unreadable mold size warns and is named; the mass of sand is computed, the volume and density of the
// sand and what needs them are blank, never kept from before.
TEST(FieldDensityCalculation, MissingMoldSizeWarnsAndLeavesWhatNeedsItBlank)
{
    const struct {
        const char *diameter, *height, *line;
    } cases[] = {
        {"10.16", "  ", "Height (cm) is blank."},
        {"10,16", "11.64", "Diameter (cm) \"10,16\" is not a number."},
    };
    for (const auto &c : cases) {
        FieldDensityGrids g = partExample();
        setColumn(g.dsand, 1, {"4100", "5510", "old", "old", "old"});
        setColumn(g.wsoil, 1, {"2350", "350", "old"});
        setColumn(g.volume, 1, {"7000", "3500", "old", "old", "old", "old"});
        setColumn(g.water, 1, {"150", "130", "30"});
        setColumn(g.summary, 1, {"1.50", "old", "old", "old"});
        const FieldDensityStatus st =
            CalculateFieldDensity(g, QString::fromLatin1(c.diameter), QString::fromLatin1(c.height));
        EXPECT_TRUE(st.moldMissing) << c.line;
        EXPECT_EQ(st.inputs, QStringList{QString::fromLatin1(c.line)});
        EXPECT_EQ(row(g.wsand, 4), (QStringList{"1515.00", "1515.00", "1515.00"})) << c.line;
        EXPECT_EQ(column(g.dsand, 1, 3, 5), (QStringList{"1410", "", ""})) << c.line;
        // 7000 - 3500 - 1515 = 1985 g of sand in the hole, but no density of sand to turn it into a volume.
        EXPECT_EQ(column(g.volume, 1, 3, 6), (QStringList{"1515.00", "1985", "", ""})) << c.line;
        EXPECT_EQ(column(g.summary, 1, 2, 4), (QStringList{"", "", ""})) << c.line;
        EXPECT_EQ(g.water.cell(6, 1), "20.00") << c.line;
        EXPECT_TRUE(st.missing.contains("Determination 1: Volume of Mold (no diameter and height of mold)"));
        EXPECT_TRUE(st.missing.contains("Test hole 1: Volume of Hole (no density of sand)"));
    }
}

TEST(FieldDensityCalculation, NoTypedMoldDeterminationLeavesVolumesBlankWithoutWarning)
{
    FieldDensityGrids g = partExample();
    setColumn(g.dsand, 1, {"", "", "1410", "943.69", "1.49"});
    setColumn(g.volume, 2, {"7000", "3500", "", "", "", "999"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QString(), QString());
    EXPECT_FALSE(st.moldMissing);
    EXPECT_TRUE(st.inputs.filter(QStringLiteral("(cm)")).isEmpty());
    EXPECT_EQ(row(g.dsand, 5), (QStringList{"", "", ""})); // no stale density is reused
    EXPECT_EQ(g.volume.cell(3, 2), "1515.00");
    EXPECT_EQ(g.volume.cell(4, 2), "1985");
    EXPECT_EQ(g.volume.cell(6, 2), "");
    EXPECT_TRUE(st.missing.contains("Test hole 2: Volume of Hole (no density of sand)"));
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

// The textbook test above with hole 2 a copy of hole 1; `hole2` changes cells of hole 2 (grid, row, text).
struct HoleCell {
    TextTable FieldDensityGrids::*grid;
    int row;
    const char *text;
};
FieldDensityGrids twoTextbookHoles(const QList<HoleCell> &hole2)
{
    FieldDensityGrids g;
    setColumn(g.wsand, 1, {"6000", "4350"});
    setColumn(g.wsand, 2, {"6000", "4360"});
    setColumn(g.wsand, 3, {"5990", "4340"});
    setColumn(g.dsand, 1, {"4100", "5510"});
    setColumn(g.dsand, 2, {"4100", "5505"});
    setColumn(g.dsand, 3, {"4100", "5515"});
    for (int i : {1, 2}) {
        setColumn(g.wsoil, i, {"2350", "350"});
        setColumn(g.volume, i, {"7000", "3500"});
        setColumn(g.water, i, {"150", "130", "30"});
        setColumn(g.summary, i, {"1.50", "stale", "stale", "stale"});
    }
    for (const HoleCell &c : hole2)
        (g.*c.grid).setCell(c.row, 2, QString::fromLatin1(c.text));
    return g;
}

// Hole 2's can (150, 130 and 30 g: 20 g of water on 100 g of dry soil, 20 %) with one mass slipped: Mass of Dry Soil +
// Can typed 31 for 130 gives 119 g of water on 1 g of dry soil, 11900 %, which no soil holds; Mass of Wet Soil + Can
// typed 250 for 150 gives 120 g of water on 100 g of dry soil, 120 %, which no compacted fill holds. Each is named with
// its three masses and left blank with the dry density and relative compaction worked from it; hole 1 (89.33 by hand)
// stands.
TEST(FieldDensityCalculation, AWaterContentNoCompactedSoilHoldsIsNamedAndNothingIsWorkedFromIt)
{
    const struct {
        int row;
        const char *typed, *said, *water, *drySoil;
    } cases[] = {
        {2, "31", "11900.00", "119.00", "1"},
        {1, "250", "120.00", "120.00", "100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        FieldDensityGrids g = twoTextbookHoles({{&FieldDensityGrids::water, c.row, c.typed}});
        const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
        EXPECT_EQ(st.causes, QStringList{QStringLiteral("Test hole 2: Water Content would be %1 %, beyond a water "
                                                        "content of compacted soil, 0 to 100 %, from Mass of Wet Soil "
                                                        "+ Can, Mass of Dry Soil + Can and Mass of Can.")
                                             .arg(QString::fromLatin1(c.said))});
        EXPECT_EQ((QStringList{g.water.cell(4, 2), g.water.cell(5, 2), g.water.cell(6, 2)}),
                  (QStringList{QString::fromLatin1(c.water), QString::fromLatin1(c.drySoil), ""}));
        EXPECT_EQ((QStringList{g.summary.cell(2, 2), g.summary.cell(3, 2), g.summary.cell(4, 2)}),
                  (QStringList{"1.61", "", ""}));
        EXPECT_EQ(g.summary.cell(4, 1), "89.33");
    }
}

// A blank or unreadable typed value of hole 2, a value not above 0, or a container above the container with its
// contents, leaves only what needs it blank, is named with its row caption and can or hole, and so is every result
// it leaves blank; hole 1 (1.61, 1.34, 89.33 by hand) is computed all the same.
TEST(FieldDensityCalculation, BadHoleInputsLeaveTheirResultsBlankAndAreNamed)
{
    const QString wetGone = QStringLiteral("Test hole 2: Wet Density in Field (no mass of wet soil)");
    const QString dryGone = QStringLiteral("Test hole 2: Dry Density in Field (no wet density in field)");
    const QString relativeGone = QStringLiteral("Test hole 2: Relative Compaction (no dry density in field)");
    const struct {
        const char *name;
        QList<HoleCell> hole2;
        QStringList water, summary; // hole 2: water rows 4 to 6; summary rows 2 to 4
        const char *input;          // the input line
        QStringList blanked;        // the lines of results left blank
    } cases[] = {
        // -1E309 lies beyond range: once read as 0, it gave 150 / (0 - 30) = -500.00 %.
        {"dry soil + can beyond range",
         {{&FieldDensityGrids::water, 2, "-1E309"}},
         {"", "", ""},
         {"1.61", "", ""},
         "Mass of Dry Soil + Can, can 2 \"-1E309\" is not a number.",
         {"Test hole 2: Mass of Water (no mass of dry soil + can)",
          "Test hole 2: Mass of Dry Soil (no mass of dry soil + can)", "Test hole 2: Water Content (no mass of water)",
          "Test hole 2: Dry Density in Field (no water content)",
          "Test hole 2: Relative Compaction (no dry density in field)"}},
        // Without its laboratory density hole 2 was emptied without a word; wet and dry density do not need it.
        {"blank maximum dry density",
         {{&FieldDensityGrids::summary, 1, "   "}},
         {"20.00", "100", "20.00"},
         {"1.61", "1.34", ""},
         "Maximum Dry Density in Laboratory, test hole 2 is blank.",
         {"Test hole 2: Relative Compaction (no maximum dry density in laboratory)"}},
        // "1,5" once read as 1: 150 - 130 = 20 over 130 - 1 = 129 gave 15.50 %.
        {"can mass with a comma",
         {{&FieldDensityGrids::water, 3, "1,5"}},
         {"20.00", "", ""},
         {"1.61", "", ""},
         "Mass of Can, can 2 \"1,5\" is not a number.",
         {"Test hole 2: Mass of Dry Soil (no mass of can)", "Test hole 2: Water Content (no mass of dry soil)",
          "Test hole 2: Dry Density in Field (no water content)",
          "Test hole 2: Relative Compaction (no dry density in field)"}},
        // A blank first row with the pan typed once left the hole out of the wet soil grid.
        {"blank wet soil + pan",
         {{&FieldDensityGrids::wsoil, 1, ""}},
         {"20.00", "100", "20.00"},
         {"", "", ""},
         "Mass of Wet Soil + Pan, test hole 2 is blank.",
         {"Test hole 2: Mass of Wet Soil (no mass of wet soil + pan)",
          "Test hole 2: Wet Density in Field (no mass of wet soil)",
          "Test hole 2: Dry Density in Field (no wet density in field)",
          "Test hole 2: Relative Compaction (no dry density in field)"}},
        // Values not above 0 and containers above the container with its contents.
        // Once 150 - 160 = -10 g of water and a water content of -7.69 %.
        {"dry soil + can above wet soil + can",
         {{&FieldDensityGrids::water, 2, "160"}},
         {"", "130", ""},
         {"1.61", "", ""},
         "Can 2: Mass of Dry Soil + Can (160) must not be above Mass of Wet Soil + Can (150).",
         {"Test hole 2: Mass of Water (mass of dry soil + can above mass of wet soil + can)",
          "Test hole 2: Water Content (no mass of water)", "Test hole 2: Dry Density in Field (no water content)",
          relativeGone}},
        {"negative can",
         {{&FieldDensityGrids::water, 3, "-30"}},
         {"20.00", "", ""},
         {"1.61", "", ""},
         "Mass of Can, can 2 is -30: it must be 0 or more.",
         {"Test hole 2: Mass of Dry Soil (no mass of can)", "Test hole 2: Water Content (no mass of dry soil)",
          "Test hole 2: Dry Density in Field (no water content)", relativeGone}},
        {"pan above wet soil + pan",
         {{&FieldDensityGrids::wsoil, 2, "2400"}},
         {"20.00", "100", "20.00"},
         {"", "", ""},
         "Test hole 2: Mass of Pan (2400) must not be above Mass of Wet Soil + Pan (2350).",
         {"Test hole 2: Mass of Wet Soil (mass of pan above mass of wet soil + pan)", wetGone, dryGone, relativeGone}},
        {"final sand above the initial in the hole",
         {{&FieldDensityGrids::volume, 2, "7500"}},
         {"20.00", "100", "20.00"},
         {"", "", ""},
         "Test hole 2: Final Mass of Sand + Jar + Cone (7500) must not be above Initial Mass of Sand + Jar + Cone "
         "(7000).",
         {"Test hole 2: Mass of Sand in Hole (final mass of sand + jar + cone above initial mass of sand + jar + "
          "cone)",
          "Test hole 2: Volume of Hole (no mass of sand in hole)",
          "Test hole 2: Wet Density in Field (no volume of hole)", dryGone, relativeGone}},
        // Once a relative compaction of -89.33 %; wet and dry density do not need it.
        {"negative maximum dry density",
         {{&FieldDensityGrids::summary, 1, "-1.50"}},
         {"20.00", "100", "20.00"},
         {"1.61", "1.34", ""},
         "Maximum Dry Density in Laboratory, test hole 2 is -1.5: it must be above 0.",
         {"Test hole 2: Relative Compaction (no maximum dry density in laboratory)"}},
    };
    for (const auto &c : cases) {
        FieldDensityGrids g = twoTextbookHoles(c.hole2);
        const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
        EXPECT_EQ(st.inputs, QStringList{QString::fromLatin1(c.input)}) << c.name;
        EXPECT_EQ(st.missing, c.blanked) << c.name;
        EXPECT_FALSE(st.moldMissing) << c.name;
        EXPECT_EQ(column(g.water, 2, 4, 6), c.water) << c.name;
        EXPECT_EQ(column(g.summary, 2, 2, 4), c.summary) << c.name;
        EXPECT_EQ(column(g.summary, 1, 2, 4), (QStringList{"1.61", "1.34", "89.33"})) << c.name;
    }
}

// The message's last line names only the results left blank that no line before it names with its cause, and says
// "what needs it" for the results left blank only for want of them; a cause line that names its result says it after
// itself. Hole 1 is the textbook hole either way.
TEST(FieldDensityCalculation, TheMessageNamesEachResultLeftBlankOnceWithWhatNeedsIt)
{
    const struct {
        const char *name;
        QList<HoleCell> hole2;
        QStringList lines;
    } cases[] = {
        {"pan above wet soil + pan",
         {{&FieldDensityGrids::wsoil, 2, "2400"}},
         {"Test hole 2: Mass of Pan (2400) must not be above Mass of Wet Soil + Pan (2350).",
          "Left blank: Mass of Wet Soil of test hole 2 and what needs it."}},
        // The relative compaction is the last result: nothing needs it.
        {"blank maximum dry density",
         {{&FieldDensityGrids::summary, 1, " "}},
         {"Maximum Dry Density in Laboratory, test hole 2 is blank.",
          "Left blank: Relative Compaction of test hole 2."}},
        {"water content beyond a soil's",
         {{&FieldDensityGrids::water, 2, "31"}},
         {"Test hole 2: Water Content would be 11900.00 %, beyond a water content of compacted soil, 0 to 100 %, from "
          "Mass of Wet Soil + Can, Mass of Dry Soil + Can and Mass of Can. What needs it is left blank."}},
        {"two causes in one hole",
         {{&FieldDensityGrids::wsoil, 2, "2400"}, {&FieldDensityGrids::water, 3, "1,5"}},
         {"Test hole 2: Mass of Pan (2400) must not be above Mass of Wet Soil + Pan (2350).",
          "Mass of Can, can 2 \"1,5\" is not a number.",
          "Left blank: Mass of Wet Soil and Mass of Dry Soil of test hole 2 and what needs them."}},
    };
    for (const auto &c : cases) {
        FieldDensityGrids g = twoTextbookHoles(c.hole2);
        EXPECT_EQ(FieldDensityMessage(CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"))),
                  c.lines)
            << c.name;
        EXPECT_EQ(column(g.summary, 1, 2, 4), (QStringList{"1.61", "1.34", "89.33"})) << c.name;
    }

    // Without a cone calibration typed, the hole's sand lacks a cause no other line names.
    FieldDensityGrids g;
    setColumn(g.wsoil, 1, {"2350", "350"});
    setColumn(g.volume, 1, {"7000", "3500"});
    setColumn(g.water, 1, {"150", "130", "30"});
    setColumn(g.summary, 1, {"1.50"});
    EXPECT_EQ(FieldDensityMessage(CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"))),
              QStringList{"Left blank: Mass of Sand in Hole of test hole 1 and what needs it."});
    EXPECT_EQ(column(g.summary, 1, 2, 4), (QStringList{"", "", ""}));
}

TEST(FieldDensityCalculation, ZeroDivisorsLeaveTheirCellsBlankAndAreNamed)
{
    FieldDensityGrids g;
    setColumn(g.wsand, 1, {"6000", "4350"});
    setColumn(g.dsand, 1, {"4100", "5510"});
    // Hole 1: dry soil 0; hole 2: no volume (not dug); hole 3: computed throughout.
    for (int i = 1; i <= 3; ++i) {
        setColumn(g.wsoil, i, {"2350", "350"});
        setColumn(g.water, i, {"150", "130", "30"});
        setColumn(g.summary, i, {"1.50"});
    }
    setColumn(g.volume, 1, {"7000", "3500"});
    setColumn(g.volume, 3, {"7000", "3500"});
    setColumn(g.water, 1, {"150", "30", "30"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("10.16"), QStringLiteral("11.64"));
    EXPECT_EQ(g.water.cell(5, 1), "0");
    EXPECT_EQ(g.water.cell(6, 1), "");
    EXPECT_EQ(column(g.summary, 1, 3, 4), (QStringList{"", ""}));
    EXPECT_EQ(column(g.summary, 2, 2, 4), (QStringList{"", "", ""}));
    // Hole 3: 7000 - 3500 - 1650 = 1850 g, 1850 / 1.49 = 1241.61 cm^3, 2000 / 1241.61 = 1.61, 1.61 / 1.2 = 1.34,
    // 1.34 / 1.50 = 89.33 %.
    EXPECT_EQ(column(g.summary, 3, 2, 4), (QStringList{"1.61", "1.34", "89.33"}));
    EXPECT_EQ(st.inputs, (QStringList{"Initial Mass of Sand + Jar + Cone, test hole 2 is blank.",
                                      "Final Mass of Sand + Jar + Cone, test hole 2 is blank."}));
    EXPECT_EQ(st.missing, (QStringList{"Test hole 2: Mass of Sand in Hole (no initial mass of sand + jar + cone)",
                                       "Test hole 2: Volume of Hole (no mass of sand in hole)",
                                       "Test hole 1: Water Content (the mass of dry soil is 0)",
                                       "Test hole 1: Dry Density in Field (no water content)",
                                       "Test hole 1: Relative Compaction (no dry density in field)",
                                       "Test hole 2: Wet Density in Field (no volume of hole)",
                                       "Test hole 2: Dry Density in Field (no wet density in field)",
                                       "Test hole 2: Relative Compaction (no dry density in field)"}));
}

TEST(FieldDensityCalculation, ImpossibleMoldInputsWarnAndAreNamed)
{
    // The mold: a negative diameter (once squared into a volume) warns and is named, and an empty mold above the
    // full one gives no mass of sand (once -1410 g and a density of -1.49).
    FieldDensityGrids g = partExample();
    setColumn(g.dsand, 1, {"5510", "4100"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QStringLiteral("-10.16"), QStringLiteral("11.64"));
    EXPECT_TRUE(st.moldMissing);
    EXPECT_EQ(st.inputs, (QStringList{"Diameter (cm) is -10.16: it must be above 0.",
                                      "Determination 1: Mass of Empty Mold + Baseplate (5510) must not be above "
                                      "Mass of Mold + Sand + Baseplate (4100)."}));
    EXPECT_EQ(column(g.dsand, 1, 3, 5), (QStringList{"", "", ""}));
    EXPECT_EQ(row(g.dsand, 5), (QStringList{"", "", ""}));
}

TEST(FieldDensityCalculation, TooWideOrBeyondResultIsLeftBlankAndNamed)
{
    // 12.3456789012 - 0.000001 = 12.3456779012: thirteen characters in general form, too wide for ten.
    FieldDensityGrids g;
    setColumn(g.wsoil, 4, {"12.3456789012", "0.000001"});
    const FieldDensityStatus st = CalculateFieldDensity(g, QString(), QString());
    EXPECT_EQ(g.wsoil.cell(3, 4), "");
    EXPECT_EQ(st.missing.first(), "Test hole 4: Mass of Wet Soil (wider than its 10 characters)");

    // 99999999 - 0.5 = 99999998.5 g of sand in the cone, more than any balance of the laboratory weighs: named with
    // what it came from, left blank and out of the average, which no other determination gives.
    FieldDensityGrids cone;
    setColumn(cone.wsand, 1, {"99999999", "0.5", "", "old"});
    const FieldDensityStatus beyond = CalculateFieldDensity(cone, QString(), QString());
    EXPECT_EQ(cone.wsand.cell(3, 1), "");
    EXPECT_EQ(row(cone.wsand, 4), (QStringList{"", "", ""}));
    EXPECT_EQ(beyond.missing.first(), "Determination 1: Mass of Sand in Cone (beyond a mass of 0 to 50000 g)");
    EXPECT_EQ(beyond.causes, QStringList{"Determination 1: Mass of Sand in Cone would be 99999998.50 g, beyond a mass "
                                         "of 0 to 50000 g, from Initial Mass of Sand + Jar + Cone less Final Mass of "
                                         "Sand + Jar + Cone."});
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
