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

TEST(StressStrain, WorkedExampleAndStrainToFiveDecimals)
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

TEST(StressStrain, BlanksStayBlankAndAreNamed)
{
    TextTable sample = sampleWith(QStringLiteral("200"), QStringLiteral("50"));
    sample.setCell(kAreaBeforeRow, 2, QStringLiteral("   "));
    sample.setCell(kGaugeRow, 2, QStringLiteral("50"));
    sample.setCell(kAreaBeforeRow, 3, QStringLiteral("150"));
    TextTable r(2, kReadingCols);
    r.setCell(0, 0, QString()); // a blank load gives blank stresses, not 0.00
    r.setCell(0, 1, QStringLiteral("0.5"));
    r.setCell(1, 0, QStringLiteral("600"));
    r.setCell(1, 1, QStringLiteral("  "));
    r.setCell(1, strainColumn(1), QStringLiteral("0.04000")); // a cleared deformation blanks its old strain
    r.setCell(1, 2, QStringLiteral("0.5"));
    r.setCell(1, 3, QStringLiteral("0.5"));
    const QStringList messages = CalculateStressStrain(sample, r);
    EXPECT_EQ(r.cell(0, stressColumn(1)), QString());
    EXPECT_EQ(r.cell(0, strainColumn(1)), QStringLiteral("0.01000"));
    EXPECT_EQ(r.cell(1, stressColumn(1)), QStringLiteral("300.00"));
    EXPECT_EQ(r.cell(1, strainColumn(1)), QString());
    EXPECT_EQ(r.cell(1, stressColumn(2)), QString()); // no area
    EXPECT_EQ(r.cell(1, strainColumn(2)), QStringLiteral("0.01000"));
    EXPECT_EQ(r.cell(1, stressColumn(3)), QStringLiteral("400.00"));
    EXPECT_EQ(r.cell(1, strainColumn(3)), QString()); // no gauge length
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("No.2")) && messages[0].contains(QStringLiteral("Area before")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("No.3")) && messages[1].contains(QStringLiteral("Gauge")));
}

TEST(StressStrain, SpecimenReadingsEndAtTheFirstBlankStressNotAtZero)
{
    TextTable r(4, kReadingCols);
    const char *stress[] = {"0.00", "100.00", "", "300.00"};
    const char *strain[] = {"0.00000", "0.00010", "0.00500", "0.00030"};
    for (int i = 0; i < 4; ++i) {
        r.setCell(i, stressColumn(2), QString::fromLatin1(stress[i]));
        r.setCell(i, strainColumn(2), QString::fromLatin1(strain[i]));
    }
    const SpecimenReadings s = specimenReadings(r, 2);
    EXPECT_EQ(s.points.size(), 2);
    EXPECT_NEAR(s.largestX, 0.005, 1e-9); // rows past a blank still widen the strain axis
    EXPECT_TRUE(specimenReadings(r, 4).points.isEmpty());
}

TensileInputs inputs(const char *a0, const char *af, const char *l0, const char *e, const char *py, const char *pu)
{
    return {QString::fromLatin1(a0), QString::fromLatin1(af), QString::fromLatin1(l0), QString::fromLatin1(e),
            QString::fromLatin1(py), QString::fromLatin1(pu)};
}

const ReferenceLine kLine{QStringLiteral("1.000"), QStringLiteral("2.000"), QStringLiteral("0"),
                          QStringLiteral("0.01")};

TEST(TensileResults, WorkedExampleOfTheResults)
{
    TensileResults r;
    r.loadPl = QStringLiteral("1500");
    r.defPl = QStringLiteral("0.01");
    const QStringList messages =
        CalculateTensileResults(inputs("50", "40", "50", "12.5", "2000", "3000"), kLine, r);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(r.pl, QStringLiteral("3000.00"));
    EXPECT_EQ(r.loadYield, QStringLiteral("2000.00"));
    EXPECT_EQ(r.yield, QStringLiteral("4000.00"));
    EXPECT_EQ(r.ultimate, QStringLiteral("6000.00"));
    EXPECT_EQ(r.elong, QStringLiteral("25.00"));
    EXPECT_EQ(r.reduction, QStringLiteral("20.00"));
    EXPECT_EQ(r.modulus, QStringLiteral("300000.00"));
    EXPECT_EQ(r.resilience, QStringLiteral("15.00"));
    EXPECT_EQ(r.a, kLine.a);
    EXPECT_EQ(r.x2, kLine.x2);
}

TEST(TensileResults, SteelPlateByHandNearItsProportionalLimit)
{
    // 25 x 6 mm plate, A0 = 150 mm^2: 3000 kg at the limit is 2000 ksc; at a strain of 0.00098,
    // E = 2000 / 0.00098 = 2040816.33 ksc and the resilience 2000 x 0.5 x 0.00098 = 0.98.
    TensileResults r;
    r.loadPl = QStringLiteral("3000.00");
    r.defPl = QStringLiteral("0.00098");
    CalculateTensileResults(inputs("150", "92.5", "50", "12", "3620", "5430"), kLine, r);
    EXPECT_EQ(r.pl, QStringLiteral("2000.00"));
    EXPECT_EQ(r.modulus, QStringLiteral("2040816.33"));
    EXPECT_EQ(r.resilience, QStringLiteral("0.98"));
    EXPECT_EQ(r.yield, QStringLiteral("2413.33"));
    EXPECT_EQ(r.ultimate, QStringLiteral("3620.00"));
    EXPECT_EQ(r.elong, QStringLiteral("24.00"));
    EXPECT_EQ(r.reduction, QStringLiteral("38.33"));
}

TEST(TensileResults, MissingInputsLeaveTheirResultsBlankNeverOld)
{
    TensileResults r;
    r.ultimate = QStringLiteral("9999.99"); // an old value
    r.elong = QStringLiteral("88.00");
    r.loadPl = QStringLiteral("1500");
    r.defPl = QStringLiteral("  ");
    const QStringList messages = CalculateTensileResults(inputs("50", "40", "  ", "12.5", "2000", ""), kLine, r);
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
    const PickedLoad pl = pickProportionalLimit(s, 3495, at, QStringLiteral("50"));
    EXPECT_EQ(pl.load, QStringLiteral("1500.00"));
    EXPECT_EQ(pl.strain, QStringLiteral("0.00147"));
    EXPECT_TRUE(pl.message.isEmpty());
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
