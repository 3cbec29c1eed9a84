// The specific gravity calculations against hand-worked values: the calibration axes and fit, the points left
// out, the water density table, the trials with their blanks and the average of the rounded Gs.
#include "programs/pemberlin/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TextTable calibrationWith(std::initializer_list<std::pair<const char *, const char *>> points)
{
    TextTable t(kCalibrationGridRows, kCalibrationGridCols);
    for (int r = 1; r < kCalibrationGridRows; ++r)
        t.setCell(r, kColFlaskWater, QStringLiteral("   ")), t.setCell(r, kColTemp, QStringLiteral("   "));
    int r = 1;
    for (const auto &[w, t0] : points) {
        t.setCell(r, kColFlaskWater, QString::fromLatin1(w));
        t.setCell(r, kColTemp, QString::fromLatin1(t0));
        ++r;
    }
    return t;
}

TEST(PemberlinCalibration, AxesFollowTheRanges)
{
    // The weights from a gram below the lightest to a gram above the heaviest (rounded half to even), in at most ten
    // intervals of 1, 2 or 5 x 10^n, the axis starting on a whole step.
    const struct {
        std::initializer_list<std::pair<const char *, const char *>> points;
        int nX, nY;
        double top, bottom, stepW;
    } cases[] = {
        // 29 - 20 = 9: 9 \ 2 + 1 = 5 intervals of 2 degrees; 649 to 653 is 4 g: 0.4 a tenth, read as 0.5.
        {{{"652.5", "20"}, {"649.5", "29"}}, 5, 8, 653, 649, 0.5},
        // 4.5 rounds to 4 (half to even): 3 intervals; 5.5 rounds to 6: 4 intervals.
        {{{"652.5", "20"}, {"649.5", "24.5"}}, 3, 8, 653, 649, 0.5},
        {{{"652.5", "20"}, {"649.5", "25.5"}}, 4, 8, 653, 649, 0.5},
        // Flasks heavier than 1000 g: the weight axis starts below the lightest point, not at 999.
        {{{"1205.3", "20"}, {"1203.2", "30"}}, 6, 8, 1206, 1202, 0.5},
        // 649 to 651: ten steps of 0.2.
        {{{"650.4", "20"}, {"650.2", "30"}}, 6, 10, 651, 649, 0.2},
        // Two points of weights far apart, 652.48 and 65185: 651 to 65186 in steps of 10000 from 0, not 6453.5.
        {{{"652.48", "20"}, {"65185", "32"}}, 7, 7, 70000, 0, 10000},
        // One weight of three typed 100 times over, 65185 for 651.85, is left out: 650 to 653 around the other two.
        {{{"652.48", "20"}, {"65185", "32"}, {"650.96", "44"}}, 13, 6, 653, 650, 0.5},
    };
    for (const auto &c : cases) {
        const CalibrationFit fit = FitCalibration(calibrationWith(c.points));
        ASSERT_TRUE(fit.fitted);
        EXPECT_EQ(fit.nX, c.nX);
        EXPECT_EQ(fit.nY, c.nY);
        EXPECT_NEAR(fit.top, c.top, 1e-9);
        EXPECT_NEAR(fit.bottom, c.bottom, 1e-9);
        EXPECT_NEAR(fit.stepW, c.stepW, 1e-12);
    }
}

// A point far off the fitted curve is named with the distances and left out of the fit. The fixture's seven points
// with point 4 typed 65185 for 651.85, worked by hand in doubles: ln W on T gives A = 1262.354, B = -9.76766E-5; the
// six good points lie 605.98 to 607.41 g off that curve (median 606.82 g), point 4 63926.59 g. The formula is then
// the six good points' alone: A = 653.8235, B = -9.76766E-5. The seven points as typed lie within 0.01 g of their
// curve: nothing is named.
TEST(PemberlinCalibration, APointFarOffTheFittedCurveIsNamed)
{
    const std::pair<const char *, const char *> good[] = {{"652.48", "20"}, {"652.31", "24"}, {"652.09", "28"},
                                                          {"651.85", "32"}, {"651.58", "36"}, {"651.28", "40"},
                                                          {"650.96", "44"}};
    TextTable points = calibrationWith({});
    for (int i = 0; i < 7; ++i) {
        points.setCell(1 + i, kColFlaskWater, QString::fromLatin1(good[i].first));
        points.setCell(1 + i, kColTemp, QString::fromLatin1(good[i].second));
    }
    EXPECT_TRUE(FitCalibration(points).messages.isEmpty());
    points.setCell(4, kColFlaskWater, QStringLiteral("65185"));
    const CalibrationFit one = FitCalibration(points);
    ASSERT_TRUE(one.fitted);
    EXPECT_NEAR(one.A, 653.8235, 1e-3);
    EXPECT_NEAR(one.B, -9.76766e-5, 1e-8); // the weights are fitted in single precision
    EXPECT_EQ(one.points.size(), 6);
    EXPECT_FLOAT_EQ(one.maxW, 652.48f); // the chart's range is the good points'
    EXPECT_EQ(one.messages, QStringList{"Point 4, Flask + Water (g) 65185 lies 63926.59 g off the fitted curve, more "
                                        "than 10 times the median of 606.82 g: check it; it is left out of the "
                                        "fit."});
    // Two of seven far off: both named in one line.
    points.setCell(6, kColFlaskWater, QStringLiteral("65128"));
    const CalibrationFit two = FitCalibration(points);
    ASSERT_EQ(two.messages.size(), 1);
    EXPECT_TRUE(two.messages[0].startsWith(
        QStringLiteral("Points 4, 6, Flask + Water (g), lie more than 10 times the median of ")))
        << two.messages[0].toStdString();
    EXPECT_TRUE(two.messages[0].endsWith(QStringLiteral("they are left out of the fit.")))
        << two.messages[0].toStdString();
    EXPECT_EQ(two.points.size(), 5);
}

