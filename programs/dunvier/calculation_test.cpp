// The bolted joint calculations: the axes of the load-deformation graph, the line fit and pick on its scale, the
// load at 15 mm slip and the bearing stress, checked against hand calculations.
#include "programs/dunvier/calculation.h"

#include "platform/textnum.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

const QSizeF kPlot(4575, 3495);

// Readings of specimen 1: a first reading, one with the largest deformation, and the last load.
TextTable axisReadings(const QString &largest, const QString &lastLoad)
{
    TextTable t(3, kJointReadingCols);
    t.setCell(0, 0, QStringLiteral("0"));
    t.setCell(0, 1, QStringLiteral("0"));
    t.setCell(1, 0, QStringLiteral("500"));
    t.setCell(1, 1, largest);
    t.setCell(2, 0, lastLoad);
    t.setCell(2, 1, QStringLiteral("0.5"));
    return t;
}

TEST(JointAxes, DeformationAndLoadStepsFollowTheirTables)
{
    struct Case {
        const char *largest, *lastLoad;
        double xStep;
        int xDivisions;
        double loadStep;
        int loadDivisions;
    };
    const Case cases[] = {
        {"8.7", "7400", 1, 10, 1000, 8},       // axis to 10 mm, 8000 kg
        {"10", "10000", 1, 11, 1000, 11},      // both at the top of the first band
        {"10.01", "10000.5", 1.5, 7, 1500, 7}, // just over: the next band; 10000.5 rounds to 10000 (half to even)
        {"14.6", "41000", 1.5, 11, 4000, 11},  // 14.6 rounds to 15
        {"30.4", "", 3.5, 9, 1000, 1},         // 30.4 rounds to 30; a blank last load: one division of 1000
        {"0", "-1000", 1, 1, 1000, 1},         // no deformation; a negative last load keeps one division
        {"12.3", "-3000", 1.5, 9, 1000, 1},
    };
    for (const Case &c : cases) {
        const SpecimenReadings r =
            jointReadings(axisReadings(QString::fromLatin1(c.largest), QString::fromLatin1(c.lastLoad)), 1);
        const SpecimenScale s = specimenScale(r, jointAxes(), kPlot);
        SCOPED_TRACE(std::string(c.largest) + " mm, " + c.lastLoad + " kg");
        EXPECT_DOUBLE_EQ(s.xStep, c.xStep);
        EXPECT_EQ(s.xDivisions, c.xDivisions);
        EXPECT_DOUBLE_EQ(s.yStep, c.loadStep);
        EXPECT_EQ(s.divisions, c.loadDivisions);
        EXPECT_DOUBLE_EQ(s.twipsPerDivision, 3495.0 / c.loadDivisions);
        EXPECT_NEAR(s.twipsPerX, 4575.0 / c.xDivisions / c.xStep, 1e-9);
    }
}

TEST(JointAxes, HandWorkedExamplePlacesAReadingOnThePlot)
{
    // 12.3 mm and 7400 kg: 9 divisions of 1.5 mm (338.89 twips per mm), 8 of 1000 kg (436.875 twips each).
    const SpecimenScale s = specimenScale(jointReadings(axisReadings("12.3", "7400"), 1), jointAxes(), kPlot);
    EXPECT_NEAR(s.twipsPerX, 338.89, 0.005);
    EXPECT_DOUBLE_EQ(s.twipsPerDivision, 436.875);
    const QPointF p = s.at(4.5, 5000);
    EXPECT_NEAR(p.x(), 1525, 0.5);
    EXPECT_DOUBLE_EQ(p.y(), 3495 - 5 * 436.875);
}

TEST(JointReadings, AZeroDeformationPastTheSecondReadingEndsThePoints)
{
    TextTable t(6, kJointReadingCols);
    const char *rows[6][2] = {{"0", "0"}, {"100", "0"}, {"200", "0.5"}, {"300", "0"}, {"400", "20"}, {"500", ""}};
    for (int i = 0; i < 6; ++i) {
        t.setCell(i, 0, QString::fromLatin1(rows[i][0]));
        t.setCell(i, 2, QString::fromLatin1(rows[i][1]));
    }
    const SpecimenReadings r = jointReadings(t, 2);
    ASSERT_EQ(r.points.size(), 3); // rows 0 and 1 may stand at 0; row 3's 0 ends them
    EXPECT_EQ(r.points[2], qMakePair(QStringLiteral("0.5"), QStringLiteral("200")));
    EXPECT_DOUBLE_EQ(r.largestX, 20); // the axis still reaches the later reading, up to the first blank
    EXPECT_DOUBLE_EQ(*r.axisY, 500);
}

