#include "programs/triaxial/graphs.h"

#include "frame/graphs/graphpicture.h"
#include "platform/recorder.h"
#include "programs/checks/pagelint.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using gv::RecordedItem;
using gv::RecordingSurface;
using gv::TriaxialGraph;

const QColor kGreen(0, 255, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kPurple(128, 0, 128);

// Plot rectangles of the form, in outer-picture twips.
const QRectF kSmallPlot(840, 240, 3375, 2415);
const QRectF kMohrPlot(1200, 360, 6975, 2535);

QRectF plotOf(TriaxialGraph g)
{
    return g == TriaxialGraph::MohrCircle ? kMohrPlot : kSmallPlot;
}
QSizeF outerOf(TriaxialGraph g)
{
    return g == TriaxialGraph::MohrCircle ? QSizeF(9255, 3615) : QSizeF(4575, 3255);
}

// A picture measuring in the graphs' font.
RecordingSurface measuring()
{
    RecordingSurface m = RecordingSurface::picture(100, 100);
    m.setFont(gv::pictureFont());
    return m;
}

// Line height and digit width of the graphs' font, for label positions.
double digitHeight()
{
    return measuring().textHeight("1");
}
double digitWidth()
{
    return measuring().textWidth("1");
}

// Draws one graph onto a recording picture of the outer picture's size, so coordinates are picture twips.
RecordingSurface draw(TriaxialGraph g, const gv::TriaxialReadings &readings, const gv::TriaxialAnalysis &a)
{
    const QSizeF outer = outerOf(g);
    RecordingSurface s = RecordingSurface::picture(outer.width(), outer.height());
    gv::DrawTriaxialGraph(s, QRectF(QPointF(0, 0), outer), g, readings, a);
    return s;
}

// The same with every grid empty.
RecordingSurface draw(TriaxialGraph g, const gv::TriaxialAnalysis &a)
{
    const gv::TriaxialReadings none;
    return draw(g, none, a);
}

// Black upright texts left of the plot (vertical labels) or under it (horizontal labels).
std::vector<RecordedItem> labels(const RecordingSurface &s, TriaxialGraph g, bool vertical)
{
    const QRectF plot = plotOf(g);
    std::vector<RecordedItem> out;
    for (const auto &t : s.texts()) {
        if (t.angle != 0 || t.color != QColor(Qt::black))
            continue;
        if (vertical ? t.p1.x() < plot.left() : std::abs(t.p1.y() - (plot.bottom() + 50)) < 1e-6)
            out.push_back(t);
    }
    return out;
}

std::vector<QString> textsOf(const std::vector<RecordedItem> &items)
{
    std::vector<QString> out;
    for (const auto &i : items)
        out.push_back(i.text);
    return out;
}

std::vector<QString> numbers(std::initializer_list<int> values)
{
    std::vector<QString> out;
    for (int v : values)
        out.push_back(" " + QString::number(v));
    return out;
}

std::vector<QString> range(int from, int to, int step = 1)
{
    std::vector<QString> out;
    for (int v = from; v <= to; v += step)
        out.push_back(" " + QString::number(v));
    return out;
}

// Grid lines inside the plot: across (constant y) or upright (constant x), black and 1 pixel.
std::vector<RecordedItem> gridLines(const RecordingSurface &s, bool across)
{
    std::vector<RecordedItem> out;
    for (const auto &l : s.lines())
        if (l.color == QColor(Qt::black) && (across ? l.p1.y() == l.p2.y() : l.p1.x() == l.p2.x()))
            out.push_back(l);
    return out;
}

std::vector<RecordedItem> linesIn(const RecordingSurface &s, const QColor &c)
{
    std::vector<RecordedItem> out;
    for (const auto &l : s.lines())
        if (l.color == c)
            out.push_back(l);
    return out;
}

void expectPoint(const QPointF &actual, double x, double y, const char *what)
{
    EXPECT_NEAR(actual.x(), x, 0.5) << what;
    EXPECT_NEAR(actual.y(), y, 0.5) << what;
}

// Every coordinate finite and no label of a non-number.
void expectSane(const RecordingSurface &s)
{
    for (const auto &i : s.items()) {
        EXPECT_TRUE(std::isfinite(i.p1.x()) && std::isfinite(i.p1.y()) && std::isfinite(i.p2.x()) &&
                    std::isfinite(i.p2.y()) && std::isfinite(i.rx) && std::isfinite(i.ry));
        EXPECT_FALSE(i.text.contains("inf", Qt::CaseInsensitive) || i.text.contains("nan", Qt::CaseInsensitive))
            << i.text.toStdString();
    }
}

// A readings grid of 13 columns from rows of {deformation, strain, deviator, p', q'}.
gv::TextTable grid(const std::vector<std::array<QString, 5>> &rows)
{
    gv::TextTable t(int(rows.size()), gv::kTriaxialColumns);
    for (int i = 0; i < int(rows.size()); ++i) {
        t.setCell(i, gv::kColDeform, rows[i][0]);
        t.setCell(i, gv::kColStrain, rows[i][1]);
        t.setCell(i, gv::kColDeviator, rows[i][2]);
        t.setCell(i, gv::kColP, rows[i][3]);
        t.setCell(i, gv::kColQ, rows[i][4]);
        t.setCell(i, gv::kColPorePressure, QStringLiteral("0")); // as typed: p' is worked out with it
    }
    return t;
}

// Axis scales from the values the analysis hands over: label texts, interval counts and positions.
TEST(TriaxialGraphAxes, ScalesFromTheAnalysis)
{
    struct Case {
        TriaxialGraph graph;
        double scale;
        int strainScale; // graph 1 only
        int intervals;   // vertical intervals of graph 1, both axes of graphs 2 and 3
        std::vector<QString> vertical;
        std::vector<QString> horizontal;
    };
    const std::vector<Case> cases{
        {TriaxialGraph::DeviatorStress, 10, 7, 11, range(0, 11), range(1, 7)},
        {TriaxialGraph::DeviatorStress, 10.4, 21, 4, range(0, 20, 5), range(2, 20, 2)},
        {TriaxialGraph::DeviatorStress, 9.5, 1, 11, range(0, 11), numbers({1})},
        {TriaxialGraph::StressPath, 5, 0, 6, range(0, 4), range(1, 6)},           // d = 562.5, 4d <= 2415
        {TriaxialGraph::StressPath, 5.1, 0, 2, range(0, 5, 5), range(5, 10, 5)},  // d = 1687.5
        {TriaxialGraph::MohrCircle, 5.1, 0, 6, range(0, 10, 5), range(5, 30, 5)}, // d = 1162.5
        {TriaxialGraph::MohrCircle, 4.6, 0, 6, range(0, 2), range(1, 6)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.graph) << " scale " << c.scale);
        gv::TriaxialAnalysis a;
        a.deviatorScale = float(c.scale);
        a.strainScale = c.strainScale;
        a.pScale = c.scale;
        a.stressScale = c.scale;
        const RecordingSurface s = draw(c.graph, a);
        EXPECT_EQ(textsOf(labels(s, c.graph, true)), c.vertical);
        EXPECT_EQ(textsOf(labels(s, c.graph, false)), c.horizontal);

        const QRectF plot = plotOf(c.graph);
        const bool graph1 = c.graph == TriaxialGraph::DeviatorStress;
        // Graph 1: N lines across (the top one is the frame) and Xmax - 1 upright; graphs 2 and 3: one line
        // across per vertical label and intervals - 1 upright.
        const auto across = gridLines(s, true);
        const auto upright = gridLines(s, false);
        EXPECT_EQ(across.size(), graph1 ? std::size_t(c.intervals) : c.vertical.size());
        EXPECT_EQ(upright.size(), std::size_t((graph1 ? c.strainScale : c.intervals) - 1));
        const double step = graph1 ? plot.height() / c.intervals : plot.width() / c.intervals;
        ASSERT_GE(across.size(), 2u);
        expectPoint(across[1].p1, plot.left(), plot.bottom() - step, "second line across");
        expectPoint(across[1].p2, plot.right(), plot.bottom() - step, "second line across");
    }
}

