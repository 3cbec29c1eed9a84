#include "programs/kelpram/calculation.h"

#include "platform/textnum.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TextTable sampleWith(const QString &area, const QString &gauge, int specimen = 1)
{
    TextTable t(kSampleGridRows, kSampleGridCols);
    t.setCell(kAreaBeforeRow, specimen, area);
    t.setCell(kGaugeRow, specimen, gauge);
    return t;
}

// Readings slipped by a hand, judged at "Calculate" against their neighbours and their column's order. A plate read at
// 0, 1000, 2000, 3000, 4000 and 5000 kg with 0, 0.01, 0.02, 0.03, 0.04 and 0.05 mm (a steady slope). The second load
// a tenth (100) lies a twentieth of the two after it; 3000 typed 30 lies under a tenth of both its neighbours, typed
// 300 a seventh of 2000 and a thirteenth of 4000, below the one before it; 4000 typed 2500 lies below the 3000 before
// it: each is named with its reading, 3500 still rising is not. A deformation a tenth or ten times (0.003 or 0.3 for
// 0.03) is a tenth or ten times what the loads beside it give; as read, nothing is said.
TEST(StressStrain, SlippedReadingsAreNamedWithTheirReading)
{
    const char *const loads[6] = {"0", "1000", "2000", "3000", "4000", "5000"};
    const char *const defs[6] = {"0", "0.01", "0.02", "0.03", "0.04", "0.05"};
    const struct {
        int row, col;
        const char *typed, *said;
    } cases[] = {
        {1, 0, "100", "\"Load (kg)\" of reading 2 (100) is ten times or a tenth of the readings beside it"},
        {3, 0, "30", "\"Load (kg)\" of reading 4 (30) is ten times or a tenth of the readings beside it"},
        {3, 0, "300", "\"Load (kg)\" of reading 4 (300) breaks the rising order of the readings"},
        {4, 0, "3500", nullptr},
        {4, 0, "2500", "\"Load (kg)\" of reading 5 (2500) breaks the rising order of the readings"},
        {3, 1, "0.003",
         "\"Deformation (mm) No.1\" of reading 4 (0.003) is ten times or a tenth of what the loads beside "
         "it give"},
        {3, 1, "0.3",
         "\"Deformation (mm) No.1\" of reading 4 (0.3) is ten times or a tenth of what the loads beside it "
         "give"},
        {-1, 0, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "as read");
        TextTable r(6, kReadingCols);
        for (int i = 0; i < 6; ++i) {
            r.setCell(i, 0, QString::fromLatin1(loads[i]));
            r.setCell(i, 1, QString::fromLatin1(defs[i]));
        }
        if (c.row >= 0)
            r.setCell(c.row, c.col, QString::fromLatin1(c.typed));
        const QStringList messages = CalculateStressStrain(sampleWith(QStringLiteral("100"), QStringLiteral("50")), r);
        const QStringList judged = messages.filter(QStringLiteral(" of reading"));
        if (c.said) {
            ASSERT_EQ(judged.size(), 1) << messages.join(u'\n').toStdString();
            EXPECT_TRUE(judged[0].startsWith(QString::fromLatin1(c.said))) << judged[0].toStdString();
        } else {
            EXPECT_TRUE(judged.isEmpty()) << messages.join(u'\n').toStdString();
        }
    }
}

TEST(StressStrain, HandWorkedExampleAndStrainToFiveDecimals)
{
    // Load 600 kg on 200 mm^2: 300 ksc; 0.5 mm over 50 mm: 0.01.
    TextTable sample = sampleWith(QStringLiteral("200"), QStringLiteral("50"));
    sample.setCell(kAreaBeforeRow, 2, QStringLiteral("150"));
    sample.setCell(kGaugeRow, 2, QStringLiteral("50"));
    sample.setCell(kAreaBeforeRow, 3, QStringLiteral("150"));
    sample.setCell(kGaugeRow, 3, QStringLiteral("50"));
    TextTable r(1, kReadingCols);
    r.setCell(0, 0, QStringLiteral("600"));
    r.setCell(0, 1, QStringLiteral("0.5"));
    // A 25 x 6 mm plate at 3000 kg (2000 ksc) stretched 0.049 mm over 50 mm: 0.00098, kept, not "0.00".
    r.setCell(0, 2, QStringLiteral("0.049"));
    const QStringList messages = CalculateStressStrain(sample, r);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(r.cell(0, stressColumn(1)), QStringLiteral("300.00"));
    EXPECT_EQ(r.cell(0, strainColumn(1)), QStringLiteral("0.01000"));
    EXPECT_EQ(r.cell(0, stressColumn(2)), QStringLiteral("400.00"));
    EXPECT_EQ(r.cell(0, strainColumn(2)), QStringLiteral("0.00098"));
    EXPECT_EQ(r.cell(0, strainColumn(3)), QString()); // no deformation, no strain
}

