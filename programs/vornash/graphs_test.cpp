// The direct shear graphs on a recording surface: scale labels, series, legends, the envelope and the
// displacement graph at the places of the form's pictures.
#include "programs/vornash/testgrids.h"
#include "programs/vornash/graphs.h"

#include "frame/graphs/graphpicture.h"
#include "platform/recorder.h"
#include "programs/checks/pagelint.h"

#include <cmath>
#include <gtest/gtest.h>

namespace gv {
namespace {

const QRectF kTarget(0, 0, 9255, 4455);

// A picture measuring in the graphs' font, for label positions.
RecordingSurface graphFont()
{
    RecordingSurface m = RecordingSurface::picture(100, 100);
    m.setFont(pictureFont());
    return m;
}
constexpr double kPlotLeft = 1320, kPlotTop = 240, kPlotHeight = 3375;

// The texts recorded, in order.
QStringList textsOf(const RecordingSurface &s)
{
    QStringList out;
    for (const RecordedItem &t : s.texts())
        out << t.text;
    return out;
}

const RecordedItem *findText(const RecordingSurface &s, const QString &text)
{
    static std::vector<RecordedItem> keep;
    keep = s.texts();
    for (const RecordedItem &t : keep)
        if (t.text == text)
            return &t;
    return nullptr;
}

bool allFinite(const RecordingSurface &s)
{
    for (const RecordedItem &i : s.items())
        if (!std::isfinite(i.p1.x()) || !std::isfinite(i.p1.y()) || !std::isfinite(i.p2.x()) ||
            !std::isfinite(i.p2.y()))
            return false;
    return true;
}

// Rows: horizontal displacement, normal displacements 1..3, then the shear stresses in columns 10..12.
TextTable shearReadings()
{
    QList<QStringList> rows{{"100", "5", "-10", ""}, {"200", "20", "-45", ""}, {"650", "30", "-20", ""}};
    TextTable t = readingsGrid(rows);
    const char *stress[3][3] = {{"0.30", "0.20", ""}, {"0.60", "0.40", ""}, {"0.92", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j)
            t.setCell(2 + r, kColStress1 + j, QString::fromLatin1(stress[r][j]));
    return t;
}

TEST(ShearStressGraph, ScalesSeriesAndLegends)
{
    const TextTable readings = shearReadings();
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawShearStressGraph(s, kTarget, readings, ShearGraphScalesOf(readings));
    const QStringList texts = textsOf(s);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(texts.contains(QString::number(65 * i))) << i;
        EXPECT_TRUE(texts.contains(QString::number(i / 10.0, 'f', 2))) << i; // 0.10 .. 1.00
    }
    const RecordedItem *top = findText(s, QStringLiteral("1.00"));
    ASSERT_TRUE(top);
    EXPECT_DOUBLE_EQ(top->p1.x(), kPlotLeft - 400);
    const RecordedItem *label = findText(s, QStringLiteral("650"));
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->p1.y(), kPlotTop + kPlotHeight + 100);

