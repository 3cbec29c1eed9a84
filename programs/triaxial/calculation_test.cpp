#include "programs/triaxial/calculation.h"

#include "platform/qtprint.h"
#include "platform/textnum.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using gv::TextTable;
using gv::TriaxialAnalysis;
using gv::TriaxialSpecimenBoxes;
using gv::TriaxialSpecimenInput;
using gv::TriaxialSpecimenParameters;

const std::vector<int> kComputedColumns = {1, 2, 4, 5, 6, 7, 8, 9, 10};

TriaxialSpecimenParameters parameters(const char *height, const char *diameter, const char *ring, const char *cell)
{
    TriaxialSpecimenParameters p;
    p.samhei = QString::fromUtf8(height);
    p.samdia = QString::fromUtf8(diameter);
    p.ring = QString::fromUtf8(ring);
    p.cell = QString::fromUtf8(cell);
    return p;
}

struct Typed {
    const char *deform;
    const char *reading;
    const char *pore;
};

// A readings grid as the user types it: deformation, load reading and pore pressure; the rest seeded blank.
TextTable typedGrid(const std::vector<Typed> &rows)
{
    TextTable grid(int(rows.size()), gv::kTriaxialColumns);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c)
            grid.setCell(r, c, QStringLiteral("   "));
        grid.setCell(r, gv::kColDeform, QString::fromUtf8(rows[r].deform));
        grid.setCell(r, gv::kColReading, QString::fromUtf8(rows[r].reading));
        grid.setCell(r, gv::kColPorePressure, QString::fromUtf8(rows[r].pore));
    }
    return grid;
}

struct Computed {
    double strain;
    double deviator;
    double p;
    double q;
    double pore;
};

// A grid as "Calculate" leaves it, holding only what the failure analysis reads.
TextTable computedGrid(const std::vector<Computed> &rows)
{
    TextTable grid(int(rows.size()), gv::kTriaxialColumns);
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setCell(r, gv::kColDeform, QString::number(r * 50));
        grid.setCell(r, gv::kColStrain, gv::Format(rows[r].strain, u"#0.00"));
        grid.setCell(r, gv::kColDeviator, gv::Format(rows[r].deviator, u"#0.00"));
        grid.setCell(r, gv::kColP, gv::Format(rows[r].p, u"#0.00"));
        grid.setCell(r, gv::kColQ, gv::Format(rows[r].q, u"#0.00"));
        grid.setCell(r, gv::kColPorePressure, gv::plainText(rows[r].pore));
    }
    return grid;
}

// A specimen whose only stress-path points are the start (row 0) and one failure reading (row 1).
TriaxialSpecimenInput pointSpecimen(const char *cell, double deviator, double pMax, double qMax, double pore = 0)
{
    TriaxialSpecimenInput in;
    in.parameters.cell = QString::fromUtf8(cell);
    in.readings = computedGrid({{0, 0, gv::Val(in.parameters.cell), 0, 0}, {1.5, deviator, pMax, qMax, pore}});
    return in;
}

// A specimen 2 or 3 without readings: the grid as freshly seeded, a cell pressure perhaps typed.
TriaxialSpecimenInput skippedSpecimen(const char *cell = "")
{
    TriaxialSpecimenInput in;
    in.parameters.cell = QString::fromUtf8(cell);
    in.readings = typedGrid({{"   ", "   ", "   "}});
    return in;
}

std::vector<QString> rowTexts(const TextTable &grid, int row)
{
    std::vector<QString> out;
    for (int c = 0; c < grid.cols(); ++c)
        out.push_back(grid.cell(row, c));
    return out;
}

bool hasBadNumber(const QString &text)
{
    return text.contains(u"inf", Qt::CaseInsensitive) || text.contains(u"nan", Qt::CaseInsensitive);
}

void expectNoBadNumbers(const TextTable &grid)
{
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            EXPECT_FALSE(hasBadNumber(grid.cell(r, c))) << "row " << r << " column " << c;
}

void expectNoBadNumbers(const TriaxialAnalysis &a)
{
    QStringList texts = {a.aText, a.alphaText, a.cText, a.phiText};
    for (const auto &s : a.specimens)
        texts << s.peak.boxes.confining << s.peak.boxes.maxDeviator << s.peak.boxes.strainAtFailure;
    for (const QString &t : texts)
        EXPECT_FALSE(hasBadNumber(t)) << t.toStdString();
    for (const auto &s : a.specimens) {
        EXPECT_TRUE(std::isfinite(s.sigma1) && std::isfinite(s.sigma3));
        if (s.failurePoint) {
            EXPECT_TRUE(std::isfinite(s.failurePoint->p) && std::isfinite(s.failurePoint->q));
        }
    }
    if (a.line) {
        EXPECT_TRUE(std::isfinite(a.line->m) && std::isfinite(a.line->a) && std::isfinite(a.line->alpha));
    }
    if (a.envelope) {
        EXPECT_TRUE(std::isfinite(a.envelope->c) && std::isfinite(a.envelope->phi));
    }
    if (a.uuPathLevel) {
        EXPECT_TRUE(std::isfinite(*a.uuPathLevel));
    }
    if (a.uuMohrLevel) {
        EXPECT_TRUE(std::isfinite(*a.uuMohrLevel));
    }
}

QStringList results(const TriaxialAnalysis &a)
{
    return {a.aText, a.alphaText, a.cText, a.phiText};
}

// ---- Reading calculation ----

// The published example: H = 7.6 cm, D = 3.8 cm, R = 0.35 kg/div, sigma3 = 10 t/m^2.
TEST(CalculateReadings, HandWorkedExampleAllColumns)
{
    const auto params = parameters("7.6", "3.8", "0.35", "10");
    TextTable grid = typedGrid({{"0", "0", "0"}, {"50", "18", "0.4"}, {"120", "29", "0.9"}});
    grid.setCell(1, gv::kColVolume, QStringLiteral("2.5"));
    const TextTable before = grid;

    const gv::TriaxialCalcStatus status = gv::CalculateReadings(params, 1, grid);
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(status.rowsComputed, 3);

    const std::vector<std::vector<QString>> expected = {
        {"0", "0.00", "11.35", "0", "0.000", "0.00", "10.00", "10.00", "1.00", "10.00", "0.00", "   ", "0"},
        {"50", "0.66", "11.42", "18", "6.300", "5.52", "10.00", "15.52", "1.55", "12.36", "2.76", "2.5", "0.4"},
        {"120", "1.58", "11.53", "29", "10.150", "8.80", "10.00", "18.80", "1.88", "13.50", "4.40", "   ", "0.9"},
    };
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(rowTexts(grid, r), expected[r]) << "row " << r;
    EXPECT_EQ(grid.rows(), before.rows());

    // Specimens 2 and 3 write the load with two decimals; everything else is the same.
    for (int specimen : {2, 3}) {
        TextTable other = before;
        gv::CalculateReadings(params, specimen, other);
        EXPECT_EQ(other.cell(0, gv::kColLoad), "0.00");
        EXPECT_EQ(other.cell(1, gv::kColLoad), "6.30");
        EXPECT_EQ(other.cell(2, gv::kColLoad), "10.15");
        EXPECT_EQ(other.cell(2, gv::kColDeviator), "8.80");
        EXPECT_EQ(other.cell(2, gv::kColP), "13.50");
    }
}

