// The unconfined compression calculation against hand-worked values: the hand-worked example of the sample data and
// readings, a textbook test of two specimens, the axis table, the peak rules, the inputs that leave a value
// blank instead of failing or counting as 0, and results of an earlier plot the readings no longer give.
#include "programs/unconfined/calculation.h"

#include "platform/textnum.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TextTable sample(const char *d, const char *h, const char *w, const char *wc)
{
    TextTable s(kUnconfinedSampleRows, kUnconfinedSampleCols);
    s.setCell(0, 1, QString::fromLatin1(d));
    s.setCell(1, 1, QString::fromLatin1(h));
    s.setCell(0, 3, QString::fromLatin1(w));
    s.setCell(1, 3, QString::fromLatin1(wc));
    return s;
}

// A readings grid (heading row 0) of dial and ring readings.
TextTable readings(const QList<std::pair<const char *, const char *>> &rows)
{
    TextTable t(int(rows.size()) + 1, kUnconfinedCols);
    for (int i = 0; i < rows.size(); ++i) {
        t.setCell(i + 1, ColDial, QString::fromLatin1(rows[i].first));
        t.setCell(i + 1, ColRing, QString::fromLatin1(rows[i].second));
    }
    return t;
}

QStringList row(const TextTable &t, int r)
{
    QStringList cells;
    for (int c = ColDeformation; c < kUnconfinedCols; ++c)
        cells << t.cell(r, c);
    return cells;
}

TEST(UnconfinedCalculation, HandWorkedExampleCarriesTheWrittenTwoDecimals)
{
    TextTable s = sample("50", "100", "400", "20");
    EXPECT_TRUE(DeriveSampleData(s, Specimen::Undisturbed).isEmpty());
    // 19.6349... written 19.63; the volume from 19.63 (196.30), not from the unrounded area (196.35).
    EXPECT_EQ(s.cell(2, 1), "19.63");
    EXPECT_EQ(s.cell(3, 1), "196.30");
    EXPECT_EQ(s.cell(2, 3), "2.04");
    EXPECT_EQ(s.cell(3, 3), "1.70");

    TextTable t = readings({{"50", "20"}, {"250", "58"}});
    EXPECT_TRUE(CalculateUnconfinedReadings(t, s, "0.5", Specimen::Undisturbed).isEmpty());
    EXPECT_EQ(row(t, 1), (QStringList{"0.50", "0.50", "19.73", "10.00", "0.51"}));
    EXPECT_EQ(row(t, 2), (QStringList{"2.50", "2.50", "20.13", "29.00", "1.44"}));
}

