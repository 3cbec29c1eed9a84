// "Plot Graph" worked out of the grids: a textbook bearing ratio test checked by hand from the readings to the
// design value, the axes the two graphs draw, and what is left blank or undrawn (no reading at 0.1 in, no type of
// test, molds of equal dry density, dry densities not yet known, an appended empty row).
#include "programs/tamsel/graphs.h"

#include "frame/pages/reporttesting.h"
#include "platform/recorder.h"
#include "programs/checks/pagelint.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// Three molds of 2000 cm^3 on 4000 g molds, water contents 20, 21 and 22 % before soaking and 23 % after, read
// with K = 2.5 lb/div at 0, 0.1 and 0.2 in.
TamselGrids textbookTest()
{
    TamselGrids g;
    const char *const wet[6] = {"150", "151", "152", "153", "153", "153"};
    const char *const moldAndSoil[6] = {"8400", "8200", "8000", "8500", "8320", "8140"};
    for (int c = 1; c <= 6; ++c) {
        g.water.setCell(1, c, QString::number(c));
        g.water.setCell(2, c, QString::fromLatin1(wet[c - 1]));
        g.water.setCell(3, c, QStringLiteral("130"));
        g.water.setCell(4, c, QStringLiteral("30"));
        g.compaction.setCell(1, c, QStringLiteral("A%1").arg((c - 1) % 3 + 1));
        g.compaction.setCell(2, c, QStringLiteral("56 5"));
        g.compaction.setCell(3, c, QStringLiteral("2000"));
        g.compaction.setCell(4, c, QString::fromLatin1(moldAndSoil[c - 1]));
        g.compaction.setCell(5, c, QStringLiteral("4000"));
    }
    g.penetrate = TextTable(3, kTamselPenetrateCols);
    const char *const rows[3][4] = {{"0", "0", "0", "0"}, {"0.1", "120", "80", "40"}, {"0.2", "180", "126", "72"}};
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 4; ++m)
            g.penetrate.setCell(r, m == 0 ? 0 : 3 * m - 2, QString::fromLatin1(rows[r][m]));
    CalculateBearingRatio(g, QStringLiteral("2.5"), QStringLiteral("11.64"));
    return g;
}

TEST(TamselPlotTest, TextbookTestByHandFromReadingsToDesignValue)
{
    TamselGrids g = textbookTest();
    // Stresses: 120 div x 2.5 = 300 lb over 3 in^2 = 100 lb/in^2; 126 x 2.5 = 315 lb = 105 lb/in^2.
    EXPECT_EQ(g.penetrate.cell(1, 3), "100.00");
    EXPECT_EQ(g.penetrate.cell(1, 6), "66.67");
    EXPECT_EQ(g.penetrate.cell(2, 6), "105.00");
    // Dry densities: 2.25 / 1.23 = 1.829, 2.16 / 1.23 = 1.756, 2.07 / 1.23 = 1.683 after soaking.
    EXPECT_EQ(g.water.cell(6, 1), "21.00");
    EXPECT_EQ(g.compaction.cell(7, 1), "1.82");
    EXPECT_EQ(g.compaction.cell(7, 4), "1.83");

    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    const TamselPlotResult result = PlotTamselGraphs(g, 1, summary);
    EXPECT_TRUE(result.messages.isEmpty()) << result.messages.join(u'\n').toStdString();
    const QStringList expected[kTamselSummaryRows] = {
        {"A1", "A2", "A3"},
        {"56", "56", "56"},
        {"10.00", "6.67", "3.33"},   // 100, 66.67, 33.33 of 1000 lb/in^2
        {"10.00", "7.00", "4.00"},   // 150, 105, 60 of 1500 lb/in^2
        {"1.83", "1.76", "1.68"},    // soaked: the after-soaking densities
        {"20.00", "21.00", "22.00"}, // before soaking, each mold's own container
        {"", "", ""},                // no swell readings
        {"2.727", "3.457", "4.270"}, // (8500 - 8400) x 120 / 4400, 120 x 121 / 4200, 140 x 122 / 4000
    };
    for (int r = 0; r < kTamselSummaryRows; ++r)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(summary.cell(r, j), expected[r][j - 1]) << "row " << r << " mold " << j;
    ASSERT_GT(result.plot.curve02.rows(), 2);

    // Mold 1's ratios are equal, so the 0.2 in set: the spline through (1.83, 10), (1.76, 7), (1.68, 4) has
    // M2 = 6 (37.5 - 42.857) / (2 x -0.15) = 107.14; the target 1.90 x 95 % = 1.805 is first bracketed by the rows
    // at 1.810 and 1.805, and S(1.81) = 9.1429 - 0.0230 = 9.12.
    const DesignRatio d = DesignBearingRatio(g, false, QStringLiteral("1.90"), QStringLiteral("95"));
    ASSERT_TRUE(d.value.has_value()) << d.reason.toStdString();
    EXPECT_EQ(*d.value, "9.12");
}

