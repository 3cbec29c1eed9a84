// The wood bending calculations: the seven results against hand calculations, what missing inputs leave blank, the
// deflection and load axes, and the area cell.
#include "programs/ospheld/calculation.h"

#include "platform/textnum.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// A sample row: number, width, depth, length, area, weight before, after, maximum load, maximum deflection.
QStringList sampleRow(const QString &b, const QString &h, const QString &L, const QString &wb, const QString &wa,
                      const QString &pmax, const QString &dmax)
{
    return {QStringLiteral("1"), b, h, L, QString(), wb, wa, pmax, dmax};
}

QStringList sevenResults(const BendingResults &r)
{
    return {r.stressPl, r.rupture, r.elastic, r.resilience, r.shear, r.work, r.moisture};
}

TEST(BendingResults, WorkedExampleGivesTheSevenBoxTexts)
{
    BendingResults r;
    r.loadPl = QStringLiteral("200");
    r.defPl = QStringLiteral("1");
    const QStringList messages = CalculateBendingResults(
        sampleRow(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("120"),
                  QStringLiteral("100"), QStringLiteral("400"), QStringLiteral("2")),
        r);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(sevenResults(r), (QStringList{"9.00", "18.00", "135.00", "0.03", "3.00", "400.00", "20.00"}));
}

TEST(BendingResults, SmallClearBeamByHand)
{
    // A 5 x 5 cm beam on a 70 cm span, 300 kg at P.L. with 0.4 cm deflection, 500 kg at failure, 1.6 cm.
    // M = P L / 4 = 5250 kg cm, Z = b h^2 / 6 = 20.833 cm^3: stress 5250 / 20.833 = 252 ksc; at 500 kg, 420 ksc.
    // I = b h^3 / 12 = 52.083 cm^4, E = P L^3 / (48 delta I) = 300 x 343000 / (48 x 0.4 x 52.083) = 102900 ksc.
    // Shear: 1.5 V / A with V = 250 kg: 15 ksc. Resilience 252^2 / (18 x 102900) = 0.034. Work 500 x 1.6 / 2.
    // Moisture (560 - 500) / 500 = 12 %.
    BendingResults r;
    r.loadPl = QStringLiteral("300.00");
    r.defPl = QStringLiteral("0.40");
    CalculateBendingResults(sampleRow(QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("70"),
                                      QStringLiteral("560"), QStringLiteral("500"), QStringLiteral("500"),
                                      QStringLiteral("1.6")),
                            r);
    EXPECT_EQ(sevenResults(r), (QStringList{"252.00", "420.00", "102900.00", "0.03", "15.00", "400.00", "12.00"}));
}

TEST(BendingResults, ResilienceFromTheRoundedStressAndModulus)
{
    // b 3, h 1, L 2: the stress equals the load at P.L., 336.004 shown as 336.00; E = 2688.032 / (12 x 35.7) =
    // 6.2746 shown as 6.27. From the shown texts 336.00^2 / (18 x 6.27) = 1000.32 (the unrounded values: 999.61).
    BendingResults r;
    r.loadPl = QStringLiteral("336.004");
    r.defPl = QStringLiteral("35.7");
    CalculateBendingResults(sampleRow(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                      QStringLiteral("1")),
                            r);
    EXPECT_EQ(r.stressPl, "336.00");
    EXPECT_EQ(r.elastic, "6.27");
    EXPECT_EQ(r.resilience, "1000.32");
}