// A load or deformation that is blank or no number in the middle of the readings leaves only that reading's
// stresses or strain blank, never one computed from 0 or from the number "1,5" begins with; each is named by column
// and reading, as is the reading, up to the last reading. What an earlier Calculate left in those cells is gone; a
// specimen without any deformation is not named.
TEST(StressStrain, MissingReadingsLeaveOnlyTheirResultsBlankAndAreNamed)
{
    TextTable sample = sampleWith(QStringLiteral("200"), QStringLiteral("50"));
    sample.setCell(kAreaBeforeRow, 2, QStringLiteral("150"));
    sample.setCell(kGaugeRow, 2, QStringLiteral("50"));
    const struct {
        const char *load, *def1, *def2;
        const char *stress1, *strain1, *stress2, *strain2;
    } rows[] = {
        // 600 kg on 200 and 150 mm^2: 300 and 400 ksc; 0.5 mm over 50 mm: 0.01.
        {"600", "0.5", "0.5", "300.00", "0.01000", "400.00", "0.01000"},
        {"", "0.5", "0.5", "", "0.01000", "", "0.01000"},
        {"1,5", "0.5", "0.5", "", "0.01000", "", "0.01000"},
        {"600", "1,5", "-", "300.00", "", "400.00", ""},
        {"600", "", "0.5", "300.00", "", "400.00", "0.01000"},
        {"1E309", "0.5", "", "", "0.01000", "", ""},
        {"600", "0.5", "", "300.00", "0.01000", "400.00", ""},
    };
    const int n = int(std::size(rows));
    TextTable r(n, kReadingCols);
    for (int i = 0; i < n; ++i) {
        r.setCell(i, 0, QString::fromLatin1(rows[i].load));
        r.setCell(i, 1, QString::fromLatin1(rows[i].def1));
        r.setCell(i, 2, QString::fromLatin1(rows[i].def2));
        for (int c = 4; c < kReadingCols; ++c)
            r.setCell(i, c, QStringLiteral("9.99")); // an earlier Calculate's
    }
    const QStringList messages = CalculateStressStrain(sample, r);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("reading " + std::to_string(i + 1));
        EXPECT_EQ(r.cell(i, stressColumn(1)), QString::fromLatin1(rows[i].stress1));
        EXPECT_EQ(r.cell(i, strainColumn(1)), QString::fromLatin1(rows[i].strain1));
        EXPECT_EQ(r.cell(i, stressColumn(2)), QString::fromLatin1(rows[i].stress2));
        EXPECT_EQ(r.cell(i, strainColumn(2)), QString::fromLatin1(rows[i].strain2));
        EXPECT_EQ(r.cell(i, stressColumn(3)), QString()); // no area for specimen 3
    }
    const QStringList expected{
        "Load (kg), reading 2 is blank.",
        "Load (kg), reading 3 \"1,5\" is not a number.",
        "Deformation (mm) No.1, reading 4 \"1,5\" is not a number.",
        "Deformation (mm) No.2, reading 4 \"-\" is not a number.",
        "Deformation (mm) No.1, reading 5 is blank.",
        "Load (kg), reading 6 \"1E309\" is not a number.",
        "Deformation (mm) No.2, reading 6 is blank.",
        "Deformation (mm) No.2, reading 7 is blank.",
        "Reading 2: its stresses stay blank.",
        "Reading 3: its stresses stay blank.",
        "Reading 4: the strains of specimens No.1 and No.2 stay blank.",
        "Reading 5: the strain of specimen No.1 stays blank.",
        "Reading 6: its stresses and the strain of specimen No.2 stay blank.",
        "Reading 7: the strain of specimen No.2 stays blank.",
    };
    EXPECT_EQ(messages, expected);
}