// Stresses of hundreds of t/m^2 and strains past a hundred intervals: the table's step would pile the labels, so it
// rises through 1, 2, 5 x 10^n. Every axis then steps evenly by such a step, reaches the largest value, and no
// two labels overlap.
TEST(TriaxialGraphAxes, LargeScalesRaiseTheStepUntilNoLabelsPile)
{
    const auto isReadableStep = [](long long step) {
        for (long long power = 1; power <= step; power *= 10)
            if (step == power || step == 2 * power || step == 5 * power)
                return true;
        return false;
    };
    const struct {
        TriaxialGraph graph;
        double scale;
        int strainScale;
    } cases[] = {{TriaxialGraph::DeviatorStress, 630, 200},
                 {TriaxialGraph::DeviatorStress, 4875.5, 45},
                 {TriaxialGraph::StressPath, 505, 0},
                 {TriaxialGraph::MohrCircle, 1180, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.graph) << " scale " << c.scale);
        gv::TriaxialAnalysis a;
        a.deviatorScale = float(c.scale);
        a.strainScale = c.strainScale;
        a.pScale = c.scale;
        a.stressScale = c.scale;
        const RecordingSurface s = draw(c.graph, a);
        for (bool vertical : {true, false}) {
            const auto axis = labels(s, c.graph, vertical);
            ASSERT_GE(axis.size(), 2u) << vertical;
            for (std::size_t i = 0; i < axis.size(); ++i)
                for (std::size_t j = i + 1; j < axis.size(); ++j)
                    EXPECT_FALSE(axis[i].box.intersects(axis[j].box))
                        << axis[i].text.toStdString() << " / " << axis[j].text.toStdString();
            const long long step = axis[1].text.trimmed().toLongLong() - axis[0].text.trimmed().toLongLong();
            EXPECT_TRUE(isReadableStep(step)) << step;
            for (std::size_t i = 1; i < axis.size(); ++i)
                EXPECT_EQ(axis[i].text.trimmed().toLongLong() - axis[i - 1].text.trimmed().toLongLong(), step);
            // The stress axis reaches past the largest stress: graph 1 upwards, graphs 2 and 3 across (their labels
            // upwards stop at the plot's lower height).
            const bool stressAxis = c.graph == TriaxialGraph::DeviatorStress ? vertical : !vertical;
            if (stressAxis) {
                EXPECT_GE(axis.back().text.trimmed().toDouble(), c.scale);
            }
        }
    }
    // Deviator 630: the table's 128 steps of 5 up to 640 stand 2415 / 128 = 19 twips apart; 50 would still give 13
    // labels 186 twips apart, under a label's line and gap; 100 gives 0 to 700, 345 twips apart.
    ASSERT_GT(digitHeight() + 30, 2415.0 / 13);
    gv::TriaxialAnalysis a;
    a.deviatorScale = 630;
    a.strainScale = 20;
    EXPECT_EQ(textsOf(labels(draw(TriaxialGraph::DeviatorStress, a), TriaxialGraph::DeviatorStress, true)),
              range(0, 700, 100));
}