// A point's temperature slipped puts its flask + water out of the order water gives (heavier as it cools): the small
// fixture's seven points with point 7's 44 typed 4.4 (650.96 g, the lightest, at the coldest) or point 1's 20 typed
// 200 read as 2 and 24 typed 42 (652.31 g at 42 degrees, heavier than 651.28 g at 40). Each is named with both its
// values and left out; the other six fit without a word. The fixture as typed is in order.
TEST(PemberlinCalibration, APointOutOfTheOrderWaterGivesIsNamed)
{
    const std::pair<const char *, const char *> good[] = {{"652.48", "20"}, {"652.31", "24"}, {"652.09", "28"},
                                                          {"651.85", "32"}, {"651.58", "36"}, {"651.28", "40"},
                                                          {"650.96", "44"}};
    const struct {
        int point;
        const char *temperature, *said;
    } cases[] = {
        {7, "4.4",
         "Point 7 (Temperature (celsius) 4.4, Flask + Water (g) 650.96) is out of order with point 1 (20 degrees, "
         "652.48 g): water grows lighter as it warms, so a flask filled to its mark weighs less at a higher "
         "temperature; check it; it is left out of the fit."},
        {2, "42",
         "Point 2 (Temperature (celsius) 42, Flask + Water (g) 652.31) is out of order with point 3 (28 degrees, "
         "652.09 g): water grows lighter as it warms, so a flask filled to its mark weighs less at a higher "
         "temperature; check it; it is left out of the fit."},
    };
    for (const auto &c : cases) {
        TextTable points = calibrationWith({});
        for (int i = 0; i < 7; ++i) {
            points.setCell(1 + i, kColFlaskWater, QString::fromLatin1(good[i].first));
            points.setCell(1 + i, kColTemp, QString::fromLatin1(good[i].second));
        }
        EXPECT_TRUE(FitCalibration(points).messages.isEmpty());
        points.setCell(c.point, kColTemp, QString::fromLatin1(c.temperature));
        const CalibrationFit fit = FitCalibration(points);
        ASSERT_TRUE(fit.fitted) << c.temperature;
        EXPECT_EQ(fit.points.size(), 6) << c.temperature;
        EXPECT_EQ(fit.messages.join(u'\n').toStdString(), c.said);
    }
}

TEST(PemberlinCalibration, FitThroughThreePointsWorkedByHand)
{
    // ln 652.60, ln 652.45, ln 651.50 at 0, 10, 20 degrees: Sx 30, Sxx 500, Sy 19.440976, Sxy 194.392893,
    // denominator 600; B = (3 Sxy - Sx Sy) / 600 = -8.4349E-5, a = (Sxx Sy - Sx Sxy) / 600 = 6.4811689,
    // A = e^a = 652.7335. The weights are read as 32-bit reals (652.60 as 652.59998): B -8.43475E-5.
    const CalibrationFit fit = FitCalibration(calibrationWith({{"652.60", "0"}, {"652.45", "10"}, {"651.50", "20"}}));
    ASSERT_TRUE(fit.fitted);
    EXPECT_NEAR(fit.A, 652.7335, 1e-3);
    EXPECT_NEAR(fit.B, -8.43475e-5, 1e-9);
    EXPECT_EQ(fit.formula, "y = 652.73e^(-0.000084x)");
    EXPECT_EQ(fit.points.size(), 3);
    EXPECT_EQ(calibrationFormula(652.13, -0.000143), "y = 652.13e^(-0.000143x)");
}