TEST(TamselPlotTest, MissingRatiosNoTypeAndEqualDensitiesAreToldNotDrawn)
{
    TamselGrids g = textbookTest();
    g.penetrate.setCell(1, 0, QStringLiteral("0.11")); // no reading at exactly 0.1 in
    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    TamselPlotResult r = PlotTamselGraphs(g, 0, summary);
    EXPECT_EQ(summary.cell(2, 1), "");
    EXPECT_EQ(summary.cell(3, 1), "10.00");
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_TRUE(r.messages[0].contains("0.1 in") && r.messages[0].contains("A1, A2, A3"));
    EXPECT_TRUE(r.messages[1].contains("No type of test"));
    EXPECT_EQ(r.plot.curve01.rows(), 0);

    // With no type the density graph keeps its frames and captions, but has no axis from 100 and no curve.
    RecordingSurface s;
    DrawDensityRatioGraph(s, QRectF(QPointF(0, 0), TamselGraphLayout().outer), r.plot);
    EXPECT_TRUE(findText(s, QStringLiteral("Dry Density, g/cm^3")));
    EXPECT_FALSE(findText(s, QStringLiteral("100.00")));
    EXPECT_FALSE(findText(s, QStringLiteral("0")));

    g.compaction.setCell(7, 5, g.compaction.cell(7, 4)); // molds 1 and 2 equally dense after soaking
    r = PlotTamselGraphs(g, 1, summary);
    // The refused curve is told, then the densities it was to pass through.
    ASSERT_GE(r.messages.size(), 2);
    EXPECT_TRUE(r.messages[r.messages.size() - 2].contains("cannot be drawn")) << r.messages.join(u'\n').toStdString();
    EXPECT_TRUE(r.messages.last().startsWith(
        QStringLiteral("Dry densities after soaking %1, %1 and ").arg(g.compaction.cell(7, 4))))
        << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(r.plot.curve02.rows(), 0);
}

TEST(TamselPlotTest, DensitiesNotYetKnownAreNeitherTabulatedNorPlotted)
{
    // The containers after soaking not yet weighed: the after-soaking dry densities are unknown, so the soaked
    // test has no density to put in its table or on its graph, and no curve; the penetration graph still plots.
    TamselGrids g = textbookTest();
    for (int c = 4; c <= 6; ++c)
        for (int r = 2; r <= 4; ++r)
            g.water.setCell(r, c, QString());
    CalculateBearingRatio(g, QStringLiteral("2.5"), QStringLiteral("11.64"));
    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    const TamselPlotResult r = PlotTamselGraphs(g, 1, summary);
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(summary.cell(4, j), "") << j;
    EXPECT_EQ(summary.cell(2, 1), "10.00");
    EXPECT_EQ(r.plot.curve01.rows(), 0);
    EXPECT_TRUE(r.messages.join(u'\n').contains("cannot be drawn")) << r.messages.join(u'\n').toStdString();
    const QRectF target(QPointF(0, 0), TamselGraphLayout().outer);
    RecordingSurface density, stress;
    DrawDensityRatioGraph(density, target, r.plot);
    DrawStressPenetrationGraph(stress, target, r.plot);
    auto markers = [](const RecordingSurface &s) {
        int n = 0;
        for (const RecordedItem &i : s.items())
            n += i.kind == RecordedItem::Kind::Ellipse;
        return n;
    };
    EXPECT_EQ(markers(density), 0);
    EXPECT_EQ(markers(stress), 4); // molds 1 and 2 at 0.1 and 0.2 in
}

std::vector<QString> textsOf(const RecordingSurface &s)
{
    std::vector<QString> out;
    for (const RecordedItem &t : s.texts())
        out.push_back(t.text);
    return out;
}

bool has(const RecordingSurface &s, const char *text)
{
    return findText(s, QString::fromLatin1(text)).has_value();
}