// Testing one specimen of the three is ordinary: one left out altogether (no data, no deformation) is not named for
// its blank sizes; one with a deformation read or a size typed is. Specimen 1 is the hand-worked 600 kg on 200 mm^2
// (300 ksc), 0.5 mm over 50 mm (0.01).
TEST(StressStrain, OnlyASpecimenLeftOutAltogetherGoesUnnamed)
{
    const struct {
        const char *deformation2, *area2;
        QStringList said;
    } cases[] = {
        {"", "", {}},
        {"",
         "150",
         {"Specimen No.2: \"Gauge Length (mm)\" is blank, so its strains and the results worked from it stay blank."}},
        {"0.5",
         "",
         {"Specimen No.2: \"Area before Test (mm^2)\" is blank, so its stresses and the results worked from it stay "
          "blank.",
          "Specimen No.2: \"Gauge Length (mm)\" is blank, so its strains and the results worked from it stay blank."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("deformation ") + c.deformation2 + ", area " + c.area2);
        TextTable sample = sampleWith(QStringLiteral("200"), QStringLiteral("50"));
        sample.setCell(kAreaBeforeRow, 2, QString::fromLatin1(c.area2));
        TextTable r(1, kReadingCols);
        r.setCell(0, 0, QStringLiteral("600"));
        r.setCell(0, 1, QStringLiteral("0.5"));
        r.setCell(0, 2, QString::fromLatin1(c.deformation2));
        EXPECT_EQ(CalculateStressStrain(sample, r), c.said);
        EXPECT_EQ(r.cell(0, stressColumn(1)), QStringLiteral("300.00"));
        EXPECT_EQ(r.cell(0, strainColumn(1)), QStringLiteral("0.01000"));
    }
}

TEST(StressStrain, AreaOrGaugeThatIsNoNumberOrZeroIsNamed)
{
    const struct {
        const char *area, *gauge, *stress, *strain, *message;
    } cases[] = {
        {"1,5", "50", "", "0.01000",
         "Specimen No.1: \"Area before Test (mm^2)\" \"1,5\" is not a number, so its stresses and the results worked "
         "from it stay blank."},
        {"200", "0", "300.00", "",
         "Specimen No.1: \"Gauge Length (mm)\" is 0: it must be above 0, so its strains and the results worked from it "
         "stay blank."},
        {"&H10", "50", "", "0.01000",
         "Specimen No.1: \"Area before Test (mm^2)\" \"&H10\" is not a number, so its stresses and the results worked "
         "from it stay blank."},
    };
    for (const auto &c : cases) {
        TextTable r(1, kReadingCols);
        r.setCell(0, 0, QStringLiteral("600"));
        r.setCell(0, 1, QStringLiteral("0.5"));
        const QStringList messages =
            CalculateStressStrain(sampleWith(QString::fromLatin1(c.area), QString::fromLatin1(c.gauge)), r);
        EXPECT_EQ(r.cell(0, stressColumn(1)), QString::fromLatin1(c.stress)) << c.area;
        EXPECT_EQ(r.cell(0, strainColumn(1)), QString::fromLatin1(c.strain)) << c.gauge;
        EXPECT_TRUE(messages.contains(QString::fromLatin1(c.message))) << messages.join(u'\n').toStdString();
    }
}

// A size that is not above 0 or a load below 0 is named and leaves only what needs it blank, never a negative
// stress or strain on the graph; a load of 0 is a reading, and a deformation keeps its sign.
TEST(StressStrain, SizesNotAboveZeroAndNegativeLoadsAreNamedNotPlotted)
{
    const struct {
        const char *area, *gauge, *load, *def, *stress, *strain, *message;
    } cases[] = {
        // 600 kg on 200 mm^2: 300 ksc; 0.5 mm over 50 mm: 0.01.
        {"-200", "50", "600", "0.5", "", "0.01000",
         "Specimen No.1: \"Area before Test (mm^2)\" is -200: it must be above 0, so its stresses and the results "
         "worked from it stay blank."},
        {"200", "-50", "600", "0.5", "300.00", "",
         "Specimen No.1: \"Gauge Length (mm)\" is -50: it must be above 0, so its strains and the results worked from "
         "it stay blank."},
        {"200", "50", "-600", "0.5", "", "0.01000", "Load (kg), reading 1 is -600: it must be 0 or more."},
        {"200", "50", "0", "0.5", "0.00", "0.01000", nullptr},
        // A bar only lengthens under tension: a strain below 0 is no reading of the test.
        {"200", "50", "600", "-0.5", "300.00", "",
         "Specimen No.1: \"Deformation (mm)\" -0.5 of reading 1 makes its strain beyond a strain of 0 to 0.6: left "
         "blank."},
        // 60 mm over a gauge of 50 mm: 1.2, a bar more than doubled in length.
        {"200", "50", "600", "60", "300.00", "",
         "Specimen No.1: \"Deformation (mm)\" 60 of reading 1 makes its strain beyond a strain of 0 to 0.6: left "
         "blank."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.area) + " " + c.gauge + " " + c.load + " " + c.def);
        TextTable r(1, kReadingCols);
        r.setCell(0, 0, QString::fromLatin1(c.load));
        r.setCell(0, 1, QString::fromLatin1(c.def));
        const QStringList messages =
            CalculateStressStrain(sampleWith(QString::fromLatin1(c.area), QString::fromLatin1(c.gauge)), r);
        EXPECT_EQ(r.cell(0, stressColumn(1)), QString::fromLatin1(c.stress));
        EXPECT_EQ(r.cell(0, strainColumn(1)), QString::fromLatin1(c.strain));
        // Specimens 2 and 3, not typed, are named as blank; specimen 1 only by the refused value.
        QStringList first = messages.filter(QStringLiteral("No.1")) + messages.filter(QStringLiteral("reading"));
        first.removeDuplicates();
        EXPECT_EQ(first, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList())
            << messages.join(u'\n').toStdString();
    }
}