TEST(BendingResults, MissingInputsLeaveOnlyTheirResultsBlankAndAreNamed)
{
    struct Case {
        const char *what;
        QStringList row;
        const char *loadPl, *defPl;
        QStringList expected;
        const char *named;
    };
    const QStringList ok{"1", "10", "10", "30", "", "120", "100", "400", "2"};
    auto with = [&](int col, const char *v) {
        QStringList row = ok;
        row[col] = QString::fromLatin1(v);
        return row;
    };
    const Case cases[] = {
        {"zero width", with(kWidthCol, "0"), "200", "1", {"", "", "", "", "", "400.00", "20.00"}, "Width(cm)"},
        {"blank depth", with(kDepthCol, " "), "200", "1", {"", "", "", "", "", "400.00", "20.00"}, "Depth(cm)"},
        {"length not a number", with(kLengthCol, "30cm"), "200", "1",
         {"", "", "", "", "3.00", "400.00", "20.00"}, "Length(cm)"},
        {"no deflection at P.L.", ok, "200", "  ", {"9.00", "18.00", "", "", "3.00", "400.00", "20.00"},
         "Deformation at P.L."},
        {"no pick", ok, "  ", "  ", {"", "18.00", "", "", "3.00", "400.00", "20.00"}, "Load at P.L."},
        {"dry weight zero", with(kAfterCol, "0"), "200", "1", {"9.00", "18.00", "135.00", "0.03", "3.00", "400.00", ""},
         "Weight (g) After"},
        // A modulus that rounds to 0.00 as written cannot divide the resilience.
        {"modulus written as 0.00", with(kLengthCol, "0.1"), "200", "1",
         {"0.03", "0.06", "0.00", "", "3.00", "400.00", "20.00"}, "Modulus of Elasticity"},
    };
    for (const Case &c : cases) {
        BendingResults r;
        r.stressPl = r.resilience = QStringLiteral("stale");
        r.loadPl = QString::fromLatin1(c.loadPl);
        r.defPl = QString::fromLatin1(c.defPl);
        const QStringList messages = CalculateBendingResults(c.row, r);
        EXPECT_EQ(sevenResults(r), c.expected) << c.what;
        ASSERT_FALSE(messages.isEmpty()) << c.what;
        EXPECT_TRUE(messages.join(u' ').contains(QString::fromLatin1(c.named))) << c.what;
    }
}

TEST(BendingResults, AValueTooWideForItsColumnIsLeftBlank)
{
    BendingResults r;
    r.loadPl = QStringLiteral("200");
    // E = 135 / 0.00001 = 13500000.00: eleven characters.
    r.defPl = QStringLiteral("0.00001");
    const QStringList messages = CalculateBendingResults(
        sampleRow(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("120"),
                  QStringLiteral("100"), QStringLiteral("400"), QStringLiteral("2")),
        r);
    EXPECT_EQ(r.elastic, "");
    EXPECT_EQ(r.stressPl, "9.00");
    EXPECT_EQ(messages.size(), 2); // the modulus, and the resilience that needs it
}

TEST(BendingAxes, DeflectionStepFromTheMaximumDeflection)
{
    struct Case {
        const char *maxDef;
        double step;
    };
    // Format "#0.0", rounded half to even, plus 0.5, over ten divisions.
    const Case cases[] = {{"12.34", 1.25f}, {"2.5", 0.25f}, {"3.5", 0.45f}, {"  ", 0.05f}};
    for (const Case &c : cases) {
        const SpecimenScale s = specimenScale(bendingReadings(TextTable(1, kBendingReadingCols),
                                                              QString::fromLatin1(c.maxDef), 1),
                                              bendingAxes(), QSizeF(4575, 3495));
        EXPECT_EQ(s.xDivisions, 10) << c.maxDef;
        EXPECT_DOUBLE_EQ(s.xStep, c.step) << c.maxDef;
        EXPECT_DOUBLE_EQ(s.twipsPerX, 457.5 / c.step) << c.maxDef;
    }
}