// A 38 x 76 mm clay specimen, K 0.2 kg/div, worked by hand:
// A = 38^2 pi / 4 = 11.34 cm^2, V = 7.6 x 11.34 = 86.18 cm^3, 160 / 86.18 = 1.86, 1.86 / 1.25 = 1.49 g/cm^3;
// dial 300: 3.00 mm, 3 / 76 = 3.95 %, 11.34 / 0.9605 = 11.81 cm^2, 0.2 x 66 = 13.20 kg, 13.2 / 11.81 = 1.12 ksc.
TEST(UnconfinedCalculation, TextbookSpecimensGiveStrengthAndSensitivity)
{
    TextTable s = sample("38", "76", "160", "25");
    DeriveSampleData(s, Specimen::Undisturbed);
    EXPECT_EQ((QStringList{s.cell(2, 1), s.cell(3, 1), s.cell(2, 3), s.cell(3, 3)}),
              (QStringList{"11.34", "86.18", "1.86", "1.49"}));
    TextTable u = readings({{"0", "0"}, {"100", "40"}, {"200", "60"}, {"300", "66"}, {"400", "62"}});
    CalculateUnconfinedReadings(u, s, "0.2", Specimen::Undisturbed);
    EXPECT_EQ(row(u, 1), (QStringList{"0.00", "0.00", "11.34", "0.00", "0.00"})); // a first reading of 0 counts
    EXPECT_EQ(row(u, 2), (QStringList{"1.00", "1.32", "11.49", "8.00", "0.70"}));
    EXPECT_EQ(row(u, 3), (QStringList{"2.00", "2.63", "11.65", "12.00", "1.03"}));
    EXPECT_EQ(row(u, 4), (QStringList{"3.00", "3.95", "11.81", "13.20", "1.12"}));
    EXPECT_EQ(row(u, 5), (QStringList{"4.00", "5.26", "11.97", "12.40", "1.04"}));

    // The remolded specimen carries half the ring readings: about half the strength.
    TextTable m = readings({{"0", "0"}, {"100", "20"}, {"200", "30"}, {"300", "33"}, {"400", "31"}});
    CalculateUnconfinedReadings(m, s, "0.2", Specimen::Remolded);
    EXPECT_EQ(m.cell(4, ColStress), "0.56"); // 6.60 / 11.81

    UnconfinedResults r;
    const UnconfinedPlotResult out = PlotUnconfined(u, m, r);
    EXPECT_TRUE(out.messages.isEmpty()) << out.messages.join('\n').toStdString();
    // The spline's peak lies at or a little above the highest reading, near its strain.
    EXPECT_GE(Val(r.com), 1.12);
    EXPECT_LE(Val(r.com), 1.16);
    EXPECT_GE(Val(r.failure), 3.3);
    EXPECT_LE(Val(r.failure), 4.6);
    EXPECT_EQ(r.su, Format(Val(r.com) / 2, u"#0.00"));
    EXPECT_GE(Val(r.com1), 0.56);
    EXPECT_LE(Val(r.com1), 0.58);
    EXPECT_EQ(r.sen, Format(Val(r.su) / Val(r.su1), u"#0.00"));
    EXPECT_NEAR(Val(r.sen), 2.0, 0.1);
    // Scale: Emax 5.26 -> 6 divisions; Smax 1.12 -> 0.5 ksc a division, 1.12 / 0.5 + 1 = 3.24 -> 3.
    EXPECT_EQ(out.plot.strainCount, 6);
    EXPECT_DOUBLE_EQ(out.plot.axis.step, 0.5);
    EXPECT_EQ(out.plot.axis.count, 3);
}

TEST(UnconfinedCalculation, AxisTable)
{
    EXPECT_EQ(strainDivisions(9.6), 11);
    EXPECT_EQ(strainDivisions(0), 1);
    EXPECT_EQ(strainDivisions(3.5), 4); // halves to even
    EXPECT_EQ(strainDivisions(4.5), 6);
    const struct {
        double smax, step;
        int count;
    } cases[] = {{0.49, 0.05, 11}, {0.5, 0.1, 6}, {2.25, 0.5, 6}, {5, 1, 6},    {99.9, 10, 11},
                 {0, 0.05, 1},     {120, 20, 7},  {250, 50, 6},   {600, 100, 7}};
    for (const auto &c : cases) {
        const UnconfinedStressAxis a = unconfinedStressAxis(c.smax);
        EXPECT_DOUBLE_EQ(a.step, c.step) << c.smax;
        EXPECT_EQ(a.count, c.count) << c.smax;
    }
}

