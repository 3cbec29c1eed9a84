// The bearing capacity calculation against hand-worked values: the hand-worked example of three layers, the corrected
// counts above 15, a typed 0 as a reading, a range over a probing record worked by hand, and the refused ranges.
#include "programs/zobrintal/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

QStringList counts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *c : list)
        out << QString::fromUtf8(c);
    return out;
}

TEST(ProbingCalculation, HandWorkedExampleOfThreeLayers)
{
    const QStringList n = counts({"10", "20", "3"});
    // Hand values: N' 20 -> Int(15 + 2.5) = 17; clay (N' + 0.954) x 1.92, sand (N' - 3.57) x 1.6.
    const struct {
        const char *n, *corrected, *clay, *sand;
    } rows[] = {{"10", "10", "21.03", "10.29"}, {"20", "17", "34.47", "21.49"}, {"3", "3", "7.59", "-"}};
    // (21.03 + 34.47 + 7.59) / 3 / 2.5 = 8.412; (10.29 + 21.49 + 0) / 3 / 2.5 = 4.237.
    for (const auto &[from, to] : {std::pair{"", ""}, std::pair{"0", "0.6"}}) {
        SCOPED_TRACE(std::string(from) + "/" + to);
        const BearingResults r = CalculateBearingCapacity(n, QString::fromUtf8(from), QString::fromUtf8(to));
        EXPECT_EQ(r.layers, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.rows.cell(i, 0), QStringList({"0.20", "0.40", "0.60"})[i]);
            EXPECT_EQ(r.rows.cell(i, 1), rows[i].n);
            EXPECT_EQ(r.rows.cell(i, 2), rows[i].corrected);
            EXPECT_EQ(r.rows.cell(i, 3), rows[i].clay);
            EXPECT_EQ(r.rows.cell(i, 4), rows[i].sand);
        }
        EXPECT_EQ(r.rows.cell(3, 1), "");
        EXPECT_EQ(r.rows.cell(29, 0), "6.00");
        EXPECT_EQ(r.clay, "8.41");
        EXPECT_EQ(r.sand, "4.24");
        EXPECT_TRUE(r.refusal.isEmpty());
    }
}