// The shear axis shows 2535 / 6975 of the normal axis's top. sigma3' 0 and sigma1' 100: the table's top 100 + 25
// reaches 45.4 upwards, under the radius 50; the axis widens to 50 x 6975 / 2535 = 137.6 or more. A sigma1' of
// 45000 needs 22500 x 6975 / 2535 = 61909, more than the most intervals (10000) of 5: the step rises instead. Labels
// stay apart and the circles whole; a circle that already fits (radius 20 of 100, below 45.4) keeps the axis it had:
// the table's 125 by 5, whose 25 labels 279 twips apart would pile, read by 10 to 130.
TEST(TriaxialGraphAxes, MohrAxisHoldsTheLargestCircleWhole)
{
    const struct {
        double sigma3, sigma1;
        double reachAtLeast;
    } cases[] = {{0, 100, 137.6}, {10, 210, 275.2}, {0, 45000, 61909}, {60, 100, 125}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "sigma1' " << c.sigma1);
        gv::TriaxialAnalysis a;
        a.stressScale = c.sigma1;
        a.specimens[0].stressesKnown = true;
        a.specimens[0].sigma1 = float(c.sigma1);
        a.specimens[0].sigma3 = float(c.sigma3);
        const RecordingSurface s = draw(TriaxialGraph::MohrCircle, a);
        ASSERT_EQ(s.ellipses().size(), 1u);
        const RecordedItem &circle = s.ellipses().front();
        EXPECT_GE(circle.p1.y() - circle.ry, kMohrPlot.top() - 0.5);
        const auto across = labels(s, TriaxialGraph::MohrCircle, false);
        ASSERT_GE(across.size(), 2u);
        EXPECT_GE(across.back().text.trimmed().toDouble(), c.reachAtLeast);
        for (std::size_t i = 1; i < across.size(); ++i)
            EXPECT_FALSE(across[i - 1].box.intersects(across[i].box)) << across[i].text.toStdString();
    }
    gv::TriaxialAnalysis fits;
    fits.stressScale = 100;
    fits.specimens[0] = {};
    fits.specimens[0].stressesKnown = true;
    fits.specimens[0].sigma1 = 100;
    fits.specimens[0].sigma3 = 60;
    EXPECT_EQ(textsOf(labels(draw(TriaxialGraph::MohrCircle, fits), TriaxialGraph::MohrCircle, false)),
              range(10, 130, 10));
}