    // Specimen 1: three circles, the last at (650, 0.92) -> x 7335, y 3375 - 0.92 x 3375 = 270 in the plot.
    // Specimen 2 stops at its blank stress; specimen 3 has none.
    const auto circles = s.ellipses();
    ASSERT_EQ(circles.size(), 5u);
    EXPECT_NEAR(circles[2].p1.x(), kPlotLeft + 7335, 1e-6);
    EXPECT_NEAR(circles[2].p1.y(), kPlotTop + 270, 1e-6);
    EXPECT_EQ(circles[3].color, QColor(255, 0, 0));
    // "Line 2" and "Line 3" stand level with specimen 2's last point, 0.40 -> y 3375 - 1350 = 2025, as one name.
    const RecordedItem *t = findText(s, QStringLiteral("Line 2,3"));
    ASSERT_TRUE(t);
    EXPECT_GT(t->box.left(), kPlotLeft + 7335);
    EXPECT_LT(t->box.right(), 9255 - 80);
    EXPECT_NEAR(t->box.center().y(), kPlotTop + 2025, 1e-6);
    EXPECT_FALSE(texts.contains(QStringLiteral("Line 3")));
    const RecordedItem *caption = findText(s, QStringLiteral("Shear Stress (ksc)"));
    ASSERT_TRUE(caption);
    EXPECT_DOUBLE_EQ(caption->angle, 90);
    EXPECT_DOUBLE_EQ(caption->p1.x(), 300);
    EXPECT_TRUE(texts.contains(QStringLiteral("Horizontal Deformation (x 0.01 mm)")));
}

TEST(ShearStressGraph, AZeroIsAReadingAndAReadingWithoutAPointIsSkipped)
{
    // The usual start of a test: the first reading is 0 / 0 / 0. A reading without a horizontal displacement, or
    // without a stress of its own, gets no marker and no line; the readings after it are plotted.
    TextTable readings = readingsGrid({{"0"}, {"100"}, {"200"}, {""}, {"300"}});
    const char *stress[5][3] = {{"0.00", "0.00", "0.00"},
                                {"0.30", "0.20", "0.10"},
                                {"0.60", "0.00", ""},
                                {"0.50", "0.50", "0.50"},
                                {"0.40", "0.40", "0.40"}};
    for (int r = 0; r < 5; ++r)
        for (int j = 0; j < 3; ++j)
            readings.setCell(2 + r, kColStress1 + j, QString::fromLatin1(stress[r][j]));
    ShearGraphScales scales = ShearGraphScalesOf(readings);
    ASSERT_EQ(scales.displacementStep, 30);
    ASSERT_DOUBLE_EQ(scales.stressTop, 1);
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawShearStressGraph(s, kTarget, readings, scales);

    // dx = 733.5 per 30, dy = 337.5 per 0.1: a reading (H, S) stands at (24.45 H, 3375 - 3375 S) in the plot.
    auto at = [](double h, double stress) { return QPointF(kPlotLeft + 24.45 * h, kPlotTop + 3375 - 3375 * stress); };
    const QList<QList<QPointF>> expected{{at(0, 0), at(100, 0.3), at(200, 0.6), at(300, 0.4)},
                                         {at(0, 0), at(100, 0.2), at(200, 0), at(300, 0.4)},
                                         {at(0, 0), at(100, 0.1), at(300, 0.4)}};
    const QColor colours[3] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)};
    const auto circles = s.ellipses();
    ASSERT_EQ(circles.size(), 11u);
    int i = 0;
    for (int j = 0; j < 3; ++j)
        for (const QPointF &p : expected[j]) {
            EXPECT_EQ(circles[size_t(i)].color, colours[j]);
            EXPECT_NEAR(circles[size_t(i)].p1.x(), p.x(), 1e-6) << j << " " << i;
            EXPECT_NEAR(circles[size_t(i)].p1.y(), p.y(), 1e-6) << j << " " << i;
            ++i;
        }
    // Specimen 3's last point stands alone: no line reaches it across the readings without a point.
    int green = 0;
    for (const RecordedItem &l : s.lines())
        if (l.color == colours[2]) {
            ++green;
            EXPECT_GT(std::fabs(l.p2.x() - at(300, 0.4).x()), 1) << l.p1.x() << "," << l.p1.y();
        }
    EXPECT_GE(green, 1); // the line up to reading 2
    // The three series end on one level: their names stand there as one, none on another nor at the top edge.
    const RecordedItem *legend = findText(s, QStringLiteral("Line 1-3"));
    ASSERT_TRUE(legend);
    EXPECT_NEAR(legend->p1.y() + legend->box.height() / 2, expected[0].back().y(), 1e-6);
    EXPECT_GE(legend->pointSize, 7);
    const QStringList faults = lintPage(s.items(), QRectF(0, 0, 9255, 4455));
    EXPECT_TRUE(faults.isEmpty()) << faults.value(0).toStdString();
}