// Slips a hundred times over that give stresses no soil takes (above 2000 t/m2) are named once with the inputs
// they are worked from and left blank with what follows from them. The ring constant 0.35 typed 34: loads 6120 and
// 9860 kg on 11.42 and 11.53 cm2 give deviator stresses of 5359.02 and 8551.60 t/m2 at readings 2 and 3. The cell
// pressure 25 typed 2500: a horizontal pressure of 2500.00 t/m2 at every reading.
TEST(CalculateReadings, StressesNoSoilTakesAreNamedOnceAndLeftBlank)
{
    const TextTable typed = typedGrid({{"0", "0", "0"}, {"50", "180", "0.4"}, {"120", "290", "0.9"}});
    {
        TextTable grid = typed;
        const gv::TriaxialCalcStatus status = gv::CalculateReadings(parameters("7.6", "3.8", "34", "10"), 1, grid);
        ASSERT_EQ(status.messages.size(), 1) << status.messages.join(u'\n').toStdString();
        const QString &m = status.messages[0];
        EXPECT_TRUE(m.startsWith(QStringLiteral("Specimen 1: readings 2–3 give a deviator stress beyond a stress of "
                                                "soil of 0 to 2000 t/m2 (5359.02 at reading 2)")) &&
                    m.contains(QStringLiteral("Ring Constant")))
            << m.toStdString();
        EXPECT_EQ(grid.cell(1, gv::kColLoad), "6120.000");
        for (int r : {1, 2})
            for (int c : {gv::kColDeviator, gv::kColVertical, gv::kColRatio, gv::kColP, gv::kColQ})
                EXPECT_EQ(grid.cell(r, c), "") << r << ", " << c;
        EXPECT_EQ(grid.cell(0, gv::kColP), "10.00"); // the reading at rest stands
    }
    {
        TextTable grid = typed;
        const gv::TriaxialCalcStatus status = gv::CalculateReadings(parameters("7.6", "3.8", "0.35", "2500"), 1, grid);
        ASSERT_EQ(status.messages.size(), 1) << status.messages.join(u'\n').toStdString();
        EXPECT_EQ(status.messages[0].toStdString(),
                  "Specimen 1: the Eff. Cell Pressure (t/m^2) 2500 gives a horizontal pressure of 2500.00, beyond a "
                  "stress of soil of 0 to 2000 t/m2: it is left blank at every reading, with what is worked from it.");
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(grid.cell(r, gv::kColHorizontal), "");
            EXPECT_EQ(grid.cell(r, gv::kColP), "");
        }
        EXPECT_EQ(grid.cell(2, gv::kColDeviator), "88.03"); // 101.5 kg on 11.53 cm2
    }
    // Ring constant 35 and cell pressure 100: at reading 2, 63 div make 2205 kg on 11.42 cm2, a deviator stress of
    // 1930.82 within a soil's but a vertical pressure of 2030.82 beyond; at reading 3, 70 div make 2450 kg on 11.53
    // cm2, a deviator stress of 2124.89 itself beyond. One cause, one line naming both readings.
    {
        TextTable grid = typedGrid({{"0", "0", "0"}, {"50", "63", "0.4"}, {"120", "70", "0.9"}});
        const gv::TriaxialCalcStatus status = gv::CalculateReadings(parameters("7.6", "3.8", "35", "100"), 1, grid);
        EXPECT_EQ(status.messages,
                  QStringList({"Specimen 1: readings 2–3 give a vertical pressure or deviator stress beyond a stress "
                               "of soil of 0 to 2000 t/m2 (2030.82 at reading 2): left blank with what follows. Check "
                               "the Eff. Cell Pressure, Load Reading, Ring Constant and Sample Diameter."}));
        EXPECT_EQ(grid.cell(1, gv::kColDeviator), "1930.82");
        for (int c : {gv::kColVertical, gv::kColP, gv::kColQ})
            EXPECT_EQ(grid.cell(1, c), "") << c;
        EXPECT_EQ(grid.cell(2, gv::kColDeviator), "");
    }
}

// The readings run to the last row with a typed value: a blank deformation above it is named and blanks only
// what needs it; computed cells below the readings are cleared, seeded blanks left as they are.
TEST(CalculateReadings, ReadingsRunToTheLastTypedRowAndNothingStaleStays)
{
    const auto params = parameters("7.6", "3.8", "0.35", "10");
    TextTable grid =
        typedGrid({{"0", "0", "0"}, {"50", "18", "0.4"}, {"  ", "5", ""}, {"120", "29", "0.9"}, {"   ", "   ", "   "}});
    for (int r : {1, 2, 4})
        for (int c : kComputedColumns)
            grid.setCell(r, c, QStringLiteral("99.99")); // loaded from the table before
    grid.setCell(3, gv::kColStrain, QStringLiteral("7.77"));

    const gv::TriaxialCalcStatus status = gv::CalculateReadings(params, 1, grid);
    EXPECT_EQ(status.messages, (QStringList{"Specimen 1: Deform x 0.01 (mm), reading 3 is blank.",
                                            "Specimen 1: Excess Pore Press. (t/m^2), reading 3 is blank."}));
    EXPECT_EQ(status.rowsComputed, 3);
    EXPECT_EQ(status.rowsBlanked, 1);
    EXPECT_EQ(grid.cell(1, gv::kColDeviator), "5.52");
    EXPECT_EQ(grid.cell(1, gv::kColQ), "2.76");
    // Reading 3: 5 div x 0.35 = 1.750 kg and the cell pressure need no deformation.
    EXPECT_EQ(rowTexts(grid, 2),
              (std::vector<QString>{"  ", "", "", "5", "1.750", "", "10.00", "", "", "", "", "   ", ""}));
    // Reading 4 as in the hand-worked example: 120 x 0.01 / 76 x 100 = 1.58 %.
    EXPECT_EQ(rowTexts(grid, 3), (std::vector<QString>{"120", "1.58", "11.53", "29", "10.150", "8.80", "10.00", "18.80",
                                                       "1.88", "13.50", "4.40", "   ", "0.9"}));
    for (int c : kComputedColumns)
        EXPECT_EQ(grid.cell(4, c), "") << c;

    // A freshly seeded grid is left as it is.
    TextTable seeded = typedGrid({{"   ", "   ", "   "}});
    const TextTable seededBefore = seeded;
    EXPECT_TRUE(gv::CalculateReadings(params, 2, seeded).ok());
    EXPECT_EQ(seeded, seededBefore);
}