TEST(TamselPlotTest, AxesOfBothGraphs)
{
    TamselGrids g = textbookTest();
    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    const TamselPlot plot = PlotTamselGraphs(g, 1, summary).plot;
    const QRectF target(QPointF(0, 0), TamselGraphLayout().outer);

    // Stresses up to 150: step 25, 7 divisions, top label 175; the last penetration 0.2 gives 3 divisions.
    RecordingSurface stress;
    DrawStressPenetrationGraph(stress, target, plot);
    for (const char *label : {"0", "25", "150", "175", "0.10", "0.20", "0.30", "Penetration, in"})
        EXPECT_TRUE(has(stress, label)) << label;
    EXPECT_FALSE(has(stress, "200"));
    EXPECT_TRUE(has(stress, "Resistant of Penetration, lb/in^2"));

    // Ratios up to 10: step 5, top label 15. Densities 1.68 to 1.83: bottom 1.6, top 1.8 + 0.1, and
    // 2 x (1.9000000000000001 - 1.6) / 0.1 lies just above 6: six divisions, 1.65 to 1.90, 1.60 at the left end.
    RecordingSurface density;
    DrawDensityRatioGraph(density, target, plot);
    for (const char *label : {"0", "5", "10", "15", "1.60", "1.65", "1.85", "1.90"})
        EXPECT_TRUE(has(density, label)) << label;
    EXPECT_FALSE(has(density, "1.95"));
    EXPECT_FALSE(has(density, "20"));
    int curveSegments = 0;
    for (const RecordedItem &i : density.items())
        curveSegments += i.kind == RecordedItem::Kind::Line && i.color == QColor(255, 0, 255);
    EXPECT_GT(curveSegments, 50); // two curves over 0.15 g/cm^3 in steps of 0.005

    // An appended empty row neither plots nor sets the penetration axis.
    g.penetrate.setRows(4);
    const TamselPlot appended = PlotTamselGraphs(g, 1, summary).plot;
    EXPECT_EQ(appended.penetrate.rows(), 3);
    RecordingSurface again;
    DrawStressPenetrationGraph(again, target, appended);
    EXPECT_EQ(textsOf(again), textsOf(stress));
}

// A base course read with K = 10 lb/div: 500 div at 0.2 in is 1666.67 lb/in^2 (a ratio of 111 %), and mold 3's
// weights after soaking typed 246 g apart, a wet density of 246 / 2000 = 0.123 g/cm^3, no compacted soil's: it is
// named and blank, and the density axis keeps to the other molds'. Neither graph piles its labels: the stress axis by
// 50 would stack 34 of them.
TEST(TamselPlotTest, LargeStressesAndAStrayDensityKeepTheirLabelsApart)
{
    TamselGrids g = textbookTest();
    g.penetrate.setCell(2, 1, QStringLiteral("500"));
    g.compaction.setCell(4, 6, QStringLiteral("4246"));
    const QStringList told = CalculateBearingRatio(g, QStringLiteral("10"), QStringLiteral("11.64"));
    ASSERT_EQ(g.penetrate.cell(2, 3), "1666.67");
    ASSERT_EQ(g.compaction.cell(7, 6), "");
    EXPECT_TRUE(told.join(u'\n').contains(QStringLiteral("Wet Density 0.123 g/cm3, below 1.3")))
        << told.join(u'\n').toStdString();
    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    const TamselPlot plot = PlotTamselGraphs(g, 1, summary).plot;
    EXPECT_EQ(summary.cell(3, 1), "111.11");
    const QRectF target(QPointF(0, 0), TamselGraphLayout().outer);
    RecordingSurface stress, density;
    DrawStressPenetrationGraph(stress, target, plot);
    DrawDensityRatioGraph(density, target, plot);
    for (const RecordingSurface *s : {&stress, &density})
        for (const QString &fault : lintPage(s->items(), target))
            EXPECT_FALSE(fault.contains(QStringLiteral(" overlaps "))) << fault.toStdString();
    // The stress labels still reach past 1666.67 on a whole step of the series; 50 is no longer one of them.
    EXPECT_FALSE(has(stress, "50"));
    EXPECT_TRUE(has(stress, "100") || has(stress, "200"));
    EXPECT_TRUE(has(stress, "1700") || has(stress, "1800") || has(stress, "2000"));
    // The density axis keeps to the molds' own densities: 0.00, 0.10 and 0.15 are no labels.
    EXPECT_FALSE(has(density, "0.00"));
    EXPECT_FALSE(has(density, "0.10"));
    EXPECT_FALSE(has(density, "0.15"));
}

// Penetrations typed in hundredths (10 and 20 for 0.1 and 0.2 in) and K = 25000 lb/div for 2.5: 201 divisions of
// 0.1 in across, and loads to 180 x 25000 = 4500000 lb, beyond the piston's 18000 lb: named and left blank with their
// stresses, so the plot keeps its readable stress axis; no label touches the plot's frame or the caption.
TEST(TamselPlotTest, ReadingsTypedAHundredTimesTooLargeLeaveAReadablePlot)
{
    TamselGrids g = textbookTest();
    g.penetrate.setCell(1, 0, QStringLiteral("10"));
    g.penetrate.setCell(2, 0, QStringLiteral("20"));
    const QStringList told = CalculateBearingRatio(g, QStringLiteral("25000"), QStringLiteral("11.64"));
    ASSERT_EQ(g.penetrate.cell(2, 3), "") << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.join(u'\n').contains(QStringLiteral("lies beyond a load of 0 to 18000 lb")));
    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    const TamselPlot plot = PlotTamselGraphs(g, 1, summary).plot;
    const QRectF target(QPointF(0, 0), TamselGraphLayout().outer);
    RecordingSurface stress;
    DrawStressPenetrationGraph(stress, target, plot);
    const QStringList faults = lintPage(stress.items(), target);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_FALSE(has(stress, "1E6"));
    EXPECT_TRUE(has(stress, "0"));
    EXPECT_TRUE(has(stress, "20.10")); // the penetration axis still ends at its last division
}