// One reading squeezes the curves together (specimen 1's last stress 100 times the others): the names of
// specimens 1 and 2, whose last points stand 15 twips apart, would overlap; the later one joins the earlier on
// its level, and specimen 3's, a line lower, keeps its own.
TEST(ShearStressGraph, NamesOfCurvesEndingTogetherStandBesideEachOther)
{
    TextTable readings = readingsGrid({{"100"}, {"200"}});
    const char *stress[2][3] = {{"100.00", "0.40", "40.00"}, {"0.60", "0.45", "50.00"}};
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 3; ++j)
            readings.setCell(2 + r, kColStress1 + j, QString::fromLatin1(stress[r][j]));
    const ShearGraphScales scales = ShearGraphScalesOf(readings);
    ASSERT_DOUBLE_EQ(scales.stressTop, 100);
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawShearStressGraph(s, kTarget, readings, scales);
    // A division of 10 ksc is 337.5 twips: 0.60 -> y 3375 - 20.25, 0.45 -> 3375 - 15.19, 50.00 -> 1687.5.
    const RecordedItem *joined = findText(s, QStringLiteral("Line 1,2"));
    ASSERT_TRUE(joined);
    EXPECT_NEAR(joined->box.center().y(), kPlotTop + 3375 - 20.25, 1e-6);
    const QStringList texts = textsOf(s);
    EXPECT_FALSE(texts.contains(QStringLiteral("Line 2")));
    // Specimen 3 ends at 50 ksc: its own name, level with it.
    const RecordedItem *third = findText(s, QStringLiteral("Line 3"));
    ASSERT_TRUE(third);
    EXPECT_NEAR(third->box.center().y(), kPlotTop + 1687.5, 1e-6);
    const QStringList faults = lintPage(s.items(), QRectF(0, 0, 9255, 4455));
    EXPECT_TRUE(faults.isEmpty()) << faults.value(0).toStdString();
}

TEST(ShearStressGraph, NoScaleDrawsNoSeriesAndNothingUndefined)
{
    // The Right key appended blank rows and nothing was calculated.
    const TextTable readings = readingsGrid({{"0", "", "", ""}, {"", "", "", ""}});
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawShearStressGraph(s, kTarget, readings, ShearGraphScalesOf(readings));
    EXPECT_TRUE(s.ellipses().empty());
    EXPECT_TRUE(allFinite(s));
    for (const QString &t : textsOf(s))
        EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf")));
}

TEST(EnvelopeGraph, HandWorkedExampleScalesPointsAndLine)
{
    TextTable sample(kShearSampleRows, kShearSampleCols);
    const QStringList sigma{"0.50", "1.00", "2.00"};
    for (int j = 0; j < 3; ++j)
        sample.setCell(kRowNormalStress, 3 + j, sigma[j]);
    TextTable readings = readingsGrid({{"10"}});
    const QStringList tau{"0.60", "0.85", "1.35"};
    for (int j = 0; j < 3; ++j)
        readings.setCell(2, kColStress1 + j, tau[j]);
    const FailureEnvelope e = FitFailureEnvelope(sample, readings);

    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawEnvelopeGraph(s, kTarget, e);
    const QStringList texts = textsOf(s);
    // 10 stress labels 0.2 .. 2.0, 21 normal stress labels 0.2 .. 4.2 and the origin's "0.0".
    EXPECT_EQ(texts.count(QStringLiteral("2.0")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("4.2")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("4.4")), 0);
    EXPECT_EQ(texts.count(QStringLiteral("0.0")), 1);
    // d = 337.5 twips per 0.2: the point (2.00, 1.35) at x 3375, y 3375 - 2278.125.
    const auto circles = s.ellipses();
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_NEAR(circles[2].p1.x(), kPlotLeft + 3375, 1e-6);
    EXPECT_NEAR(circles[2].p1.y(), kPlotTop + 3375 - 2278.125, 1e-3); // peaks are single precision
    // The blue line from the cohesion 0.35 on the axis to (2.00, 1.35).
    bool found = false;
    for (const RecordedItem &l : s.lines())
        if (l.color == QColor(0, 0, 255)) {
            found = true;
            EXPECT_NEAR(l.p1.x(), kPlotLeft, 1e-3);
            EXPECT_NEAR(l.p1.y(), kPlotTop + 3375 - 0.35 * 1687.5, 1e-3);
            EXPECT_NEAR(l.p2.x(), kPlotLeft + 3375, 1e-3);
            EXPECT_NEAR(l.p2.y(), kPlotTop + 3375 - 1.35 * 1687.5, 1e-3);
        }
    EXPECT_TRUE(found);
}