// Blank or unreadable inputs, and values a quantity cannot take: each is named with its caption (and reading);
// only the results it feeds are blank.
// H = 7.6, D = 3.8, R = 0.35, sigma3 = 10; reading 2 is d = 50, r = 18, u = 0.4: strain 0.66 %, area 11.42 cm^2,
// load 6.300 kg, deviator 5.52, sigma1 15.52, ratio 1.55, p' 12.36, q' 2.76.
TEST(CalculateReadings, InputsThatAreNoNumberOrImpossibleBlankOnlyWhatTheyFeedAndAreNamed)
{
    const std::vector<Typed> rows = {{"0", "0", "0"}, {"50", "18", "0.4"}, {"120", "29", "0.9"}};
    const std::vector<QString> reading2 = {"0.66", "11.42", "6.300", "5.52", "10.00", "15.52", "1.55", "12.36", "2.76"};
    const std::vector<int> afterStrain = {gv::kColStrain, gv::kColArea, gv::kColDeviator, gv::kColVertical,
                                          gv::kColRatio,  gv::kColP,    gv::kColQ};
    const std::vector<int> afterLoad = {gv::kColLoad,  gv::kColDeviator, gv::kColVertical,
                                        gv::kColRatio, gv::kColP,        gv::kColQ};
    struct Case {
        const char *name;
        TriaxialSpecimenParameters params;
        int row, column; // the typed cell set to `text`; row -1: none
        const char *text;
        std::vector<int> rowsHit; // rows whose `blank` columns are left blank
        std::vector<int> blank;
        QString message;
    };
    const auto good = parameters("7.6", "3.8", "0.35", "10");
    const std::vector<Case> cases = {
        {"deformation beyond range",
         good,
         1,
         gv::kColDeform,
         "1E309",
         {1},
         afterStrain,
         "Specimen 1: Deform x 0.01 (mm), reading 2 \"1E309\" is not a number."},
        {"load reading beyond range",
         good,
         1,
         gv::kColReading,
         "1e400",
         {1},
         afterLoad,
         "Specimen 1: Load Reading (div), reading 2 \"1e400\" is not a number."},
        {"load reading with a comma",
         good,
         1,
         gv::kColReading,
         "1,5",
         {1},
         afterLoad,
         "Specimen 1: Load Reading (div), reading 2 \"1,5\" is not a number."},
        {"blank load reading",
         good,
         1,
         gv::kColReading,
         " ",
         {1},
         afterLoad,
         "Specimen 1: Load Reading (div), reading 2 is blank."},
        {"pore pressure with a comma",
         good,
         1,
         gv::kColPorePressure,
         "0,4",
         {1},
         {gv::kColP},
         "Specimen 1: Excess Pore Press. (t/m^2), reading 2 \"0,4\" is not a number."},
        {"ring constant beyond range",
         parameters("7.6", "3.8", "1e400", "10"),
         -1,
         0,
         "",
         {0, 1, 2},
         afterLoad,
         "Specimen 1: Ring Constant (kg/div.) \"1e400\" is not a number."},
        {"height beyond range",
         parameters("1E309", "3.8", "0.35", "10"),
         -1,
         0,
         "",
         {0, 1, 2},
         afterStrain,
         "Specimen 1: Sample Height (cm) \"1E309\" is not a number."},
        {"blank diameter",
         parameters("7.6", " ", "0.35", "10"),
         -1,
         0,
         "",
         {0, 1, 2},
         {gv::kColArea, gv::kColDeviator, gv::kColVertical, gv::kColRatio, gv::kColP, gv::kColQ},
         "Specimen 1: Sample Diameter (cm) is blank."},
        {"cell pressure with a comma",
         parameters("7.6", "3.8", "0.35", "1,5"),
         -1,
         0,
         "",
         {0, 1, 2},
         {gv::kColHorizontal, gv::kColVertical, gv::kColRatio, gv::kColP, gv::kColQ},
         "Specimen 1: Eff. Cell Pressure (t/m^2) \"1,5\" is not a number."},
        // A ring constant of 0 once gave loads and deviator stresses of 0.
        {"ring constant of 0",
         parameters("7.6", "3.8", "0", "10"),
         -1,
         0,
         "",
         {0, 1, 2},
         afterLoad,
         "Specimen 1: Ring Constant (kg/div.) is 0: it must be above 0."},
        {"height of 0",
         parameters("0", "3.8", "0.35", "10"),
         -1,
         0,
         "",
         {0, 1, 2},
         afterStrain,
         "Specimen 1: Sample Height (cm) is 0: it must be above 0."},
        {"negative height",
         parameters("-7.6", "3.8", "0.35", "10"),
         -1,
         0,
         "",
         {0, 1, 2},
         afterStrain,
         "Specimen 1: Sample Height (cm) is -7.6: it must be above 0."},
        {"negative diameter",
         parameters("7.6", "-3.8", "0.35", "10"),
         -1,
         0,
         "",
         {0, 1, 2},
         {gv::kColArea, gv::kColDeviator, gv::kColVertical, gv::kColRatio, gv::kColP, gv::kColQ},
         "Specimen 1: Sample Diameter (cm) is -3.8: it must be above 0."},
        {"negative cell pressure",
         parameters("7.6", "3.8", "0.35", "-10"),
         -1,
         0,
         "",
         {0, 1, 2},
         {gv::kColHorizontal, gv::kColVertical, gv::kColRatio, gv::kColP, gv::kColQ},
         "Specimen 1: Eff. Cell Pressure (t/m^2) is -10: it must be 0 or more."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable grid = typedGrid(rows);
        if (c.row >= 0)
            grid.setCell(c.row, c.column, QString::fromUtf8(c.text));
        for (int r = 0; r < grid.rows(); ++r)
            for (int col : kComputedColumns)
                grid.setCell(r, col, QStringLiteral("1.23")); // results of an earlier run
        const gv::TriaxialCalcStatus status = gv::CalculateReadings(c.params, 1, grid);
        EXPECT_EQ(status.messages, QStringList{c.message});
        EXPECT_EQ(status.rowsBlanked, int(c.rowsHit.size()));
        for (int r : c.rowsHit)
            for (int col : c.blank)
                EXPECT_EQ(grid.cell(r, col), "") << "row " << r << " col " << col;
        // Reading 2's other results are the hand values; no result keeps the earlier run's 1.23.
        for (std::size_t k = 0; k < kComputedColumns.size(); ++k) {
            const int col = kComputedColumns[k];
            if (std::find(c.blank.begin(), c.blank.end(), col) == c.blank.end()) {
                EXPECT_EQ(grid.cell(1, col), reading2[k]) << "col " << col;
            }
        }
        for (int r = 0; r < grid.rows(); ++r)
            for (int col : kComputedColumns)
                EXPECT_NE(grid.cell(r, col), "1.23") << "row " << r << " col " << col;
    }
}

// Every reading left blank is named, the readings of one cause as ranges in one line, and what the bad value does
// not feed is computed.
// R = 0.35: 3000000 div give 1050000.000 kg, eleven characters; d = 1E10 gives a strain of 1E10 / 76 =
// 131578947.37 %, twelve. The other readings: d = 10 x reading, strain = d / 76: 0.92, 1.32, 1.84, 1.97 % at
// readings 7, 10, 14 and 15; r = 10 gives 3.500 kg at reading 12.
TEST(CalculateReadings, EveryReadingLeftBlankIsNamedAndItsOtherResultsComputed)
{
    std::vector<Typed> rows;
    std::vector<QByteArray> deforms;
    for (int i = 1; i <= 15; ++i)
        deforms.push_back(i == 12 ? QByteArray("1E10") : QByteArray::number(10 * i));
    for (int i = 1; i <= 15; ++i) {
        const bool wide = i == 7 || i == 10 || i == 14 || i == 15;
        rows.push_back({deforms[std::size_t(i - 1)].constData(), wide ? "3000000" : "10", "0"});
    }
    TextTable grid = typedGrid(rows);
    const gv::TriaxialCalcStatus status = gv::CalculateReadings(parameters("7.6", "3.8", "0.35", "10"), 1, grid);
    EXPECT_EQ(status.rowsBlanked, 5);
    EXPECT_EQ(status.messages,
              QStringList({"Specimen 1: readings 7, 10, 14–15 give a load too wide for its column of 10 characters "
                           "(1050000.000 at reading 7): check the Load Reading and Ring Constant.",
                           "Specimen 1: reading 12 gives a strain of 131578947.37, too wide for its column of 10 "
                           "characters: check the Deform x 0.01 and Sample Height."}));
    for (int reading : {7, 10, 14, 15}) {
        EXPECT_EQ(grid.cell(reading - 1, gv::kColLoad), "") << reading;
        EXPECT_EQ(grid.cell(reading - 1, gv::kColDeviator), "") << reading;
    }
    EXPECT_EQ(grid.cell(11, gv::kColStrain), "");
    EXPECT_EQ(grid.cell(11, gv::kColLoad), "3.500");
    const std::pair<int, const char *> strains[] = {{7, "0.92"}, {10, "1.32"}, {14, "1.84"}, {15, "1.97"}};
    for (auto [reading, strain] : strains)
        EXPECT_EQ(grid.cell(reading - 1, gv::kColStrain), QString::fromLatin1(strain)) << reading;
}

// Zero divisors and values too wide for their text(10) column: what follows from them is blank, the message
// names the reading or the input, the rest is computed.
TEST(CalculateReadings, ZeroDivisorsAndTooWideValuesBlankWhatFollowsAndNameTheInput)
{
    const std::vector<int> afterArea = {gv::kColArea,  gv::kColDeviator, gv::kColVertical,
                                        gv::kColRatio, gv::kColP,        gv::kColQ};
    const std::vector<int> afterLoad = {gv::kColLoad,  gv::kColDeviator, gv::kColVertical,
                                        gv::kColRatio, gv::kColP,        gv::kColQ};
    const std::vector<int> afterHorizontal = {gv::kColHorizontal, gv::kColVertical, gv::kColRatio, gv::kColP,
                                              gv::kColQ};
    struct Case {
        const char *name;
        TriaxialSpecimenParameters params;
        std::vector<Typed> rows;
        int specimen;
        QStringList messages;
        std::vector<int> rowsHit; // rows whose `blank` columns are left blank; the others fully computed
        std::vector<int> blank;
    };
    const std::vector<Typed> threeRows = {{"0", "0", "0"}, {"50", "18", "0.4"}, {"120", "29", "0.9"}};
    const std::vector<Case> cases = {
        // D = 0.05 cm: area 0.00196 cm^2 shows 0.00.
        {"area shows 0.00",
         parameters("7.6", "0.05", "0.35", "10"),
         threeRows,
         1,
         {"Specimen 1: the Sample Diameter (cm) 0.05 is too small: the corrected area is 0.00."},
         {0, 1, 2},
         afterArea},
        // sigma3 = 0.004 shows 0.00: only the ratio divides by it.
        {"cell pressure shows 0.00",
         parameters("7.6", "3.8", "0.35", "0.004"),
         threeRows,
         1,
         {"Specimen 1: the Eff. Cell Pressure (t/m^2) 0.004 shows as 0.00: the principal stress ratio is left "
          "blank."},
         {0, 1, 2},
         {gv::kColRatio}},
        // H = 1 cm: d = 1000 gives 1000 x 0.01 / 10 x 100 = 100.00 %; d = 500 gives 50 %; d = 1250 gives 125 %,
        // where 11.35 / (1 - 1.25) would be an area of -45.38 cm^2.
        {"strain of 100 % and more",
         parameters("1", "3.8", "0.35", "10"),
         {{"0", "0", "0"}, {"1000", "18", "0"}, {"500", "29", "0"}, {"1250", "18", "0"}},
         2,
         {"Specimen 2: readings 2, 4 have a strain of 100 % or more (100.00 % at reading 2): their areas and "
          "stresses are left blank and out of the graphs and failure. Check the Deform x 0.01 and Sample Height."},
         {1, 3},
         afterArea},
        // 50000 div x 350 kg/div = 17500000.000 kg: twelve characters. 0.2 div gives 70 kg, 6.07 t/m^2.
        {"load too wide",
         parameters("7.6", "3.8", "350", "10"),
         {{"0", "0", "0"}, {"50", "50000", "0"}, {"120", "0.2", "0"}},
         1,
         {"Specimen 1: reading 2 gives a load of 17500000.000, too wide for its column of 10 characters: check the "
          "Load Reading and Ring Constant."},
         {1},
         afterLoad},
        // 1000000 x 1 = 1000000.000 (eleven characters) is too wide, both readings named in one line; 999999.999
        // just fits, but is past the 10000 kg a triaxial frame gives, and is named as such.
        {"load one character too wide",
         parameters("7.6", "3.8", "1", "10"),
         {{"0", "999999.999", "0"}, {"50", "1000000", "0"}, {"120", "1000001", "0"}},
         1,
         {"Specimen 1: reading 1 gives a load beyond a load of 0 to 10000 kg (999999.999): left blank with what "
          "follows. Check the Load Reading and Ring Constant.",
          "Specimen 1: readings 2–3 give a load too wide for its column of 10 characters (1000000.000 at reading 2): "
          "check the Load Reading and Ring Constant."},
         {0, 1, 2},
         afterLoad},
        // A cell pressure of 1E12 t/m^2 shows as 1000000000000.00: the same at every reading, said once.
        {"cell pressure too wide",
         parameters("7.6", "3.8", "0.35", "1E12"),
         threeRows,
         3,
         {"Specimen 3: the Eff. Cell Pressure (t/m^2) 1E12 gives a horizontal pressure of 1000000000000, too wide "
          "for its column of 10 characters: it is left blank at every reading, with what is worked from it."},
         {0, 1, 2},
         afterHorizontal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable grid = typedGrid(c.rows);
        for (int r = 0; r < grid.rows(); ++r)
            for (int col : kComputedColumns)
                grid.setCell(r, col, QStringLiteral("1.23")); // results of an earlier run
        const gv::TriaxialCalcStatus status = gv::CalculateReadings(c.params, c.specimen, grid);
        EXPECT_EQ(status.messages, c.messages);
        for (int r = 0; r < grid.rows(); ++r) {
            const bool hit = std::find(c.rowsHit.begin(), c.rowsHit.end(), r) != c.rowsHit.end();
            for (int col : kComputedColumns) {
                const bool blank = hit && std::find(c.blank.begin(), c.blank.end(), col) != c.blank.end();
                const QString text = grid.cell(r, col);
                if (blank) {
                    EXPECT_EQ(text, "") << "row " << r << " col " << col;
                } else {
                    EXPECT_NE(text, "") << "row " << r << " col " << col;
                    EXPECT_NE(text, "1.23") << "row " << r << " col " << col;
                }
            }
        }
        expectNoBadNumbers(grid);
    }

    // The rows around the 100 % row are computed as usual: 50 % strain doubles the area (11.35 -> 22.69); the
    // 100 % row keeps its strain and load (18 x 0.35 = 6.30).
    TextTable grid = typedGrid({{"0", "0", "0"}, {"1000", "18", "0"}, {"500", "29", "0"}});
    gv::CalculateReadings(parameters("1", "3.8", "0.35", "10"), 2, grid);
    EXPECT_EQ(grid.cell(0, gv::kColArea), "11.35");
    EXPECT_EQ(grid.cell(1, gv::kColStrain), "100.00");
    EXPECT_EQ(grid.cell(1, gv::kColLoad), "6.30");
    EXPECT_EQ(grid.cell(2, gv::kColStrain), "50.00");
    EXPECT_EQ(grid.cell(2, gv::kColArea), "22.69");
}

// ---- Failure analysis ----

// A consolidated-undrained test computed by hand, from the typed readings to c' and phi'.
//   H = 10 cm, D = 5 cm, R = 0.5 kg/div; A0 = 5^2 x (22/7) / 4 = 19.642857 cm^2.
//   d = 100, 200, 300 (x 0.01 mm) -> strain = d x 0.01 / (10 x 10) x 100 = 1.00, 2.00, 3.00 %;
//   A = 19.642857 / (1 - strain/100) = 19.84, 20.04, 20.25 cm^2.
//   Specimen 1, sigma3 = 10, r = 40, 61, 58, u = 1, 2, 2.5: P = 20.000, 30.500, 29.000 kg,
//     dsigma = P / A x 10 = 10.08, 15.22, 14.32; at row 2 sigma1 = 25.22, ratio 2.52,
//     p' = (10 + 25.22) / 2 - 2 = 15.61, q' = (25.22 - 10) / 2 = 7.61.
//   Specimen 2, sigma3 = 20, r = 70, 101, 95, u = 2, 4, 5: dsigma = 17.64, 25.20, 23.46;
//     p' = 26.82, 28.60, 26.73; q' = 8.82, 12.60, 11.73.
//   Specimen 3, sigma3 = 30, r = 100, 141, 136, u = 3, 6, 7.5: dsigma = 25.20, 35.18, 33.58;
//     p' = 39.60, 41.59, 39.29; q' = 12.60, 17.59, 16.79.
//   Peaks at row 2: (p'max, q'max) = (15.61, 7.61), (28.60, 12.60), (41.59, 17.59), on one line with
//     steps 12.99 and 4.99: m = 4.99 / 12.99 = 0.38414, a' = 7.61 - 0.38414 x 15.61 = 1.6135 -> 1.61,
//     alpha' = atan 0.38414 = 21.014 deg, phi' = asin 0.38414 = 22.590 deg,
//     c' = 1.6135 / cos 22.590 deg = 1.6135 / 0.92328 = 1.7476 -> 1.75.
//   sigma3' = sigma3 - u_f = 8, 16, 24; sigma1' = sigma3 + dsigma_max - u_f = 23.22, 41.20, 59.18.
//   Graph scales: Dmax = 35.18, Pmax = 41.59, Smax = 30 + 35.18 = 65.18, Xmax = nearest(3.00) + 1 = 4.
const char *const kHandCells[] = {"10", "20", "30"};

// The three specimens of the hand-computed test as typed, before "Calculate".
std::array<TriaxialSpecimenInput, 3> handComputedInput()
{
    const std::vector<std::vector<Typed>> readings = {
        {{"0", "0", "0"}, {"100", "40", "1"}, {"200", "61", "2"}, {"300", "58", "2.5"}},
        {{"0", "0", "0"}, {"100", "70", "2"}, {"200", "101", "4"}, {"300", "95", "5"}},
        {{"0", "0", "0"}, {"100", "100", "3"}, {"200", "141", "6"}, {"300", "136", "7.5"}},
    };
    std::array<TriaxialSpecimenInput, 3> input;
    for (int j = 0; j < 3; ++j) {
        input[j].parameters = parameters("10", "5", "0.5", kHandCells[j]);
        input[j].parameters.type = QStringLiteral("CU");
        input[j].readings = typedGrid(readings[j]);
    }
    return input;
}

TEST(AnalyseFailure, HandComputedConsolidatedUndrainedTest)
{
    const char *const *cells = kHandCells;
    std::array<TriaxialSpecimenInput, 3> input = handComputedInput();
    for (int j = 0; j < 3; ++j)
        ASSERT_TRUE(gv::CalculateReadings(input[j].parameters, j + 1, input[j].readings).ok());
    const std::vector<QString> row2 = {"200",   "2.00", "20.04", "61",   "30.500", "15.22", "10.00",
                                       "25.22", "2.52", "15.61", "7.61", "   ",    "2"};
    EXPECT_EQ(rowTexts(input[0].readings, 2), row2);
    EXPECT_EQ(input[0].readings.cell(3, gv::kColArea), "20.25");
    EXPECT_EQ(input[1].readings.cell(2, gv::kColP), "28.60");
    EXPECT_EQ(input[2].readings.cell(2, gv::kColQ), "17.59");

    const TriaxialAnalysis a = gv::AnalyseFailure(input);
    EXPECT_TRUE(a.messages.isEmpty()) << a.messages.join(u'\n').toStdString();
    EXPECT_FALSE(a.uu);
    const char *maxima[] = {"15.22", "25.2", "35.18"};
    const double sigma1[] = {23.22, 41.20, 59.18};
    const double sigma3[] = {8, 16, 24};
    for (int j = 0; j < 3; ++j) {
        const auto &s = a.specimens[j];
        EXPECT_EQ(s.peak.boxes.confining, cells[j]);
        EXPECT_EQ(s.peak.boxes.maxDeviator, maxima[j]);
        EXPECT_EQ(s.peak.boxes.strainAtFailure, "2");
        EXPECT_EQ(s.peak.failureRow, 2);
        EXPECT_TRUE(s.inFit);
        EXPECT_NEAR(s.sigma1, sigma1[j], 1e-4);
        EXPECT_NEAR(s.sigma3, sigma3[j], 1e-4);
    }
    ASSERT_TRUE(a.specimens[1].failurePoint);
    EXPECT_FLOAT_EQ(a.specimens[1].failurePoint->p, 28.60f);
    EXPECT_FLOAT_EQ(a.specimens[1].failurePoint->q, 12.60f);
    ASSERT_TRUE(a.line && a.envelope);
    EXPECT_NEAR(a.line->m, 0.38414, 1e-5);
    EXPECT_NEAR(a.line->a, 1.6135, 1e-3);
    EXPECT_NEAR(a.envelope->c, 1.7476, 1e-3);
    EXPECT_EQ(results(a), (QStringList{"1.61", "21.01", "1.75", "22.59"}));

    EXPECT_FLOAT_EQ(a.deviatorScale, 35.18f);
    EXPECT_DOUBLE_EQ(a.pScale, 41.59);
    EXPECT_NEAR(a.stressScale, 65.18, 1e-9);
    EXPECT_EQ(a.strainScale, 4);
}

// The hand-computed test of a dilating sample: the pore pressures fall after the failure (row 3 typed -1, 0 and 1),
// so p' goes on rising, and specimen 2's second load reading is 105. Failure rows (row 2, strain 2.00 %, area
// 20.04 cm^2):
//   specimen 2: deviator 105 x 0.5 / 20.04 x 10 = 26.20, p' = 20 + 26.20 / 2 - 4 = 29.10, q' = 13.10;
//   specimens 1 and 3 as above: (15.61, 7.61) and (41.59, 17.59).
// Row 3 (area 20.25): specimen 1 deviator 14.32, p' = 10 + 7.16 + 1 = 18.16; specimen 2 23.46, p' = 31.73;
// specimen 3 33.58, p' = 45.79: every p' peaks after its failure row, and the line through those separate maxima
// would miss the Mohr circles. The Mohr circles: sigma3' = 8, 16, 24 and radius = M / 2 = 7.61, 13.10, 17.59.
TEST(AnalyseFailure, TheFailureLineGoesThroughTheFailureRowsAndTouchesTheMohrCircles)
{
    std::array<TriaxialSpecimenInput, 3> input = handComputedInput();
    input[1].readings.setCell(2, gv::kColReading, QStringLiteral("105"));
    const char *afterPeak[] = {"-1", "0", "1"};
    for (int j = 0; j < 3; ++j) {
        input[j].readings.setCell(3, gv::kColPorePressure, QString::fromLatin1(afterPeak[j]));
        ASSERT_TRUE(gv::CalculateReadings(input[j].parameters, j + 1, input[j].readings).ok());
    }
    const double p[] = {15.61, 29.10, 41.59}, q[] = {7.61, 13.10, 17.59};
    const char *pAfter[] = {"18.16", "31.73", "45.79"};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(input[j].readings.cell(2, gv::kColP), QString::number(p[j], 'f', 2)) << j;
        EXPECT_EQ(input[j].readings.cell(2, gv::kColQ), QString::number(q[j], 'f', 2)) << j;
        EXPECT_EQ(input[j].readings.cell(3, gv::kColP), pAfter[j]) << j;
    }

    // Least squares by hand through the failure rows: m = 0.38445, a' = 1.7074, alpha' = 21.03, phi' = asin m =
    // 22.61, c' = a' / cos phi' = 1.85.
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (int j = 0; j < 3; ++j) {
        sx += p[j];
        sy += q[j];
        sxy += p[j] * q[j];
        sxx += p[j] * p[j];
    }
    const double m = (3 * sxy - sx * sy) / (3 * sxx - sx * sx);
    const double aHand = (sy - m * sx) / 3;
    const double degree = std::numbers::pi / 180;
    const double phiHand = std::asin(m) / degree;
    ASSERT_GT(aHand, 0); // no clamp: the line and the envelope are the fitted ones
    const TriaxialAnalysis a = gv::AnalyseFailure(input);
    EXPECT_TRUE(a.messages.isEmpty()) << a.messages.join(u'\n').toStdString();
    ASSERT_TRUE(a.line && a.envelope);
    EXPECT_NEAR(a.line->m, m, 1e-5);
    EXPECT_NEAR(a.line->a, aHand, 1e-4);
    EXPECT_EQ(results(a), (QStringList{QString::number(aHand, 'f', 2), QString::number(std::atan(m) / degree, 'f', 2),
                                       QString::number(aHand / std::cos(phiHand * degree), 'f', 2),
                                       QString::number(phiHand, 'f', 2)}));
    EXPECT_EQ(results(a), (QStringList{"1.71", "21.03", "1.85", "22.61"}));

    // Each circle's centre lies as far from the envelope as its radius, short of its point's distance from the line.
    const double tanPhi = std::tan(a.envelope->phi * degree);
    for (int j = 0; j < 3; ++j) {
        const auto &s = a.specimens[j];
        ASSERT_TRUE(s.stressesKnown && s.failurePoint) << j;
        const double centre = (double(s.sigma1) + double(s.sigma3)) / 2;
        const double radius = (double(s.sigma1) - double(s.sigma3)) / 2;
        EXPECT_NEAR(centre, p[j], 0.005) << j;
        EXPECT_NEAR(radius, q[j], 0.005) << j;
        const double distance = (a.envelope->c + centre * tanPhi) * std::cos(a.envelope->phi * degree);
        const double residual = q[j] - (aHand + m * p[j]);
        EXPECT_LE(std::fabs(distance - radius), 0.01 + std::fabs(residual)) << j;
    }
}

// The hand-computed test with a fifth reading typed 12500 on specimen 1: 12500 x 0.01 / 100 x 100 = 125.00 %
// strain. It gets no area or deviator stress, so the strain axis stays at nearest(3.00) + 1 = 4, not
// nearest(125) + 1 = 126; and as the test went on past the curve's last reading, specimen 1 has no failure.
TEST(AnalyseFailure, AReadingAtAHundredPercentStrainOrMoreIsNeitherTheFailureNorOnTheStrainAxis)
{
    std::array<TriaxialSpecimenInput, 3> input = handComputedInput();
    input[0].readings = typedGrid(
        {{"0", "0", "0"}, {"100", "40", "1"}, {"200", "61", "2"}, {"300", "58", "2.5"}, {"12500", "58", "2.5"}});
    const TextTable &grid = input[0].readings;
    for (int j = 0; j < 3; ++j)
        gv::CalculateReadings(input[j].parameters, j + 1, input[j].readings);
    EXPECT_EQ(grid.cell(4, gv::kColStrain), "125.00");
    for (int col : {gv::kColArea, gv::kColDeviator, gv::kColVertical, gv::kColP, gv::kColQ})
        EXPECT_EQ(grid.cell(4, col), "") << col;
    const TriaxialAnalysis a = gv::AnalyseFailure(input);
    EXPECT_EQ(a.specimens[0].peak.failureRow, -1);
    EXPECT_EQ(a.specimens[0].peak.boxes.maxDeviator, "");
    EXPECT_EQ(a.specimens[0].peak.boxes.strainAtFailure, "");
    EXPECT_FALSE(a.specimens[0].inFit);
    EXPECT_TRUE(a.messages.contains(
        QStringLiteral("Specimen 1: its curve, cut short at reading 4, gives no failure.")))
        << a.messages.join(u'\n').toStdString();
    EXPECT_EQ(a.strainScale, 4);
    EXPECT_DOUBLE_EQ(a.pScale, 41.59);
}

// The hand-computed test with specimen 1's third deformation typed larger than the last (300 x 0.01 mm, 3.00 %):
// 5000 gives 50.00 % and an axis to nearest(50.00) + 1 = 51, 8450 gives 84.50 % and nearest(84.50) + 1 = 85 (half
// to even), where the last reading alone gave 4.
TEST(AnalyseFailure, TheStrainAxisReachesAnEarlierReadingWithALargerStrain)
{
    const struct {
        const char *deform, *strain;
        int scale;
    } cases[] = {{"5000", "50.00", 51}, {"8450", "84.50", 85}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deform);
        std::array<TriaxialSpecimenInput, 3> input = handComputedInput();
        input[0].readings =
            typedGrid({{"0", "0", "0"}, {"100", "40", "1"}, {c.deform, "61", "2"}, {"300", "58", "2.5"}});
        for (int j = 0; j < 3; ++j)
            gv::CalculateReadings(input[j].parameters, j + 1, input[j].readings);
        ASSERT_EQ(input[0].readings.cell(2, gv::kColStrain), c.strain);
        ASSERT_NE(input[0].readings.cell(2, gv::kColDeviator), "");
        EXPECT_EQ(gv::AnalyseFailure(input).strainScale, c.scale);
    }
}