TEST(UnconfinedCalculation, PeakRules)
{
    auto curve = [](const QList<std::pair<const char *, const char *>> &rows) {
        TextTable t(int(rows.size()) + 1, 2);
        for (int i = 0; i < rows.size(); ++i) {
            t.setCell(i + 1, 0, QString::fromLatin1(rows[i].first));
            t.setCell(i + 1, 1, QString::fromLatin1(rows[i].second));
        }
        return t;
    };
    // Row 1 is not compared; of equal maxima the later wins.
    CurvePeak p = curvePeak(curve({{"0", "9"}, {"0.01", "0.5"}, {"0.02", "0.5"}, {"0.03", "0.2"}}));
    EXPECT_DOUBLE_EQ(p.strain, 0.02);
    EXPECT_DOUBLE_EQ(p.stress, 0.5);
    p = curvePeak(curve({{"0", "0"}, {"0.01", "-0.5"}, {"0.02", "-0.1"}}));
    EXPECT_DOUBLE_EQ(p.stress, 0);
    EXPECT_DOUBLE_EQ(p.strain, 0);

    // A symmetric curve peaks on its middle reading: "1.27" gives Su "0.64" (1.27 / 2 = 0.635 rounded up).
    TextTable t(4, kUnconfinedCols);
    const char *pts[3][3] = {{"0", "0", "0"}, {"100", "1", "1.27"}, {"200", "2", "0"}};
    for (int r = 0; r < 3; ++r) {
        t.setCell(r + 1, ColDial, QString::fromLatin1(pts[r][0]));
        t.setCell(r + 1, ColStrain, QString::fromLatin1(pts[r][1]));
        t.setCell(r + 1, ColStress, QString::fromLatin1(pts[r][2]));
    }
    UnconfinedResults r;
    r.sen = QStringLiteral("3.00");
    PlotUnconfined(t, TextTable(2, kUnconfinedCols), r);
    EXPECT_EQ(r.com, "1.27");
    EXPECT_EQ(r.su, "0.64");
    EXPECT_EQ(r.failure, "1.00");
    EXPECT_EQ(r.sen, ""); // no remolded specimen: no sensitivity, an earlier one not kept

    // A flat top of two readings, 1 ksc at 1 % and 2 %: the natural spline swings to 1 + (1.2 + 1.2) / 16 = 1.15 ksc
    // at 1.5 %, 15 % above what was read. That peak gives no qu; the readings stay on the graph without the curve.
    TextTable flat(5, kUnconfinedCols);
    const char *top[4][3] = {{"0", "0", "0"}, {"100", "1", "1"}, {"200", "2", "1"}, {"300", "3", "0"}};
    for (int i = 0; i < 4; ++i) {
        flat.setCell(i + 1, ColDial, QString::fromLatin1(top[i][0]));
        flat.setCell(i + 1, ColStrain, QString::fromLatin1(top[i][1]));
        flat.setCell(i + 1, ColStress, QString::fromLatin1(top[i][2]));
    }
    r = UnconfinedResults{};
    const UnconfinedPlotResult out = PlotUnconfined(flat, TextTable(2, kUnconfinedCols), r);
    EXPECT_EQ(QStringList({r.com, r.su, r.failure}), QStringList({"", "", ""}));
    EXPECT_TRUE(out.plot.specimens[0].plotted);
    EXPECT_LT(out.plot.specimens[0].curve.rows(), 2);
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_TRUE(
        out.messages[0].startsWith("\"Undisturbed Sample\": the curve peaks at 1.15 ksc between readings 2 and 3"))
        << out.messages[0].toStdString();
}

TEST(UnconfinedCalculation, ReadingsEndAtABlankDialReading)
{
    TextTable t = readings({{"0", "0"}, {"50", "20"}, {"", ""}, {"150", "30"}});
    EXPECT_EQ(readingCount(t), 2);
    TextTable s = sample("50", "100", "", "");
    DeriveSampleData(s, Specimen::Undisturbed);
    t.setCell(4, ColStress, QStringLiteral("9.99")); // from an earlier calculation
    const QStringList told = CalculateUnconfinedReadings(t, s, "0.5", Specimen::Undisturbed);
    EXPECT_EQ(t.cell(2, ColStress), "0.51");
    EXPECT_EQ(t.cell(4, ColDeformation), ""); // past the blank: not calculated, nothing kept
    EXPECT_EQ(t.cell(4, ColStress), "");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("reading 3")) << told[0].toStdString();
    // Fewer than three readings: no points and no results (an earlier one not kept), but the readings set the axes.
    UnconfinedResults r;
    r.com = QStringLiteral("9.99");
    const UnconfinedPlotResult out = PlotUnconfined(t, TextTable(2, kUnconfinedCols), r);
    EXPECT_FALSE(out.plot.specimens[0].plotted);
    EXPECT_EQ(r.com, "");
    EXPECT_DOUBLE_EQ(out.plot.axis.step, 0.1); // Smax 0.51
}