// A load or deformation that is blank, reads only in part or lies beyond range, or a load below 0, before the
// specimen's last deformation leaves that reading out of the graph, never at 0 or at the 1 "1,5" begins with, and
// never ending the specimen there: the readings after it are drawn, and the message names the input and the reading.
TEST(JointReadings, AMissingReadingInTheMiddleIsLeftOutAndNamed)
{
    const struct {
        const char *load, *deformation, *named;
    } cases[] = {
        {"200", "", "Deformation (mm) No.2, reading 3 is blank."},
        {"200", "1,5", "Deformation (mm) No.2, reading 3 \"1,5\" is not a number."},
        {"200", "-", "Deformation (mm) No.2, reading 3 \"-\" is not a number."},
        {"", "0.5", "Load (kg), reading 3 is blank."},
        {"1E309", "0.5", "Load (kg), reading 3 \"1E309\" is not a number."},
        {"-200", "0.5", "Load (kg), reading 3 is -200: it must be 0 or more."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.load) + " kg, " + c.deformation + " mm");
        TextTable t(5, kJointReadingCols);
        const char *rows[5][2] = {{"0", "0"}, {"100", "0.2"}, {c.load, c.deformation}, {"300", "0.9"}, {"400", "1.5"}};
        for (int i = 0; i < 5; ++i) {
            t.setCell(i, 0, QString::fromLatin1(rows[i][0]));
            t.setCell(i, 2, QString::fromLatin1(rows[i][1]));
        }
        QStringList messages;
        const SpecimenReadings r = jointReadings(t, 2, &messages);
        const QList<QPair<QString, QString>> points{{"0", "0"}, {"0.2", "100"}, {"0.9", "300"}, {"1.5", "400"}};
        EXPECT_EQ(r.points, points);
        EXPECT_DOUBLE_EQ(r.largestX, 1.5);
        EXPECT_DOUBLE_EQ(*r.axisY, 400);
        const QStringList expected{QString::fromLatin1(c.named),
                                   QStringLiteral("Specimen No.2: reading 3 is left out of the graph.")};
        EXPECT_EQ(messages, expected);
    }

    // Readings past the specimen's last deformation are not its readings: nothing is named.
    TextTable shorter(4, kJointReadingCols);
    const char *rows[4][2] = {{"0", "0"}, {"100", "0.2"}, {"200", ""}, {"", ""}};
    for (int i = 0; i < 4; ++i) {
        shorter.setCell(i, 0, QString::fromLatin1(rows[i][0]));
        shorter.setCell(i, 1, QString::fromLatin1(rows[i][1]));
    }
    QStringList none;
    EXPECT_EQ(jointReadings(shorter, 1, &none).points.size(), 2);
    EXPECT_TRUE(none.isEmpty()) << none.join(u'\n').toStdString();
}

TEST(JointCurve, TooFewPointsOrEqualLoadsGiveNoCurve)
{
    SpecimenReadings two;
    two.points = {{QStringLiteral("0"), QStringLiteral("0")}, {QStringLiteral("1"), QStringLiteral("100")}};
    EXPECT_FALSE(specimenCurve(two, QStringLiteral("10")).status.ok());
    SpecimenReadings equal = two;
    equal.points << qMakePair(QStringLiteral("2"), QStringLiteral("100"));
    EXPECT_FALSE(specimenCurve(equal, QStringLiteral("10")).status.ok());
}

// The example scale: 10 divisions of 1 mm (457.5 twips per mm), 5 of 1000 kg (699 twips each).
SpecimenScale exampleScale()
{
    return specimenScale(jointReadings(axisReadings("9", "4000"), 1), jointAxes(), kPlot);
}