// The hand-computed test with specimen 2's ring constant typed as 0 (once loads and deviator stresses of 0, a
// failure at 0 and a point of the line): the constant is named, specimen 2 has no deviator stress, no failure and no
// point, and the line through specimens 1 and 3, (15.61, 7.61) and (41.59, 17.59), is the hand-computed one:
// m = 9.98 / 25.98 = 0.38414, a' = 1.61, alpha' = 21.01, c' = 1.75, phi' = 22.59.
TEST(AnalyseFailure, ARingConstantOfZeroLeavesItsSpecimenOutOfTheFit)
{
    std::array<TriaxialSpecimenInput, 3> input = handComputedInput();
    input[1].parameters.ring = QStringLiteral("0");
    for (int j = 0; j < 3; ++j) {
        const gv::TriaxialCalcStatus status = gv::CalculateReadings(input[j].parameters, j + 1, input[j].readings);
        EXPECT_EQ(status.messages, j == 1 ? QStringList{"Specimen 2: Ring Constant (kg/div.) is 0: it must be above 0."}
                                          : QStringList{});
    }
    for (int r = 0; r < 4; ++r)
        for (int col : {gv::kColLoad, gv::kColDeviator, gv::kColP, gv::kColQ})
            EXPECT_EQ(input[1].readings.cell(r, col), "") << "row " << r << " col " << col;
    EXPECT_EQ(input[1].readings.cell(2, gv::kColStrain), "2.00"); // needs no ring constant

    const TriaxialAnalysis a = gv::AnalyseFailure(input);
    const auto &second = a.specimens[1];
    EXPECT_FALSE(second.peak.failed);
    EXPECT_FALSE(second.inFit);
    EXPECT_EQ(second.peak.boxes.maxDeviator, "");
    EXPECT_EQ(second.peak.boxes.strainAtFailure, "");
    EXPECT_TRUE(a.specimens[0].inFit && a.specimens[2].inFit);
    ASSERT_TRUE(a.line && a.envelope);
    EXPECT_NEAR(a.line->m, 0.38414, 1e-5);
    EXPECT_EQ(results(a), (QStringList{"1.61", "21.01", "1.75", "22.59"}));
    EXPECT_FLOAT_EQ(a.deviatorScale, 35.18f);
}