// Each input that used to divide by zero leaves its value blank, names itself, and the rest is computed.
TEST(UnconfinedCalculation, UnusableInputsLeaveBlanksNotInfinities)
{
    struct Case {
        const char *what, *d, *h, *w, *wc;
        const char *cells[4]; // area, volume, wet, dry
        bool message;
    };
    const Case cases[] = {
        {"no height, with a weight: volume 0", "50", "", "400", "20", {"19.63", "", "", ""}, true},
        {"water content -100", "50", "100", "400", "-100", {"19.63", "196.30", "2.04", ""}, true},
        {"no weight", "50", "100", "", "20", {"19.63", "196.30", "", ""}, true},
        {"no diameter: nothing derived, nothing kept", "", "100", "400", "20", {"", "", "", ""}, true},
        {"water content 0: dry as wet", "50", "100", "400", "0", {"19.63", "196.30", "2.04", "2.04"}, false},
        {"nothing typed", "", "", "", "", {"", "", "", ""}, false},
    };
    for (const Case &c : cases) {
        TextTable s = sample(c.d, c.h, c.w, c.wc);
        for (int r = 2; r < 4; ++r)
            for (int col : {1, 3})
                s.setCell(r, col, "old");
        const QStringList m = DeriveSampleData(s, Specimen::Remolded);
        EXPECT_EQ((QStringList{s.cell(2, 1), s.cell(3, 1), s.cell(2, 3), s.cell(3, 3)}),
                  (QStringList{c.cells[0], c.cells[1], c.cells[2], c.cells[3]}))
            << c.what;
        EXPECT_EQ(!m.isEmpty(), c.message) << c.what;
        if (c.message) {
            EXPECT_TRUE(m.first().contains("Remolded Sample")) << c.what;
        }
    }

    // Height 0: strain, area and stress blank; the load still computed.
    TextTable t = readings({{"50", "20"}});
    TextTable s = sample("50", "", "", "");
    DeriveSampleData(s, Specimen::Undisturbed);
    QStringList m = CalculateUnconfinedReadings(t, s, "0.5", Specimen::Undisturbed);
    EXPECT_EQ(row(t, 1), (QStringList{"0.50", "", "", "10.00", ""}));
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].contains("Sample Height"));
    // No area: the sample's own step names the diameter it lacks, an empty sample the readings' step.
    t = readings({{"50", "20"}});
    s = sample("", "100", "", "");
    m = DeriveSampleData(s, Specimen::Undisturbed);
    m << CalculateUnconfinedReadings(t, s, "0.5", Specimen::Undisturbed);
    EXPECT_EQ(row(t, 1), (QStringList{"0.50", "0.50", "", "10.00", ""}));
    EXPECT_EQ(m.filter("Sample Diameter").size(), 1) << m.join(u'\n').toStdString();
    t = readings({{"50", "20"}});
    m = CalculateUnconfinedReadings(t, sample("", "", "", ""), "0.5", Specimen::Undisturbed);
    EXPECT_TRUE(m.join(' ').contains("Sample Diameter is blank")) << m.join(' ').toStdString();
    // A strain of 100 % and of 125 %: a 1 mm specimen compressed by 1 mm and by 1.25 mm (A / (1 - 1.25) would be
    // -78.52 cm^2): both named in one line, neither given an area or a stress.
    s = sample("50", "1", "", "");
    DeriveSampleData(s, Specimen::Undisturbed);
    t = readings({{"50", "20"}, {"100", "30"}, {"125", "30"}});
    m = CalculateUnconfinedReadings(t, s, "0.5", Specimen::Undisturbed);
    EXPECT_EQ(row(t, 2), (QStringList{"1.00", "100.00", "", "15.00", ""}));
    EXPECT_EQ(row(t, 3), (QStringList{"1.25", "125.00", "", "15.00", ""}));
    EXPECT_EQ(t.cell(1, ColStress), "0.25"); // 50 % strain: 10 / (19.63 / 0.5) = 0.2547
    EXPECT_EQ(m,
              QStringList{"\"Undisturbed Sample\": Sample Height gives readings 2–3 a strain of 100 % or more: no area "
                          "or stress."});
}