TEST(TriaxialGraphAxes, LabelPositions)
{
    const double h = digitHeight();
    const double w = digitWidth();
    gv::TriaxialAnalysis a;
    a.deviatorScale = 10.4f; // step 5, 4 intervals of 2415 / 4
    a.strainScale = 7;
    const RecordingSurface s = draw(TriaxialGraph::DeviatorStress, a);
    const auto vertical = labels(s, TriaxialGraph::DeviatorStress, true);
    ASSERT_EQ(vertical.size(), 5u);
    const double L = 840, T = 240, H = 2415, W = 3375;
    // " 0" and " 5" (one-digit multiples of 5) move right by a digit, " 10" does not; the top label sits at T.
    expectPoint(vertical[0].p1, L - 350 + w, T + H - h / 2, "label 0");
    expectPoint(vertical[1].p1, L - 350 + w, T + H - H / 4 - h / 2, "label 5");
    expectPoint(vertical[2].p1, L - 350, T + H - 2 * H / 4 - h / 2, "label 10");
    expectPoint(vertical[4].p1, L - 350, T - h / 2, "top label 20");
    const auto horizontal = labels(s, TriaxialGraph::DeviatorStress, false);
    ASSERT_EQ(horizontal.size(), 7u);
    expectPoint(horizontal[2].p1, L + 3 * W / 7 - h / 2, T + H + 50, "strain 3");
    expectPoint(horizontal[6].p1, L + W - h / 2, T + H + 50, "end label 7");

    // With step 1 the labels 0 and 1 move right, 2 does not.
    a.deviatorScale = 3;
    const auto small = labels(draw(TriaxialGraph::DeviatorStress, a), TriaxialGraph::DeviatorStress, true);
    ASSERT_EQ(textsOf(small), range(0, 4));
    EXPECT_NEAR(small[1].p1.x(), L - 350 + w, 1e-6);
    EXPECT_NEAR(small[2].p1.x(), L - 350, 1e-6);
}

// Both captions in blue: across centred under the plot, upwards at x 200 (graph 3: 400) centred on its height.
TEST(TriaxialGraphAxes, Captions)
{
    struct Case {
        TriaxialGraph graph;
        QString across, upwards;
        double below, left;
    };
    const std::vector<Case> cases{
        {TriaxialGraph::DeviatorStress, "Axial Strain, %", "Deviator Stress, t/m^2", 250, 200},
        {TriaxialGraph::StressPath, "p', t/m^2", "q', t/m^2", 250, 200},
        {TriaxialGraph::MohrCircle, "Effective Normal Stress, t/m^2", "Effective Shear Stress, t/m^2", 350, 400},
    };
    const RecordingSurface metrics = measuring();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.across.toStdString());
        const RecordingSurface s = draw(c.graph, gv::TriaxialAnalysis{});
        const QRectF plot = plotOf(c.graph);
        std::vector<RecordedItem> blue;
        for (const auto &t : s.texts())
            if (t.color == kBlue)
                blue.push_back(t);
        ASSERT_EQ(blue.size(), 2u);
        EXPECT_EQ(blue[0].text, c.across);
        EXPECT_EQ(blue[0].angle, 0);
        expectPoint(blue[0].p1, plot.left() + (plot.width() - metrics.textWidth(c.across)) / 2, plot.bottom() + c.below,
                    "across");
        EXPECT_EQ(blue[1].text, c.upwards);
        EXPECT_EQ(blue[1].angle, 90);
        EXPECT_EQ(blue[1].font.name, "TimesNewRoman");
        expectPoint(blue[1].p1, c.left, plot.bottom() - (plot.height() - metrics.textWidth(c.upwards)) / 2, "upwards");
    }
}