TEST(EnvelopeGraph, WithoutAFitTheGridAndOriginStayAndNothingIsUndefined)
{
    const FailureEnvelope e = FitFailureEnvelope(TextTable(kShearSampleRows, kShearSampleCols), readingsGrid({}));
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawEnvelopeGraph(s, kTarget, e);
    EXPECT_TRUE(s.ellipses().empty());
    EXPECT_TRUE(textsOf(s).contains(QStringLiteral("0.0")));
    EXPECT_GE(s.lines().size(), 10u + 21u);
    EXPECT_TRUE(allFinite(s));
}

// One load reading typed a hundred times over (49850) raises the envelope's step to 21.9 ksc: its normal stress
// labels under the plot, "21.9", "43.8" ... "131.4" and wider than a division, stood one on another. They stand on
// every 2nd line (43.8, 87.6, 131.4 ...), each clear of its neighbours.
TEST(EnvelopeGraph, NormalStressLabelsOfTensOfKscStandApart)
{
    FailureEnvelope e;
    e.axisTop = 219;
    e.step = 21.9;
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawEnvelopeGraph(s, kTarget, e);
    const QStringList faults = lintPage(s.items(), QRectF(0, 0, 9255, 4455));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    const QStringList texts = textsOf(s);
    for (const char *label : {"43.8", "87.6", "131.4"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label;
}

TEST(DisplacementGraph, RangeLabelsZeroAxisAndSeries)
{
    const TextTable readings = shearReadings(); // largest |V| is 45: R = 0.95
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawDisplacementGraph(s, kTarget, readings, ShearGraphScalesOf(readings));
    const QStringList expected{"0.475", "0.380",  "0.285",  "0.190",  "0.095",
                               "0.000", "-0.095", "-0.190", "-0.285", "-0.380"};
    const double minus = graphFont().textWidth(QStringLiteral("-"));
    for (int i = 0; i < expected.size(); ++i) {
        const RecordedItem *t = findText(s, expected[i]);
        ASSERT_TRUE(t) << expected[i].toStdString();
        EXPECT_NEAR(t->p1.x(), kPlotLeft - 550 + (i <= 5 ? minus : 0), 1e-6) << i;
    }
    bool axis = false;
    for (const RecordedItem &l : s.lines())
        if (l.penWidth == 2 && std::fabs(l.p1.y() - (kPlotTop + 1687.5)) < 1e-6)
            axis = true;
    EXPECT_TRUE(axis);
    // Specimens 1 and 2 have three readings each; specimen 3's blank cell ends its series at once.
    const auto circles = s.ellipses();
    ASSERT_EQ(circles.size(), 6u);
    // Specimen 2's -45 lies 0.45 mm below the axis: 0.45 x 337.5 / 0.095.
    EXPECT_NEAR(circles[4].p1.y(), kPlotTop + 1687.5 + 0.45 * 337.5 / 0.095, 1e-6);
}

TEST(DisplacementGraph, NoNormalDisplacementAboveZeroLeavesTheFrames)
{
    const TextTable readings = readingsGrid({{"100", "-5", "0", ""}});
    RecordingSurface s = RecordingSurface::picture(9255, 4455);
    DrawDisplacementGraph(s, kTarget, readings, ShearGraphScalesOf(readings));
    EXPECT_TRUE(s.texts().empty());
    EXPECT_TRUE(s.lines().empty());
    EXPECT_EQ(s.rects().size(), 2u); // the two frames
}

} // namespace
} // namespace gv