TEST(JointLine, FitAndPickOnTheExampleScale)
{
    const SpecimenScale s = exampleScale();
    ASSERT_DOUBLE_EQ(s.twipsPerX, 457.5);
    ASSERT_DOUBLE_EQ(s.twipsPerDivision, 699);
    const auto line = fitReferenceLine(QPointF(915, 2796), QPointF(1830, 2097), s);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->a, QStringLiteral("5000.000"));
    EXPECT_EQ(line->b, QStringLiteral("-500.000"));
    EXPECT_EQ(line->x1, QStringLiteral("2"));
    EXPECT_EQ(line->x2, QStringLiteral("4"));
    const JointPick pick = pickJointLoad(s, QPointF(1830, 1398));
    EXPECT_EQ(pick.load, QStringLiteral("3000.00"));
    EXPECT_EQ(pick.deformation, QStringLiteral("4.00"));

    // Nothing before a plot, and no line through two ends at one deformation.
    EXPECT_FALSE(fitReferenceLine(QPointF(915, 2796), QPointF(1830, 2097), SpecimenScale()));
    EXPECT_FALSE(fitReferenceLine(QPointF(50, 50), QPointF(50, 1490), s));
    EXPECT_TRUE(pickJointLoad(SpecimenScale(), QPointF(1, 1)).load.isEmpty());
}

TEST(JointResultsCalc, BearingStressAndItsMissingInputs)
{
    struct Case {
        const char *loadPl, *thickness, *bolt, *bearing;
    };
    // 1000 / (2 x 2.54 x 0.75 x 2.54) = 103.33 ksc
    const Case cases[] = {{"1000", "2", "3/4", "103.33"}, {"1000", "2", "0.75", "103.33"}, {"1000", "0", "3/4", ""},
                          {"1000", "2", "0", ""},         {"1000", "2", "3/0", ""},        {"  ", "2", "3/4", ""}};
    // A joint read to 2000 kg at 4 mm: 1000 kg is reached half way, at 1.30 mm, whatever the pointer said.
    SpecimenReadings shortJoint;
    shortJoint.points = {{"0", "0"}, {"0.6", "500"}, {"2.0", "1500"}, {"4", "2000"}};
    for (const Case &c : cases) {
        JointResults r;
        r.loadPl = QString::fromLatin1(c.loadPl);
        r.defPl = QStringLiteral("3.00");
        r.bearingPl = QStringLiteral("old");
        const QStringList messages =
            CalculateJointResults(shortJoint, QString::fromLatin1(c.thickness), QString::fromLatin1(c.bolt), r);
        SCOPED_TRACE(std::string(c.loadPl) + " " + c.thickness + " " + c.bolt);
        EXPECT_EQ(r.bearingPl, QString::fromLatin1(c.bearing));
        EXPECT_EQ(r.defPl, QLatin1String(c.loadPl[0] == ' ' ? "3.00" : "1.30"));
        // The curve never passes 15 mm: that load is blank and said so, besides any bearing-stress message.
        EXPECT_TRUE(r.maxLoad.isEmpty());
        EXPECT_EQ(messages.size(), QString::fromLatin1(c.bearing).isEmpty() ? 2 : 1);
    }
    JointResults early;
    const QStringList messages = CalculateJointResults(shortJoint, QStringLiteral("2"), QStringLiteral("3/4"), early);
    EXPECT_TRUE(messages.join(u' ').contains(QStringLiteral("Load at P.L.")));
    // Unasked, a joint not picked yet is worked out without a word of its pick.
    JointResults unasked;
    EXPECT_EQ(CalculateJointResults(shortJoint, QStringLiteral("2"), QStringLiteral("3/4"), unasked, 1, false).size(),
              1);

    // A load above every reading, or no reading: the deformation stays blank and why is said.
    JointResults high;
    high.loadPl = QStringLiteral("2500");
    const QStringList above = CalculateJointResults(shortJoint, QStringLiteral("2"), QStringLiteral("3/4"), high, 3);
    EXPECT_EQ(high.defPl, QString());
    EXPECT_TRUE(above.contains(QStringLiteral(
        "Specimen No.3: The load at P.L. (2500.00 kg) is above every reading: the deformation at P.L. stays blank.")))
        << above.join(u'\n').toStdString();
    EXPECT_FALSE(deformationAtLoad(SpecimenReadings(), 10).why.isEmpty());
    EXPECT_EQ(boltDiameter(QStringLiteral("1/2")), 0.5);
    EXPECT_EQ(boltDiameter(QStringLiteral("1")), 1.0);
}