// A derived or computed value too wide for its 10 characters, or a volume of 0, is left blank and named with the
// inputs it came from (a single reading's with its value), once for all the readings it strikes. By hand on the 50 x
// 100 mm sample: A = 19.63 cm^2, V = 196.30 cm^3.
TEST(UnconfinedCalculation, AValueTooWideIsNamedWithTheInputThatGaveIt)
{
    const struct {
        const char *d, *h, *w, *dial, *ring, *k;
        const char *says;
    } cases[] = {
        {"1e300", "100", "400", "50", "20", "0.5",
         "\"Undisturbed Sample\": the Sample Area from Sample Diameter is too wide to show"},
        {"50", "1e300", "400", "50", "20", "0.5", "the Sample Volume from Sample Height and Sample Area is too wide"},
        {"50", "100", "1e300", "50", "20", "0.5",
         "the Wet Unit Weight from Weight of Sample and Sample Volume is too wide"},
        // 1e-300 x 19.63 / 10 shows as 0.00
        {"50", "1e-300", "400", "50", "20", "0.5", "the Sample Volume from Sample Height and Sample Area is 0"},
        {"50", "100", "400", "1e300", "20", "0.5",
         "readings 1, 3: the Vertical Deformation from their Deformation Dial Readings (div) is too wide"},
        {"50", "100", "400", "50", "1e300", "0.5",
         "readings 1, 3: the Axial Load from Proving Ring Constant(K) and their Load Proving Ring Readings (div) is "
         "too wide"},
        {"50", "100", "400", "50", "20", "1e300",
         "readings 1–3: the Axial Load from Proving Ring Constant(K) and their Load Proving Ring Readings (div) is "
         "too wide"},
        // 0.01 mm on 1e-300 mm: strains of 1E+300 %
        {"50", "1e-300", "400", "50", "20", "0.5", "readings 1–3: the Axial Strain from Sample Height is too wide"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        TextTable s = sample(c.d, c.h, c.w, "20");
        QStringList m = DeriveSampleData(s, Specimen::Undisturbed);
        // Readings 1 and 3 take the slipped dial or ring, reading 2 the hand-worked one.
        TextTable t = readings({{c.dial, c.ring}, {"50", "20"}, {c.dial, c.ring}});
        m << CalculateUnconfinedReadings(t, s, QString::fromLatin1(c.k), Specimen::Undisturbed);
        EXPECT_TRUE(m.join(u'\n').contains(QString::fromUtf8(c.says))) << m.join(u'\n').toStdString();
        for (const QString &line : m)
            EXPECT_FALSE(line.contains(QStringLiteral("derived value")) ||
                         line.contains(QStringLiteral("computed value")))
                << line.toStdString();
    }
}

// The hand-worked sample (19.63 cm^2, 100 mm high) read through a ring of K 100 kg/DIV: reading 4, ring 70 at a dial
// of 400 (4 % strain, 19.63 / 0.96 = 20.45 cm^2), bears 7000 / 20.45 = 342.30 ksc, more than any soil: named once with
// K and its ring reading, left blank and out of the curve, which the others (101.37 and 188.77 ksc) still make. The
// test went on past the curve's end, to a stress above all of them: the curve gives no peak, and qu is left blank.
TEST(UnconfinedCalculation, AStressAboveWhatAnySoilBearsIsNamedOnceAndLeftOutOfTheCurve)
{
    TextTable s = sample("50", "100", "400", "20");
    ASSERT_TRUE(DeriveSampleData(s, Specimen::Undisturbed).isEmpty());
    TextTable t = readings({{"0", "0"}, {"50", "20"}, {"250", "38"}, {"400", "70"}});
    EXPECT_EQ(CalculateUnconfinedReadings(t, s, "100", Specimen::Undisturbed),
              QStringList{"\"Undisturbed Sample\": reading 4 has a Vertical Stress of 342.30 ksc, above 200 ksc, "
                          "from Proving Ring Constant(K), Sample Diameter and its ring reading: left blank."});
    EXPECT_EQ(row(t, 2), (QStringList{"0.50", "0.50", "19.73", "2000.00", "101.37"}));
    EXPECT_EQ(row(t, 3), (QStringList{"2.50", "2.50", "20.13", "3800.00", "188.77"}));
    EXPECT_EQ(row(t, 4), (QStringList{"4.00", "4.00", "20.45", "7000.00", ""}));
    UnconfinedResults r;
    const UnconfinedPlotResult out =
        PlotUnconfined(t, TextTable(2, kUnconfinedCols), r, {SpecimenInputs{s, QStringLiteral("100")}, {}});
    EXPECT_EQ(out.messages, QStringList{"\"Undisturbed Sample\": a curve cut short at reading 3 gives no peak: its "
                                        "results are left blank."});
    ASSERT_TRUE(out.plot.specimens[0].plotted);
    EXPECT_EQ(out.plot.specimens[0].points.rows(), 4); // its title row and readings 1-3
    EXPECT_EQ(r.com, "");
    EXPECT_EQ(r.failure, "");
}

// A size, weight or water content a sample cannot have is named and leaves what needs it blank; the rest is derived
// as in the hand-worked example (19.63 cm^2, 196.30 cm^3, 2.04 and 1.70 g/cm^3).
TEST(UnconfinedCalculation, ImpossibleSampleDataIsNamedAndLeavesWhatNeedsItBlank)
{
    const struct {
        const char *d, *h, *w, *wc;
        const char *cells[4]; // area, volume, wet, dry
        const char *message;
    } cases[] = {
        {"-50", "100", "400", "20", {"", "", "", ""}, "Sample Diameter is -50: it must be above 0."},
        {"50", "0", "400", "20", {"19.63", "", "", ""}, "Sample Height is 0: it must be above 0."},
        {"50", "100", "0", "20", {"19.63", "196.30", "", ""}, "Weight of Sample is 0: it must be above 0."},
        {"50", "100", "400", "-5", {"19.63", "196.30", "2.04", ""}, "Water Content is -5: it must be 0 or more."},
    };
    for (const auto &c : cases) {
        TextTable s = sample(c.d, c.h, c.w, c.wc);
        EXPECT_EQ(DeriveSampleData(s, Specimen::Undisturbed),
                  QStringList{QStringLiteral("\"Undisturbed Sample\": ") + QString::fromLatin1(c.message)});
        EXPECT_EQ((QStringList{s.cell(2, 1), s.cell(3, 1), s.cell(2, 3), s.cell(3, 3)}),
                  (QStringList{c.cells[0], c.cells[1], c.cells[2], c.cells[3]}))
            << c.message;
    }
}

// The textbook specimen with a ring constant or a height it cannot have: the value is named, what needs it is left
// blank, and with no stress the specimen has no curve, so no qu (a K of 0 once gave qu 0.00).
TEST(UnconfinedCalculation, ARingConstantOrHeightNotAboveZeroLeavesTheStrengthBlank)
{
    const struct {
        const char *height, *k;
        QStringList row4; // deformation, strain, area, load, stress at dial 300
        const char *message;
    } cases[] = {
        {"76", "0", {"3.00", "3.95", "11.81", "", ""}, "Proving Ring Constant(K) is 0: it must be above 0."},
        {"76", "-0.2", {"3.00", "3.95", "11.81", "", ""}, "Proving Ring Constant(K) is -0.2: it must be above 0."},
        {"-76", "0.2", {"3.00", "", "", "13.20", ""}, "Sample Height is -76: it must be above 0."},
    };
    for (const auto &c : cases) {
        TextTable s = sample("38", c.height, "160", "25");
        DeriveSampleData(s, Specimen::Undisturbed);
        TextTable u = readings({{"0", "0"}, {"100", "40"}, {"200", "60"}, {"300", "66"}, {"400", "62"}});
        EXPECT_EQ(CalculateUnconfinedReadings(u, s, c.k, Specimen::Undisturbed),
                  QStringList{QStringLiteral("\"Undisturbed Sample\": ") + QString::fromLatin1(c.message)});
        EXPECT_EQ(row(u, 4), c.row4) << c.message;
        UnconfinedResults r;
        r.com = QStringLiteral("1.13"); // from an earlier plot
        PlotUnconfined(u, TextTable(2, kUnconfinedCols), r);
        EXPECT_EQ((QStringList{r.com, r.su, r.failure}), (QStringList{"", "", ""})) << c.message;
    }
}

TEST(UnconfinedCalculation, CurvesThatCannotBeBuiltLeaveTheirResultsBlank)
{
    auto grid = [](const QList<std::pair<const char *, const char *>> &pts) {
        TextTable t(int(pts.size()) + 1, kUnconfinedCols);
        for (int i = 0; i < pts.size(); ++i) {
            t.setCell(i + 1, ColDial, QString::number(i * 50));
            t.setCell(i + 1, ColStrain, QString::fromLatin1(pts[i].first));
            t.setCell(i + 1, ColStress, QString::fromLatin1(pts[i].second));
        }
        return t;
    };
    const TextTable good = grid({{"0", "0"}, {"1", "0.8"}, {"2", "1.0"}, {"3", "0.9"}});
    const TextTable equal = grid({{"0", "0"}, {"1", "0.4"}, {"1", "0.5"}, {"2", "0.45"}});
    const TextTable zero = grid({{"0", "0"}, {"1", "0"}, {"2", "0"}});

    UnconfinedResults r;
    r.com1 = r.su1 = r.failure1 = QStringLiteral("old");
    UnconfinedPlotResult out = PlotUnconfined(good, equal, r);
    EXPECT_FALSE(out.plot.specimens[1].curve.rows() >= 2);
    EXPECT_TRUE(out.plot.specimens[1].plotted); // its points are drawn
    EXPECT_EQ((QStringList{r.com1, r.su1, r.failure1, r.sen}), (QStringList{"", "", "", ""}));
    // The curve's line; the Sensitivity left blank follows from it.
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_TRUE(out.messages[0].startsWith("\"Remolded Sample\": no curve could be drawn"))
        << out.messages[0].toStdString();
    EXPECT_FALSE(r.com.isEmpty());

    // A remolded Su of 0, and an undisturbed Su left blank (as a new project loads it): no sensitivity.
    r = UnconfinedResults();
    out = PlotUnconfined(good, zero, r);
    EXPECT_EQ(r.su1, "0.00");
    EXPECT_EQ(r.sen, "");
    EXPECT_EQ(out.messages.size(), 1);
    r = UnconfinedResults();
    r.su = QStringLiteral("   ");
    out = PlotUnconfined(TextTable(2, kUnconfinedCols), good, r);
    EXPECT_EQ(r.sen, "");
    EXPECT_EQ(out.messages.size(), 1);

    // A mistyped stress of 1e6 ksc gives a readable scale: from 100 a division the step rises to 100000, and
    // 1e6 / 1e5 + 1 = 11 divisions reach above the peak.
    r = UnconfinedResults();
    out = PlotUnconfined(grid({{"0", "0"}, {"1", "1000000"}, {"2", "5"}}), TextTable(2, kUnconfinedCols), r);
    EXPECT_DOUBLE_EQ(out.plot.axis.step, 100000);
    EXPECT_EQ(out.plot.axis.count, 11);
    EXPECT_GE(out.plot.axis.count * out.plot.axis.step, r.com.toDouble());
    EXPECT_FALSE(r.com.contains("nan") || r.com.contains("inf"));
}

// The textbook specimen with its ring reading at 2.00 mm left blank: that reading's load and stress are blank and
// named, the other readings are worked as before, and the curve and its peak go through the four readings left.
TEST(UnconfinedCalculation, ABlankRingReadingIsLeftOutOfTheCurveAndNamed)
{
    TextTable s = sample("38", "76", "160", "25");
    DeriveSampleData(s, Specimen::Undisturbed);
    TextTable u = readings({{"0", "0"}, {"100", "40"}, {"200", ""}, {"300", "66"}, {"400", "62"}});
    const QString told = CalculateUnconfinedReadings(u, s, "0.2", Specimen::Undisturbed).join(u'\n');
    EXPECT_EQ(row(u, 3), (QStringList{"2.00", "2.63", "11.65", "", ""}));
    EXPECT_EQ(row(u, 4), (QStringList{"3.00", "3.95", "11.81", "13.20", "1.12"}));
    for (const char *name : {"Undisturbed Sample", "Load Proving Ring Reading", "reading 3"})
        EXPECT_TRUE(told.contains(QString::fromLatin1(name))) << name << " in: " << told.toStdString();

    UnconfinedResults r;
    const UnconfinedPlotResult out = PlotUnconfined(u, TextTable(2, kUnconfinedCols), r);
    const SpecimenCurve &c = out.plot.specimens[0];
    ASSERT_TRUE(c.plotted);
    ASSERT_EQ(c.points.rows(), 5); // four readings
    EXPECT_EQ(c.points.cell(3, 0), "3.95");
    // The peak lies at or a little above the highest stress, 1.12 at 3.95 %.
    EXPECT_GE(Val(r.com), 1.12);
    EXPECT_LE(Val(r.com), 1.16);
    EXPECT_GE(Val(r.failure), 3.3);
    EXPECT_LE(Val(r.failure), 4.6);
    EXPECT_TRUE(out.messages.join(u'\n').contains("reading 3")) << out.messages.join(u'\n').toStdString();
}

// Results of an earlier Plot Graph are not kept when the readings no longer give them: the remolded specimen cut
// to two readings has no curve, so its strength, shear strength, strain and the sensitivity go blank.
TEST(UnconfinedCalculation, ResultsTheReadingsNoLongerGiveAreBlanked)
{
    auto grid = [](int n) {
        const char *const pts[4][2] = {{"0", "0"}, {"1", "0.8"}, {"2", "1.0"}, {"3", "0.9"}};
        TextTable t(n + 1, kUnconfinedCols);
        for (int i = 0; i < n; ++i) {
            t.setCell(i + 1, ColDial, QString::number(i * 50));
            t.setCell(i + 1, ColStrain, QString::fromLatin1(pts[i][0]));
            t.setCell(i + 1, ColStress, QString::fromLatin1(pts[i][1]));
        }
        return t;
    };
    UnconfinedResults r;
    PlotUnconfined(grid(4), grid(4), r);
    ASSERT_FALSE(r.com1.isEmpty());
    ASSERT_EQ(r.sen, "1.00");
    const UnconfinedPlotResult out = PlotUnconfined(grid(4), grid(2), r);
    EXPECT_EQ((QStringList{r.com1, r.su1, r.failure1, r.sen}), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(r.com.isEmpty());
    EXPECT_FALSE(out.plot.specimens[1].plotted);
    EXPECT_TRUE(out.messages.join(u'\n').contains("Remolded Sample")) << out.messages.join(u'\n').toStdString();
}

// A water content beyond a soil's (0 to 1000 %) gives no dry unit weight. The sample 50 mm across and 100 mm high has
// a volume of 196.30 cm^3: at 2000 % a wet unit weight of 400 / 196.30 = 2.04 gives a dry one of 2.04 / 21 = 0.10,
// named and left blank. Real extremes stand: a peat at 1000 %, 204 g: 204 / 196.30 = 1.04 and 1.04 / 11 = 0.09; a
// dense soil at 0 %, 471 g: 2.40 wet and dry. A water content the specimen's voids cannot hold gives none either.
TEST(UnconfinedCalculation, AWaterContentBeyondASoilsGivesNoDryUnitWeight)
{
    // 400 g in 50 x 50 x pi / 4 x 100 / 1000 = 196.35 cm^3 is 2.04 g/cm^3 wet. A water content beyond any soil's is
    // named itself; 1000 % on 1.04 wet gives 1.04 / 11 = 0.09 dry, below the 0.3 of the wettest clay specimen.
    const struct {
        const char *weight, *water, *wet, *dry, *says;
    } cases[] = {
        {"400", "20", "2.04", "1.70", nullptr},
        {"400", "2000", "2.04", "",
         "\"Remolded Sample\": Water Content 2000 % lies beyond a water content of 0 to 1000 %: the Dry Unit Weight "
         "of 0.10 g/cm^3 worked from it is left blank."},
        {"204", "1000", "1.04", "",
         "\"Remolded Sample\": Wet Unit Weight and Water Content give a Dry Unit Weight of 0.09 g/cm^3, beyond 0.3 to "
         "2.4 of a clay specimen: left blank."},
        {"471", "0", "2.40", "2.40", nullptr},
        // 200 % on 2.04 wet gives 2.04 / 3 = 0.68 dry, a clay's, yet above the zero-air-voids line of even the
        // heaviest solids: 3.0 / (1 + 2 x 3.0) = 0.43. So much water fills the voids of a specimen of about 1.3 wet.
        {"400", "200", "2.04", "",
         "\"Remolded Sample\": Wet Unit Weight 2.04 g/cm^3 and Water Content 200 % give a Dry Unit Weight of 0.68 "
         "g/cm^3, above the zero-air-voids line (0.43 g/cm^3 even for solids of specific gravity 3.0): a specimen "
         "holds "
         "no more water than fills its voids; check them and Weight of Sample, Sample Diameter and Sample Height. The "
         "Dry Unit Weight is left blank."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.water);
        TextTable s = sample("50", "100", c.weight, c.water);
        const QStringList m = DeriveSampleData(s, Specimen::Remolded);
        EXPECT_EQ(s.cell(2, 3), QString::fromLatin1(c.wet));
        EXPECT_EQ(s.cell(3, 3), QString::fromLatin1(c.dry));
        EXPECT_EQ(m, c.says ? QStringList{QString::fromLatin1(c.says)} : QStringList()) << m.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace gv
