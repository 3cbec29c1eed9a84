/*
 * Checks the graph's scale, the line through two markers and the drawn graph against numbers
 * worked out by hand. The scale and fit tests call the functions directly. The graph tests draw on
 * a recording surface and then look through its texts, ellipses and lines, where the colour tells
 * the stored line (green) from the smooth curve (blue).
 */
#include "frame/samplegraph.h"

#include "platform/recorder.h"
#include "platform/textnum.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Two readings are enough to set both axes: the origin and the largest pair. No axis y is given,
// so the scale finds the stress in the second point's text, written to two decimals, while the
// largest strain goes in as a number.
SpecimenReadings readingsUpTo(double largestStress, double largestStrain)
{
    SpecimenReadings r;
    r.points = {{QStringLiteral("0.00000"), QStringLiteral("0.00")},
                {Format(largestStrain, u"#0.00000"), Format(largestStress, u"#0.00")}};
    r.largestX = largestStrain;
    return r;
}

// The stress bands: below 5000 in 500s, to 10000 in 1000s, above in 2000s; exactly 5000 stays in the 500 band.
TEST(SpecimenScale, StressStepAndDivisionsByTheLargestStress)
{
    struct Case {
        double stress;
        double step;
        // Divisions are the whole steps in the stress plus two: 4990 / 500 gives 9 + 2 = 11, and
        // 10003, just past the 1000 band, gives 5 whole steps of 2000 + 2 = 7.
        int divisions;
    } cases[] = {{0, 500, 2}, {4990, 500, 11}, {5000, 500, 12}, {7300, 1000, 9}, {10000, 1000, 12},
                 {10003, 2000, 7}, {13000, 2000, 8}};
    for (const Case &c : cases) {
        const SpecimenScale s = specimenScale(readingsUpTo(c.stress, 0.3), SpecimenAxes(), QSizeF(4575, 3495));
        EXPECT_EQ(s.yStep, c.step) << c.stress;
        EXPECT_EQ(s.divisions, c.divisions) << c.stress;
        EXPECT_DOUBLE_EQ(s.twipsPerDivision, 3495.0 / c.divisions) << c.stress;
    }
}

TEST(SpecimenScale, StrainStepIsASixthOfTheLargestStrainPlusTwoHundredths)
{
    // 0.30 / 6 + 0.02 = 0.07; nothing read gives 0.02.
    EXPECT_DOUBLE_EQ(specimenScale(readingsUpTo(100, 0.30), SpecimenAxes(), QSizeF(4575, 3495)).xStep, 0.07);
    // Without readings the step still has its addend, so it stays above zero and the twips per
    // unit can be worked out: 4575 / 6 / 0.02 = 38125.
    const SpecimenScale empty = specimenScale(SpecimenReadings(), SpecimenAxes(), QSizeF(4575, 3495));
    EXPECT_DOUBLE_EQ(empty.xStep, 0.02);
    EXPECT_DOUBLE_EQ(empty.twipsPerX, 4575.0 / 6 / 0.02);
}

TEST(SpecimenScale, StepFromTheRoundedLargestXPlusAnAddend)
{
    // 7.26 written "#0.0" is 7.3, rounded 7; (7 + 1) / 4 divisions = 2.
    SpecimenAxes axes;
    axes.xDivisions = 4;
    axes.xRoundedAddend = 1;
    SpecimenReadings r;
    r.largestX = 7.26;
    const SpecimenScale s = specimenScale(r, axes, QSizeF(4000, 3000));
    EXPECT_EQ(s.xDivisions, 4);
    EXPECT_DOUBLE_EQ(s.xStep, 2);
    // 4000 twips / 4 divisions / 2 units per division = 500 twips for one unit of x.
    EXPECT_DOUBLE_EQ(s.twipsPerX, 500);
}

TEST(SpecimenScale, PlotPositionsAndBack)
{
    const SpecimenScale s = specimenScale(readingsUpTo(7300, 0.30), SpecimenAxes(), QSizeF(4575, 3495));
    // Three divisions above the bottom on a 1000 step is 3000.
    EXPECT_NEAR(s.yAt(3495 - 3 * s.twipsPerDivision), 3000, 1e-9);
    // Strain 0.07 is one step, a sixth of the width; stress 2000 is two of the nine divisions up
    // from the bottom, and y counts down from the top.
    const QPointF p = s.at(0.07, 2000);
    EXPECT_NEAR(p.x(), 4575.0 / 6, 1e-9);
    EXPECT_NEAR(p.y(), 3495 - 2 * 3495.0 / 9, 1e-9);
    EXPECT_NEAR(s.xAt(p.x()), 0.07, 1e-12);
}

TEST(ReferenceLineFit, TwoPointsByHandAndRefusals)
{
    // The scale is filled by hand, not by specimenScale, so the fit is tested on its own. One
    // division of 3495 / 9 twips stands for 1000, so 3495 twips read as 9000, and 381.25 twips
    // across read as strain 0.01.
    SpecimenScale s;
    s.plotted = true;
    s.yStep = 1000;
    s.divisions = 9;
    s.twipsPerDivision = 3495.0 / 9;
    s.plotHeight = 3495;
    s.twipsPerX = 4575.0 / 6 / 0.02;
    // (0.01, 9000) and (0.02, 4500) in (strain, stress units below the top): b = -450000, a = 13500.
    const auto line = fitReferenceLine(QPointF(381.25, 3495), QPointF(762.5, 1747.5), s);
    ASSERT_TRUE(line);
    // Slope (4500 - 9000) / (0.02 - 0.01) = -450000, and back at strain 0 the line is at 9000 +
    // 4500 = 13500. The tolerances leave room for the fit's single precision.
    EXPECT_NEAR(Val(line->b), -450000, 0.5);
    EXPECT_NEAR(Val(line->a), 13500, 0.01);
    EXPECT_NEAR(Val(line->x1), 0.01, 1e-7);
    EXPECT_NEAR(Val(line->x2), 0.02, 1e-7);
    EXPECT_EQ(line->a.section(u'.', 1).size(), 3); // "#0.000"

    EXPECT_FALSE(fitReferenceLine(QPointF(50, 50), QPointF(50, 1490), s)); // both markers at one strain
    EXPECT_FALSE(fitReferenceLine(QPointF(0, 0), QPointF(100, 100), SpecimenScale())); // no plot yet
}