// A thickness or bolt diameter that is blank, reads only in part or is not above 0: the bearing stress stays blank
// (never 1000 / (1 x 2.54 x 0.75 x 2.54) from the 1 of "1,5") and the message names the input, its text and the
// specimen.
TEST(JointResultsCalc, ThicknessOrBoltThatIsNoNumberIsNamed)
{
    const struct {
        const char *thickness, *bolt, *named;
    } cases[] = {
        {"1,5", "3/4", "Specimen No.2: \"Thickness of Specimen (inch)\" \"1,5\" is not a number"},
        {"", "3/4", "Specimen No.2: \"Thickness of Specimen (inch)\" is blank"},
        {"2", "3/4a", "Specimen No.2: \"Diameter of Bolt (inch)\" \"3/4a\" is not a number"},
        {"2", "&H1", "Specimen No.2: \"Diameter of Bolt (inch)\" \"&H1\" is not a number"},
        {"2", " ", "Specimen No.2: \"Diameter of Bolt (inch)\" is blank"},
        {"2", "/4", "Specimen No.2: \"Diameter of Bolt (inch)\" \"/4\" is not a number"},
        {"-2", "3/4", "Specimen No.2: \"Thickness of Specimen (inch)\" is -2: it must be above 0"},
        {"2", "-3/4", "Specimen No.2: \"Diameter of Bolt (inch)\" is -0.75: it must be above 0"},
    };
    const SpecimenReadings flat;
    for (const auto &c : cases) {
        JointResults r;
        r.loadPl = QStringLiteral("1000");
        r.bearingPl = QStringLiteral("old");
        const QStringList messages =
            CalculateJointResults(flat, QString::fromLatin1(c.thickness), QString::fromLatin1(c.bolt), r, 2);
        EXPECT_EQ(r.bearingPl, QString()) << c.thickness << " " << c.bolt;
        EXPECT_TRUE(messages.join(u'\n').contains(QString::fromLatin1(c.named))) << messages.join(u'\n').toStdString();
    }
}

// A bearing stress beyond a timber joint's across the grain (10 to 400 ksc) comes of a size slipped: the thickness
// typed 0.02 for 2 inches gives 1000 / (0.02 x 2.54 x 0.75 x 2.54) = 10333.35 ksc, named once with the load and both
// sizes and left blank; 0.2 inches gives 1033.34 ksc, named alike; 2 inches gives 103.33 ksc, a hardwood's, quietly.
TEST(JointResultsCalc, ABearingStressNoTimberBearsIsNamedAndLeftBlank)
{
    SpecimenReadings shortJoint;
    shortJoint.points = {{"0", "0"}, {"0.6", "500"}, {"2.0", "1500"}, {"4", "2000"}};
    JointResults slipped;
    slipped.loadPl = QStringLiteral("1000");
    const QStringList said =
        CalculateJointResults(shortJoint, QStringLiteral("0.02"), QStringLiteral("3/4"), slipped, 2);
    EXPECT_EQ(slipped.bearingPl, QString());
    EXPECT_EQ(said.filter(QStringLiteral("10333.35")).size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(
        "Specimen No.2: \"Load at P.L.\" 1000 kg over \"Thickness of Specimen (inch)\" 0.02 and \"Diameter of Bolt "
        "(inch)\" 3/4 makes the bearing stress (10333.35 ksc) beyond a bearing stress across the grain of 10 to 400 "
        "ksc: "
        "left blank.")))
        << said.join(u'\n').toStdString();
    JointResults tenfold;
    tenfold.loadPl = QStringLiteral("1000");
    const QStringList named =
        CalculateJointResults(shortJoint, QStringLiteral("0.2"), QStringLiteral("3/4"), tenfold, 2);
    EXPECT_EQ(tenfold.bearingPl, QString());
    EXPECT_EQ(named.filter(QStringLiteral("(1033.34 ksc) beyond")).size(), 1) << named.join(u'\n').toStdString();
    JointResults dense;
    dense.loadPl = QStringLiteral("1000");
    const QStringList quiet = CalculateJointResults(shortJoint, QStringLiteral("2"), QStringLiteral("3/4"), dense, 2);
    EXPECT_EQ(dense.bearingPl, QStringLiteral("103.33"));
    EXPECT_TRUE(quiet.filter(QStringLiteral("bearing")).isEmpty()) << quiet.join(u'\n').toStdString();
}