TEST(BendingAxes, LoadDivisionsOf200KgFromTheLastReadingsRow)
{
    struct Case {
        const char *lastLoad;
        int divisions;
    };
    const Case cases[] = {{"1000", 6}, {"999.4", 5}, {"999.6", 6}, {"  ", 1}, {"-200", 1}, {"-600", 1}};
    for (const Case &c : cases) {
        TextTable readings(3, kBendingReadingCols);
        readings.setCell(0, 0, QStringLiteral("1400")); // a larger load earlier does not count
        readings.setCell(2, 0, QString::fromLatin1(c.lastLoad));
        const SpecimenScale s =
            specimenScale(bendingReadings(readings, QStringLiteral("2"), 1), bendingAxes(), QSizeF(4575, 3495));
        EXPECT_EQ(s.divisions, c.divisions) << c.lastLoad;
        EXPECT_DOUBLE_EQ(s.yStep, 200) << c.lastLoad;
    }
}

TEST(BendingAxes, PointsEndAtAZeroDeflectionPastTheSecondRow)
{
    TextTable readings(5, kBendingReadingCols);
    const char *rows[5][3] = {{"0", "0", "0"}, {"100", "0", "0.2"}, {"200", "0.5", "0"}, {"300", "0", "0.6"},
                              {"400", "1.1", "0.8"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            readings.setCell(r, c, QString::fromLatin1(rows[r][c]));
    EXPECT_EQ(bendingReadings(readings, QStringLiteral("2"), 1).points.size(), 3); // row 1's zero is drawn
    EXPECT_EQ(bendingReadings(readings, QStringLiteral("2"), 2).points.size(), 2); // row 2's zero ends it
}

TEST(BendingArea, WidthTimesDepthAsStored)
{
    EXPECT_EQ(sectionArea(QStringLiteral("12.5"), QStringLiteral("5")), "62.50");
    EXPECT_EQ(sectionArea(QStringLiteral(""), QStringLiteral("5")), "0.00");
    EXPECT_EQ(sectionArea(QStringLiteral("0.3"), QStringLiteral("0.3")), "0.09");
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// A plot of 8 load divisions (last load 1500 kg: top at 1600) and Max. Def. 3.5: steps of 0.45.
SpecimenScale eightDivisions()
{
    TextTable readings(2, kBendingReadingCols);
    readings.setCell(0, 0, QStringLiteral("0"));
    readings.setCell(1, 0, QStringLiteral("1500"));
    return specimenScale(bendingReadings(readings, QStringLiteral("3.5"), 1), bendingAxes(), QSizeF(4575, 3495));
}

TEST(BendingLine, MarkersAtOneAndThreeFitTheLineCountedFromTheTop)
{
    const SpecimenScale s = eightDivisions();
    ASSERT_EQ(s.divisions, 8);
    // 400 kg and 1200 kg counted up are 1200 and 400 counted down from 1600: B = -400, A = 1600.
    const auto line = fitReferenceLine(s.at(1, 400), s.at(3, 1200), s);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->b, "-400.000");
    EXPECT_EQ(line->a, "1600.000");
    EXPECT_EQ(line->x1, "1");
    EXPECT_EQ(line->x2, "3");
    // Both markers at one deflection, or no plot: nothing fitted.
    EXPECT_FALSE(fitReferenceLine(s.at(1, 400), s.at(1, 1200), s));
    EXPECT_FALSE(fitReferenceLine(QPointF(10, 10), QPointF(200, 30), SpecimenScale()));
}

TEST(BendingLine, PickAtTheBottomAndTopEdges)
{
    const SpecimenScale s = eightDivisions();
    const auto bottom = pickSpecimenPoint(s, QPointF(0, 3495));
    const auto top = pickSpecimenPoint(s, QPointF(4575, 0));
    ASSERT_TRUE(bottom && top);
    EXPECT_EQ(bottom->y, "0.00");
    EXPECT_EQ(bottom->x, "0.00");
    EXPECT_EQ(top->y, "1600.00");
    EXPECT_EQ(top->x, "4.50");
    EXPECT_FALSE(pickSpecimenPoint(SpecimenScale(), QPointF(100, 100)));
}

} // namespace
} // namespace gv