// A reading without a stress or a strain has no point on the graph; the readings after it do, and a stress of 0 is
// a point.
TEST(StressStrain, SpecimenReadingsSkipABlankStressOrStrainNotAZero)
{
    TextTable r(5, kReadingCols);
    const char *stress[] = {"0.00", "100.00", "", "300.00", "400.00"};
    const char *strain[] = {"0.00000", "0.00010", "0.00500", "0.00030", ""};
    for (int i = 0; i < 5; ++i) {
        r.setCell(i, stressColumn(2), QString::fromLatin1(stress[i]));
        r.setCell(i, strainColumn(2), QString::fromLatin1(strain[i]));
    }
    const SpecimenReadings s = specimenReadings(r, 2);
    ASSERT_EQ(s.points.size(), 3);
    EXPECT_EQ(s.points[0], qMakePair(QStringLiteral("0.00000"), QStringLiteral("0.00")));
    EXPECT_EQ(s.points[2], qMakePair(QStringLiteral("0.00030"), QStringLiteral("300.00")));
    EXPECT_NEAR(s.largestX, 0.005, 1e-9); // a row without a point still widens the strain axis
    EXPECT_TRUE(specimenReadings(r, 4).points.isEmpty());
}

// Readings whose strain is 0.01 at 1500 kg: a straight line from the origin to 0.02 at 3000 kg.
const std::vector<ReadingPoint> kStraight{{0, 0}, {0.003, 3000}};

TensileInputs inputs(const char *a0, const char *af, const char *l0, const char *e, const char *py, const char *pu,
                     std::vector<ReadingPoint> loadStrain = kStraight)
{
    return {QString::fromLatin1(a0),
            QString::fromLatin1(af),
            QString::fromLatin1(l0),
            QString::fromLatin1(e),
            QString::fromLatin1(py),
            QString::fromLatin1(pu),
            0,
            std::move(loadStrain)};
}

const ReferenceLine kLine{QStringLiteral("1.000"), QStringLiteral("2.000"), QStringLiteral("0"),
                          QStringLiteral("0.01")};

TEST(TensileResults, HandWorkedExampleOfTheResults)
{
    TensileResults r;
    r.loadPl = QStringLiteral("1500");
    r.defPl = QStringLiteral("0.01");
    const QStringList messages = CalculateTensileResults(inputs("50", "40", "50", "12.5", "2000", "3000"), kLine, r);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(r.pl, QStringLiteral("3000.00"));
    EXPECT_EQ(r.loadYield, QStringLiteral("2000.00"));
    EXPECT_EQ(r.yield, QStringLiteral("4000.00"));
    EXPECT_EQ(r.ultimate, QStringLiteral("6000.00"));
    EXPECT_EQ(r.elong, QStringLiteral("25.00"));
    EXPECT_EQ(r.reduction, QStringLiteral("20.00"));
    EXPECT_EQ(r.modulus, QStringLiteral("2000000.00"));
    EXPECT_EQ(r.resilience, QStringLiteral("2.25"));
    EXPECT_EQ(r.a, kLine.a);
    EXPECT_EQ(r.x2, kLine.x2);
}

TEST(TensileResults, SteelPlateByHandNearItsProportionalLimit)
{
    // 25 x 6 mm plate, A0 = 150 mm^2: 3000 kg at the limit is 2000 ksc; the readings reach 3000 kg at a strain of
    // 0.00098, so E = 2000 / 0.00098 = 2040816.33 ksc and the resilience 2000 x 0.5 x 0.00098 = 0.98.
    TensileResults r;
    r.loadPl = QStringLiteral("3000.00");
    r.defPl = QStringLiteral("0.01"); // what a pick left: the readings give the strain
    CalculateTensileResults(
        inputs("150", "92.5", "50", "12", "3620", "5430", {{0, 0}, {0.00049, 1500}, {0.00098, 3000}, {0.01, 4500}}),
        kLine, r);
    EXPECT_EQ(r.defPl, QStringLiteral("0.00098"));
    EXPECT_EQ(r.pl, QStringLiteral("2000.00"));
    EXPECT_EQ(r.modulus, QStringLiteral("2040816.33"));
    EXPECT_EQ(r.resilience, QStringLiteral("0.98"));
    EXPECT_EQ(r.yield, QStringLiteral("2413.33"));
    EXPECT_EQ(r.ultimate, QStringLiteral("3620.00"));
    EXPECT_EQ(r.elong, QStringLiteral("24.00"));
    EXPECT_EQ(r.reduction, QStringLiteral("38.33"));
}