// Three specimens through the failure analysis: p'max 10, 20, 30 and q'max 7, 11, 15 (the hand-worked example of
// the fit: m = 0.4, a' = 3, phi' = arcsin 0.4, c' = 3 / cos phi'), cell pressures 3, 9, 15, peaks 14, 22, 30.
class TriaxialGraphData : public ::testing::Test {
protected:
    void SetUp() override
    {
        const double E[3] = {3, 9, 15}, M[3] = {14, 22, 30}, P[3] = {10, 20, 30}, Q[3] = {7, 11, 15};
        std::array<gv::TriaxialSpecimenInput, 3> input;
        for (int j = 0; j < 3; ++j) {
            input[j].parameters.cell = QString::number(E[j]);
            input[j].readings =
                grid({{"0", "0.00", "0.00", QString::number(E[j]), "0.00"},
                      {"50", "0.60", QString::number(M[j] / 2), QString::number(E[j] + 2), "3.00"},
                      {"100", "1.20", QString::number(M[j]), QString::number(P[j]), QString::number(Q[j])}});
            readings[j] = input[j].readings;
        }
        a = gv::AnalyseFailure(input);
        ASSERT_TRUE(a.messages.isEmpty()) << a.messages.join("; ").toStdString();
    }
    gv::TriaxialReadings readings;
    gv::TriaxialAnalysis a;
};

TEST_F(TriaxialGraphData, DeviatorCurvesWithMarkersFromRowOne)
{
    // Dmax 30: step 5, N = 8, dy = 2415 / 8; Xmax = nearest(1.2) + 1 = 2, dx = 3375 / 2.
    const RecordingSurface s = draw(TriaxialGraph::DeviatorStress, readings, a);
    const double L = 840, T = 240, H = 2415, dx = 3375.0 / 2, dy = 2415.0 / 8;
    auto at = [&](double strain, double dev) { return QPointF(L + strain * dx, T + H - dev * dy / 5); };

    // Specimen 1 circles, 2 filled squares, 3 open squares, at rows 1 and 2 only (row 0 has no marker).
    const auto circles = s.ellipses();
    ASSERT_EQ(circles.size(), 2u);
    expectPoint(circles[0].p1, at(0.6, 7).x(), at(0.6, 7).y(), "specimen 1 row 1");
    EXPECT_EQ(circles[0].rx, 15);
    std::vector<RecordedItem> filled, open;
    for (const auto &r : s.rects())
        if (r.p2.x() - r.p1.x() == 30)
            (r.fill ? filled : open).push_back(r);
    ASSERT_EQ(filled.size(), 2u);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(*filled[0].fill, QColor(Qt::black));
    expectPoint(filled[1].p1, at(1.2, 22).x() - 15, at(1.2, 22).y() - 15, "specimen 2 row 2");
    expectPoint(open[1].p1, at(1.2, 30).x() - 15, at(1.2, 30).y() - 15, "specimen 3 row 2");

    // Two segments per specimen in its colour, the first from row 0 at (0, 0).
    for (const auto &[colour, peak] : {std::pair{kGreen, 14.0}, {kRed, 22.0}, {kBlue, 30.0}}) {
        const auto segs = linesIn(s, colour);
        ASSERT_EQ(segs.size(), 2u);
        expectPoint(segs[0].p1, L, T + H, "from row 0");
        expectPoint(segs[1].p2, at(1.2, peak).x(), at(1.2, peak).y(), "to row 2");
    }
}

TEST_F(TriaxialGraphData, StressPathsAndFailureLine)
{
    // Pmax 30: sp = 5, NP = 7, d = 3375 / 7; the line runs from a' = 3 to q' = 0.4 * 35 + 3 = 17 at p' = 35.
    const RecordingSurface s = draw(TriaxialGraph::StressPath, readings, a);
    const double L = 840, T = 240, H = 2415, W = 3375, k = W / 7 / 5;
    const auto fit = linesIn(s, kPurple);
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0].penWidth, 2);
    expectPoint(fit[0].p1, L, T + H - 3 * k, "a' on the q' axis");
    expectPoint(fit[0].p2, L + W, T + H - 17 * k, "right edge");

    // Paths: specimen 2 from (9, 0) through (11, 3) to (20, 11); circles at rows 1 and 2 of each specimen.
    const auto red = linesIn(s, kRed);
    ASSERT_EQ(red.size(), 2u);
    expectPoint(red[0].p1, L + 9 * k, T + H, "row 0");
    expectPoint(red[0].p2, L + 11 * k, T + H - 3 * k, "row 1");
    expectPoint(red[1].p2, L + 20 * k, T + H - 11 * k, "row 2");
    EXPECT_EQ(s.ellipses().size(), 6u);
    for (const auto &e : s.ellipses())
        EXPECT_EQ(e.color, QColor(Qt::black));
}