// The curves' lines of one box: one whose only cause is dry densities an earlier line named for the test's condition
// goes; otherwise the design value's line goes into that of both curves, so the cause is said once.
TEST(TamselCurveLines, SaidOnceInTheirBox)
{
    const QString wet =
        QStringLiteral("Mold M11 (after soaking): Wet Density 548.91 g/cm3, above 3.0, from \"Weight of "
                       "TAMSEL Mold + Compaction Soil\" in \"Volume of Mold\"; left blank.");
    const QString design =
        QStringLiteral("The dry density - bearing ratio curve cannot be drawn through the three molds: "
                       "the dry density (after soaking) of %1 blank; the design value is left blank.");
    const QString curves =
        QStringLiteral("The dry density - bearing ratio curves cannot be drawn (the dry density of %1 "
                       "blank); only their points are shown.");
    const QString merged =
        QStringLiteral("The dry density - bearing ratio curves cannot be drawn (the dry density of %1 "
                       "blank); only their points are shown, and the design value is left blank.");
    const QString loads = QStringLiteral("Load of molds M11 and M12, readings 2-61, is too wide for its 10 characters: "
                                         "\"Prov. Ring Constant, K\" 1e300 x dial readings; left blank, with what "
                                         "follows.");
    const QString single = QStringLiteral("Load of mold M11, reading 11, 1E+301, is too wide for its 10 characters: "
                                          "\"Load Dial Reading\" 100 x \"Prov. Ring Constant, K\" 1e299; it and its "
                                          "stress are left blank.");
    const QString noStress =
        QStringLiteral("No stress at 0.1 and 0.2 in for %1: the bearing ratios there are left blank.");
    const QString ratioDesign =
        QStringLiteral("The dry density - bearing ratio curve cannot be drawn through the three "
                       "molds: the bearing ratio at 0.2 in of %1 blank; the design value is "
                       "left blank.");
    const QString ratioCurve = QStringLiteral("The dry density - bearing ratio curve at %1 in cannot be drawn through "
                                              "the three molds (the bearing ratio at %1 in of %2 blank); only its "
                                              "points are shown.");
    const struct {
        const char *what;
        QStringList lines;
        bool unsoaked;
        QStringList said;
    } cases[] = {
        {"the mold's dry density named before",
         {wet, design.arg("mold M11 is"), curves.arg("mold M11 is")},
         false,
         {wet}},
        {"named for the other condition",
         {wet, design.arg("mold M11 is"), curves.arg("mold M11 is")},
         true,
         {wet, merged.arg("mold M11 is")}},
        {"one of two molds named before",
         {wet, design.arg("molds M11 and M12 are"), curves.arg("molds M11 and M12 are")},
         false,
         {wet, merged.arg("molds M11 and M12 are")}},
        {"nothing named before",
         {design.arg("mold M11 is"), curves.arg("mold M11 is")},
         false,
         {merged.arg("mold M11 is")}},
        // Loads of molds M11 and M12 too wide, left blank with what follows: their stresses and ratios, the curves
        // and the design value lacking them follow; a mold the load line does not name is still said.
        {"ratios of molds whose loads are too wide",
         {loads, noStress.arg("molds M11 and M12"), ratioDesign.arg("molds M11 and M12 are"),
          ratioCurve.arg("0.1", "molds M11 and M12 are"), ratioCurve.arg("0.2", "mold M12 is")},
         false,
         {loads}},
        {"a ratio of a mold whose load is not too wide",
         {loads, noStress.arg("molds M11, M12 and M13"), ratioCurve.arg("0.1", "mold M13 is")},
         false,
         {loads, noStress.arg("molds M11, M12 and M13"), ratioCurve.arg("0.1", "mold M13 is")}},
        {"a single load too wide says only its stress",
         {single, noStress.arg("mold M11")},
         false,
         {single, noStress.arg("mold M11")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TamselCurveLinesSaidOnce(c.lines, c.unsoaked), c.said) << c.what;
}

} // namespace
} // namespace gv