// An SS400 plate, 25 x 6 mm (150 mm^2) on a 50 mm gauge, read at 0, 1000, 2000, 3000 and 3500 kg with 0, 0.0163,
// 0.0327, 0.0490 and 0.3000 mm: strains 0, 0.00033, 0.00065, 0.00098 and 0.00600 as written. 2400 kg lies 0.4 of the
// way from 2000 to 3000 kg: strain 0.00065 + 0.4 x 0.00033 = 0.000782, written 0.00078; the strength 2400 / 150 x 100
// = 1600 ksc. The moduli take the strain unrounded: E = 1600 / 0.000782 = 2046035.81 ksc (not 1600 / 0.00078 =
// 2051282.05, 0.26 % off), the resilience 1600 x 0.5 x 0.000782 = 0.6256.
TEST(TensileResults, ModulusOfASteelPlateFromItsReadings)
{
    TextTable sample(kSampleGridRows, kSampleGridCols), readings(5, kReadingCols);
    sample.setCell(kAreaBeforeRow, 1, QStringLiteral("150"));
    sample.setCell(kGaugeRow, 1, QStringLiteral("50"));
    const char *const rows[5][2] = {
        {"0", "0"}, {"1000", "0.0163"}, {"2000", "0.0327"}, {"3000", "0.0490"}, {"3500", "0.3000"}};
    for (int i = 0; i < 5; ++i) {
        readings.setCell(i, 0, QString::fromLatin1(rows[i][0]));
        readings.setCell(i, 1, QString::fromLatin1(rows[i][1]));
    }
    CalculateStressStrain(sample, readings);
    TensileInputs in = inputs("150", "92.5", "50", "12", "3450", "5430", loadStrainReadings(readings, 1));
    TensileResults r;
    r.loadPl = QStringLiteral("2400.00");
    EXPECT_TRUE(CalculateTensileResults(in, kLine, r).isEmpty());
    EXPECT_EQ(r.defPl, QStringLiteral("0.00078"));
    EXPECT_EQ(r.pl, QStringLiteral("1600.00"));
    EXPECT_EQ(r.modulus, QStringLiteral("2046035.81"));
    EXPECT_EQ(r.resilience, QStringLiteral("0.63"));

    // A load above every reading: no strain, no moduli, and the reason named; the strength still stands.
    r.loadPl = QStringLiteral("3600.00");
    const QStringList high = CalculateTensileResults(in, kLine, r);
    EXPECT_EQ(r.defPl, QString());
    EXPECT_EQ(r.modulus, QString());
    EXPECT_EQ(r.resilience, QString());
    EXPECT_EQ(r.pl, QStringLiteral("2400.00"));
    // A pick above every load read lies above the yield read among them too: both are said.
    ASSERT_EQ(high.size(), 2) << high.join(u'\n').toStdString();
    EXPECT_TRUE(high[0].contains(QStringLiteral("(3600.00 kg) is above every reading"))) << high[0].toStdString();
    EXPECT_TRUE(high[1].contains(QStringLiteral("is below the Proportional Limit Strength 2400.00 ksc")))
        << high[1].toStdString();

    // Unasked, a specimen not picked yet gets the results needing no pick and no word of its pick.
    TensileResults unpicked;
    in.pickAsked = false;
    EXPECT_TRUE(CalculateTensileResults(in, ReferenceLine(), unpicked).isEmpty());
    EXPECT_EQ(unpicked.yield, QStringLiteral("2300.00")); // 3450 / 150 x 100
    EXPECT_EQ(unpicked.modulus, QString());
}

TEST(TensileResults, MissingInputsLeaveTheirResultsBlankNeverOld)
{
    TensileResults r;
    r.ultimate = QStringLiteral("9999.99"); // an old value
    r.elong = QStringLiteral("88.00");
    r.loadPl = QStringLiteral("1500");
    r.defPl = QStringLiteral("  ");
    const QStringList messages = CalculateTensileResults(inputs("50", "40", "  ", "12.5", "2000", "", {}), kLine, r);
    EXPECT_EQ(r.defPl, QString());
    EXPECT_EQ(r.ultimate, QString());
    EXPECT_EQ(r.elong, QString());
    EXPECT_EQ(r.modulus, QString());
    EXPECT_EQ(r.pl, QStringLiteral("3000.00"));
    EXPECT_EQ(r.reduction, QStringLiteral("20.00"));
    ASSERT_EQ(messages.size(), 1);
    for (const char *name : {"Ultimate Load(kg)", "Gauge Length", "strain at the proportional limit"})
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(name))) << name;

    // No area: no strength of any kind.
    TensileResults noArea;
    noArea.loadPl = QStringLiteral("1500");
    noArea.defPl = QStringLiteral("0.01");
    CalculateTensileResults(inputs("", "40", "50", "12.5", "2000", "3000"), kLine, noArea);
    EXPECT_EQ(noArea.pl, QString());
    EXPECT_EQ(noArea.yield, QString());
    EXPECT_EQ(noArea.modulus, QString());
    EXPECT_EQ(noArea.elong, QStringLiteral("25.00"));
}