TEST_F(TriaxialGraphData, MohrCirclesAndEnvelope)
{
    // Smax 45: sm = 5, NM = 45 \ 5 + 5 = 14, d = 6975 / 14.
    const RecordingSurface s = draw(TriaxialGraph::MohrCircle, readings, a);
    const double L = 1200, T = 360, H = 2535, k = 6975.0 / 14 / 5;
    const auto circles = s.ellipses();
    ASSERT_EQ(circles.size(), 3u);
    // Specimen 1: sigma3' = 3, sigma1' = 17: centre 10, radius 7, on the bottom edge.
    expectPoint(circles[0].p1, L + 10 * k, T + H, "centre 1");
    EXPECT_NEAR(circles[0].rx, 7 * k, 0.5);
    EXPECT_EQ(circles[0].color, kGreen);
    // Specimen 3: sigma3' = 15, sigma1' = 45.
    expectPoint(circles[2].p1, L + 30 * k, T + H, "centre 3");
    EXPECT_NEAR(circles[2].rx, 15 * k, 0.5);
    EXPECT_EQ(circles[2].color, kBlue);

    // Envelope to sigma = 5 * 45 = 225, with tan phi' = 0.4 / sqrt(0.84) and c' = 3 / sqrt(0.84).
    const double tanPhi = 0.4 / std::sqrt(0.84), c = 3 / std::sqrt(0.84);
    const auto env = linesIn(s, kPurple);
    ASSERT_EQ(env.size(), 1u);
    EXPECT_EQ(env[0].penWidth, 2);
    expectPoint(env[0].p1, L, T + H - c * k, "c' on the shear axis");
    expectPoint(env[0].p2, L + 225 * k, T + H - (c + 225 * tanPhi) * k, "far end");
}

// UU: horizontal lines across the whole plot at the levels the analysis gives.
TEST(TriaxialGraphLines, UnconsolidatedUndrainedLevels)
{
    gv::TriaxialAnalysis a;
    a.uu = true;
    a.pScale = 10;      // sp 5, NP 3, d = 1125
    a.stressScale = 20; // sm 5, NM 9, d = 775
    a.uuPathLevel = 8;
    a.uuMohrLevel = 6.2;
    a.line = gv::TriaxialFailureLine{1, 1, 45}; // ignored in the UU case
    const auto path = linesIn(draw(TriaxialGraph::StressPath, a), kPurple);
    ASSERT_EQ(path.size(), 1u);
    expectPoint(path[0].p1, 840, 240 + 2415 - 8 * 1125.0 / 5, "path start");
    expectPoint(path[0].p2, 840 + 3375, 240 + 2415 - 8 * 1125.0 / 5, "path end");
    const auto mohr = linesIn(draw(TriaxialGraph::MohrCircle, a), kPurple);
    ASSERT_EQ(mohr.size(), 1u);
    expectPoint(mohr[0].p1, 1200, 360 + 2535 - 6.2 * 775.0 / 5, "mohr start");
    expectPoint(mohr[0].p2, 1200 + 6975, 360 + 2535 - 6.2 * 775.0 / 5, "mohr end");
}