// The published example: p'max = 10, 20, 30 and q'max = 7, 11, 15.
TEST(AnalyseFailure, HandWorkedExampleOfTheFailureLine)
{
    const auto line = gv::FitStressPathLine({{10, 7}, {20, 11}, {30, 15}});
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->m, 0.4f);
    EXPECT_FLOAT_EQ(line->a, 3.0f);
    const auto envelope = gv::ConvertToMohrCoulomb(*line);
    ASSERT_TRUE(envelope);

    const TriaxialAnalysis a = gv::AnalyseFailure(
        {pointSpecimen("10", 8, 10, 7), pointSpecimen("20", 12, 20, 11), pointSpecimen("30", 16, 30, 15)});
    EXPECT_TRUE(a.messages.isEmpty());
    EXPECT_EQ(results(a), (QStringList{"3.00", "21.80", "3.27", "23.58"}));
}

// Points the graphs leave out, each cause named once: specimens 1 and 2 with strains below 0 at readings 2 and 3
// (one line for both); specimen 3 failing at reading 3 with a pore pressure of 15 over a cell pressure of 10 t/m^2
// and a deviator stress of 8: p' = 10 + 8 / 2 - 15 = -1 with q' = 4, and sigma3' = 10 - 15 = -5, one cause (the pore
// pressure above the cell pressure) said in one line.
TEST(AnalyseFailure, PointsAndCirclesTheGraphsLeaveOutAreNamedOnce)
{
    TriaxialSpecimenInput first;
    first.parameters.cell = QStringLiteral("10");
    first.readings = computedGrid({{0, 0, 10, 0, 0}, {-0.5, 4, 12, 2, 0}, {-1, 8, 14, 4, 0}, {1, 6, 13, 3, 0}});
    TriaxialSpecimenInput second = first;
    second.parameters.cell = QStringLiteral("20");
    TriaxialSpecimenInput third;
    third.parameters.cell = QStringLiteral("10");
    third.readings = computedGrid({{0, 0, 10, 0, 0}, {0.5, 4, 12, 2, 0}, {1, 8, -1, 4, 15}});
    const TriaxialAnalysis a = gv::AnalyseFailure({first, second, third});
    EXPECT_EQ(a.messages.join(u'\n'),
              QStringList({QStringLiteral("The Deform x 0.01 (mm) at readings 2–3 of specimens 1–2 is below 0: their "
                                          "strains lie left of the deviator stress graph's 0, and the graph leaves "
                                          "their points out."),
                           QStringLiteral("The Excess Pore Press. at reading 3 of specimen 3 is above the Eff. Cell "
                                          "Pressure: the graphs leave out its p' below 0 and the Mohr circle at "
                                          "failure.")})
                  .join(u'\n'));
}