// Typed values that read only in part, as hex or beyond range are no numbers: their results stay blank (not
// computed from the 1 "1,5" begins with) and the message names each with its text; the rest is computed.
TEST(TensileResults, TypedValuesThatAreNoNumberAreNamed)
{
    TensileResults r;
    r.loadPl = QStringLiteral("1500");
    r.defPl = QStringLiteral("0.01");
    r.reduction = QStringLiteral("77.00"); // an old value
    TensileInputs in = inputs("50", "12a", "1E309", "12.5", "&H10", "1,5");
    in.specimen = 2;
    const QStringList messages = CalculateTensileResults(in, kLine, r);
    EXPECT_EQ(r.pl, QStringLiteral("3000.00")); // 1500 kg on 50 mm^2
    EXPECT_EQ(r.modulus, QStringLiteral("2000000.00"));
    for (const QString *blanked : {&r.loadYield, &r.yield, &r.ultimate, &r.elong, &r.reduction})
        EXPECT_EQ(*blanked, QString());
    ASSERT_EQ(messages.size(), 1);
    for (const char *named :
         {"of specimen No.2", "\"Yield Load(kg)\" \"&H10\" is not a number",
          "\"Ultimate Load(kg)\" \"1,5\" is not a number", "\"Gauge Length (mm)\" \"1E309\" is not a number",
          "\"Area after Test (mm^2)\" \"12a\" is not a number"})
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(named))) << named << "\n" << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(QStringLiteral("Elongation")));
}

// One slip spoiling several results is said once, in one line with all it leaves blank. On the hand-worked example
// (A0 = 50, A = 40, L0 = 50, e = 12.5 mm, loads 2000 and 3000 kg, 1500 kg at a strain of 0.0015): "Area before Test"
// typed 0.5 gives 1500 / 0.5 x 100 = 300000, 400000 and 600000 ksc, beyond any steel's, and lies below the area after
// the test, so the area reduction goes too; 1e-300 alike. A yield load of 1e300 gives 1e300 / 50 x 100 = 2E+300 ksc,
// and the load at the yield point, written as typed, is too wide for its column: said with the strength.
TEST(TensileResults, OneSlipSpoilingSeveralResultsIsSaidInOneLine)
{
    const struct {
        int input; // 0 the area before the test, 4 the yield load
        const char *value, *results, *line;
        bool loadYieldBlank;
    } cases[] = {
        {0, "0.5", "---+---",
         "Specimen No.1: \"Area before Test (mm^2)\" 0.5, below \"Area after Test (mm^2)\" 40, makes the P.L., yield "
         "and ultimate strengths beyond a steel plate's or bar's strength of 1000 to 10000 ksc: left blank with the "
         "moduli "
         "and the area "
         "reduction.",
         false},
        {0, "1e-300", "---+---",
         "Specimen No.1: \"Area before Test (mm^2)\" 1e-300, below \"Area after Test (mm^2)\" 40, makes the P.L., "
         "yield and ultimate strengths beyond a steel plate's or bar's strength of 1000 to 10000 ksc: left blank with "
         "the "
         "moduli and the "
         "area reduction.",
         false},
        {4, "1e300", "+-+++++",
         "Specimen No.1: \"Yield Load(kg) of Specimen No.1\" 1e300 is beyond a load of 0 to 200000 kg: the Load at "
         "Yield Point and the Yield Strength stay blank.",
         true},
    };
    const char *const worked[7] = {"3000.00", "4000.00", "6000.00", "25.00", "20.00", "2000000.00", "2.25"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        TensileInputs in = inputs("50", "40", "50", "12.5", "2000", "3000");
        in.specimen = 1;
        *(c.input == 0 ? &in.areaBefore : &in.loadYield) = QString::fromLatin1(c.value);
        TensileResults r;
        r.loadPl = QStringLiteral("1500");
        r.defPl = QStringLiteral("0.01");
        QStringList beyond;
        const QStringList messages = CalculateTensileResults(in, kLine, r, &beyond);
        const QString shown[7] = {r.pl, r.yield, r.ultimate, r.elong, r.reduction, r.modulus, r.resilience};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(shown[i], c.results[i] == '+' ? QString::fromLatin1(worked[i]) : QString()) << i;
        EXPECT_EQ(r.loadYield.isEmpty(), c.loadYieldBlank);
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.line)}) << messages.join(u'\n').toStdString();
        EXPECT_EQ(beyond, messages);
    }
}