// The sizes of the fixture's teak joint (2 x 4 inch, a 3/4 inch bolt in a 13/16 inch hole, 1 inch splice plates,
// 1490 g) fit each other; each slipped is named with the size it is judged against. A section of 2 x 4 x 2.54^2 =
// 51.61 cm2 weighs 6 x 51.61 = 310 to 120 x 51.61 = 6194 g.
TEST(JointResultsCalc, SizesThatDoNotFitTheirMemberAreNamed)
{
    const struct {
        const char *thickness, *bolt, *width, *splice, *hole, *weight, *said;
        bool unfit;
    } cases[] = {
        {"2", "3/4", "4", "1", "13/16", "1490", nullptr, false},
        {"2", "3/4", "4", "1", "8.125", "1490",
         "Specimen No.1: \"Diameter of Bolt (inch)\" 3/4 in \"Diameter of Bolt Hole (inch)\" 8.125: a hole is bored 0 "
         "to "
         "1/4 inch larger than its bolt: the bearing stress is left blank.",
         true},
        {"2", "1", "4", "1", "13/16", "1490",
         "Specimen No.1: \"Diameter of Bolt (inch)\" 1 in \"Diameter of Bolt Hole (inch)\" 13/16: a hole is bored 0 to "
         "1/4 "
         "inch larger than its bolt: the bearing stress is left blank.",
         true},
        {"2", "3/4", "4", "10", "13/16", "1490",
         "Specimen No.1: \"Thickness of Splice Plated (inch)\" 10 beside \"Thickness of Specimen (inch)\" 2: splice "
         "plates are 0.1 to 1.5 times the member's thickness.",
         false},
        {"2", "3/4", "4", "1", "13/16", "14900",
         "Specimen No.1: \"Weight of Specimen (g)\" 14900 is no weight of a member 2 x 4 inch: one 20 to 100 cm long "
         "of a "
         "wood of 0.3 to 1.2 g/cm3 weighs 310 to 6194 g.",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.hole) + " " + c.bolt + " " + c.splice + " " + c.weight);
        bool unfit = false;
        const QStringList lines = jointSizeLines(QString::fromLatin1(c.thickness), QString::fromLatin1(c.bolt),
                                                 {QString::fromLatin1(c.width), QString::fromLatin1(c.splice),
                                                  QString::fromLatin1(c.hole), QString::fromLatin1(c.weight)},
                                                 1, &unfit);
        EXPECT_EQ(lines, c.said ? QStringList{QString::fromLatin1(c.said)} : QStringList());
        EXPECT_EQ(unfit, c.unfit);
    }
}

TEST(JointResultsCalc, StraightLineJointByHand)
{
    // A joint that slips 1 mm per 1000 kg, read every 2 mm to 20 mm: the spline through points on a line is that
    // line, so the slip first exceeds 15 mm at the tabulated load 15010 kg (15000 kg is exactly 15 mm). With every
    // load a hundred times as large, 15 mm falls at 1500000 kg and the next 10 kg row is 1500010 kg, beyond the 20 t
    // a joint of one bolt bears: named and left blank.
    const struct {
        int loadPerMm;
        const char *maxLoad, *said;
    } cases[] = {{1000, "15010.00", nullptr},
                 {100000, "",
                  "The load at a total slip of 15 mm (1500010.00 kg) read on \"Load (kg)\" is beyond a joint's load of "
                  "0 to 20000 kg: \"Max. Load Observed at a Total Slip 15 mm\" is left blank."}};
    for (const auto &c : cases) {
        SpecimenReadings r;
        for (int i = 0; i <= 10; ++i)
            r.points.append({QString::number(2 * i), QString::number(2 * c.loadPerMm * i)});
        JointResults res;
        res.loadPl = QStringLiteral("2000");
        // Bearing area 1.5 in x 5/8 in = 0.9375 in^2 = 6.048375 cm^2; 2000 / 6.048375 = 330.67 ksc.
        const QStringList said = CalculateJointResults(r, QStringLiteral("1.5"), QStringLiteral("5/8"), res);
        EXPECT_EQ(said.join(u'\n'), c.said ? QString::fromLatin1(c.said) : QString());
        EXPECT_EQ(res.maxLoad, QString::fromLatin1(c.maxLoad));
        EXPECT_EQ(res.bearingPl, QStringLiteral("330.67"));
    }
}

