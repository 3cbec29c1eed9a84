#include "programs/hydrometer/calculation.h"

#include "platform/textnum.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using gv::HydrometerType;
using gv::TextTable;

// The set-up boxes: cross-section from the diameter, V and V/(2A) from V1, V2 and the cross-section; a box blank,
// not a number or out of range (sizes and volumes above 0, V1 below V2) leaves what needs it blank and is named,
// never read as 0.
// The lines of a grain-size message naming what is left blank: those under its heading, or its one line, which names
// the table in front ("Grain Size Data", all readings: ...), as it would stand under the heading.
QStringList leftBlankLines(const QStringList &messages)
{
    const QString front = QStringLiteral("\"Grain Size Data\", ");
    if (messages.size() != 1 || !messages.constFirst().startsWith(front))
        return messages.mid(1);
    QString line = messages.constFirst().mid(front.size());
    line[0] = line[0].toUpper();
    return {line};
}

TEST(HydrometerSetup, JarAndVolume)
{
    gv::MissingInputs jar;
    EXPECT_EQ(gv::jarCrossSection(QStringLiteral("7"), jar), QStringLiteral("38.50")); // 49 x 22/7 / 4
    EXPECT_TRUE(jar.isEmpty());
    EXPECT_EQ(gv::jarCrossSection(QStringLiteral("abc"), jar), QString());
    EXPECT_EQ(jar.lines(), QStringList{"Sedimentation Jar Diameter ,cm \"abc\" is not a number."});
    gv::MissingInputs negative; // squared, -7 would give the cross-section of 7
    EXPECT_EQ(gv::jarCrossSection(QStringLiteral("-7"), negative), QString());
    EXPECT_EQ(negative.lines(), QStringList{"Sedimentation Jar Diameter ,cm is -7: it must be above 0."});
    // A diameter no jar has gives no cross section, and is named with its value: 1e-300 squared is 0.00, 1e300 squared
    // no number, and a 1 km jar's 7857142857.14 sq.cm (1e10 x 22/7 / 4) is wider than its box of 10 characters.
    for (const auto &[typed, section] :
         {std::pair{"1e-300", "0.00"}, {"1e300", "beyond any number"}, {"100000", "7857142857.14"}}) {
        gv::MissingInputs slip;
        EXPECT_EQ(gv::jarCrossSection(QString::fromLatin1(typed), slip), QString()) << typed;
        EXPECT_EQ(slip.lines(), QStringList{QStringLiteral("Sedimentation Jar Diameter ,cm %1 gives a cross section of "
                                                           "%2 sq.cm, which no jar has (a cross section of a jar "
                                                           "of 20 to 80 sq.cm): the cross section is left blank.")
                                                .arg(QString::fromLatin1(typed), QString::fromLatin1(section))});
    }
    struct Case {
        const char *v1, *v2, *section, *volume, *term, *message; // message: a line of it, or "" for none
    } cases[] = {
        {"500", "562.5", "38.50", "62.5", "0.81", ""}, // 62.5 / 77
        {"500", "560", "0.00", "60", "", "The sedimentation jar cross section is blank or 0"},
        {"500", "560", "abc", "60", "", "Sedimentation Jar Cross Section ,sq.cm \"abc\" is not a number"},
        {"500", " ", "38.50", "", "", "After Hydrometer Immersion Reading(V2) ,cu.cm is blank: V = V2-V1"},
        {"5,00", "560", "38.50", "", "", "Initial Reading of Graduate(V1) ,cu.cm \"5,00\" is not a number: V = V2-V1"},
        {"560", "500", "38.50", "", "",
         "The Initial Reading of Graduate (V1) 560 must be below the After Hydrometer Immersion Reading (V2) 500: V "
         "and V/(2A) cannot be worked out."},
        {"500", "500", "38.50", "", "", "(V1) 500 must be below the After Hydrometer Immersion Reading (V2) 500:"},
        {"-500", "560", "38.50", "", "",
         "Initial Reading of Graduate(V1) ,cu.cm is -500: it must be above 0: V = V2-V1"},
        {"500", "560", "-38.50", "60", "",
         "Sedimentation Jar Cross Section ,sq.cm is -38.5 and must be above 0: V/(2A) cannot be worked out."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.v1 + std::string(" ") + c.v2 + " " + c.section);
        const auto v = gv::hydrometerVolume(c.v1, c.v2, c.section);
        EXPECT_EQ(v.volume, QString::fromLatin1(c.volume));
        EXPECT_EQ(v.volumeTerm, QString::fromLatin1(c.term));
        if (*c.message == 0)
            EXPECT_TRUE(v.message.isEmpty()) << v.message.toStdString();
        else
            EXPECT_TRUE(v.message.contains(QString::fromLatin1(c.message))) << v.message.toStdString();
    }
}

TextTable calibration(const std::vector<std::vector<const char *>> &rows)
{
    TextTable grid(gv::kCalibrationGridRows, gv::kCalibrationGridCols);
    for (int i = 0; i < int(rows.size()); ++i)
        for (int c = 0; c < int(rows[i].size()); ++c)
            grid.setCell(i + 1, c, QString::fromLatin1(rows[i][c]));
    return grid;
}

// Columns 3 to 5 and both lines: R, H = (L+h) - h/2 and H - V/(2A), then the single-precision fits.
TEST(HydrometerCalibration, ColumnsAndFit)
{
    // 151H: 1.025 gives R 25.00; L+h 20.5 and h 14 give 13.50, less 0.81 is 12.69.
    TextTable g151 =
        calibration({{"1.025", "20.5", "14"}, {"1.010", "22", "14"}, {"1.000", "23", "14"}, {"1.040", "19", "14"}});
    auto r151 = gv::CalculateCalibration(g151, HydrometerType::H151, QStringLiteral("0.81"));
    EXPECT_EQ(g151.cell(1, gv::CalR), QStringLiteral("25.00"));
    EXPECT_EQ(g151.cell(1, gv::CalCurveA), QStringLiteral("13.50"));
    EXPECT_EQ(g151.cell(1, gv::CalCurveB), QStringLiteral("12.69"));
    EXPECT_TRUE(r151.fitted());

    // 152H: R unchanged in the general form; depths 16.5 - 0.2 R exactly, so the fit is 16.500 and -0.200.
    TextTable g =
        calibration({{"0", "23.5", "14"}, {"10.0", "21.5", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}});
    auto r = gv::CalculateCalibration(g, HydrometerType::H152, QStringLiteral("0.81"));
    EXPECT_EQ(g.cell(2, gv::CalR), QStringLiteral("10"));
    EXPECT_EQ(g.cell(1, gv::CalCurveA), QStringLiteral("16.50"));
    EXPECT_EQ(g.cell(4, gv::CalCurveB), QStringLiteral("9.69"));
    ASSERT_TRUE(r.fitted()) << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(r.a0, QStringLiteral("16.500"));
    EXPECT_EQ(r.b0, QStringLiteral("(-0.200)"));
    EXPECT_EQ(r.a1, QStringLiteral("15.690"));
    EXPECT_EQ(r.b1, QStringLiteral("(-0.200)"));
    EXPECT_TRUE(r.messages.isEmpty());
    // A type not chosen takes the 152H rule.
    TextTable none = calibration({{"25.0", "20.5", "14"}});
    gv::CalculateCalibration(none, HydrometerType::None, QStringLiteral("0.81"));
    EXPECT_EQ(none.cell(1, gv::CalR), QStringLiteral("25"));
}