std::vector<QString> textsOf(const RecordingSurface &s)
{
    std::vector<QString> out;
    for (const RecordedItem &t : s.texts())
        out.push_back(t.text);
    return out;
}

TEST(SpecimenGraph, LabelsCaptionsAndLargeLabelsAsNumbers)
{
    RecordingSurface s = RecordingSurface::picture(5775, 4455);
    SpecimenGraphOptions opt;
    // 13000 takes the 2000 step with 6 + 2 = 8 divisions, so the stress labels end at 16000 and
    // 18000 must be missing; six strain steps of 0.07 end at 0.42.
    DrawSpecimenGraph(s, QRectF(0, 0, 5775, 4455), readingsUpTo(13000, 0.30), ReferenceLine(), opt);
    const auto texts = textsOf(s);
    auto has = [&](const QString &t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    for (const char *t : {"0.07", "0.42", "0.00", " 2000", " 8000", " 10000 ", " 16000 ", "Strain", "Stress, ksc"})
        EXPECT_TRUE(has(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(has(QStringLiteral(" 18000 ")));
}

TEST(SpecimenGraph, ReadingsCirclesAndTheStoredLineInGreen)
{
    RecordingSurface s = RecordingSurface::picture(5775, 4455);
    SpecimenReadings r = readingsUpTo(2000, 0.001);
    r.points.append({QStringLiteral("0.00200"), QStringLiteral("2500.00")});
    // largestX is a field of its own that adding a point does not change, so it is raised together
    // with the point.
    r.largestX = 0.002;
    SpecimenGraphOptions opt;
    DrawSpecimenGraph(s, QRectF(0, 0, 5775, 4455), r, ReferenceLine{"3000.000", "0", "0", "0.01"}, opt);
    // One circle for each reading, the one at the origin included.
    EXPECT_EQ(s.ellipses().size(), 3u);
    int green = 0;
    for (const RecordedItem &l : s.lines())
        if (l.color == QColor(0, 128, 0))
            ++green;
    EXPECT_EQ(green, 1);
}

TEST(SpecimenGraph, SmoothLineNeedsThreeDistinctStresses)
{
    RecordingSurface s = RecordingSurface::picture(5775, 4455);
    SpecimenGraphOptions opt;
    opt.smooth = true;
    const SpecimenGraphResult two = DrawSpecimenGraph(s, QRectF(0, 0, 5775, 4455), readingsUpTo(2000, 0.001),
                                                      ReferenceLine(), opt);
    EXPECT_FALSE(two.smoothMessage.isEmpty());
    SpecimenReadings three = readingsUpTo(2000, 0.001);
    three.points.append({QStringLiteral("0.00300"), QStringLiteral("2400.00")});
    // Clears the first graph's items, so the blue lines counted below come from the second drawing
    // alone.
    s.reset();
    const SpecimenGraphResult ok = DrawSpecimenGraph(s, QRectF(0, 0, 5775, 4455), three, ReferenceLine(), opt);
    EXPECT_TRUE(ok.smoothMessage.isEmpty());
    int blue = 0;
    for (const RecordedItem &l : s.lines())
        if (l.color == QColor(0, 0, 255))
            ++blue;
    EXPECT_GT(blue, 100); // stepped every 10 ksc up to 2400
}

// The curve takes the stress as its free variable: knots at 0, 25 and 40 ksc stepped by 10 give the stresses
// 0, 10, 25 and 35, three segments.
TEST(SpecimenGraph, SmoothCurveStepsTheStress)
{
    RecordingSurface s = RecordingSurface::picture(5775, 4455);
    SpecimenReadings r;
    r.points = {{"0.00000", "0"}, {"0.00100", "25"}, {"0.00200", "40"}};
    r.largestX = 0.002;
    SpecimenGraphOptions opt;
    opt.smooth = true;
    DrawSpecimenGraph(s, QRectF(0, 0, 5775, 4455), r, ReferenceLine(), opt);
    std::vector<double> ys;
    for (const RecordedItem &l : s.lines())
        if (l.color == QColor(0, 0, 255)) {
            // The first segment gives both its ends and the later ones only their far end, so
            // three joined segments make four heights.
            if (ys.empty())
                ys.push_back(l.p1.y());
            ys.push_back(l.p2.y());
        }
    // Two divisions of 500 on the 3495-twip plot at 240 in the picture.
    const double tpd = 3495 / 2.0;
    ASSERT_EQ(ys.size(), 4u);
    const double stresses[] = {0, 10, 25, 35};
    // For example, 25 ksc lies 1747.5 * 25 / 500 = 87.375 twips above the plot's bottom at 240 +
    // 3495 = 3735.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ys[i], 240 + 3495 - tpd * stresses[i] / 500, 1e-6) << i;
}

} // namespace
} // namespace gv