// The load at 15 mm as the curve tabulated at 10 kg gives it: its first row whose deformation reads above 15.
std::optional<QString> tabulatedLoadAt15mm(const SpecimenReadings &points)
{
    const SpecimenCurve curve = specimenCurve(points, QStringLiteral("10"));
    for (int i = 1; i < curve.table.rows(); ++i)
        if (Val(curve.table.cell(i, 1)) > 15)
            return Format(Val(curve.table.cell(i, 0)), u"#0.00");
    return std::nullopt;
}

// (deformation, load) points from texts, "deformation load" apart.
SpecimenReadings pointsOf(std::initializer_list<std::pair<const char *, const char *>> points)
{
    SpecimenReadings r;
    for (const auto &[d, load] : points)
        r.points.append({QString::fromLatin1(d), QString::fromLatin1(load)});
    return r;
}

// A joint read as the fixtures read it: straight to 16000 kg, then the bolt crushing the wood faster; slips to
// two decimals, every load times `scale`.
SpecimenReadings crushingJoint(int readings, double loadStep, double scale)
{
    SpecimenReadings r;
    for (int i = 0; i < readings; ++i) {
        const double load = loadStep * i, over = std::max(0.0, load - 16000) / 1000;
        r.points.append({Format(load / 3500 + 0.01 * over * over, u"0.00"), Format(load * scale, u"0.###")});
    }
    return r;
}