// Nothing to fit: a blank cell, four equal readings or readings that give the chart no scale. A blank V/(2A) or
// one not a number leaves Curve B alone unfitted: Curve A of (L+h) - 7 is 16.5 - 0.2 R.
TEST(HydrometerCalibration, NoFitWithoutSoundInputs)
{
    struct Case {
        const char *name;
        std::vector<std::vector<const char *>> rows;
        const char *v2a;
        const char *a0 = "", *b0 = "";
    } cases[] = {
        {"blank bulb length",
         {{"0", "23.5", "14"}, {"10", "21.5", " "}, {"20", "19.5", "14"}, {"30", "17.5", "14"}},
         "0.81"},
        {"equal readings",
         {{"10", "23.5", "14"}, {"10", "21.5", "14"}, {"10", "19.5", "14"}, {"10", "17.5", "14"}},
         "0.81"},
        {"blank V/(2A)",
         {{"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}},
         "   ",
         "16.500",
         "(-0.200)"},
        {"no scale", {{"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}, {"-30", "17.5", "14"}}, "0.81"},
        {"reading not a number",
         {{"0", "23.5", "14"}, {"1O", "21.5", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}},
         "0.81"},
        {"V/(2A) not a number",
         {{"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}},
         "0,81",
         "16.500",
         "(-0.200)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable g = calibration(c.rows);
        const auto r = gv::CalculateCalibration(g, HydrometerType::H152, QString::fromLatin1(c.v2a));
        EXPECT_FALSE(r.fitted());
        EXPECT_EQ(r.a0, QString::fromLatin1(c.a0));
        EXPECT_EQ(r.b0, QString::fromLatin1(c.b0));
        EXPECT_TRUE(r.a1.isEmpty() && r.b1.isEmpty());
        EXPECT_FALSE(r.messages.isEmpty());
    }
}

// A calibration cell blank or not a number: what needs it in its row is blank and named, the rest of the row and
// the other rows are worked, and nothing of an earlier run stays. By hand, H = (L+h) - 14/2 and H - 0.81.
TEST(HydrometerCalibration, MissingCellsBlankOnlyWhatNeedsThem)
{
    TextTable g = calibration({{"0", "23.5", "14"}, {"10", "21.5", "1,5"}, {"", "19.5", "14"}, {"30", "17.5", "14"}});
    for (int r = 1; r <= 4; ++r)
        for (int c = gv::CalR; c <= gv::CalCurveB; ++c)
            g.setCell(r, c, QStringLiteral("99"));
    const auto result = gv::CalculateCalibration(g, HydrometerType::H152, QStringLiteral("0.81"));
    const std::vector<std::vector<const char *>> expected = {
        {"0", "16.50", "15.69"}, {"10", "", ""}, {"", "12.50", "11.69"}, {"30", "10.50", "9.69"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.cell(r + 1, gv::CalR + c), QString::fromLatin1(expected[r][c])) << "row " << r + 1;
    EXPECT_FALSE(result.fitted());
    const QString text = result.messages.join(u'\n');
    EXPECT_TRUE(text.contains("Calibration row 2: \"Hydrometer Bulb Length\" \"1,5\" is not a number."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Calibration row 3: \"Hydrometer Reading\" is blank.")) << text.toStdString();
}

// A length not above 0 blanks what needs it in its row, a V/(2A) not above 0 every Curve B; each is named and no
// line is fitted. The sound rows as "MissingCellsBlankOnlyWhatNeedsThem": Curve A 16.50, 14.50, 12.50, 10.50.
TEST(HydrometerCalibration, ValuesOutOfRangeAreNamed)
{
    struct Case {
        const char *name, *length, *bulb, *v2a;
        std::vector<const char *> curveB; // rows 1 to 4
        const char *line;
    } cases[] = {
        {"bulb length below 0",
         "21.5",
         "-14",
         "0.81",
         {"15.69", "", "11.69", "9.69"},
         "Calibration row 2: \"Hydrometer Bulb Length\" is -14: it must be above 0."},
        {"length of 0",
         "0",
         "14",
         "0.81",
         {"15.69", "", "11.69", "9.69"},
         "Calibration row 2: \"Length from Tip to Hydrometer Reading\" is 0: it must be above 0."},
        {"V/(2A) below 0",
         "21.5",
         "14",
         "-0.81",
         {"", "", "", ""},
         "V/(2A) is -0.81 and must be above 0: Curve B cannot be worked out. Enter the jar diameter, V1 and V2 on "
         "\"Data Monitor\"."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable g =
            calibration({{"0", "23.5", "14"}, {"10", c.length, c.bulb}, {"20", "19.5", "14"}, {"30", "17.5", "14"}});
        const auto r = gv::CalculateCalibration(g, HydrometerType::H152, QString::fromLatin1(c.v2a));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g.cell(i + 1, gv::CalCurveB), QString::fromLatin1(c.curveB[i])) << "row " << i + 1;
        EXPECT_EQ(g.cell(2, gv::CalR), QStringLiteral("10"));
        EXPECT_FALSE(r.fitted());
        EXPECT_TRUE(r.messages.contains(QString::fromLatin1(c.line))) << r.messages.join(u'\n').toStdString();
    }
}

// The chart's axes: the next multiple of 10 above the rounded R of row 4 and Curve A depth of row 1.
TEST(HydrometerCalibration, AxisRanges)
{
    struct Case {
        double r4, ha1;
        int xmax, nx, dx, ymax, ny, dy;
    } cases[] = {
        {50, 16.3, 60, 12, 628, 20, 4, 843},
        {40, 16.3, 50, 10, 754, 20, 4, 843},
        {39.6, 9.4, 50, 10, 754, 10, 2, 1687},
        {0, 25, 10, 2, 3772, 30, 6, 562},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.r4);
        const auto s = gv::calibrationScale(c.r4, c.ha1, 7545, 3375);
        EXPECT_EQ(s.xmax, c.xmax);
        EXPECT_EQ(s.nx, c.nx);
        EXPECT_EQ(s.dx, c.dx);
        EXPECT_EQ(s.ymax, c.ymax);
        EXPECT_EQ(s.ny, c.ny);
        EXPECT_EQ(s.dy, c.dy);
    }
    EXPECT_FALSE(gv::calibrationScale(-10, 16, 7545, 3375).ok());
}

// The factor a of the 152H and K by temperature and gravity, against the tables by hand; beyond the tables' ends
// (2.95 and 2.85) to the legitimate extreme Gs 3.05 from the physics they tabulate, worked by hand:
// a = 1.65 x 3.05 / (2.05 x 2.65) = 0.926369, and at 24 degrees (water 0.00914 poise, Gw 0.99733)
// K = sqrt(30 x 0.00914 / (980 x (3.05 - 0.99733))) = 0.011675, at 30 degrees (0.00801 poise, Gw 0.99568) 0.010925.
TEST(HydrometerTables, FactorsAandK)
{
    EXPECT_NEAR(*gv::gravityFactor(2.62), 1.006, 1e-6); // 1.02 + (1.00 - 1.02) x 0.07 / 0.10
    EXPECT_FLOAT_EQ(*gv::gravityFactor(2.65), 1.00f);
    EXPECT_FLOAT_EQ(*gv::gravityFactor(2.45), 1.04f);
    EXPECT_FALSE(gv::gravityFactor(2.40));
    EXPECT_NEAR(*gv::gravityFactor(3.05), 0.926369, 1e-6);
    EXPECT_FALSE(gv::gravityFactor(3.06));
    struct Case {
        double t, gs;
        const char *k; // "0.000000"; empty: outside the table
    } cases[] = {
        {25, 2.70, "0.012670"},   // a table entry
        {22.5, 2.68, "0.013125"}, // K1 0.01320 at 22, K2 0.01305 at 23, half-way
        {20.4, 2.65, "0.013582"}, // 0.01365 + 0.4 x (0.01348 - 0.01365)
        {30, 2.85, "0.011490"},   // both ends of the table, no neighbour needed
        {16, 2.45, "0.015100"},   {15.9, 2.65, ""},       {30.1, 2.65, ""},       {20, 3.06, ""},
        {20, 2.44, ""},           {24, 3.05, "0.011675"}, {30, 3.05, "0.010925"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        const auto k = gv::stokesFactor(c.t, c.gs);
        if (*c.k == 0) {
            EXPECT_FALSE(k);
        } else {
            ASSERT_TRUE(k);
            EXPECT_EQ(gv::Format(*k, u"0.000000"), QString::fromLatin1(c.k));
        }
    }
}

struct Reading {
    const char *time, *elapsed, *r151, *r152, *temp;
};

TextTable readings(const std::vector<Reading> &rows)
{
    TextTable grid(int(rows.size()) + 2, gv::kSizeGridCols);
    for (int i = 0; i < int(rows.size()); ++i) {
        const int r = i + 2;
        grid.setCell(r, gv::SizeTime, QString::fromLatin1(rows[i].time));
        grid.setCell(r, gv::SizeElapsed, QString::fromLatin1(rows[i].elapsed));
        grid.setCell(r, gv::SizeR151Reading, QString::fromLatin1(rows[i].r151));
        grid.setCell(r, gv::SizeR152, QString::fromLatin1(rows[i].r152));
        grid.setCell(r, gv::SizeTemp, QString::fromLatin1(rows[i].temp));
    }
    return grid;
}

gv::GrainSizeInputs inputs(HydrometerType type)
{
    gv::GrainSizeInputs in;
    in.type = type;
    in.gs = QStringLiteral("2.65");
    in.ws = QStringLiteral("50");
    in.cm = QStringLiteral("0.5");
    in.ct = QStringLiteral("0");
    in.cd = QStringLiteral("2.0");
    in.f200 = QStringLiteral("80");
    in.a0 = QStringLiteral("16.290");
    in.b0 = QStringLiteral("(-0.164)");
    in.a1 = QStringLiteral("15.480");
    in.b1 = QStringLiteral("(-0.164)");
    return in;
}

std::vector<QString> computed(const TextTable &g, int r)
{
    std::vector<QString> v;
    for (int c = gv::SizeR151; c < gv::kSizeGridCols; ++c)
        if (c != gv::SizeR152 && c != gv::SizeTemp)
            v.push_back(g.cell(r, c));
    return v;
}

// Rows of both types worked by hand: R, Rc, P, H, K, D and P'.
TEST(HydrometerGrainSize, WorkedRows)
{
    // 152H: Rc 0.5 + 30 - 2 = 28.50; P 1.00 x 28.5 / 50 x 100; H 28.5 x -0.164 + 16.290 (blank time: Curve A);
    // K at 20.4 degrees 0.013582; D 0.013582 x sqrt(11.616 / 2); P' 80 x 57 / 100.
    TextTable g = readings({{"", "2", "", "30", "20.4"}});
    auto r = gv::CalculateGrainSize(g, inputs(HydrometerType::H152));
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(computed(g, 2),
              (std::vector<QString>{"", "28.50", "57.0000", "11.616", "0.013582", "0.032732", "45.60"}));
    // The start row: "0" in columns 4 to 12, column 4 two blanks for the 152H.
    EXPECT_EQ(g.cell(1, gv::SizeR151), QStringLiteral("  "));
    EXPECT_EQ(g.cell(1, gv::SizeAdjusted), QStringLiteral("0"));

    // 151H: R 1000 x 0.025 = 25.00, Rc 23.50, P 2.65 / 1.65 x 23.5 / 50 x 100 = 75.4848.
    TextTable h = readings({{"", "2", "1.0250", "", "20.4"}});
    gv::CalculateGrainSize(h, inputs(HydrometerType::H151));
    EXPECT_EQ(h.cell(2, gv::SizeR151), QStringLiteral("25.00"));
    EXPECT_EQ(h.cell(2, gv::SizeRc), QStringLiteral("23.50"));
    EXPECT_EQ(h.cell(2, gv::SizePercent), QStringLiteral("75.4848"));
    EXPECT_EQ(h.cell(1, gv::SizeR151), QStringLiteral("0"));
}

// Curve A fitted alone (Curve B's boxes blank): the readings of the first 2 minutes (no time) take their depth, the
// later ones none, named as a run. Row 2 as in WorkedRows: H = 16.290 - 0.164 x 28.5 = 11.616.
TEST(HydrometerGrainSize, CurveAAloneWorksTheFirstTwoMinutes)
{
    TextTable g = readings({{"", "2", "", "30", "20.4"},
                            {"8:04", "4", "", "28", "20.4"},
                            {"8:08", "8", "", "26", "20.4"},
                            {"8:15", "15", "", "24", "20.4"}});
    gv::GrainSizeInputs in = inputs(HydrometerType::H152);
    in.a1.clear();
    in.b1.clear();
    const auto r = gv::CalculateGrainSize(g, in);
    EXPECT_EQ(g.cell(2, gv::SizeDepth), QStringLiteral("11.616"));
    EXPECT_EQ(g.cell(2, gv::SizeDiameter), QStringLiteral("0.032732"));
    for (int row = 3; row <= 5; ++row) {
        EXPECT_EQ(g.cell(row, gv::SizeDepth), QString()) << row;
        EXPECT_EQ(g.cell(row, gv::SizeDiameter), QString()) << row;
        EXPECT_FALSE(g.cell(row, gv::SizeRc).isEmpty()) << row;
    }
    EXPECT_EQ(r.messages,
              QStringList{QStringLiteral("\"Grain Size Data\", rows 3-5: Curve B is not fitted: no H and no D.")});
}

// Row 1 is the start of the test: an elapsed time, reading or temperature typed there stays as typed and is named in
// one line; the reading in row 2 is worked as without it (152H: Rc 28.50, D 0.032732). A 0 or a blank is the start
// row's own value, and the 151H's r is no input of the 152H.
TEST(HydrometerGrainSize, ValuesTypedIntoTheStartRow)
{
    const struct {
        HydrometerType type;
        int col;
        const char *typed;
        const char *named; // as the message names it; empty: not named
    } cases[] = {{HydrometerType::H152, gv::SizeElapsed, "0.5", "Elapsed Time,min 0.5"},
                 {HydrometerType::H152, gv::SizeR152, "46", "For 152H R 46"},
                 {HydrometerType::H152, gv::SizeTemp, "25.0", "Temp (Cellcius) 25.0"},
                 {HydrometerType::H152, gv::SizeTemp, "2S", "Temp (Cellcius) 2S"},
                 {HydrometerType::H151, gv::SizeR151Reading, "1.0250", "For 151H r 1.0250"},
                 {HydrometerType::H152, gv::SizeElapsed, "0", ""},
                 {HydrometerType::H152, gv::SizeTemp, "0.0", ""},
                 {HydrometerType::H152, gv::SizeR152, " ", ""},
                 {HydrometerType::H152, gv::SizeR151Reading, "1.0250", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
        const bool is151 = c.type == HydrometerType::H151;
        TextTable g = readings({{"", "2", is151 ? "1.0250" : "", is151 ? "" : "30", "20.4"}});
        g.setCell(1, gv::SizeDate, QStringLiteral("14/12"));
        g.setCell(1, gv::SizeTime, QStringLiteral("08:00"));
        g.setCell(1, c.col, QString::fromLatin1(c.typed));
        const auto r = gv::CalculateGrainSize(g, inputs(c.type));
        EXPECT_EQ(r.messages.join(u'\n').toStdString(),
                  *c.named ? QStringLiteral("Row 1 is the start of the test: %1 typed there is kept but not used; type "
                                            "the first reading in row 2.")
                                 .arg(QLatin1String(c.named))
                                 .toStdString()
                           : std::string());
        EXPECT_EQ(g.cell(1, c.col), QString::fromLatin1(c.typed));
        EXPECT_EQ(g.cell(1, gv::SizeDate), QStringLiteral("14/12"));
        EXPECT_EQ(g.cell(1, gv::SizeTime), QStringLiteral("08:00"));
        EXPECT_EQ(g.cell(1, gv::SizeDiameter), QStringLiteral("0"));
        EXPECT_EQ(g.cell(2, gv::SizeRc), is151 ? QStringLiteral("23.50") : QStringLiteral("28.50"));
    }
    // Three typed there are named in the one line.
    TextTable g = readings({{"", "2", "", "30", "20.4"}});
    g.setCell(1, gv::SizeElapsed, QStringLiteral("0.5"));
    g.setCell(1, gv::SizeR152, QStringLiteral("46"));
    g.setCell(1, gv::SizeTemp, QStringLiteral("25"));
    EXPECT_EQ(gv::CalculateGrainSize(g, inputs(HydrometerType::H152)).messages.join(u'\n').toStdString(),
              "Row 1 is the start of the test: Elapsed Time,min 0.5, For 152H R 46 and Temp (Cellcius) 25 typed there "
              "are kept but not used; type the first reading in row 2.");
}

// A textbook 152H reading after an hour: Gs 2.70 (a = 0.99), Ws 50 g, Cm 1.0, zero correction 6.0, R 40 at 24
// degrees, Curve B L = 16.29 - 0.164 R. By hand: Rc = 35.00, P = 0.99 x 35 / 50 x 100 = 69.30 %,
// H = 16.29 - 5.74 = 10.55 cm, K = 0.01282, D = 0.01282 x sqrt(10.55 / 60) = 0.005376 mm.
TEST(HydrometerGrainSize, TextbookReading)
{
    TextTable g = readings({{"10:30", "60", "", "40", "24"}});
    gv::GrainSizeInputs in = inputs(HydrometerType::H152);
    in.gs = QStringLiteral("2.70");
    in.cm = QStringLiteral("1.0");
    in.cd = QStringLiteral("6.0");
    in.f200 = QStringLiteral("100");
    in.a1 = QStringLiteral("16.290");
    const auto r = gv::CalculateGrainSize(g, in);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(computed(g, 2),
              (std::vector<QString>{"", "35.00", "69.3000", "10.550", "0.012820", "0.005376", "69.30"}));
}

// Rows that lack a value get blank results where the value is needed, and one message names them; trailing rows
// with nothing typed leave, a typed row with a blank temperature stays.
TEST(HydrometerGrainSize, MissingValuesLeaveBlanks)
{
    TextTable g = readings({{"", "2", "", "30", ""},    // row 2: no temperature: no K, no D
                            {"", "0", "", "30", "21"},  // row 3: t = 0: no D
                            {"", "5", "", "", "21"},    // row 4: no reading: no Rc on
                            {"", "8", "", "30", "35"},  // row 5: outside the K table
                            {"", "15", "", "30", "21"}, // row 6: sound
                            {"", "", "", "", ""}});     // row 7: nothing typed: dropped
    const auto r = gv::CalculateGrainSize(g, inputs(HydrometerType::H152));
    EXPECT_EQ(g.rows(), 7);
    EXPECT_EQ(g.cell(2, gv::SizeRc), QStringLiteral("28.50"));
    EXPECT_EQ(g.cell(2, gv::SizeK), QString());
    EXPECT_EQ(g.cell(2, gv::SizeDiameter), QString());
    EXPECT_EQ(g.cell(3, gv::SizeK), QStringLiteral("0.013480"));
    EXPECT_EQ(g.cell(3, gv::SizeDiameter), QString());
    EXPECT_EQ(g.cell(4, gv::SizeRc), QString());
    EXPECT_EQ(g.cell(4, gv::SizePercent), QString());
    EXPECT_EQ(g.cell(4, gv::SizeAdjusted), QString());
    EXPECT_EQ(g.cell(5, gv::SizeK), QString());
    EXPECT_FALSE(g.cell(6, gv::SizeDiameter).isEmpty());
    const QString text = r.messages.join(u'\n');
    for (const char *row : {"Row 2:", "Row 3:", "Row 4:", "Row 5:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(row))) << row;
    // The temperature is named as the value outside the table, the specific gravity 2.65 being within it.
    EXPECT_TRUE(text.contains(QStringLiteral("Row 5: the temperature 35 lies outside the table of K (16 to 30 "
                                             "degrees).")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Row 6:")));

    // No dry weight: no percent finer anywhere; 151H with Gs 1: none either.
    TextTable w = readings({{"", "2", "", "30", "21"}});
    gv::GrainSizeInputs in = inputs(HydrometerType::H152);
    in.ws = QStringLiteral("   ");
    EXPECT_FALSE(gv::CalculateGrainSize(w, in).messages.isEmpty());
    EXPECT_EQ(w.cell(2, gv::SizePercent), QString());
    TextTable one = readings({{"", "2", "1.02", "", "21"}});
    in = inputs(HydrometerType::H151);
    in.gs = QStringLiteral("1");
    gv::CalculateGrainSize(one, in);
    EXPECT_EQ(one.cell(2, gv::SizePercent), QString());
}

// A reading blank, not a number or out of range (a water temperature within 0 to 100 degrees, an elapsed time above
// 0): that reading's results that need it are blank and named in its row, the other readings are worked, and nothing
// of an earlier Calculate stays. Sound rows as "WorkedRows": Rc 28.50, P 57.0000, H 11.616, K 0.013582, D 0.032732
// at 2 min, P' 45.60; at 8 min D = 0.013582 x sqrt(11.616 / 8) = 0.016366.
TEST(HydrometerGrainSize, AReadingThatIsNoNumberOrOutOfRange)
{
    TextTable g = readings({{"", "2", "", "30", "20.4"},    // row 2: sound
                            {"", "3", "", "3O", "20.4"},    // row 3: R not a number: only K
                            {"", "4", "", "30", "1E309"},   // row 4: temperature beyond range: no K, no D
                            {"", "", "", "30", "20.4"},     // row 5: no elapsed time: no D
                            {"", "8", "", "30", "20.4"},    // row 6: sound
                            {"", "15", "", "30", "120"},    // row 7: boiling water: no K, no D
                            {"", "-2", "", "30", "20.4"}}); // row 8: elapsed time below 0: no D
    for (int r = 2; r <= 8; ++r)
        for (int c : gv::kSizeComputedColumns)
            g.setCell(r, c, QStringLiteral("9.9"));
    const auto result = gv::CalculateGrainSize(g, inputs(HydrometerType::H152));
    const std::vector<QString> sound{"", "28.50", "57.0000", "11.616", "0.013582", "0.032732", "45.60"};
    EXPECT_EQ(computed(g, 2), sound);
    EXPECT_EQ(computed(g, 3), (std::vector<QString>{"", "", "", "", "0.013582", "", ""}));
    EXPECT_EQ(computed(g, 4), (std::vector<QString>{"", "28.50", "57.0000", "11.616", "", "", "45.60"}));
    EXPECT_EQ(computed(g, 5), (std::vector<QString>{"", "28.50", "57.0000", "11.616", "0.013582", "", "45.60"}));
    EXPECT_EQ(computed(g, 6),
              (std::vector<QString>{"", "28.50", "57.0000", "11.616", "0.013582", "0.016366", "45.60"}));
    EXPECT_EQ(computed(g, 7), computed(g, 4));
    EXPECT_EQ(computed(g, 8), computed(g, 5));
    // A message holds at most five lines: the rows past the room left are named together.
    const QString text = result.messages.join(u'\n');
    EXPECT_EQ(
        result.messages.mid(1),
        QStringList({"Row 3: For 152H R \"3O\" is not a number.", "Row 4: Temp (Cellcius) \"1E309\" is not a number.",
                     "Row 5: Elapsed Time,min is blank.", "More results are left blank in rows 7-8."}))
        << text.toStdString();
    EXPECT_FALSE(text.contains("Row 2:") || text.contains("Row 6:")) << text.toStdString();
}

// A box blank, not a number or out of range is named once and blanks, in every reading, only what needs it.
TEST(HydrometerGrainSize, ABoxThatIsNoNumberOrOutOfRange)
{
    struct Case {
        const char *name;
        HydrometerType type;
        QString gv::GrainSizeInputs::*box;
        const char *text;
        std::vector<QString> row2; // the computed columns
        const char *line;          // "" for no message
    } cases[] = {
        {"meniscus read only in part",
         HydrometerType::H152,
         &gv::GrainSizeInputs::cm,
         "0,5",
         {"", "", "", "", "0.013582", "", ""},
         "All readings: Meniscus Correction \"0,5\" is not a number: no Rc and nothing worked from it."},
        {"blank specific gravity",
         HydrometerType::H152,
         &gv::GrainSizeInputs::gs,
         "",
         {"", "28.50", "", "11.616", "", "", ""},
         "All readings: Specific Gravity of Soil is blank: no percent finer, no K and no D."},
        {"blank dry weight",
         HydrometerType::H152,
         &gv::GrainSizeInputs::ws,
         " ",
         {"", "28.50", "", "11.616", "0.013582", "0.032732", ""},
         "All readings: Dry Weight of Sample, grams is blank: no percent finer."},
        {"dry weight below 0",
         HydrometerType::H152,
         &gv::GrainSizeInputs::ws,
         "-50",
         {"", "28.50", "", "11.616", "0.013582", "0.032732", ""},
         "All readings: Dry Weight of Sample, grams is -50 and must be above 0: no percent finer."},
        {"dry weight of 0",
         HydrometerType::H152,
         &gv::GrainSizeInputs::ws,
         "0",
         {"", "28.50", "", "11.616", "0.013582", "0.032732", ""},
         "All readings: Dry Weight of Sample, grams is 0 and must be above 0: no percent finer."},
        // 151H, r 1.0250: R 25.00, Rc 0.5 + 25 - 2 = 23.50, H 23.5 x -0.164 + 16.290 = 12.436.
        {"151H with a specific gravity below 0",
         HydrometerType::H151,
         &gv::GrainSizeInputs::gs,
         "-2.65",
         {"25.00", "23.50", "", "12.436", "", "", ""},
         "All readings: Specific Gravity of Soil is -2.65 and must be above 0: no percent finer, no K and no D."},
        {"percent finer than No.200 not a number",
         HydrometerType::H152,
         &gv::GrainSizeInputs::f200,
         "8O",
         {"", "28.50", "57.0000", "11.616", "0.013582", "0.032732", ""},
         "All readings: Percent Finer than No.200 \"8O\" is not a number: no adjusted percent finer."},
        {"zero correction blank",
         HydrometerType::H152,
         &gv::GrainSizeInputs::cd,
         "",
         {"", "", "", "", "0.013582", "", ""},
         "All readings: Zero Correction is blank: no Rc and nothing worked from it."},
        // 151H, r 1.0250: R 25.00; without a temperature correction no Rc.
        {"151H without a temperature correction",
         HydrometerType::H151,
         &gv::GrainSizeInputs::ct,
         "",
         {"25.00", "", "", "", "0.013582", "", ""},
         "All readings: Temperature Correction is blank: no Rc and nothing worked from it."},
        // The 152H hides the temperature correction and takes none.
        {"152H with text in the hidden temperature correction",
         HydrometerType::H152,
         &gv::GrainSizeInputs::ct,
         "abc",
         {"", "28.50", "57.0000", "11.616", "0.013582", "0.032732", "45.60"},
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable g = readings({{"", "2", "1.0250", "30", "20.4"}});
        gv::GrainSizeInputs in = inputs(c.type);
        in.*c.box = QString::fromLatin1(c.text);
        const auto result = gv::CalculateGrainSize(g, in);
        EXPECT_EQ(computed(g, 2), c.row2);
        if (*c.line == 0)
            EXPECT_TRUE(result.messages.isEmpty()) << result.messages.join(u'\n').toStdString();
        else
            EXPECT_TRUE(leftBlankLines(result.messages).contains(QString::fromLatin1(c.line)))
                << result.messages.join(u'\n').toStdString();
        // A reading without an adjusted percent finer is no point of the chart.
        EXPECT_EQ(gv::grainSizePoints(g).size(), c.row2[5] != "" && c.row2[6] != "" ? 1 : 0);
    }
}

// A percent finer is one a sample can have within 0 to 100 % to its rounding, a depth H at or below the surface:
// beyond them the reading is named with what it gave, and that value and what follows from it stay blank. With
// Cm 0.5 and Cd 2.0 a 152H reading R gives Rc = R - 1.5 and, of 50 g, P = 2 Rc; Curve A H = 16.290 - 0.164 Rc.
TEST(HydrometerGrainSize, PercentsAndDepthsNoTestCanGive)
{
    struct Case {
        const char *name;
        std::vector<Reading> rows;
        QString gv::GrainSizeInputs::*box;
        const char *text;
        std::vector<QString> percents; // %Finer of rows 2.. as written
        QStringList lines;             // after the heading line
    } cases[] = {
        {"the edges kept, a step beyond named",
         {{"", "2", "", "51.51", "20"},
          {"", "4", "", "51.5", "20"},
          {"", "8", "", "1.5", "20"},
          {"", "15", "", "1.49", "20"}},
         nullptr,
         "",
         {"", "100.0000", "0.0000", ""},
         {"Row 2: For 152H R 51.51 gives %Finer 100.0200, worked with the Meniscus Correction, Zero Correction, "
          "Specific Gravity of Soil and Dry Weight of Sample, outside 0 to 100 %: no %Finer and no %F'.",
          "Row 5: For 152H R 1.49 gives %Finer -0.0200, worked with the Meniscus Correction, Zero Correction, "
          "Specific Gravity of Soil and Dry Weight of Sample, outside 0 to 100 %: no %Finer and no %F'."}},
        // 5 g, no sample a hydrometer test takes (50 to 100 g): the dry weight the readings share is named once, by
        // itself, and no percent finer is worked from it.
        {"every reading beyond",
         {{"", "2", "", "51.5", "20"}, {"", "4", "", "11.5", "20"}},
         &gv::GrainSizeInputs::ws,
         "5",
         {"", ""},
         {"All readings: Dry Weight of Sample, grams is 5, beyond a dry sample of 20 to 200 g: no percent finer."}},
        // A meniscus correction of 100, none a hydrometer has: the box every reading shares is named once, and nothing
        // is worked from Rc.
        {"a corrected reading beyond the scale in every reading",
         {{"", "2", "", "20", "20"}, {"", "4", "", "10", "20"}},
         &gv::GrainSizeInputs::cm,
         "100",
         {"", ""},
         {"All readings: Meniscus Correction is 100, beyond a meniscus correction of 0.5 to 3: no Rc and nothing "
          "worked from it."}},
        // A meniscus correction of 3: Rc = R + 1 gives 71, 21 and 11: the one reading past the scale is named with
        // the corrections it is worked with, which may have put it there.
        {"one reading beyond the scale by a correction",
         {{"", "2", "", "70", "20"}, {"", "4", "", "20", "20"}, {"", "8", "", "10", "20"}},
         &gv::GrainSizeInputs::cm,
         "3",
         {"", "42.0000", "22.0000"},
         {"Row 2: For 152H R 70 gives Rc = 71.00, worked with the Meniscus Correction and Zero Correction, outside "
          "-10 to 70: no Rc, %Finer, %F', H or D."}},
        // Rc = R - 1.5 gives 70, 80, 100, 105, 110 and 115: rows 3-7 lie past the scale and are named by the
        // corrections they share; row 2's Rc of 70 gives %Finer 2 x 70 = 140 %, named alone.
        {"two columns beyond in overlapping readings",
         {{"", "2", "", "71.5", "20"},
          {"", "4", "", "81.5", "20"},
          {"", "8", "", "101.5", "20"},
          {"", "15", "", "106.5", "20"},
          {"", "30", "", "111.5", "20"},
          {"", "60", "", "116.5", "20"}},
         &gv::GrainSizeInputs::cm,
         "0.5",
         {"", "", "", "", "", ""},
         {"Rows 3-7: Rc, worked with the Meniscus Correction and Zero Correction, lies outside -10 to 70 (80.00 in row "
          "3): no Rc, %Finer, %F', H or D.",
          "Row 2: For 152H R 71.5 gives %Finer 140.0000, worked with the Meniscus Correction, Zero Correction, "
          "Specific Gravity of Soil and Dry Weight of Sample, outside 0 to 100 %: no %Finer and no %F'."}},
        // Curve A of 1.000 - 0.164 Rc: Rc 8.50 gives H = -0.394, Rc 1.50 gives 0.754.
        {"a depth below 0",
         {{"", "2", "", "10", "20"}, {"", "4", "", "3", "20"}},
         &gv::GrainSizeInputs::a0,
         "1.000",
         {"17.0000", "3.0000"},
         {"Row 2: For 152H R 10 gives a depth H of -0.394 cm, worked with the Meniscus Correction, Zero Correction and "
          "lines of \"Hydrometer Calibration\", below 0: no H and no D."}},
        {"a percent finer than No.200 above 100",
         {{"", "2", "", "11.5", "20"}},
         &gv::GrainSizeInputs::f200,
         "100.5",
         {"20.0000"},
         {"All readings: Percent Finer than No.200 is 100.5 and must lie within 0 to 100 %: no adjusted percent "
          "finer."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable g = readings(c.rows);
        gv::GrainSizeInputs in = inputs(HydrometerType::H152);
        if (c.box)
            in.*c.box = QString::fromLatin1(c.text);
        const auto result = gv::CalculateGrainSize(g, in);
        for (int i = 0; i < int(c.percents.size()); ++i) {
            EXPECT_EQ(g.cell(i + 2, gv::SizePercent), c.percents[size_t(i)]) << "row " << i + 2;
            if (c.percents[size_t(i)].isEmpty()) {
                EXPECT_EQ(g.cell(i + 2, gv::SizeAdjusted), "") << "row " << i + 2;
            }
        }
        EXPECT_EQ(leftBlankLines(result.messages), c.lines) << result.messages.join(u'\n').toStdString();
        for (const gv::GrainSizePoint &p : gv::grainSizePoints(g))
            EXPECT_TRUE(p.p >= 0 && p.p <= 100) << p.p;
    }
    // The depth below 0 leaves D blank; the reading beside it is worked whole.
    TextTable g = readings({{"", "2", "", "10", "20"}, {"", "4", "", "3", "20"}});
    gv::GrainSizeInputs in = inputs(HydrometerType::H152);
    in.a0 = QStringLiteral("1.000");
    gv::CalculateGrainSize(g, in);
    EXPECT_EQ(g.cell(2, gv::SizeDepth), "");
    EXPECT_EQ(g.cell(2, gv::SizeDiameter), "");
    EXPECT_EQ(g.cell(3, gv::SizeDepth), "0.754");
    EXPECT_NE(g.cell(3, gv::SizeDiameter), "");

    // R typed 1e300: Rc lies past any scale, and the message writes it in at most 15 characters.
    TextTable wide = readings({{"", "2", "", "1e300", "20"}});
    const auto told = gv::CalculateGrainSize(wide, inputs(HydrometerType::H152));
    EXPECT_EQ(told.messages,
              QStringList{
                  "\"Grain Size Data\", row 2: For 152H R 1e300 gives Rc = 1E+300, worked with the Meniscus Correction "
                  "and Zero Correction, outside -10 to 70: no "
                  "Rc, %Finer, %F', H or D."})
        << told.messages.join(u'\n').toStdString();
}

// The readings editor's keys by type.
TEST(HydrometerSizeEditor, KeysByType)
{
    using T = HydrometerType;
    struct Case {
        int key, row, col;
        T type;
        int toRow, toCol;
        bool append, load;
    } cases[] = {
        {Qt::Key_Right, 2, 2, T::H151, 2, 3, false, true},
        {Qt::Key_Right, 2, 2, T::H152, 2, 5, false, true},
        {Qt::Key_Right, 2, 3, T::H151, 2, 6, false, true},
        {Qt::Key_Right, 2, 5, T::H152, 2, 6, false, true},
        {Qt::Key_Right, 2, 6, T::H152, 3, 0, false, true},
        {Qt::Key_Right, 4, 6, T::H151, 5, 0, true, true}, // last row of 5: a row is appended
        {Qt::Key_Right, 2, 8, T::H151, 2, 8, false, true},
        {Qt::Key_Left, 2, 6, T::H151, 2, 3, false, true},
        {Qt::Key_Left, 2, 6, T::H152, 2, 5, false, true},
        {Qt::Key_Left, 2, 5, T::H152, 2, 2, false, true},
        {Qt::Key_Left, 2, 3, T::H151, 2, 2, false, true},
        {Qt::Key_Left, 2, 0, T::H151, 2, 0, false, true}, // column 0 reloads
        {Qt::Key_Up, 1, 2, T::H151, 1, 2, false, false},  // row 1 keeps the typing
        {Qt::Key_Up, 3, 2, T::H151, 2, 2, false, true},
        {Qt::Key_Down, 4, 2, T::H151, 4, 2, false, false},
        {Qt::Key_Down, 3, 2, T::H151, 4, 2, false, true},
        {Qt::Key_F1, 2, 4, T::H152, 5, 0, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " at " << c.row << "," << c.col);
        const auto m = gv::sizeEditorKey(c.key, c.row, c.col, 5, c.type);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->row, c.toRow);
        EXPECT_EQ(m->col, c.toCol);
        EXPECT_EQ(m->append, c.append);
        EXPECT_EQ(m->load, c.load);
    }
    EXPECT_TRUE(gv::sizeEditorKey(Qt::Key_F1, 1, 0, 2, T::H151)->clear);
    EXPECT_FALSE(gv::sizeEditorKey(Qt::Key_A, 1, 0, 2, T::H151));
}

} // namespace

namespace {

// The calibration points of a 152H, depths 16.5 - 0.2 R at R 0, 10, 20 and 30 (L+h 23.5 to 17.5, h 14): two of them
// slipped (L+h 25.5 for 21.5, R 3 for 30) lie off any line through the others, so no one can be told and no line is
// fitted; one slipped by less than half a centimetre (L+h 21.8 for 21.5, 0.3 cm off) is a point the stem can give,
// fitted without a word.
TEST(HydrometerCalibration, PointsOffOneLineWithNoneToTellFitNoLine)
{
    TextTable two = calibration({{"0", "23.5", "14"}, {"10", "25.5", "14"}, {"20", "19.5", "14"}, {"3", "17.5", "14"}});
    const auto r = gv::CalculateCalibration(two, HydrometerType::H152, QStringLiteral("0.81"));
    const QString said = r.messages.join(u'\n');
    EXPECT_TRUE(said.contains("Calibration rows 1-4: the points of each \"Hydrometer Reading\" with its \"Length from "
                              "Tip to Hydrometer Reading\" lie off one straight line by more than 0.5 cm"))
        << said.toStdString();
    EXPECT_FALSE(r.plot.curveA.has_value()) << said.toStdString();
    EXPECT_EQ(r.a0, "");
    TextTable off = calibration({{"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}, {"3", "17.5", "14"}});
    TextTable near =
        calibration({{"0", "23.5", "14"}, {"10", "21.8", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}});
    // R 30 typed 3: its depth 17.5 - 7 = 10.5 lies 5.4 cm below the line 16.5 - 0.2 R through the other three, 15.9
    // at R 3.
    const auto one = gv::CalculateCalibration(off, HydrometerType::H152, QStringLiteral("0.81"));
    EXPECT_EQ(one.messages.value(0),
              "Calibration row 4: \"Hydrometer Reading\" 3 with \"Length from Tip to Hydrometer Reading\" 17.5 lies "
              "5.40 cm off the straight line through the other points: left out of both lines.");
    EXPECT_EQ(one.a0, "16.500");
    EXPECT_EQ(one.b0, "(-0.200)");
    const auto kept = gv::CalculateCalibration(near, HydrometerType::H152, QStringLiteral("0.81"));
    EXPECT_TRUE(kept.messages.isEmpty()) << kept.messages.join(u'\n').toStdString();
    EXPECT_TRUE(kept.fitted());
}

// Readings fall as the grains settle (Cm 0.5, Cd 2.0: Rc = R - 1.5): one slipped below those after it, or below the
// one before by far, is named with its row and gives no Rc, %Finer, H or D; a plateau and a rise of two divisions (the
// room cooling) are readings of the test, worked without a word. The 151H reads R = 1000 (r - 1).
TEST(HydrometerGrainSize, AReadingThatBreaksTheFallingOrderIsNamedAndGivesNothing)
{
    const struct {
        const char *name;
        HydrometerType type;
        std::vector<Reading> rows;
        int named; // the row named; 0: none
        const char *said;
    } cases[] = {
        {"the first reading a tenth",
         HydrometerType::H152,
         {{"", "0.5", "", "4.5", "20"}, {"", "1", "", "43", "20"}, {"", "2", "", "41", "20"}},
         2,
         "row 2: the For 152H R 4.5 breaks the falling order of the readings"},
        {"a middle reading a tenth",
         HydrometerType::H152,
         {{"", "0.5", "", "45", "20"},
          {"", "1", "", "4.3", "20"},
          {"", "2", "", "41", "20"},
          {"", "4", "", "39", "20"}},
         3,
         "row 3: the For 152H R 4.3 breaks the falling order of the readings"},
        {"the reading before the last a tenth",
         HydrometerType::H152,
         {{"", "0.5", "", "45", "20"},
          {"", "1", "", "43", "20"},
          {"", "2", "", "4.1", "20"},
          {"", "4", "", "41", "20"}},
         4,
         "row 4: the For 152H R 4.1 breaks the falling order of the readings"},
        {"a 151H's first reading with a digit slipped",
         HydrometerType::H151,
         {{"", "0.5", "1.005", "", "20"}, {"", "1", "1.023", "", "20"}, {"", "2", "1.021", "", "20"}},
         2,
         "row 2: the For 151H r 1.005 breaks the falling order of the readings"},
        {"a plateau and a rise of two divisions",
         HydrometerType::H152,
         {{"", "0.5", "", "45", "20"},
          {"", "1", "", "43", "20"},
          {"", "2", "", "43", "20"},
          {"", "4", "", "45", "20"},
          {"", "8", "", "40", "20"}},
         0,
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable g = readings(c.rows);
        const auto result = gv::CalculateGrainSize(g, inputs(c.type));
        const QString said = result.messages.join(u'\n');
        if (c.said)
            EXPECT_TRUE(said.contains(QString::fromLatin1(c.said), Qt::CaseInsensitive)) << said.toStdString();
        else
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        for (int r = 2; r < int(c.rows.size()) + 2; ++r)
            for (int col : {int(gv::SizeRc), int(gv::SizePercent), int(gv::SizeDepth), int(gv::SizeDiameter)})
                EXPECT_EQ(g.cell(r, col).isEmpty(), r == c.named) << r << ", " << col;
    }
    // Rc of the plateau's rise, 45 - 1.5 = 43.50, as worked.
    TextTable g = readings(cases[4].rows);
    gv::CalculateGrainSize(g, inputs(HydrometerType::H152));
    EXPECT_EQ(g.cell(5, gv::SizeRc), "43.50");
}

} // namespace