// One input of the hand-worked example (A0 = 50, A = 40, L0 = 50, e = 12.5 mm, loads 2000 and 3000 kg, 1500 kg at a
// strain of 0.0015) out of its range: the results that need it are blank and it is named; the rest are as worked by
// hand. Results in order: P.L., yield, ultimate, elongation, reduction, modulus, resilience ("-" blank).
TEST(TensileResults, InputsOutOfTheirRangeAreNamedAndLeaveTheirResultsBlank)
{
    const char *const worked[7] = {"3000.00", "4000.00", "6000.00", "25.00", "20.00", "2000000.00", "2.25"};
    const struct {
        int input; // 0-5 the TensileInputs texts in order, 6 the strain of the readings at 3000 kg
        const char *value, *results, *named;
    } cases[] = {
        {0, "-50", "---+---", "\"Area before Test (mm^2)\" is -50: it must be above 0"},
        {1, "60", "++++-++", "\"Area after Test (mm^2)\" (60) must not be above \"Area before Test (mm^2)\" (50)"},
        {1, "0", "++++-++", "\"Area after Test (mm^2)\" is 0: it must be above 0"},
        {2, "-50", "+++-+++", "\"Gauge Length (mm)\" is -50: it must be above 0"},
        {3, "-12.5", "+++-+++", "\"Elongation after Test (mm)\" is -12.5: it must be 0 or more"},
        {4, "-2000", "+-+++++", "\"Yield Load(kg)\" is -2000: it must be above 0"},
        {4, "0", "+-+++++", "\"Yield Load(kg)\" is 0: it must be above 0"},
        {5, "-3000", "++-++++", "\"Ultimate Load(kg)\" is -3000: it must be above 0"},
        {5, "0", "++-++++", "\"Ultimate Load(kg)\" is 0: it must be above 0"},
        {6, "-0.003", "+++++--", "The strain at P.L. -0.00150, read at \"Load at P.L.\" 1500 kg"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.input) + " " + c.value);
        TensileInputs in = inputs("50", "40", "50", "12.5", "2000", "3000");
        QString *typed[6] = {&in.areaBefore, &in.areaAfter, &in.gauge, &in.elongation, &in.loadYield, &in.loadUltimate};
        TensileResults r;
        r.loadPl = QStringLiteral("1500");
        r.defPl = QStringLiteral("0.01");
        if (c.input < 6)
            *typed[c.input] = QString::fromLatin1(c.value);
        else
            in.loadStrain = {{0, 0}, {Val(QString::fromLatin1(c.value)), 3000}};
        const QStringList messages = CalculateTensileResults(in, kLine, r);
        const QString *got[7] = {&r.pl, &r.yield, &r.ultimate, &r.elong, &r.reduction, &r.modulus, &r.resilience};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(*got[i], c.results[i] == '-' ? QString() : QString::fromLatin1(worked[i])) << "result " << i;
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.named))) << messages[0].toStdString();
    }
    // A steel pulled to failure necks and stretches: an area after equal to the one before (no reduction) and an
    // elongation of 0 are no results of this test, each named with what it is worked from.
    TensileResults r;
    r.loadPl = QStringLiteral("1500");
    const QStringList none = CalculateTensileResults(inputs("50", "50", "50", "0", "2000", "3000"), kLine, r);
    EXPECT_EQ(r.reduction, QString());
    EXPECT_EQ(r.elong, QString());
    ASSERT_EQ(none.size(), 2) << none.join(u'\n').toStdString();
    EXPECT_TRUE(
        none.join(u'\n').contains(QStringLiteral("\"Area after Test (mm^2)\" 50 of \"Area before Test (mm^2)\" 50 "
                                                 "makes the Percentage of Area Reduction (0.00 %) beyond")));
    EXPECT_TRUE(
        none.join(u'\n').contains(QStringLiteral("\"Elongation after Test (mm)\" 0 over \"Gauge Length (mm)\" 50")));
}