// A row whose horizontal or vertical value is blank or not a number has no point and no line into or out of it.
TEST(TriaxialGraphLines, RowsWithoutAPositionAreSkipped)
{
    struct Case {
        TriaxialGraph graph;
        std::vector<std::array<QString, 5>> rows;
        int markers;
        int segments;
    };
    const std::vector<Case> cases{
        // Appended blank row between two readings: markers at rows 1 and 3, only the line 0-1.
        {TriaxialGraph::DeviatorStress,
         {{"0", "0.00", "0.00", "", ""},
          {"50", "1.00", "5.00", "", ""},
          {"", "", "", "", ""},
          {"150", "3.00", "7.00", "", ""}},
         2,
         1},
        // A deviator stress left blank (its load reading was missing) is no point at 0: a marker at row 2, no line.
        {TriaxialGraph::DeviatorStress,
         {{"0", "0.00", "0.00", "", ""}, {"50", "1.00", "", "", ""}, {"100", "2.00", "6.00", "", ""}},
         1,
         0},
        // Blank strain in row 0: no first line; rows 1 and 2 joined.
        {TriaxialGraph::DeviatorStress,
         {{"0", "", "0.00", "", ""}, {"50", "1.00", "5.00", "", ""}, {"100", "2.00", "6.00", "", ""}},
         2,
         1},
        // Text that is not a number in p'.
        {TriaxialGraph::StressPath,
         {{"0", "", "", "10", "0"}, {"50", "", "", "12abc", "2"}, {"100", "", "", "14", "4"}, {"", "", "", "", ""}},
         1,
         0},
        // Appended rows only after the readings.
        {TriaxialGraph::StressPath,
         {{"0", "", "", "10", "0"}, {"50", "", "", "12", "2"}, {"", "", "", "", ""}, {"", "", "", "", ""}},
         1,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.graph) << " rows " << c.rows.size());
        gv::TriaxialAnalysis a;
        a.deviatorScale = 7;
        a.strainScale = 4;
        a.pScale = 14;
        gv::TriaxialReadings readings;
        readings[0] = grid(c.rows);
        const RecordingSurface s = draw(c.graph, readings, a);
        EXPECT_EQ(int(s.ellipses().size()), c.markers);
        const auto green = linesIn(s, kGreen);
        EXPECT_EQ(int(green.size()), c.segments);
        const double left = plotOf(c.graph).left();
        for (const auto &l : green)
            EXPECT_GT(l.p2.x(), left + 1) << "a line to x = 0";
        expectSane(s);
    }
}

// Scales that cannot be drawn leave their axis with the frame only, and nothing that is not a number appears.
TEST(TriaxialGraphLines, DegenerateScales)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    gv::TriaxialReadings readings;
    readings[0] = grid({{"0", "0.00", "0.00", "1", "0"},
                        {"50", "1.00", "5.00", "2", "1"},
                        {"100", "1e400", "1e300", "1e20", "-1e20"}});
    struct Case {
        TriaxialGraph graph;
        double scale;
        int strainScale;
        std::size_t vertical, horizontal;
    };
    const std::vector<Case> cases{
        {TriaxialGraph::DeviatorStress, 5, 0, 7, 0}, // no strain scale: labels 0..6 upwards only
        {TriaxialGraph::DeviatorStress, 5, -3, 7, 0},
        {TriaxialGraph::DeviatorStress, inf, 3, 0, 3}, // no deviator scale: strain labels only
        {TriaxialGraph::StressPath, inf, 0, 0, 0},
        {TriaxialGraph::StressPath, 1e300, 0, 0, 0},
        {TriaxialGraph::MohrCircle, nan, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.graph) << " scale " << c.scale << " / " << c.strainScale);
        gv::TriaxialAnalysis a;
        a.deviatorScale = float(c.scale);
        a.strainScale = c.strainScale;
        a.pScale = c.scale;
        a.stressScale = c.scale;
        a.specimens[0].sigma1 = float(c.scale);
        a.line = gv::TriaxialFailureLine{0.5, 1, 26.57};
        a.envelope = gv::MohrCoulombEnvelope{30, 1};
        const RecordingSurface s = draw(c.graph, readings, a);
        EXPECT_EQ(labels(s, c.graph, true).size(), c.vertical);
        EXPECT_EQ(labels(s, c.graph, false).size(), c.horizontal);
        // Frames (outer and plot) stand; no data without both scales.
        EXPECT_EQ(s.rects().size(), 2u);
        EXPECT_TRUE(linesIn(s, kGreen).empty());
        EXPECT_TRUE(linesIn(s, kPurple).empty());
        expectSane(s);
    }
    // Values far beyond a usable scale still draw finite, cut lines.
    gv::TriaxialAnalysis a;
    a.deviatorScale = 5;
    a.strainScale = 2;
    a.pScale = 2;
    const RecordingSurface s = draw(TriaxialGraph::StressPath, readings, a);
    expectSane(s);
    const auto green = linesIn(s, kGreen);
    ASSERT_EQ(green.size(), 2u);
    // The line towards (1e20, -1e20) keeps its start and direction and ends far outside the plot.
    expectPoint(green[1].p1, 840 + 2 * 1125, 240 + 2415 - 1125, "row 1");
    EXPECT_GT(green[1].p2.x(), 840 + 3375);
    EXPECT_LT(green[1].p2.x(), 1e7);
    EXPECT_NEAR(green[1].p2.x() - green[1].p1.x(), green[1].p2.y() - green[1].p1.y(), 1);
    EXPECT_EQ(s.ellipses().size(), 1u); // no marker far outside
}