// Where the two fall apart each is said alone. Specimen 3 (cell pressure 10 t/m^2): a pore pressure of 13 at reading
// 2 with a deviator stress of 4 gives p' = 10 + 2 - 13 = -1, while at its failure (reading 3) 2 stays below the cell
// pressure. Specimen 2 (cell pressure 10): a pore pressure of 12 at its failure under a deviator stress of 30 gives
// sigma3' = 10 - 12 = -2, but p' = 10 + 15 - 12 = 13.
TEST(AnalyseFailure, APorePressureAboveTheMeanOnlyOrAtFailureOnlyIsSaidAlone)
{
    TriaxialSpecimenInput first;
    first.parameters.cell = QStringLiteral("10");
    first.readings = computedGrid({{0, 0, 10, 0, 0}, {0.5, 4, 12, 2, 0}, {1, 8, 14, 4, 0}});
    TriaxialSpecimenInput second;
    second.parameters.cell = QStringLiteral("10");
    second.readings = computedGrid({{0, 0, 10, 0, 0}, {0.5, 20, 16, 10, 4}, {1, 30, 13, 15, 12}});
    TriaxialSpecimenInput third;
    third.parameters.cell = QStringLiteral("10");
    third.readings = computedGrid({{0, 0, 10, 0, 0}, {0.5, 4, -1, 2, 13}, {1, 8, 12, 4, 2}});
    const TriaxialAnalysis a = gv::AnalyseFailure({first, second, third});
    EXPECT_EQ(a.messages.filter(QStringLiteral("Excess Pore Press.")).join(u'\n'),
              QStringList({QStringLiteral("The Excess Pore Press. (t/m^2) at reading 2 of specimen 3 is above the "
                                          "mean of the cell and vertical pressures: its p' lies left of the stress "
                                          "path graph's 0, and the graph leaves its point out."),
                           QStringLiteral("The Excess Pore Press. (t/m^2) at failure, at reading 3 of specimen 2, is "
                                          "above the Eff. Cell Pressure (t/m^2): its Mohr circle reaches a negative "
                                          "effective stress, and the Mohr circle graph leaves it out.")})
                  .join(u'\n'));
}