// The strengths keep ultimate >= yield >= P.L. On the fixture's plate (A0 = 150 mm^2, yield load 3620 kg: 3620 / 150
// x 100 = 2413.33 ksc; 2340 kg picked at P.L.: 1560.00 ksc), an ultimate load of 5430 slipped to 54.3 gives 54.3 / 150
// x 100 = 36.20 ksc, below both: blank and named with both loads, the other results as worked. Without a yield load the
// P.L. is the bound; an ultimate equal to the yield is a real steel's and stays.
TEST(TensileResults, AnUltimateStrengthBelowTheYieldOrTheProportionalLimitIsNamedAndLeftBlank)
{
    const std::vector<ReadingPoint> plate{{0, 0}, {0.00078, 2340}, {0.0098, 5430}};
    const struct {
        const char *yield, *ultimate, *shown, *named;
    } cases[] = {
        // The readings reach 5430 kg: the ultimate load is the most the bar bears, whatever the yield.
        {"3620", "54.3", "",
         "Specimen No.1: \"Ultimate Load(kg) of Specimen No.1\" 54.3 is below the largest load read (5430 kg): the "
         "ultimate load is the most the bar bears, so the Ultimate Tensile Strength stays blank."},
        {"", "54.3", "",
         "Specimen No.1: \"Ultimate Load(kg) of Specimen No.1\" 54.3 is below the largest load read (5430 kg): the "
         "ultimate load is the most the bar bears, so the Ultimate Tensile Strength stays blank."},
        // 3620 kg is read on the way to 5430: the yield stands, the ultimate below the readings does not.
        {"3620", "3620", "",
         "Specimen No.1: \"Ultimate Load(kg) of Specimen No.1\" 3620 is below the largest load read "
         "(5430 kg): the ultimate load is the most the bar bears, so the Ultimate Tensile Strength "
         "stays blank."},
        {"3620", "5430", "3620.00", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.yield) + " " + c.ultimate);
        TensileInputs in = inputs("150", "92.5", "50", "12", c.yield, c.ultimate, plate);
        in.specimen = 1;
        TensileResults r;
        r.loadPl = QStringLiteral("2340.00");
        QStringList beyond;
        const QStringList messages = CalculateTensileResults(in, kLine, r, &beyond);
        EXPECT_EQ(r.ultimate, QString::fromLatin1(c.shown));
        EXPECT_EQ(r.pl, QStringLiteral("1560.00"));
        EXPECT_EQ(r.elong, QStringLiteral("24.00"));
        if (c.named) {
            EXPECT_EQ(beyond, QStringList{QString::fromLatin1(c.named)}) << beyond.join(u'\n').toStdString();
            EXPECT_EQ(messages.count(QString::fromLatin1(c.named)), 1) << messages.join(u'\n').toStdString();
        } else {
            EXPECT_EQ(beyond, QStringList());
            EXPECT_EQ(messages, QStringList()) << messages.join(u'\n').toStdString();
        }
    }
}

TEST(TensileResults, PicksReadTheGraphsScale)
{
    SpecimenScale s;
    s.plotted = true;
    s.yStep = 1000;
    s.divisions = 9;
    s.twipsPerDivision = 3495.0 / 9;
    s.twipsPerX = 4575.0 / 6 / 0.07;
    // Three divisions above the bottom: 3000 ksc; on 50 mm^2 that is 1500 kg.
    const QPointF at(4575.0 / 6 / 0.07 * 0.00147, 3495 - 3 * 3495.0 / 9);
    // The strain is the readings' at 1500 kg, whatever strain the pointer stands at.
    const PickedLoad pl =
        pickProportionalLimit(s, 3495, at, QStringLiteral("50"), {{0, 0}, {0.0012, 1000}, {0.0022, 2000}});
    EXPECT_EQ(pl.load, QStringLiteral("1500.00"));
    EXPECT_EQ(pl.strain, QStringLiteral("0.00170"));
    EXPECT_TRUE(pl.message.isEmpty());
    for (const auto &[readings, why] :
         {std::pair<std::vector<ReadingPoint>, const char *>{{{0, 0}, {0.0012, 1000}}, "above every reading"},
          {{}, "no reading has both a load and a strain"}}) {
        const PickedLoad high = pickProportionalLimit(s, 3495, at, QStringLiteral("50"), readings);
        EXPECT_EQ(high.load, QStringLiteral("1500.00"));
        EXPECT_EQ(high.strain, QString());
        EXPECT_TRUE(high.message.contains(QString::fromLatin1(why), Qt::CaseInsensitive)) << high.message.toStdString();
    }
    EXPECT_EQ(pickYieldLoad(s, 3495, at, QStringLiteral("150")).load, QStringLiteral("4500.00"));
    const PickedLoad blank = pickProportionalLimit(s, 3495, at, QStringLiteral("   "));
    EXPECT_EQ(blank.load, QString());
    EXPECT_FALSE(blank.message.isEmpty());
}

TEST(TensileResults, ValuesRoundTripInResultColumnOrder)
{
    QStringList v;
    for (int i = 0; i < 14; ++i)
        v << QString::number(i);
    const TensileResults r = TensileResults::fromValues(v);
    EXPECT_EQ(r.modulus, QStringLiteral("3"));
    EXPECT_EQ(r.loadYield, QStringLiteral("9"));
    EXPECT_EQ(r.values(), v);
}

} // namespace
} // namespace gv