TEST(PemberlinCalibration, PointsLeftOutAndFitsRefused)
{
    // A weight of 0 or below, a blank temperature and a weight only partly readable leave their points out, each named;
    // 0 degrees is a temperature, and the point after the left-out ones still counts. ln W of (0, 652.60),
    // (10, 652.45), (20, 651.50), (40, 650.10): Sx 70, Sxx 2100, Sy 25.918102, Sxy 453.477941, n 4;
    // B = (4 Sxy - Sx Sy) / (4 Sxx - Sx^2) = -1.01546E-4 (the weights as 32-bit reals), A = e^((Sy - B Sx) / 4)
    // = 652.8208.
    const CalibrationFit some = FitCalibration(calibrationWith({{"652.60", "0"},
                                                                {"0", "5"},
                                                                {"652", "   "},
                                                                {"652.45", "10"},
                                                                {"651.50", "20"},
                                                                {"651,5", "30"},
                                                                {"650.10", "40"}}));
    ASSERT_TRUE(some.fitted);
    EXPECT_NEAR(some.A, 652.8208, 1e-3);
    EXPECT_NEAR(some.B, -1.01546e-4, 1e-9);
    EXPECT_EQ(some.formula, "y = 652.82e^(-0.000102x)");
    EXPECT_EQ(some.minT, 0);
    EXPECT_EQ(some.maxT, 40);
    EXPECT_EQ(some.messages.join(u'\n').toStdString(), "Point 2, Flask + Water (g) is 0: it must be above 0.\n"
                                                       "Point 2 is left out of the fit.\n"
                                                       "Point 3, Temperature (celsius) is blank.\n"
                                                       "Point 3 is left out of the fit.\n"
                                                       "Point 6, Flask + Water (g) \"651,5\" is not a number.\n"
                                                       "Point 6 is left out of the fit.");
    // Rows with neither value are no points and unsaid.
    EXPECT_TRUE(FitCalibration(calibrationWith({{"652.60", "0"}, {"  ", ""}, {"652.45", "10"}})).messages.isEmpty());

    const struct {
        const char *name;
        std::initializer_list<std::pair<const char *, const char *>> points;
    } refused[] = {
        {"no point", {}},
        {"one point", {{"652.1", "25"}}},
        {"one temperature", {{"652.1", "25"}, {"651.9", "25"}}},
        {"second temperature blank", {{"652.1", "25"}, {"651.9", ""}}},
        {"temperatures no water reaches", {{"652.1", "25"}, {"651.9", "1E9"}}},
    };
    for (const auto &r : refused) {
        const CalibrationFit fit = FitCalibration(calibrationWith(r.points));
        EXPECT_FALSE(fit.fitted) << r.name;
        EXPECT_TRUE(fit.formula.isEmpty()) << r.name;
        EXPECT_FALSE(fit.messages.isEmpty()) << r.name;
    }
}