TEST(ProbingCalculation, CorrectedCounts)
{
    const struct {
        const char *n, *corrected;
    } cases[] = {{"15", "15"}, {"16", "15"}, {"17", "16"}, {"20", "17"}, {"31", "23"}, {"12.5", "12.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(correctedCount(QString::fromUtf8(c.n)), c.corrected) << c.n;
    EXPECT_EQ(sandCapacity(4), "0.69"); // 0.43 x 1.6 = 0.688
}

TEST(ProbingCalculation, ATypedZeroIsAReadingAndBlanksBelowTheLastCountEndTheProfile)
{
    const BearingResults r = CalculateBearingCapacity(counts({"0", "8", "  ", ""}), {}, {});
    ASSERT_EQ(r.layers, 2);
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(r.rows.cell(0, 2), "0");
    EXPECT_EQ(r.rows.cell(0, 3), "1.83"); // 0.954 x 1.92 = 1.832
    EXPECT_EQ(r.rows.cell(0, 4), "-");
    for (int c = 1; c < kResultCols; ++c)
        EXPECT_EQ(r.rows.cell(2, c), "");
    // (1.83 + 17.19) / 2 / 2.5 = 3.804; (0 + 7.09) / 2 / 2.5 = 1.418.
    EXPECT_EQ(r.clay, "3.80");
    EXPECT_EQ(r.sand, "1.42");
}

// A count between counted layers that is blank, no number or below 0: that layer's results are blank and it is named;
// the layers below are still computed and the averages count the layers with results. Layers 0 and 2 of the worked
// example: (21.03 + 7.59) / 2 / 2.5 = 5.724; (10.29 + 0) / 2 / 2.5 = 2.058.
TEST(ProbingCalculation, ABlankUnreadableOrNegativeCountBlanksItsLayerAndIsNamed)
{
    const struct {
        const char *typed, *named;
    } cases[] = {
        {"", "Blows per 20 cm, layer 0.20 - 0.40 m is blank."},
        {"  ", "Blows per 20 cm, layer 0.20 - 0.40 m is blank."},
        {"1,5", "Blows per 20 cm, layer 0.20 - 0.40 m \"1,5\" is not a number."},
        {"12a", "Blows per 20 cm, layer 0.20 - 0.40 m \"12a\" is not a number."},
        {"-", "Blows per 20 cm, layer 0.20 - 0.40 m \"-\" is not a number."},
        {"1E309", "Blows per 20 cm, layer 0.20 - 0.40 m \"1E309\" is not a number."},
        {"-6", "Blows per 20 cm, layer 0.20 - 0.40 m is -6: it must be 0 or more."},
        {"1e300", "Blows per 20 cm, layer 0.20 - 0.40 m is 1e300: it is too large to work."},
        {"123456789012345678", "Blows per 20 cm, layer 0.20 - 0.40 m is 1.23456789E+17: it is too large to work."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        for (const auto &[from, to] : {std::pair{"", ""}, std::pair{"0", "0.6"}}) {
            const BearingResults r =
                CalculateBearingCapacity(counts({"10", c.typed, "3"}), QString::fromUtf8(from), QString::fromUtf8(to));
            EXPECT_EQ(r.rows.cell(1, 0), "0.40");
            for (int col = 1; col < kResultCols; ++col)
                EXPECT_EQ(r.rows.cell(1, col), "") << col;
            EXPECT_EQ(r.rows.cell(0, 3), "21.03");
            EXPECT_EQ(r.rows.cell(2, 3), "7.59");
            EXPECT_EQ(r.rows.cell(2, 4), "-");
            EXPECT_EQ(r.clay, "5.72") << from << "/" << to;
            EXPECT_EQ(r.sand, "2.06") << from << "/" << to;
            EXPECT_TRUE(r.messages.contains(QString::fromUtf8(c.named))) << r.messages.join(u'\n').toStdString();
        }
    }
    // Blanks below the last count end the probing: nothing is named.
    EXPECT_TRUE(CalculateBearingCapacity(counts({"10", "20", "3", "  "}), {}, {}).messages.isEmpty());
    // A layer described below the last count has lost its count: it is named.
    QStringList soils(kProbingLayers);
    soils[3] = QStringLiteral("Sand, loose");
    EXPECT_EQ(CalculateBearingCapacity(counts({"10", "20", "3", "  "}), {}, {}, soils).messages,
              QStringList{"Blows per 20 cm, layer 0.60 - 0.80 m: the soil is described but the count is blank, so the "
                          "layer is left out of the results."});
}

// Counts above the log's 100 blows are worked as typed and named once, each with its layer; 100 itself is on the scale.
// By hand: N' of 200 = Int(15 + 185 / 2) = 107, clay (107 + 0.954) x 1.92 = 207.27.
TEST(ProbingCalculation, CountsBeyondTheLogsScaleAreNamedOnce)
{
    const BearingResults one =
        CalculateBearingCapacity(counts({"4", "6", "8", "12", "16", "22", "200", "100"}), {}, {});
    EXPECT_EQ(one.messages, QStringList{"Blows per 20 cm, layer 1.20 - 1.40 m: 200 is beyond the log's scale of 0 to "
                                        "100 blows and is drawn at its edge with an arrow. Its results are left out "
                                        "of the averages."});
    EXPECT_EQ(one.rows.cell(6, 2), "107");
    EXPECT_EQ(one.rows.cell(6, 3), "207.27");
    const BearingResults two = CalculateBearingCapacity(counts({"150", "6", "250.00000000000001"}), {}, {});
    ASSERT_EQ(two.messages.size(), 1);
    EXPECT_EQ(two.messages[0], "Blows per 20 cm, layers 0.00 - 0.20 m (150), 0.40 - 0.60 m (250): beyond "
                               "the log's scale of 0 to 100 blows, drawn at its edge with an arrow. Their results are "
                               "left out of the averages.");
    // Left out of the averages: only the layer 0.20 - 0.40 m of 6 blows, clay (6 + 0.954) x 1.92 = 13.35 / 2.5 =
    // 5.34 and sand (6 - 3.57) x 1.6 = 3.89 / 2.5 = 1.56.
    EXPECT_EQ(two.clay, "5.34");
    EXPECT_EQ(two.sand, "1.56");
    // A range holding only counts beyond the scale averages nothing, saying why.
    const BearingResults only = CalculateBearingCapacity(counts({"150", "6", "250"}), "0", "0.2");
    EXPECT_EQ(only.clay, "");
    EXPECT_EQ(only.refusal, "Every counted layer between \"From\" and \"To\" is beyond the log's scale: the averages "
                            "are left blank.");
}

// A count past 300 blows, more than any crew keeps driving to, was worked and shown (N' 607 and a clay capacity of
// 1167.27 t/m2 for 1200): it is named with its layer and value, and the layer's results are left blank and out of
// the averages, those of the 4 and 6 blows alone: clay ((4 + 0.954) x 1.92 + (6 + 0.954) x 1.92) / 2 / 2.5 =
// (9.51 + 13.35) / 5 = 4.57; 300 itself is a count.
TEST(ProbingCalculation, ACountPastAnyProbingsIsNamedAndItsLayerLeftBlank)
{
    const BearingResults r = CalculateBearingCapacity(counts({"4", "6", "1200"}), {}, {});
    EXPECT_EQ(r.messages, QStringList{"Blows per 20 cm, layer 0.40 - 0.60 m is 1200, beyond 0 to 300 blows: no probing "
                                      "counts so many; its results are left blank."});
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(r.rows.cell(2, c), "") << c;
    EXPECT_EQ(r.clay, "4.57");
    const BearingResults edge = CalculateBearingCapacity(counts({"4", "6", "300"}), {}, {});
    EXPECT_EQ(edge.rows.cell(2, 1), "300");
    EXPECT_EQ(edge.rows.cell(2, 2), "157"); // Int(15 + 285 / 2)
}

// A probing record worked by hand: counts 4 6 8 12 16 22 25 30 14 9 down to 2.00 m. Layers 5 to 9 (bottoms 1.20 to
// 2.00) have N' 18 20 22 14 9, clay 36.39 40.23 44.07 28.71 19.11 (sum 168.51) and sand 23.09 26.29 29.49 16.69
// 8.69 (sum 104.25): averages 168.51 / 5 / 2.5 = 13.48 and 104.25 / 12.5 = 8.34.
// A count typed a tenth of itself, 1.2 for 12, is no count of blows: named with its layer, whose results stay blank
// and out of the averages (those of 4 and 8 alone: clay (9.51 + 17.19) / 2 / 2.5 = 5.34).
TEST(ProbingCalculation, APartOfABlowIsNamedAndItsLayerLeftBlank)
{
    const BearingResults r = CalculateBearingCapacity(counts({"4", "1.2", "8"}), {}, {});
    EXPECT_TRUE(r.messages.contains(QStringLiteral("Blows per 20 cm, layer 0.20 - 0.40 m is 1.2: blows are counted "
                                                   "whole; its results are left blank.")))
        << r.messages.join(u'\n').toStdString();
    for (int c = 1; c < kResultCols; ++c)
        EXPECT_EQ(r.rows.cell(1, c), "") << c;
    EXPECT_EQ(r.clay, "5.34");
}

TEST(ProbingCalculation, RangesOfAProbingRecord)
{
    const QStringList record = counts({"4", "6", "8", "12", "16", "22", "25", "30", "14", "9"});
    const struct {
        const char *from, *to, *clay, *sand;
    } cases[] = {
        {"1.0", "2.0", "13.48", "8.34"},
        {"1.0", "1.3", "14.56", "9.24"}, // off the 0.2 m step: layer 5 alone, 36.39 / 2.5 and 23.09 / 2.5
    };
    for (const auto &c : cases) {
        const BearingResults r = CalculateBearingCapacity(record, QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        EXPECT_EQ(r.clay, c.clay) << c.from << " " << c.to;
        EXPECT_EQ(r.sand, c.sand) << c.from << " " << c.to;
    }
    // From 0.9 / 0.2 = 4.5 goes to the even 4: layers 4 (N' 15: clay 30.63, sand 18.29) and 5.
    // (30.63 + 36.39) / 2 / 2.5 = 13.404; (18.29 + 23.09) / 2 / 2.5 = 8.276.
    const BearingResults half = CalculateBearingCapacity(record, QStringLiteral("0.9"), QStringLiteral("1.2"));
    EXPECT_EQ(half.rows.cell(4, 3), "30.63");
    EXPECT_EQ(half.rows.cell(4, 4), "18.29");
    EXPECT_EQ(half.clay, "13.40");
    EXPECT_EQ(half.sand, "8.28");
}

TEST(ProbingCalculation, RefusedRangesLeaveBothAveragesBlank)
{
    const QStringList full = [] {
        QStringList l;
        for (int i = 0; i < kProbingLayers; ++i)
            l << QStringLiteral("10");
        return l;
    }();
    const struct {
        QStringList counts;
        const char *from, *to;
        const char *named; // the line naming an input; none: nothing named
    } cases[] = {
        {counts({"", "1,5"}), "", "", "Blows per 20 cm, layer 0.20 - 0.40 m \"1,5\" is not a number."},
        {full, "1.0", "1.0", nullptr}, // To not deeper than From
        {full, "2.0", "1.0", nullptr},
        {full, "1.0", "", "To is blank."},   // blank after a From
        {full, "", "1.0", "From is blank."}, // blank before a To
        {full, "0", "", "To is blank."},     // once read as both 0: no range
        {full, "1,5", "2.0", "From \"1,5\" is not a number."},
        {full, "5.9", "6.0", nullptr},                        // From of 5.9 m or deeper
        {full, "1E300", "1E301", nullptr},                    // far below every layer
        {full, "-0.2", "1.0", nullptr},                       // From above the ground
        {full, "1", "800", nullptr},                          // To below the 6 m the probing counted
        {counts({"4", "6", "8", "12"}), "0.2", "1", nullptr}, // To below the 0.8 m counted
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + "/" + c.to);
        const BearingResults r = CalculateBearingCapacity(c.counts, QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        EXPECT_EQ(r.clay, "");
        EXPECT_EQ(r.sand, "");
        EXPECT_FALSE(r.refusal.isEmpty());
        if (c.named)
            EXPECT_TRUE(r.messages.contains(QString::fromUtf8(c.named))) << r.messages.join(u'\n').toStdString();
        else
            EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'\n').toStdString();
    }
    EXPECT_EQ(CalculateBearingCapacity(full, QStringLiteral("1"), QStringLiteral("800")).refusal,
              "\"To\" 800 m lies below the probing, counted down to 6.00 m: the averages are left blank; type a To "
              "within the counted layers.");
    // The last layer alone is a valid range.
    EXPECT_EQ(CalculateBearingCapacity(full, QStringLiteral("5.8"), QStringLiteral("6")).clay, "8.41");
}

} // namespace
} // namespace gv
