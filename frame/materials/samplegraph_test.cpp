#include "frame/materials/samplegraph.h"

#include "platform/recorder.h"
#include "platform/textnum.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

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
        int divisions;
    } cases[] = {{0, 500, 2},       {4990, 500, 11},  {5000, 500, 12}, {7300, 1000, 9},
                 {10000, 1000, 12}, {10003, 2000, 7}, {13000, 2000, 8}};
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
    EXPECT_DOUBLE_EQ(s.twipsPerX, 500);
}

TEST(SpecimenScale, PlotPositionsAndBack)
{
    const SpecimenScale s = specimenScale(readingsUpTo(7300, 0.30), SpecimenAxes(), QSizeF(4575, 3495));
    // Three divisions above the bottom on a 1000 step is 3000.
    EXPECT_NEAR(s.yAt(3495 - 3 * s.twipsPerDivision), 3000, 1e-9);
    const QPointF p = s.at(0.07, 2000);
    EXPECT_NEAR(p.x(), 4575.0 / 6, 1e-9);
    EXPECT_NEAR(p.y(), 3495 - 2 * 3495.0 / 9, 1e-9);
    EXPECT_NEAR(s.xAt(p.x()), 0.07, 1e-12);
}

// Labels one 195-twip line high, each character 80 twips wide, the last x label free to reach past the plot.
AxisLabelSize fixedLabels()
{
    AxisLabelSize labels;
    labels.line = 195;
    labels.width = [](const QString &text) { return 80.0 * text.size(); };
    return labels;
}

// A step whose labels would touch rises through 1, 2, 5 x 10^n; labels that already stand apart keep the program's
// step, and without the labels' size every axis keeps it.
TEST(SpecimenScale, StepRisesUntilTheLabelsStandApart)
{
    const QSizeF plot(4575, 3495);
    // y by hand on the 3495-twip plot, a 195-twip line needing at most 17 divisions: 468000 ksc by 2000 is
    // 234 + 2 = 236; by 5000 95, 10000 48, 20000 25, 50000 9 + 2 = 11. 13000 by 2000 is 6 + 2 = 8, kept.
    struct YCase {
        double stress;
        bool labelled;
        double step;
        int divisions;
    } ys[] = {{468000, true, 50000, 11}, {468000, false, 2000, 236}, {13000, true, 2000, 8}, {4990, true, 500, 11}};
    for (const YCase &c : ys) {
        const SpecimenScale s = specimenScale(readingsUpTo(c.stress, 0.3), SpecimenAxes(), plot,
                                              c.labelled ? fixedLabels() : AxisLabelSize());
        EXPECT_EQ(s.yStep, c.step) << c.stress;
        EXPECT_EQ(s.divisions, c.divisions) << c.stress;
    }

    // x by ten divisions of (rounded largest x + 0.5) / 10 in "#0.00": 320 gives 32.05, "320.50" 480 twips and the
    // 60-twip gap wider than a 457.5-twip division; 50 reaches 320.5 in ceil(6.41) = 7 divisions of 653.6, "350.00"
    // and the gap 540. With 175 twips past the plot the last label is pulled in by 240 - 175 = 65: 605, still
    // within. 3.2 ("3.2", rounded 3) gives 0.35, "3.50" 320 + 60 within 457.5: kept.
    SpecimenAxes tenths;
    tenths.xDivisions = 10;
    tenths.xRoundedAddend = 0.5;
    AxisLabelSize framed = fixedLabels();
    framed.xRoomRight = 175;
    // By bands ending in 5 and "#0.0", 1740 takes trunc(1740 / 5) + 1 = 349 divisions; by 200 it is 9 of 508.3, too
    // narrow for "1800.0", the gap and the pull-in (605); by 500 trunc(3.48) + 1 = 4. 8.7 (rounded 9) keeps 10 of 1.
    SpecimenAxes banded;
    banded.xBands = {{10, 1}, {std::numeric_limits<double>::infinity(), 5}};
    banded.xLabelPattern = QStringLiteral("#0.0");
    struct XCase {
        const char *what;
        const SpecimenAxes &axes;
        double largest;
        AxisLabelSize labels;
        double step;
        int divisions;
    } xs[] = {{"tenths", tenths, 320, fixedLabels(), 50, 7},
              {"tenths, framed", tenths, 320, framed, 50, 7},
              {"tenths, unlabelled", tenths, 320, AxisLabelSize(), 32.05f, 10},
              {"tenths, small", tenths, 3.2, framed, 0.35f, 10},
              {"bands", banded, 1740, framed, 500, 4},
              {"bands, small", banded, 8.7, framed, 1, 10}};
    for (const XCase &c : xs) {
        SpecimenReadings r = readingsUpTo(100, c.largest);
        const SpecimenScale s = specimenScale(r, c.axes, plot, c.labels);
        EXPECT_DOUBLE_EQ(s.xStep, c.step) << c.what;
        EXPECT_EQ(s.xDivisions, c.divisions) << c.what;
        EXPECT_DOUBLE_EQ(s.twipsPerX, 4575.0 / c.divisions / c.step) << c.what;
    }
}

TEST(ReferenceLineFit, TwoPointsByHandAndRefusals)
{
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
    EXPECT_NEAR(Val(line->b), -450000, 0.5);
    EXPECT_NEAR(Val(line->a), 13500, 0.01);
    EXPECT_NEAR(Val(line->x1), 0.01, 1e-7);
    EXPECT_NEAR(Val(line->x2), 0.02, 1e-7);
    EXPECT_EQ(line->a.section(u'.', 1).size(), 3); // "#0.000"

    EXPECT_FALSE(fitReferenceLine(QPointF(50, 50), QPointF(50, 1490), s));             // both markers at one strain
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
    r.largestX = 0.002;
    SpecimenGraphOptions opt;
    DrawSpecimenGraph(s, QRectF(0, 0, 5775, 4455), r, ReferenceLine{"3000.000", "0", "0", "0.01"}, opt);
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
    const SpecimenGraphResult two =
        DrawSpecimenGraph(s, QRectF(0, 0, 5775, 4455), readingsUpTo(2000, 0.001), ReferenceLine(), opt);
    EXPECT_FALSE(two.smoothMessage.isEmpty());
    SpecimenReadings three = readingsUpTo(2000, 0.001);
    three.points.append({QStringLiteral("0.00300"), QStringLiteral("2400.00")});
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
// 0, 10, 25 and 35, and the curve is closed on the last reading, 40: four segments.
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
            if (ys.empty())
                ys.push_back(l.p1.y());
            ys.push_back(l.p2.y());
        }
    // Two divisions of 500 on the 3495-twip plot at 240 in the picture.
    const double tpd = 3495 / 2.0;
    ASSERT_EQ(ys.size(), 5u);
    const double stresses[] = {0, 10, 25, 35, 40}; // closed on the last reading, 40
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ys[i], 240 + 3495 - tpd * stresses[i] / 500, 1e-6) << i;
}

} // namespace
} // namespace gv