TEST(PemberlinCalibration, FormulaTextsReadBack)
{
    const struct {
        const char *text;
        std::optional<std::pair<double, double>> ab;
    } cases[] = {
        {"y = 652.13e^(-0.000143x)", std::pair{652.13, -0.000143}},
        {"y = 650e^(-0.0002x)", std::pair{650.0, -0.0002}},
        {"y = 650 e^( 0.0001 x)", std::pair{650.0, 0.0001}},
        {"650e^(-0.0002x)", std::nullopt},         // no "="
        {"y = 650*exp(-0.0002)", std::nullopt},    // no "x" after "("
        {"y = e^(-0.0002x)", std::nullopt},        // no A
        {"y = 650,5e^(-0.0002x)", std::nullopt},   // an A only partly readable
        {"y = 650e^(-0.0002x) + 5", std::nullopt}, // more than the formula
        {"y = 650e^(-0.0002x", std::nullopt},      // no ")"
        {"y = 0e^(-0.0002x)", std::nullopt},       // no flask + water weight
        {"y = -650e^(-0.0002x)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto ab = readCalibrationFormula(QString::fromLatin1(c.text));
        ASSERT_EQ(ab.has_value(), c.ab.has_value()) << c.text;
        if (ab) {
            EXPECT_DOUBLE_EQ(ab->x(), c.ab->first) << c.text;
            EXPECT_DOUBLE_EQ(ab->y(), c.ab->second) << c.text;
        }
    }
}

TEST(PemberlinWaterDensity, WholeDegreesOfTheTable)
{
    const struct {
        double t;
        std::optional<double> gt;
    } cases[] = {{25, 0.9971}, {27.5, 0.9965}, {30, 0.9957}, {8, 0.9999},    {9.9, 0.9999},       {36, 0.9937},
                 {46, 0.9898}, {0, 0.9999},    {4, 1.0},     {99.7, 0.9591}, {100, std::nullopt}, {-1, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(LookUpWaterDensity(c.t), c.gt) << c.t;
}

// A trials grid with the input rows of each given trial: temperature, flask + water + soil, dry soil + container,
// container; the other cells hold the seed's three blanks.
TextTable trials(std::initializer_list<std::array<const char *, 4>> given)
{
    TextTable g(kSpecificGridRows, kSpecificGridCols);
    for (int r = 1; r < kSpecificGridRows; ++r)
        for (int c = 1; c < kSpecificGridCols; ++c)
            g.setCell(r, c, QStringLiteral("   "));
    int c = 1;
    for (const auto &t : given) {
        g.setCell(kRowTemp, c, QString::fromLatin1(t[0]));
        g.setCell(kRowFwsoil, c, QString::fromLatin1(t[1]));
        g.setCell(kRowDscan, c, QString::fromLatin1(t[2]));
        g.setCell(kRowWcan, c, QString::fromLatin1(t[3]));
        ++c;
    }
    return g;
}

// The page prints each trial input "Calculate" names as no number or outside its range blank, and the rest as typed:
// a temperature of 150 degrees, a flask + water + soil "714,62", a dry soil + container of 0 and a container of -48.12
// (a container of 0, a balance tared with it, is a reading).
TEST(PemberlinTrials, ARefusedTrialInputIsPrintedBlank)
{
    const TextTable g = trials({{"150", "714,62", "0", "-48.12"}, {"25", "714.62", "148.35", "0"}});
    const TextTable printed = printedTrials(g);
    for (int row : {kRowTemp, kRowFwsoil, kRowDscan, kRowWcan})
        EXPECT_EQ(printed.cell(row, 1), "") << row;
    EXPECT_EQ(printed.cell(kRowTemp, 2), "25");
    EXPECT_EQ(printed.cell(kRowFwsoil, 2), "714.62");
    EXPECT_EQ(printed.cell(kRowDscan, 2), "148.35");
    EXPECT_EQ(printed.cell(kRowWcan, 2), "0");
}

TEST(PemberlinTrials, TextbookTrialWorkedByHand)
{
    // Wfw = 660 e^0 = 660.00; Ws = 150 - 50 = 100.00; GT(20) = 0.9982;
    // Gs = 0.9982 x 100 / (100 + 660 - 722.30) = 99.82 / 37.70 = 2.6477 -> 2.65.
    TextTable g = trials({{"20", "722.30", "150.00", "50.00"}});
    EXPECT_EQ(CalculateSpecificGravity(g, QStringLiteral("y = 660.00e^(0.000000x)")), QStringList());
    EXPECT_EQ(g.cell(kRowFwater, 1), "660.00");
    EXPECT_EQ(g.cell(kRowDsoil, 1), "100.00");
    EXPECT_EQ(g.cell(kRowGt, 1), "0.9982");
    EXPECT_EQ(g.cell(kRowGs, 1), "2.65");
    EXPECT_EQ(g.cell(kRowGsAvg, 1), "2.65");
    EXPECT_EQ(g.cell(kRowGs, 2), "   ");
}

TEST(PemberlinTrials, CasesOfTheCalculation)
{
    const QString flat = QStringLiteral("y = 650e^(0x)");
    const struct {
        const char *name;
        QString formula;
        TextTable grid;
        // rows 2, 7, 8, 9, 10 of columns 1 to 3
        std::array<std::array<const char *, 3>, 5> expected;
    } cases[] = {
        // 650 e^(-0.0002 x 25) = 646.758; GT at 25, 27.5 and 30 degrees.
        {"typed formula and three temperatures",
         QStringLiteral("y = 650e^(-0.0002x)"),
         trials({{"25", "700", "120", "20"}, {"27.5", "700", "120", "20"}, {"30", "700", "120", "20"}}),
         {{{"646.76", "646.43", "646.11"},
           {"100.00", "100.00", "100.00"},
           {"0.9971", "0.9965", "0.9957"},
           // 99.71 / 46.76 = 2.1324; 99.65 / 46.43 = 2.1462; 99.57 / 46.11 = 2.1594
           {"2.13", "2.15", "2.16"},
           {"2.15", "2.15", "2.15"}}}},
        // A heavy soil's solids at the top of the range pass without a word: 100 / (100 + 650 - 717.21) = 3.0497.
        {"Gs of a heavy soil",
         flat,
         trials({{"4", "717.21", "120", "20"}}),
         {{{"650.00", "   ", "   "},
           {"100.00", "   ", "   "},
           {"1.0000", "   ", "   "},
           {"3.05", "   ", "   "},
           {"3.05", "   ", "   "}}}},
        // 26.54 / 10 = 2.654 -> 2.65 and 26.71 / 10 = 2.671 -> 2.67: (2.65 + 2.67) / 2 = 2.66.
        {"average of the rounded texts",
         flat,
         trials({{"4", "666.54", "46.54", "20"}, {"4", "666.71", "46.71", "20"}}),
         {{{"650.00", "650.00", "   "},
           {"26.54", "26.71", "   "},
           {"1.0000", "1.0000", "   "},
           {"2.65", "2.67", "   "},
           {"2.66", "2.66", "   "}}}},
        // 0 degrees is a temperature (GT 0.9999): 0.9999 x 10 / (10 + 650 - 656) = 2.4998.
        {"zero degrees",
         flat,
         trials({{"0", "656", "30", "20"}}),
         {{{"650.00", "   ", "   "},
           {"10.00", "   ", "   "},
           {"0.9999", "   ", "   "},
           {"2.50", "   ", "   "},
           {"2.50", "   ", "   "}}}},
    };
    for (const auto &c : cases) {
        TextTable g = c.grid;
        EXPECT_EQ(CalculateSpecificGravity(g, c.formula), QStringList()) << c.name;
        const int rows[5] = {kRowFwater, kRowDsoil, kRowGt, kRowGs, kRowGsAvg};
        for (int i = 0; i < 5; ++i)
            for (int col = 1; col <= 3; ++col)
                EXPECT_EQ(g.cell(rows[i], col), QString::fromLatin1(c.expected[i][col - 1]))
                    << c.name << " row " << rows[i] << " trial " << col;
    }
}

// A Gs no soil's solids have, 95 / (95 + 650 - 645) = 0.95, is named with the weights it was worked from and left
// blank and out of the average, which trial 2's 10 / (10 + 650 - 655) = 2.00 alone gives.
TEST(PemberlinTrials, ASpecificGravityNoSoilHasIsNamedAndLeftOutOfTheAverage)
{
    TextTable g = trials({{"4", "645", "115", "20"}, {"4", "655", "30", "20"}});
    EXPECT_EQ(CalculateSpecificGravity(g, QStringLiteral("y = 650e^(0x)")),
              QStringList{"Trial 1: the specific gravity 0.95, worked from Flask + Water + Soil (g) 645, Dry Soil + "
                          "Container (g) 115 less Weight of Container (g) 20 and flask + water 650.00 g, lies beyond a "
                          "specific gravity of soil solids of 2.0 to 3.2: left blank and out of the average."});
    EXPECT_EQ(g.cell(kRowGs, 1), "");
    EXPECT_EQ(g.cell(kRowGs, 2), "2.00");
    EXPECT_EQ(g.cell(kRowGsAvg, 1), "2.00");
}

TEST(PemberlinTrials, ValuesWithoutResultStayBlankWithAMessageNamingTheTrial)
{
    const QString flat = QStringLiteral("y = 650e^(0x)");
    // Trial 1 out of the table, trial 2 with a zero denominator (10 + 650 - 660), trial 3 good (2.00).
    TextTable g = trials({{"100", "655", "30", "20"}, {"20", "660", "30", "20"}, {"4", "655", "30", "20"}});
    const QStringList messages = CalculateSpecificGravity(g, flat);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith("Trial 1:"));
    EXPECT_TRUE(messages[1].startsWith("Trial 2:"));
    EXPECT_EQ(g.cell(kRowGt, 1), "");
    EXPECT_EQ(g.cell(kRowGs, 1), "");
    EXPECT_EQ(g.cell(kRowDsoil, 1), "10.00");
    EXPECT_EQ(g.cell(kRowGs, 2), "");
    EXPECT_EQ(g.cell(kRowGs, 3), "2.00");
    // The average counts the Gs present and stands in every worked trial.
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(g.cell(kRowGsAvg, c), "2.00");

    // A hand-edited formula that no longer reads: the flask + water weights and the Gs stay blank.
    TextTable h = trials({{"4", "655", "30", "20"}});
    const QStringList said = CalculateSpecificGravity(h, QStringLiteral("y = 650*exp(0)"));
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(h.cell(kRowFwater, 1), "");
    EXPECT_EQ(h.cell(kRowGs, 1), "");
    EXPECT_EQ(h.cell(kRowGt, 1), "1.0000");
    EXPECT_EQ(h.cell(kRowGsAvg, 1), "");

    // A weight too wide for its cell (and never "inf") is left blank with a message.
    TextTable w = trials({{"4", "655", "30", "20"}});
    EXPECT_FALSE(CalculateSpecificGravity(w, QStringLiteral("y = 650e^(900x)")).isEmpty());
    EXPECT_EQ(w.cell(kRowFwater, 1), "");
    for (int r = 1; r < kSpecificGridRows; ++r)
        EXPECT_FALSE(w.cell(r, 1).contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

// A weight not above 0, a temperature no water has or a container above container + soil is named, and what
// needs it stays blank: a container of 150 g above 140 g of container + soil once gave a Gs of ".14". Flask + water
// is 660.00 at every temperature.
TEST(PemberlinTrials, ImpossibleValuesAreNamedAndWhatNeedsThemStaysBlank)
{
    const QString flat = QStringLiteral("y = 660e^(0x)");
    const struct {
        const char *name;
        std::array<const char *, 4> trial;
        std::array<const char *, 5> expected; // rows 2, 7, 8, 9, 10 of trial 1
        const char *said;
    } cases[] = {
        {"container above container + soil",
         {"20", "722.30", "140.00", "150.00"},
         {"660.00", "", "0.9982", "", ""},
         "Trial 1, Weight of Container (g) (150.00) must not be above Trial 1, Dry Soil + Container (g) (140.00).\n"
         "Trial 1: the dry soil weight and the specific gravity are left blank."},
        // A container weighed on a balance tared with it is 0: 0.9982 x 100 / (100 + 660 - 722.3) = 2.65.
        {"container of 0 on a tared balance",
         {"20", "722.30", "100.00", "0"},
         {"660.00", "100.00", "0.9982", "2.65", "2.65"},
         ""},
        {"container below 0",
         {"20", "722.30", "100.00", "-1"},
         {"660.00", "", "0.9982", "", ""},
         "Trial 1, Weight of Container (g) is -1: it must be 0 or more.\n"
         "Trial 1: the dry soil weight and the specific gravity are left blank."},
        {"negative flask + water + soil",
         {"20", "-722.30", "150.00", "50.00"},
         {"660.00", "100.00", "0.9982", "", ""},
         "Trial 1, Flask + Water + Soil (g) is -722.3: it must be above 0.\n"
         "Trial 1: the specific gravity is left blank."},
        // A temperature below 0 once read the table at 0 degrees.
        {"temperature below 0",
         {"-0.5", "722.30", "150.00", "50.00"},
         {"", "100.00", "", "", ""},
         "Trial 1, Temperature (Degree Celsius) is -0.5: it must lie within 0 to 100 °C.\n"
         "Trial 1: the flask + water weight, the correction factor and the specific gravity are left blank."},
        // A dry soil weight of 1E300 - 50 has no place in its cell: named with the two weights it comes from.
        {"dry soil too wide for its cell",
         {"20", "722.30", "1E300", "50.00"},
         {"660.00", "", "0.9982", "", ""},
         "Trial 1: the dry soil weight has no value that fits its cell: check Dry Soil + Container (g) 1E300 and "
         "Weight of Container (g) 50.00."},
        // 100 + 660 - 800 = -40: more soil and water than the flask could hold, no Gs.
        {"flask + water + soil above dry soil + flask + water",
         {"20", "800", "150.00", "50.00"},
         {"660.00", "100.00", "0.9982", "", ""},
         "Trial 1: Dry Soil + Container (g) 150.00 less Weight of Container (g) 50.00, with the flask + water of "
         "660.00 g at Temperature (Degree Celsius) 20, is not above Flask + Water + Soil (g) 800: the soil displaces "
         "no water; check these weighings; no specific gravity."},
    };
    for (const auto &c : cases) {
        TextTable g = trials({c.trial});
        EXPECT_EQ(CalculateSpecificGravity(g, flat).join(u'\n').toStdString(), c.said) << c.name;
        const int rows[5] = {kRowFwater, kRowDsoil, kRowGt, kRowGs, kRowGsAvg};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(g.cell(rows[i], 1), QString::fromUtf8(c.expected[i])) << c.name << " row " << rows[i];
    }
}

// A calibration point typed a tenth of a flask's weight short gives a formula of 600 g of flask + water: no trial
// displaces any water (100 + 600 - 722.30 and the like are below 0), one cause said once for all the trials, with the
// weights of the first.
TEST(PemberlinTrials, TrialsThatDisplaceNoWaterAreNamedInOneLine)
{
    TextTable g = trials({{"20", "722.30", "150.00", "50.00"},
                          {"22", "725.10", "160.00", "60.00"},
                          {"24", "728.40", "170.00", "70.00"}});
    EXPECT_EQ(CalculateSpecificGravity(g, QStringLiteral("y = 600e^(0x)")).join(u'\n').toStdString(),
              "Trials 1-3: the dry soil with the flask + water is not above the Flask + Water + Soil (g) weight (at "
              "the first, Dry Soil + Container (g) 150.00 less Weight of Container (g) 50.00, with the flask + water "
              "of 600.00 g at Temperature (Degree Celsius) 20, is not above Flask + Water + Soil (g) 722.30): no "
              "specific gravity. Check the calibration and the weighings.");
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(g.cell(kRowGs, c), "") << c;
}

// Two trials of one soil 0.10 apart (2.64 and 2.74 by the weighings below) cannot be told which slipped: both are
// named and no average is given.
TEST(PemberlinTrials, TwoTrialsThatDisagreeGiveNoAverage)
{
    // Flat formula of 650 g; water at 20 degrees, 0.9982. Trial 1: 100 x 0.9982 / (100 + 650 - 712.1) = 2.634;
    // trial 2: 100 x 0.9982 / (100 + 650 - 713.6) = 2.742.
    TextTable g = trials({{"20", "712.10", "150.00", "50.00"}, {"20", "713.60", "150.00", "50.00"}});
    EXPECT_EQ(CalculateSpecificGravity(g, QStringLiteral("y = 650e^(0x)")).join(u'\n').toStdString(),
              "Trials 1-2: the specific gravities 2.63 and 2.74 differ by more than 0.06, and none can be told the "
              "slipped one: check their Temperature (Degree Celsius), Flask + Water + Soil (g), Dry Soil + Container "
              "(g) and Weight of Container "
              "(g); the average is left blank.");
    EXPECT_EQ(g.cell(kRowGs, 1), "2.63");
    EXPECT_EQ(g.cell(kRowGs, 2), "2.74");
    EXPECT_EQ(g.cell(kRowGsAvg, 1), "");
}

TEST(PemberlinTrials, IncompleteTrialsAreNamedAndTheOthersComputed)
{
    const QString flat = QStringLiteral("y = 650e^(0x)");
    const struct {
        const char *name;
        TextTable grid;
        std::array<std::array<const char *, 3>, 5> expected; // rows 2, 7, 8, 9, 10 of trials 1 to 3
        const char *said;
    } cases[] = {
        // Trial 2 without its temperature: its dry soil is still worked out, trial 3 too (26.71 / 10 = 2.671);
        // the average counts the Gs present: (2.65 + 2.67) / 2 = 2.66.
        {"blank temperature in trial 2",
         trials({{"4", "666.54", "46.54", "20"}, {"  ", "666.71", "46.71", "20"}, {"4", "666.71", "46.71", "20"}}),
         {{{"650.00", "", "650.00"},
           {"26.54", "26.71", "26.71"},
           {"1.0000", "", "1.0000"},
           {"2.65", "", "2.67"},
           {"2.66", "2.66", "2.66"}}},
         "Trial 2, Temperature (Degree Celsius) is blank.\n"
         "Trial 2: the flask + water weight, the correction factor and the specific gravity are left blank."},
        // Trial 1 without its temperature: the average of trial 2 alone stands from the first column on.
        {"blank temperature in trial 1",
         trials({{"", "666.54", "46.54", "20"}, {"4", "666.71", "46.71", "20"}}),
         {{{"", "650.00", "   "},
           {"26.54", "26.71", "   "},
           {"", "1.0000", "   "},
           {"", "2.67", "   "},
           {"2.67", "2.67", "   "}}},
         "Trial 1, Temperature (Degree Celsius) is blank.\n"
         "Trial 1: the flask + water weight, the correction factor and the specific gravity are left blank."},
        // Weights blank or only partly readable (the lenient reading took "666,71" as 666): not 0, not 666, but named.
        {"blank and unreadable weights",
         trials({{"4", "   ", "30", "20"}, {"4", "666,71", "30", "20"}, {"4", "655", "10", ""}}),
         {{{"650.00", "650.00", "650.00"},
           {"10.00", "10.00", ""},
           {"1.0000", "1.0000", "1.0000"},
           {"", "", ""},
           {"", "", ""}}},
         "Trial 1, Flask + Water + Soil (g) is blank.\n"
         "Trial 1: the specific gravity is left blank.\n"
         "Trial 2, Flask + Water + Soil (g) \"666,71\" is not a number.\n"
         "Trial 2: the specific gravity is left blank.\n"
         "Trial 3, Weight of Container (g) is blank.\n"
         "Trial 3: the dry soil weight and the specific gravity are left blank."},
    };
    for (const auto &c : cases) {
        TextTable g = c.grid;
        EXPECT_EQ(CalculateSpecificGravity(g, flat).join(u'\n').toStdString(), c.said) << c.name;
        const int rows[5] = {kRowFwater, kRowDsoil, kRowGt, kRowGs, kRowGsAvg};
        for (int i = 0; i < 5; ++i)
            for (int col = 1; col <= 3; ++col)
                EXPECT_EQ(g.cell(rows[i], col), QString::fromLatin1(c.expected[i][col - 1]))
                    << c.name << " row " << rows[i] << " trial " << col;
    }

    // A trial whose inputs were all cleared since the last Calculate keeps none of its old results.
    TextTable cleared = trials({{"4", "655", "30", "20"}});
    ASSERT_TRUE(CalculateSpecificGravity(cleared, flat).isEmpty());
    ASSERT_EQ(cleared.cell(kRowGs, 1), "2.00");
    for (int row : {kRowTemp, kRowFwsoil, kRowDscan, kRowWcan})
        cleared.setCell(row, 1, QString());
    EXPECT_TRUE(CalculateSpecificGravity(cleared, flat).isEmpty());
    for (int row : {kRowFwater, kRowDsoil, kRowGt, kRowGs, kRowGsAvg})
        EXPECT_EQ(cleared.cell(row, 1), "") << row;
}

// The fixture's seven points with point 6's 651.28 typed 6.5128: ln W drags the fitted curve to about 300 g below
// the six good points, each of them as far off it as point 6 is, so no point lies 10 times the median distance off.
// No flask weighs 6.5128 g full of water when it weighs 651.85 g (the median) at another temperature: water is only
// 4.2 % lighter at 100 degrees than at 4. Point 6 is named and left out; the fit is then the six good points' alone,
// worked by hand in doubles: n 6, Sx 184, Sxx 6016, Sy = sum ln W = 38.879146, Sxy 1192.257390 give
// B = (6 Sxy - Sx Sy) / (6 Sxx - Sx^2) = -9.75409E-5 and A = e^((Sy - B Sx) / 6) = 653.831: "y = 653.83e^(-0.000098x)".
// Two such points are named in one line.
TEST(PemberlinCalibration, APointNoFlaskGivesIsNamedAndLeftOutOfTheFit)
{
    const std::pair<const char *, const char *> good[] = {{"652.48", "20"}, {"652.31", "24"}, {"652.09", "28"},
                                                          {"651.85", "32"}, {"651.58", "36"}, {"651.28", "40"},
                                                          {"650.96", "44"}};
    TextTable points = calibrationWith({});
    for (int i = 0; i < 7; ++i) {
        points.setCell(1 + i, kColFlaskWater, QString::fromLatin1(good[i].first));
        points.setCell(1 + i, kColTemp, QString::fromLatin1(good[i].second));
    }
    points.setCell(6, kColFlaskWater, QStringLiteral("6.5128"));
    const CalibrationFit one = FitCalibration(points);
    ASSERT_TRUE(one.fitted);
    EXPECT_EQ(one.messages, QStringList{"Point 6, Flask + Water (g) 6.5128 is more than 4.5 % from 651.85 g, the "
                                        "median of the points: no flask filled to its mark weighs so at another "
                                        "temperature; check it; it is left out of the fit."});
    EXPECT_EQ(one.points.size(), 6);
    EXPECT_NEAR(one.A, 653.831, 1e-2);
    EXPECT_NEAR(one.B, -9.75409e-5, 1e-8);
    EXPECT_EQ(one.formula, "y = 653.83e^(-0.000098x)");
    EXPECT_FLOAT_EQ(one.minW, 650.96f); // the chart's range is the good points'

    points.setCell(2, kColFlaskWater, QStringLiteral("6.5231"));
    const CalibrationFit two = FitCalibration(points);
    ASSERT_TRUE(two.fitted);
    ASSERT_EQ(two.messages.size(), 1);
    EXPECT_TRUE(two.messages[0].startsWith(QStringLiteral("Points 2, 6, Flask + Water (g), are more than 4.5 % from ")))
        << two.messages[0].toStdString();
    EXPECT_EQ(two.points.size(), 5);
    EXPECT_FLOAT_EQ(two.minW, 650.96f);
}

// The fixture's point 6 typed with two digits swapped, 615.28 for 651.28: 36.57 g (5.6 %) below the median 651.85 g.
// No flask gives it: water is 4.2 % lighter at 100 degrees than at 4, so one flask's weighings lie within 4.34 % of
// their median, and this one's six others span 1.52 g (0.23 %). Fitted with it, the curve is y = 669.96e^(-0.001113x)
// (by hand, as above), 25.5 g off at point 6, under 10 times the median distance of 5.33 g: only the flask's own
// bound names it. Left out, the fit is the six good points' "y = 653.83e^(-0.000098x)".
TEST(PemberlinCalibration, APointAFewPerCentOffIsNamedAndLeftOutOfTheFit)
{
    const char *const weights[] = {"652.48", "652.31", "652.09", "651.85", "651.58", "615.28", "650.96"};
    TextTable points = calibrationWith({});
    for (int i = 0; i < 7; ++i) {
        points.setCell(1 + i, kColFlaskWater, QString::fromLatin1(weights[i]));
        points.setCell(1 + i, kColTemp, QString::number(20 + 4 * i));
    }
    const CalibrationFit fit = FitCalibration(points);
    ASSERT_TRUE(fit.fitted);
    EXPECT_EQ(fit.messages, QStringList{"Point 6, Flask + Water (g) 615.28 is more than 4.5 % from 651.85 g, the "
                                        "median of the points: no flask filled to its mark weighs so at another "
                                        "temperature; check it; it is left out of the fit."});
    EXPECT_EQ(fit.points.size(), 6);
    EXPECT_EQ(fit.formula, "y = 653.83e^(-0.000098x)");
}

} // namespace
} // namespace gv