// The load at 15 mm worked on the spline in numbers is the load the 10 kg table gives, row for row: on a curve
// that bends, with loads a hundred times as large, with loads in hundredths of a kg (the table adds its 10 kg
// step up), when the slip passes 15 mm while the load falls back, when only the spline's bulge between two
// points passes it, at the first point, and never.
TEST(JointResultsCalc, LoadAt15mmOnTheSplineIsTheTenKgTable)
{
    const struct {
        const char *name;
        SpecimenReadings points;
    } cases[] = {
        {"the fixture's joint", crushingJoint(50, 800, 1)},
        {"its loads a hundred times as large", crushingJoint(50, 800, 100)},
        {"loads in hundredths", crushingJoint(40, 1234.567, 1.01)},
        {"the load falls back past 15 mm",
         pointsOf({{"0", "0"}, {"5", "2000"}, {"10", "4000"}, {"14", "5000"}, {"16", "4500"}, {"20", "5200"}})},
        {"a bulge between points at 14.9 mm",
         pointsOf({{"0", "0"}, {"14.9", "1000"}, {"14.9", "2000"}, {"0", "3000"}})},
        {"above 15 mm from the first point", pointsOf({{"16", "0"}, {"17", "100"}, {"18", "250"}})},
        {"never 15 mm", pointsOf({{"0", "0"}, {"4", "1000"}, {"9", "2000"}, {"14.99", "3000"}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> table = tabulatedLoadAt15mm(c.points);
        EXPECT_EQ(loadAt15mm(c.points), table);
        if (QLatin1String(c.name) == QLatin1String("never 15 mm"))
            EXPECT_FALSE(table);
        else
            EXPECT_TRUE(table);
    }
    // The bulge: between 1000 and 2000 kg the natural spline through 0, 14.9, 14.9, 0 mm rises above 14.9 mm; by
    // hand its second derivative m at both inner points has 5000 m = 6 x -14.9 / 1000, m = -0.00001788 mm/kg^2, and
    // at 1500 kg it reads 14.9 + 2 x 0.00001788 x 500 x 750 / 6 = 17.135 mm: 15 mm is passed before 1500 kg.
    const std::optional<QString> bulge =
        loadAt15mm(pointsOf({{"0", "0"}, {"14.9", "1000"}, {"14.9", "2000"}, {"0", "3000"}}));
    ASSERT_TRUE(bulge);
    EXPECT_GT(Val(*bulge), 1000);
    EXPECT_LT(Val(*bulge), 1500);
}

// The ultimate load is the most the joint bears: no load read may lie above it. Readings of 0, 1600, 3703 and 3650
// kg (the largest at reading 3) with the load at P.L. picked at 1600 kg: Pmax 3955 stands, 3703 (the largest read
// itself) stands, 3955 slipped to 395.5 lies below both and is left blank with the reading and the pick named.
TEST(JointResultsCalc, AnUltimateLoadBelowALoadReadIsNamedAndLeftBlank)
{
    TextTable t(4, kJointReadingCols);
    const char *const rows[4][2] = {{"0", "0"}, {"1600", "4.57"}, {"3703", "10.6"}, {"3650", "11.2"}};
    for (int r = 0; r < 4; ++r) {
        t.setCell(r, 0, QString::fromLatin1(rows[r][0]));
        t.setCell(r, 1, QString::fromLatin1(rows[r][1]));
    }
    const SpecimenReadings points = jointReadings(t, 1);
    const struct {
        const char *pmax, *loadPl, *ultimate, *said;
    } cases[] = {
        {"3955", "1600.00", "3955", nullptr},
        {"3703", "1600.00", "3703", nullptr},
        {"395.5", "1600.00", "",
         "Specimen No.1: \"Pmax No.1\" 395.5 kg is below the largest load read (3703 kg, reading 3) and the load at "
         "P.L. (1600.00 kg): the ultimate load is the most the joint bears, so \"Ultimate Load\" stays blank."},
        {"2000", "1600.00", "",
         "Specimen No.1: \"Pmax No.1\" 2000 kg is below the largest load read (3703 kg, reading 3): the ultimate "
         "load is the most the joint bears, so \"Ultimate Load\" stays blank."},
        // Named in one line with what it leaves blank, so the line stands on that box alone.
        {"", "1600.00", "", "\"Pmax No.1\" is blank: \"Ultimate Load\" stays blank."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pmax);
        QStringList why;
        EXPECT_EQ(jointUltimateLoad(QString::fromLatin1(c.pmax), 1, points, QString::fromLatin1(c.loadPl), &why),
                  QString::fromLatin1(c.ultimate));
        EXPECT_EQ(why, c.said ? QStringList{QString::fromLatin1(c.said)} : QStringList())
            << why.join(u'\n').toStdString();
    }
}

// The curve is drawn at 10 kg until the path of its loads would give more than two rows a twip of the plot's 3495
// twips (6990 rows); then at the next readable step that keeps within them. Loads that rise and fall count
// every rise and fall.
TEST(JointCurve, DrawingStepIsBoundedByThePlotsHeight)
{
    const struct {
        SpecimenReadings points;
        const char *step;
    } cases[] = {
        {crushingJoint(80, 750, 1), "10"},              // 59250 kg: 5925 rows
        {pointsOf({{"0", "0"}, {"1", "69900"}}), "10"}, // 6990 rows exactly
        {pointsOf({{"0", "0"}, {"1", "69910"}}), "20"},
        {crushingJoint(80, 750, 100), "1000"},                                        // 5925000 / 6990 = 847.6 kg
        {pointsOf({{"0", "0"}, {"1", "100000"}, {"2", "0"}, {"3", "100000"}}), "50"}, // 300000 / 6990 = 42.9
    };
    for (const auto &c : cases) {
        const QString step = boundedCurveStep(c.points, jointAxes().ySplineStep, 3495);
        EXPECT_EQ(step, QString::fromLatin1(c.step));
        const SpecimenCurve curve = specimenCurve(c.points, step);
        EXPECT_LE(curve.table.rows(), 6990 + 2) << c.step;
    }
}

} // namespace
} // namespace gv