TEST(FindPeakDeviatorStress, FailureRowRules)
{
    struct Case {
        const char *name;
        std::vector<double> deviators; // row 0 first
        int failureRow;
        const char *maxText;
    };
    const std::vector<Case> cases = {
        {"highest row", {0, 3, 7.5, 6}, 2, "7.5"},
        {"equal peaks take the earlier row", {0, 4, 9.3, 5, 9.3}, 2, "9.3"},
        {"row 0 is never the failure row", {20, 4, 6, 5}, 2, "6"},
        {"no load: row 1 with 0", {0, 0, 0}, 1, "0"},
        {"negative rows before a zero", {0, -2, 0, -1}, 2, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Computed> rows;
        for (std::size_t i = 0; i < c.deviators.size(); ++i)
            rows.push_back({0.5 * double(i), c.deviators[i], 0, 0, 0.1 * double(i)});
        const auto peak = gv::FindPeakDeviatorStress(1, computedGrid(rows), QStringLiteral("15"));
        EXPECT_TRUE(peak.failed);
        EXPECT_EQ(peak.failureRow, c.failureRow);
        EXPECT_EQ(peak.boxes.maxDeviator, c.maxText);
        EXPECT_EQ(peak.boxes.strainAtFailure, gv::plainText(0.5 * c.failureRow));
        EXPECT_FLOAT_EQ(peak.poreAtFailure, float(0.1 * c.failureRow));
        EXPECT_EQ(peak.boxes.confining, "15");
    }
}

// A specimen's point of the failure line is its failure row's p' and q' (the row of the peak deviator stress, the
// first of equal peaks), never a p' from another row: a p' that goes on rising after the failure (the pore pressure
// falling) or the start's larger p' at row 0 are passed over. A failure row whose p' or q' is no number gives no
// point and names the cell.
TEST(FailurePathPoint, ThePointIsTheFailureRowsPAndQ)
{
    struct Case {
        const char *name;
        TextTable grid;
        std::optional<gv::TriaxialPathPoint> point;
        QStringList problems;
    };
    // Row 2 is the failure row (deviator 6); p' peaks at row 3 (13.5) and at the start (50).
    const TextTable rising =
        computedGrid({{0, 0, 50, 0, 0}, {1, 4, 11, 2, 0}, {2, 6, 12, 3, 0}, {3, 5, 13.5, 2.5, -1}});
    TextTable blankP = rising;
    blankP.setCell(2, gv::kColP, QStringLiteral("  "));
    TextTable unreadableQ = rising;
    unreadableQ.setCell(2, gv::kColQ, QStringLiteral("1,5"));
    TextTable hugeP = rising;
    hugeP.setCell(2, gv::kColP, QStringLiteral("1E39")); // beyond single precision
    const std::vector<Case> cases = {
        {"p' rising after the failure", rising, gv::TriaxialPathPoint{12, 3}, {}},
        {"equal peaks: the earlier row",
         computedGrid({{0, 0, 10, 0, 0}, {1, 6, 11, 3, 0}, {2, 6, 12.5, 3, 0}}),
         gv::TriaxialPathPoint{11, 3},
         {}},
        {"p' blank at failure",
         blankP,
         std::nullopt,
         {"Specimen 2: p' (t/m^2), reading 3 is blank at failure: the specimen is left out of the failure line."}},
        {"q' no number at failure",
         unreadableQ,
         std::nullopt,
         {"Specimen 2: q' (t/m^2), reading 3 \"1,5\" is not a number at failure: the specimen is left out of the "
          "failure line."}},
        {"p' beyond single precision at failure",
         hugeP,
         std::nullopt,
         {"Specimen 2: p' (t/m^2), reading 3 is too large at failure: the specimen is left out of the failure line."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const gv::TriaxialPeak peak = gv::FindPeakDeviatorStress(2, c.grid, QStringLiteral("10"));
        QStringList problems;
        const auto point = gv::FailurePathPoint(2, c.grid, peak, problems);
        EXPECT_EQ(problems, c.problems);
        ASSERT_EQ(point.has_value(), c.point.has_value());
        if (point) {
            EXPECT_FLOAT_EQ(point->p, c.point->p);
            EXPECT_FLOAT_EQ(point->q, c.point->q);
        }
    }

    // Without a failure row there is no point, and nothing more to name than the peak search did.
    const TextTable first = computedGrid({{0, 0, 50, 40, 0}});
    QStringList problems;
    EXPECT_FALSE(gv::FailurePathPoint(1, first, gv::FindPeakDeviatorStress(1, first, QStringLiteral("10")), problems));
    EXPECT_TRUE(problems.isEmpty());
}

// Specimen 3 without readings has blank boxes (never those of an earlier click), no Mohr circle, and is no point
// of the fit: the line through (10, 7) and (20, 11) is that of the hand-worked example (m = 0.4, a' = 3), where a
// point (0, 0) would give m = 0.55, a' = 0.5.
TEST(AnalyseFailure, SkippedSpecimenHasBlankBoxesAndStaysOutOfTheFit)
{
    const TriaxialAnalysis a =
        gv::AnalyseFailure({pointSpecimen("10", 8, 10, 7), pointSpecimen("20", 12, 20, 11), skippedSpecimen("30")});
    EXPECT_TRUE(a.messages.isEmpty());
    const auto &third = a.specimens[2];
    EXPECT_FALSE(third.peak.analysed);
    EXPECT_FALSE(third.inFit);
    EXPECT_FALSE(third.stressesKnown);
    EXPECT_EQ(third.peak.boxes.confining, "");
    EXPECT_EQ(third.peak.boxes.maxDeviator, "");
    EXPECT_EQ(third.peak.boxes.strainAtFailure, "");
    EXPECT_EQ(third.sigma3, 0.0f);
    EXPECT_EQ(third.sigma1, 0.0f);
    EXPECT_EQ(results(a), (QStringList{"3.00", "21.80", "3.27", "23.58"}));
}

// (10, 2), (20, 7), (30, 12): m = 0.5, a' = 7 - 0.5 x 20 = -3 -> 0; alpha' = atan 0.5 = 26.57 deg,
// phi' = asin 0.5 = 30 deg, c' = 0 / cos 30 deg = 0.
TEST(AnalyseFailure, NegativeInterceptIsClampedAndTheSlopeKept)
{
    const TriaxialAnalysis a = gv::AnalyseFailure(
        {pointSpecimen("10", 4, 10, 2), pointSpecimen("20", 14, 20, 7), pointSpecimen("30", 24, 30, 12)});
    EXPECT_TRUE(a.messages.isEmpty());
    ASSERT_TRUE(a.line);
    EXPECT_FLOAT_EQ(a.line->m, 0.5f);
    EXPECT_EQ(a.line->a, 0.0f);
    EXPECT_EQ(results(a), (QStringList{"0.00", "26.57", "0.00", "30.00"}));
}

// Only specimen 1's type decides, trimmed and in capitals. Specimen 1: sigma3 = 10, dsigma_max = 12.4,
// u_f = 0 -> a' = c' = 12.4 / 2 = 6.20. Mean lines: q' at failure 6.2 and 7.0 -> 6.6; specimen 2 has
// dsigma_max = 14 with u_f = 1 (sigma1' - sigma3' = 14) -> (12.4 + 14) / 2 / 2 = 6.6; specimen 3 has no
// readings, so it has no q' at failure, its sigma1' is 0 and the means stop there.
TEST(AnalyseFailure, UnconsolidatedUndrainedCase)
{
    struct Case {
        const char *type1;
        const char *type2;
        bool uu;
    };
    const std::vector<Case> cases = {{"UU", "CU", true},  {" UU ", "", true},  {"uu", "UU", false},
                                     {"Uu", "UU", false}, {"CU", "UU", false}, {"UUU", "UU", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type1);
        std::array<TriaxialSpecimenInput, 3> input = {pointSpecimen("10", 12.4, 16.2, 6.2),
                                                      pointSpecimen("20", 14, 26, 7, 1), skippedSpecimen()};
        input[0].parameters.type = QString::fromUtf8(c.type1);
        input[1].parameters.type = QString::fromUtf8(c.type2);
        const TriaxialAnalysis a = gv::AnalyseFailure(input);
        EXPECT_EQ(a.uu, c.uu);
        expectNoBadNumbers(a);
        if (c.uu) {
            EXPECT_TRUE(a.messages.isEmpty());
            EXPECT_EQ(results(a), (QStringList{"6.20", "0.00", "6.20", "0.00"}));
            EXPECT_FALSE(a.line || a.envelope);
            ASSERT_TRUE(a.uuPathLevel && a.uuMohrLevel);
            EXPECT_NEAR(*a.uuPathLevel, 6.6, 1e-5);
            EXPECT_NEAR(*a.uuMohrLevel, 6.6, 1e-5);
        } else {
            // Fitted through (16.2, 6.2) and (26, 7): m = 0.8 / 9.8 = 0.08163, alpha' = 4.67 deg.
            ASSERT_TRUE(a.line);
            EXPECT_EQ(a.alphaText, "4.67");
            EXPECT_FALSE(a.uuPathLevel || a.uuMohrLevel);
        }
    }
}

// The analysis cannot go on: a message, the boxes concerned blank, no "inf" or "nan" anywhere.
TEST(AnalyseFailure, UnanswerableCasesGiveMessagesAndBlankBoxes)
{
    struct Case {
        const char *name;
        std::array<TriaxialSpecimenInput, 3> input;
        QStringList messages;
        QStringList results; // a', alpha', c', phi'
    };
    TriaxialSpecimenInput onlyFirstReading;
    onlyFirstReading.parameters.cell = QStringLiteral("20");
    onlyFirstReading.readings = computedGrid({{0, 0, 20, 0, 0}});
    TriaxialSpecimenInput allNegative;
    allNegative.parameters.cell = QStringLiteral("10");
    allNegative.readings = computedGrid({{0, 0, 10, 0, 0}, {1, -1.5, 9, -0.75, 0}, {2, -2, 8, -1, 0}});
    TriaxialSpecimenInput uuZero = pointSpecimen("0", 0, 0, 0);
    TriaxialSpecimenInput noPAtFailure = pointSpecimen("20", 12, 20, 11);
    noPAtFailure.readings.setCell(1, gv::kColP, QStringLiteral("  "));
    uuZero.parameters.type = QStringLiteral("UU");
    // Stresses left blank after the first reading: the blank load readings are named, or the blank stresses.
    TriaxialSpecimenInput noLoads = pointSpecimen("20", 12, 20, 11);
    for (int col : {gv::kColDeviator, gv::kColP, gv::kColQ})
        noLoads.readings.setCell(1, col, QString());
    TriaxialSpecimenInput noStresses = noLoads;
    noStresses.readings.setCell(1, gv::kColReading, QStringLiteral("35"));

    const QString noLine =
        QStringLiteral("The failure line needs at least two specimens with a p' and q' at failure and different p' "
                       "there: a', α', c' and φ' are left blank.");
    const std::vector<Case> cases = {
        {"specimen 2 without a reading after the first",
         {pointSpecimen("10", 8, 10, 7), onlyFirstReading, pointSpecimen("30", 16, 30, 15)},
         {"Specimen 2: there is no reading after the first one, so no failure can be found."},
         // fitted through specimens 1 and 3 only: the hand-worked example's line
         {"3.00", "21.80", "3.27", "23.58"}},
        {"specimen 2 without load readings after the first",
         {pointSpecimen("10", 8, 10, 7), noLoads, pointSpecimen("30", 16, 30, 15)},
         {"Specimen 2: Load Reading (div) is blank at every reading after the first, so there is no deviator stress "
          "and no failure can be found."},
         {"3.00", "21.80", "3.27", "23.58"}},
        {"specimen 2 with its stresses blank after the first reading",
         {pointSpecimen("10", 8, 10, 7), noStresses, pointSpecimen("30", 16, 30, 15)},
         {"Specimen 2: the deviator stresses after the first reading are blank, so no failure can be found."},
         {"3.00", "21.80", "3.27", "23.58"}},
        {"specimen 2 without a p' at failure",
         {pointSpecimen("10", 8, 10, 7), noPAtFailure, pointSpecimen("30", 16, 30, 15)},
         {"Specimen 2: p' (t/m^2), reading 2 is blank at failure: the specimen is left out of the failure line."},
         {"3.00", "21.80", "3.27", "23.58"}},
        {"specimen 1 with only negative deviator stresses",
         {allNegative, pointSpecimen("20", 12, 20, 11), skippedSpecimen()},
         {"Specimen 1: no deviator stress of 0 or more after the first reading, so no failure can be found.",
          "The Load Reading (div) at readings 2–3 of specimen 1 is below 0: their deviator stresses and q' lie below "
          "the 0 of the deviator stress and stress path graphs, which leave their points out.",
          noLine},
         {"", "", "", ""}},
        {"one specimen",
         {pointSpecimen("10", 8, 10, 7), skippedSpecimen(), skippedSpecimen()},
         {noLine},
         {"", "", "", ""}},
        {"equal p' at failure",
         {pointSpecimen("10", 8, 12, 7), pointSpecimen("20", 12, 12, 11), pointSpecimen("30", 16, 12, 15)},
         {noLine},
         {"", "", "", ""}},
        {"slope of 45 degrees",
         {pointSpecimen("10", 8, 10, 11), pointSpecimen("20", 12, 20, 21), pointSpecimen("30", 16, 30, 31)},
         {"The failure line is at 45 degrees or steeper (tan α' ≥ 1): no friction angle φ' exists, so c' and φ' "
          "are left blank. Check each specimen's Ring Constant, Sample Diameter, Sample Height, Eff. Cell Pressure, "
          "Load Reading and Excess Pore Press.",
          "The failure line's α' 45.00 degrees lies beyond a slope of the p-q line of 0 to 40.9 degrees: a' and α' "
          "are left blank too."},
         {"", "", "", ""}},
        // p' = 30, 20, 10 with q' = 7, 11, 15: q' = 19 - 0.4 p', alpha' = atan(-0.4) = -21.80 degrees.
        {"falling line",
         {pointSpecimen("10", 8, 30, 7), pointSpecimen("20", 12, 20, 11), pointSpecimen("30", 16, 10, 15)},
         {"The failure line falls as p' grows (α' -21.80 degrees): no soil fails so, and a', α', c' and φ' are left "
          "blank. Check each specimen's Ring Constant, Sample Diameter, Sample Height, Eff. Cell Pressure, Load "
          "Reading and Excess Pore Press."},
         {"", "", "", ""}},
        // The same line with specimen 1's pore pressure of 12 at failure above its cell pressure of 10: that cause,
        // named first, is what to check.
        {"falling line with a pore pressure above the cell pressure",
         {pointSpecimen("10", 8, 30, 7, 12), pointSpecimen("20", 12, 20, 11), pointSpecimen("30", 16, 10, 15)},
         {"The Excess Pore Press. (t/m^2) at failure, at reading 2 of specimen 1, is above the Eff. Cell Pressure "
          "(t/m^2): its Mohr circle reaches a negative effective stress, and the Mohr circle graph leaves it out.",
          "The failure line falls as p' grows (α' -21.80 degrees): no soil fails so, and a', α', c' and φ' are left "
          "blank."},
         {"", "", "", ""}},
        {"UU without stress in specimen 1",
         {uuZero, skippedSpecimen(), skippedSpecimen()},
         {"No specimen has a q' above 0: the stress path graph gets no UU line.",
          "No specimen has an effective major principal stress above 0 at failure: the Mohr circle graph gets no UU "
          "line."},
         {"0.00", "0.00", "0.00", "0.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TriaxialAnalysis a = gv::AnalyseFailure(c.input);
        EXPECT_EQ(a.messages, c.messages);
        EXPECT_EQ(results(a), c.results);
        expectNoBadNumbers(a);
        EXPECT_FALSE(a.uuPathLevel);
        EXPECT_FALSE(a.uuMohrLevel);
    }

    // A specimen without a failure row shows its cell pressure and no stale peak, and is no point of the fit.
    const TriaxialAnalysis a = gv::AnalyseFailure(cases[0].input);
    const auto &second = a.specimens[1];
    EXPECT_TRUE(second.peak.analysed);
    EXPECT_FALSE(second.peak.failed);
    EXPECT_FALSE(second.inFit);
    EXPECT_EQ(second.peak.boxes.confining, "20");
    EXPECT_EQ(second.peak.boxes.maxDeviator, "");
    EXPECT_EQ(second.peak.boxes.strainAtFailure, "");
}

// "Graphic" reads the cell pressure and the failure reading's pore pressure strictly: one that is no number is
// named, its specimen gets no confining pressure box or no Mohr circle (never one from 0), and what needs neither
// goes on: the failure line of the hand-worked example (m = 0.4, a' = 3) from the three stress paths.
TEST(AnalyseFailure, CellOrPorePressureThatIsNoNumberLeavesItsCircleOut)
{
    std::array<TriaxialSpecimenInput, 3> input = {pointSpecimen("10", 8, 10, 7), pointSpecimen("20", 12, 20, 11),
                                                  pointSpecimen("1,5", 16, 30, 15)};
    input[1].readings.setCell(1, gv::kColPorePressure, QStringLiteral("  "));
    const TriaxialAnalysis a = gv::AnalyseFailure(input);
    EXPECT_EQ(a.messages,
              (QStringList{"Specimen 2: Excess Pore Press. (t/m^2), reading 2 is blank at failure: the Mohr circle is "
                           "left out.",
                           "Specimen 3: Eff. Cell Pressure (t/m^2) \"1,5\" is not a number: the effective confining "
                           "pressure and the Mohr circle are left out."}));
    EXPECT_EQ(results(a), (QStringList{"3.00", "21.80", "3.27", "23.58"}));
    EXPECT_TRUE(a.specimens[0].stressesKnown);
    EXPECT_FLOAT_EQ(a.specimens[0].sigma1, 18.0f); // 10 + 8 - 0
    for (int j : {1, 2}) {
        EXPECT_FALSE(a.specimens[j].stressesKnown) << j;
        EXPECT_EQ(a.specimens[j].sigma1, 0.0f) << j;
        EXPECT_EQ(a.specimens[j].sigma3, 0.0f) << j;
        EXPECT_TRUE(a.specimens[j].inFit) << j;
    }
    EXPECT_EQ(a.specimens[1].peak.boxes.confining, "20");
    EXPECT_EQ(a.specimens[2].peak.boxes.confining, "");
    EXPECT_EQ(a.specimens[2].peak.boxes.maxDeviator, "16");
    EXPECT_DOUBLE_EQ(a.stressScale, 20 + 12); // specimen 3 has no E + M

    // UU: a' = c' = (sigma1' - sigma3') / 2 is half the peak deviator stress, which needs neither.
    input[0].parameters.type = QStringLiteral("UU");
    input[0].parameters.cell = QStringLiteral("");
    const TriaxialAnalysis uu = gv::AnalyseFailure(input);
    EXPECT_EQ(uu.aText, "4.00");
    EXPECT_EQ(uu.cText, "4.00");
    EXPECT_FALSE(uu.uuMohrLevel); // no specimen with known stresses
    EXPECT_EQ(uu.messages.filter(QStringLiteral("Specimen 1: Eff. Cell Pressure (t/m^2) is blank")).size(), 1);
}

} // namespace