// Empty graph: the cleared pictures and frames, placed and scaled into any target rectangle.
TEST(TriaxialGraphPictures, EmptyGraphAtATargetOnAPage)
{
    RecordingSurface page;
    gv::DrawEmptyGraph(page, QRectF(1200, 5500, 9255 / 2.0, 3615 / 2.0), TriaxialGraph::MohrCircle);
    const auto clears = page.items(RecordedItem::Kind::Clear);
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(*clears[0].fill, QColor(224, 224, 224));
    expectPoint(clears[0].p1, 1200, 5500, "outer");
    expectPoint(clears[0].p2, 1200 + 9255 / 2.0, 5500 + 3615 / 2.0, "outer");
    EXPECT_EQ(*clears[1].fill, QColor(Qt::white));
    expectPoint(clears[1].p1, 1200 + 600, 5500 + 180, "plot");
    expectPoint(clears[1].p2, 1200 + 600 + 6975 / 2.0, 5500 + 180 + 2535 / 2.0, "plot");

    const auto frames = page.rects();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].penWidth, 2);
    expectPoint(frames[0].p1, 1200 + 5, 5500 + 5, "outer frame");
    expectPoint(frames[0].p2, 1200 + (9255 - 80) / 2.0, 5500 + (3615 - 80) / 2.0, "outer frame");
    EXPECT_EQ(frames[1].penWidth, 1);
    expectPoint(frames[1].p2, 1200 + (1200 + 6975 - 50) / 2.0, 5500 + (360 + 2535 - 50) / 2.0, "plot frame");
    EXPECT_FALSE(frames[1].fill.has_value());
}

// The screen image: grey outer picture, white plot, the specimens' colours as RGB.
TEST(TriaxialGraphPictures, RenderedImage)
{
    gv::TriaxialAnalysis a;
    a.deviatorScale = 10;
    a.strainScale = 4;
    gv::TriaxialReadings readings;
    readings[0] = grid({{"0", "0.00", "0.00", "", ""}, {"50", "3.00", "8.00", "", ""}});
    const QImage img = gv::RenderTriaxialGraph(TriaxialGraph::DeviatorStress, readings, a);
    ASSERT_EQ(img.size(), QSize(305, 217));
    EXPECT_EQ(QColor(img.pixel(20, 200)), QColor(224, 224, 224));
    EXPECT_EQ(QColor(img.pixel(56 + 3, 16 + 150)), QColor(Qt::white)); // inside the plot, off the grid
    int green = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            green += QColor(img.pixel(x, y)) == QColor(0, 255, 0);
    EXPECT_GT(green, 20);
    EXPECT_EQ(gv::RenderEmptyGraph(TriaxialGraph::MohrCircle).size(), QSize(617, 241));
}

// A load reading typed 123456.789 for 30.8 gives the first reading a deviator stress far above the scale the
// analysis hands over (its marker drawn above the plot): the deviator axis reaches every point drawn.
TEST(TriaxialGraphAxes, TheDeviatorAxisReachesAMistypedReading)
{
    gv::TriaxialReadings readings;
    readings[0] = grid(
        {{"0", "0.00", "0.00", "", ""}, {"25.5", "0.18", "24915.64", "", ""}, {"50", "0.35", "8.00", "", ""}});
    gv::TriaxialAnalysis a;
    a.deviatorScale = 8;
    a.strainScale = 1;
    RecordingSurface s = RecordingSurface::picture(4575, 3255);
    gv::DrawDeviatorStressGraph(s, QRectF(0, 0, 4575, 3255), readings, a);
    const QStringList faults = gv::lintPage(s.items(), QRectF(0, 0, 4575, 3255));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
    double top = 0;
    for (const RecordedItem &t : s.texts())
        if (t.box.right() < 840)
            top = std::max(top, t.text.trimmed().toDouble());
    EXPECT_GE(top, 24915.64);
}

} // namespace
