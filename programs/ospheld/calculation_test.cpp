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

// The seven results of beams worked by hand. Stress at P.L. = P L / 4 / (b h^2 / 6), rupture the same with the
// maximum load, E = P L^3 / (48 delta I) with I = b h^3 / 12, resilience = stress^2 / (18 E), shear 1.5 V / A with
// V half the maximum load, work = maximum load x maximum deflection / 2, moisture (before - after) / after.
TEST(BendingResults, SevenBoxTextsOfBeamsWorkedByHand)
{
    struct Case {
        const char *what;
        QStringList beam;           // width, depth, length, weight before, after, maximum load, maximum deflection
        const char *loadPl, *defPl; // load and deformation at P.L.
        QStringList expected;       // stress at P.L., rupture, elastic, resilience, shear, work, moisture
        const char *said = nullptr; // the one line said, if any
    };
    const Case cases[] = {
        // A 5 x 5 cm beam on a 70 cm span, 300 kg at P.L. with 0.4 cm deflection, 500 kg at failure, 1.6 cm.
        // M = P L / 4 = 5250 kg cm, Z = b h^2 / 6 = 20.833 cm^3: stress 5250 / 20.833 = 252 ksc; at 500 kg, 420 ksc.
        // I = b h^3 / 12 = 52.083 cm^4, E = P L^3 / (48 delta I) = 300 x 343000 / (48 x 0.4 x 52.083) = 102900 ksc.
        // Shear: 1.5 V / A with V = 250 kg: 15 ksc. Resilience 252^2 / (18 x 102900) = 0.034. Work 500 x 1.6 / 2.
        // Moisture (560 - 500) / 500 = 12 %.
        {"small clear beam",
         {"5", "5", "70", "560", "500", "500", "1.6"},
         "300.00",
         "0.40",
         {"252.00", "420.00", "102900.00", "0.03", "15.00", "400.00", "12.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BendingResults r;
        r.loadPl = QString::fromLatin1(c.loadPl);
        r.defPl = QString::fromLatin1(c.defPl);
        const QStringList messages = CalculateBendingResults(
            sampleRow(c.beam[0], c.beam[1], c.beam[2], c.beam[3], c.beam[4], c.beam[5], c.beam[6]), r);
        EXPECT_EQ(messages, c.said ? QStringList{QString::fromLatin1(c.said)} : QStringList())
            << messages.join(u'\n').toStdString();
        EXPECT_EQ(sevenResults(r), c.expected);
    }
}

// A textbook beam, 5 x 5 cm on a 100 cm span (I = 5 x 5^3 / 12 = 52.083 cm^4) of E = 100000 ksc, deflects
// L^3 / (48 E I) = 1000000 / 250000000 = 0.004 cm a kg: read at 100, 200 and 300 kg (0.4, 0.8, 1.2 cm), then 1.9 cm
// at 400 kg past its limit. 230 kg lies 0.3 of the way from 200 to 300 kg: 0.8 + 0.3 x 0.4 = 0.92 cm, and
// E = 230 x 100^3 / (48 x 0.92 x 52.083) = 100000.00 ksc.
TEST(BendingResults, DeflectionAtPlFromTheReadingsOfATextbookBeam)
{
    SpecimenReadings beam;
    beam.points = {{"0", "0"}, {"0.4", "100"}, {"0.8", "200"}, {"1.2", "300"}, {"1.9", "400"}};
    BendingResults r;
    r.loadPl = QStringLiteral("230.00");
    r.defPl = QStringLiteral("0.95"); // what the pointer stood at
    EXPECT_EQ(refreshDeflectionAtPl(beam, r, 1), QString());
    EXPECT_EQ(r.defPl, QStringLiteral("0.9200"));
    EXPECT_TRUE(CalculateBendingResults(sampleRow("5", "5", "100", "560", "500", "500", "1.9"), r).isEmpty());
    EXPECT_EQ(r.elastic, QStringLiteral("100000.00"));

    // Above every reading, or no reading: blank, and why is said.
    r.loadPl = QStringLiteral("450");
    EXPECT_EQ(refreshDeflectionAtPl(beam, r, 2),
              QStringLiteral("The load at P.L. (450.00 kg) is above every reading of specimen No.2: the deflection at "
                             "P.L. stays blank."));
    EXPECT_EQ(r.defPl, QString());
    EXPECT_FALSE(deflectionAtLoad(SpecimenReadings(), 10, 1).why.isEmpty());
    // No load picked: the deflection is left as it stands.
    r.loadPl = QStringLiteral("  ");
    r.defPl = QStringLiteral("  ");
    EXPECT_EQ(refreshDeflectionAtPl(beam, r, 1), QString());
    EXPECT_EQ(r.defPl, QStringLiteral("  "));
}

// Inputs of the small clear beam (5 x 5 cm on 70 cm, 300 kg at P.L. with 0.4 cm) typed a hundredfold. The maximum
// load as 50000 kg: rupture 3 x 50000 x 70 / (2 x 5 x 25) = 42000 ksc and shear 3 x 50000 / (4 x 25) = 1500 ksc; the
// rupture is beyond any wood's (0 to 2000 ksc) and the shear beyond wood's shear along the grain (0 to 200 ksc): both
// named in one line with the inputs they share. The weight before drying as 56000 g: a moisture content of (56000 -
// 500) / 500 = 11100 %, beyond green wood's 200 %, named. Each is named once and left blank; the stress at P.L.
// (252.00) and the modulus (102900.00) are worked out as before.
TEST(BendingResults, ResultsBeyondTheirBoundsAreNamedOnceWithTheirInputs)
{
    BendingResults r;
    r.loadPl = QStringLiteral("300");
    r.defPl = QStringLiteral("0.4");
    const QStringList messages = CalculateBendingResults(
        sampleRow(QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("70"), QStringLiteral("56000"),
                  QStringLiteral("500"), QStringLiteral("50000"), QStringLiteral("0.6")),
        r);
    // The work, 50000 x 0.6 / 2 = 15000 kg-cm, stands.
    EXPECT_EQ(sevenResults(r), (QStringList{"252.00", "", "102900.00", "0.03", "", "15000.00", ""}));
    EXPECT_EQ(messages,
              (QStringList{"Specimen 1: the rupture modulus and shearing stress, worked from \"Max. Load (kg)\" 50000, "
                           "\"Width(cm)\" 5, \"Depth(cm)\" 5, are beyond their bounds: left blank.",
                           "Specimen 1: \"Moisture Content\", worked from \"Weight (g) Before\" 56000, \"Weight (g) "
                           "After\" 500, is beyond a moisture content of wood of 2 to 200 %: left blank."}));
}

// A beam bears its most past its proportional limit and above every load it was read at: on a 5 x 5 cm beam over
// 70 cm with 600 kg picked at P.L. (3 x 600 x 70 / (2 x 5 x 25) = 504.00 ksc), a maximum load below the pick or below
// the largest load read is named and the modulus of rupture, the shear and the work are left blank; a load read ten
// times its neighbours is no load the beam bore. A maximum load of 1015 gives 852.60 ksc.
TEST(BendingResults, AMaximumLoadBelowThePickOrTheReadingsIsNamed)
{
    SpecimenReadings read;
    read.points = {{"0", "0"}, {"0.5", "600"}, {"1.0", "900"}, {"1.2", "980"}};
    SpecimenReadings slipped = read;
    slipped.points[2].second = QStringLiteral("9800"); // 900 slipped tenfold, past 980
    const struct {
        const char *pmax;
        const SpecimenReadings *points;
        const char *rupture, *said;
    } cases[] = {
        {"500", nullptr, "", "\"Max. Load (kg)\", specimen 1 500 is below \"Load at P.L.\" 600 kg"},
        {"101.5", &read, "", "\"Max. Load (kg)\", specimen 1 101.5 is below the largest load read (980 kg, reading 4)"},
        {"950", &read, "", "\"Max. Load (kg)\", specimen 1 950 is below the largest load read (980 kg, reading 4)"},
        {"1015", &read, "852.60", nullptr},
        {"1015", &slipped, "852.60", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pmax);
        BendingResults r;
        r.loadPl = QStringLiteral("600");
        r.defPl = QStringLiteral("0.5");
        const QStringList messages =
            CalculateBendingResults(sampleRow("5", "5", "70", "1030", "905", c.pmax, "1.2"), r, true, false, c.points);
        EXPECT_EQ(r.stressPl, QStringLiteral("504.00"));
        EXPECT_EQ(r.rupture, QString::fromLatin1(c.rupture));
        EXPECT_EQ(r.shear.isEmpty(), c.said != nullptr);
        if (c.said)
            EXPECT_TRUE(messages.join(u'\n').contains(QString::fromLatin1(c.said)))
                << messages.join(u'\n').toStdString();
        else
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    }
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
    // The small clear beam worked by hand above: 5 x 5 cm over 70 cm, 300 kg at P.L. with 0.4 cm, 500 kg at failure
    // with 1.6 cm, weighed 560 g before drying and 500 g after.
    const QStringList ok{"1", "5", "5", "70", "", "560", "500", "500", "1.6"};
    auto with = [&](int col, const char *v) {
        QStringList row = ok;
        row[col] = QString::fromLatin1(v);
        return row;
    };
    const Case cases[] = {
        {"zero width", with(kWidthCol, "0"), "300", "0.4", {"", "", "", "", "", "400.00", "12.00"}, "Width(cm)"},
        {"blank depth", with(kDepthCol, " "), "300", "0.4", {"", "", "", "", "", "400.00", "12.00"}, "Depth(cm)"},
        {"length not a number",
         with(kLengthCol, "30cm"),
         "300",
         "0.4",
         {"", "", "", "", "15.00", "400.00", "12.00"},
         "Length(cm)"},
        {"no deflection at P.L.",
         ok,
         "300",
         "  ",
         {"252.00", "420.00", "", "", "15.00", "400.00", "12.00"},
         "Deformation at P.L."},
        {"no pick", ok, "  ", "  ", {"", "420.00", "", "", "15.00", "400.00", "12.00"}, "Load at P.L."},
        {"dry weight zero",
         with(kAfterCol, "0"),
         "300",
         "0.4",
         {"252.00", "420.00", "102900.00", "0.03", "15.00", "400.00", ""},
         "Weight (g) After"},
        // Once read as 1 and as 0: now named, and the results needing them blank.
        {"maximum load 1,5",
         with(kMaxLoadCol, "1,5"),
         "300",
         "0.4",
         {"252.00", "", "102900.00", "0.03", "", "", "12.00"},
         "Max. Load (kg), specimen 1 \"1,5\" is not a number."},
        {"weight before blank",
         with(kBeforeCol, ""),
         "300",
         "0.4",
         {"252.00", "420.00", "102900.00", "0.03", "15.00", "400.00", ""},
         "Weight (g) Before, specimen 1 is blank."},
        {"maximum deflection beyond range",
         with(kMaxDefCol, "1E309"),
         "300",
         "0.4",
         {"252.00", "420.00", "102900.00", "0.03", "15.00", "", "12.00"},
         "Max. Def. (cm), specimen 1 \"1E309\""},
        // Values a beam cannot have: named with the rule, never worked into a negative stress or moisture.
        {"negative width",
         with(kWidthCol, "-10"),
         "300",
         "0.4",
         {"", "", "", "", "", "400.00", "12.00"},
         "Width(cm), specimen 1 is -10: it must be above 0."},
        {"negative length",
         with(kLengthCol, "-30"),
         "300",
         "0.4",
         {"", "", "", "", "15.00", "400.00", "12.00"},
         "Length(cm), specimen 1 is -30: it must be above 0."},
        {"negative maximum load",
         with(kMaxLoadCol, "-400"),
         "300",
         "0.4",
         {"252.00", "", "102900.00", "0.03", "", "", "12.00"},
         "Max. Load (kg), specimen 1 is -400: it must be 0 or more."},
        {"negative load at P.L.",
         ok,
         "-300",
         "0.4",
         {"", "420.00", "", "", "15.00", "400.00", "12.00"},
         "Load at P.L., specimen 1 is -300: it must be 0 or more."},
        {"negative weight before",
         with(kBeforeCol, "-120"),
         "300",
         "0.4",
         {"252.00", "420.00", "102900.00", "0.03", "15.00", "400.00", ""},
         "Weight (g) Before, specimen 1 is -120: it must be above 0."},
        {"dry weight above the wet one",
         with(kAfterCol, "600"),
         "300",
         "0.4",
         {"252.00", "420.00", "102900.00", "0.03", "15.00", "400.00", ""},
         "Specimen 1: Weight (g) After (600) must not be above Weight (g) Before (560): \"Moisture Content\" is left "
         "blank."},
        // A length a hundredth of the span gives a modulus that rounds to 0.00: beyond a wood's, it is named with the
        // length and never divides the resilience; the span a tenth of the deflection leaves the work blank too.
        {"modulus written as 0.00",
         with(kLengthCol, "0.1"),
         "300",
         "0.4",
         {"", "", "", "", "15.00", "", "12.00"},
         "\"Length(cm)\" 0.1"},
    };
    for (const Case &c : cases) {
        BendingResults r;
        r.stressPl = r.resilience = QStringLiteral("stale");
        r.loadPl = QString::fromLatin1(c.loadPl);
        r.defPl = QString::fromLatin1(c.defPl);
        const QStringList messages = CalculateBendingResults(c.row, r);
        EXPECT_EQ(sevenResults(r), c.expected) << c.what;
        ASSERT_FALSE(messages.isEmpty()) << c.what;
        // Named with what it leaves blank after it, when it leaves any.
        QString named = QString::fromLatin1(c.named);
        if (named.endsWith(u'.'))
            named.chop(1);
        EXPECT_TRUE(messages.join(u' ').contains(named)) << c.what << "\n" << messages.join(u'\n').toStdString();
    }
}

TEST(BendingResults, AValueTooWideForItsColumnIsLeftBlank)
{
    // The small clear beam with its deflection at P.L. typed 0.000004 for 0.4: E = 102900 x 0.4 / 0.000004 =
    // 10290000000.00, fifteen characters.
    BendingResults r;
    r.loadPl = QStringLiteral("300");
    r.defPl = QStringLiteral("0.000004");
    const QStringList messages = CalculateBendingResults(
        sampleRow(QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("70"), QStringLiteral("560"),
                  QStringLiteral("500"), QStringLiteral("500"), QStringLiteral("1.6")),
        r);
    EXPECT_EQ(r.elastic, "");
    EXPECT_EQ(r.resilience, "");
    EXPECT_EQ(r.stressPl, "252.00");
    // One line: the modulus with its inputs, and the resilience that needs it, its inputs not said again.
    ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages[0].startsWith("Specimen 1: \"Modulus of Elasticity\", worked from \"Load at P.L.\" 300, "
                                       "\"Length(cm)\" 70, \"Deformation at P.L.\""))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(
        "is beyond a modulus of wood of 30000 to 300000 ksc: left blank with the resilience modulus."))
        << messages[0].toStdString();
}

TEST(BendingResults, ResultsTooLargeAreNamedOnceWithTheirInputs)
{
    BendingResults r;
    r.loadPl = QStringLiteral("200");
    r.defPl = QStringLiteral("0.5");
    const QStringList messages = CalculateBendingResults(
        sampleRow(QStringLiteral("1e-300"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("120"),
                  QStringLiteral("100"), QStringLiteral("400"), QStringLiteral("2")),
        r);
    EXPECT_EQ(sevenResults(r), (QStringList{"", "", "", "", "", "400.00", "20.00"}));
    EXPECT_EQ(messages, QStringList{"Specimen 1: the P.L. and shearing stresses and rupture and elastic moduli, worked "
                                    "from \"Width(cm)\" 1E-300, \"Depth(cm)\" 10, are beyond their bounds: left blank "
                                    "with the resilience modulus."});
    for (const QString &m : messages)
        for (const QString &word : m.split(u' '))
            EXPECT_LE(word.size(), 40) << m.toStdString();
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
        const SpecimenScale s =
            specimenScale(bendingReadings(TextTable(1, kBendingReadingCols), QString::fromLatin1(c.maxDef), 1),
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
    // A blank last row: the last load typed, 1400 kg, gives 8 divisions.
    const Case cases[] = {{"1000", 6}, {"999.4", 5}, {"999.6", 6}, {"  ", 8}, {"-200", 1}, {"-600", 1}};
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
    const char *rows[5][3] = {
        {"0", "0", "0"}, {"100", "0", "0.2"}, {"200", "0.5", "0"}, {"300", "0", "0.6"}, {"400", "1.1", "0.8"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            readings.setCell(r, c, QString::fromLatin1(rows[r][c]));
    EXPECT_EQ(bendingReadings(readings, QStringLiteral("2"), 1).points.size(), 3); // row 1's zero is drawn
    EXPECT_EQ(bendingReadings(readings, QStringLiteral("2"), 2).points.size(), 2); // row 2's zero ends it
}

TEST(BendingAxes, AReadingThatIsNoNumberOrANegativeLoadIsLeftOutAndNamed)
{
    struct Case {
        int col;
        const char *typed, *named;
    };
    const Case cases[] = {
        {1, "", "Center Deformation (cm) No.1, reading 3 is blank."},
        {1, "1,5", "Center Deformation (cm) No.1, reading 3 \"1,5\" is not a number."},
        {0, "-", "Load (kg), reading 3 \"-\" is not a number."},
        {0, "-200", "Load (kg), reading 3 is -200: it must be 0 or more."},
    };
    for (const Case &c : cases) {
        TextTable readings(5, kBendingReadingCols);
        const char *rows[5][2] = {{"0", "0"}, {"100", "0.2"}, {"200", "0.4"}, {"300", "0.6"}, {"400", "0.8"}};
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 2; ++col)
                readings.setCell(r, col, QString::fromLatin1(rows[r][col]));
        readings.setCell(2, c.col, QString::fromLatin1(c.typed));
        QStringList messages;
        const SpecimenReadings s = bendingReadings(readings, QStringLiteral("0.9"), 1, &messages);
        ASSERT_EQ(s.points.size(), 4) << c.typed;
        EXPECT_EQ(s.points[2].second, "300") << "the readings after it are drawn";
        EXPECT_TRUE(messages.contains(QString::fromLatin1(c.named))) << messages.join(u'\n').toStdString();
        EXPECT_TRUE(messages.contains("Reading 3 of specimen No.1 is left out of the graph."));
    }
    // No "Max. Def.": named, and the axis reaches the largest deflection read, 0.8.
    TextTable readings(2, kBendingReadingCols);
    readings.setCell(0, 0, QStringLiteral("0"));
    readings.setCell(0, 1, QStringLiteral("0"));
    readings.setCell(1, 0, QStringLiteral("100"));
    readings.setCell(1, 1, QStringLiteral("0.8"));
    QStringList messages;
    EXPECT_DOUBLE_EQ(bendingReadings(readings, QStringLiteral("  "), 1, &messages).largestX, 0.8);
    EXPECT_TRUE(messages.contains("Max. Def. (cm), specimen 1 is blank.")) << messages.join(u'\n').toStdString();
}

TEST(BendingArea, WidthTimesDepthAsStored)
{
    struct Case {
        const char *width, *depth, *area;
    };
    // Blank, no number or not above 0 gives no area; nor does one too wide for its 10 characters (123456 x 100), nor
    // one no beam has (below 1 or above 1000 cm^2: 0.3 x 0.3 = 0.09, 40 x 30 = 1200).
    const Case cases[] = {{"12.5", "5", "62.50"}, {"0.3", "0.3", ""}, {"2", "0.5", "1.00"}, {"40", "30", ""},
                          {"", "5", ""},          {"5", "0", ""},     {"1,5", "5", ""},     {"5", "-", ""},
                          {"123456", "100", ""},  {"-5", "5", ""},    {"5", "-5", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(sectionArea(QString::fromLatin1(c.width), QString::fromLatin1(c.depth)), c.area)
            << c.width << " x " << c.depth;
}

TEST(BendingArea, ResultFillsEveryBeamRowAndNamesTheAreasLeftBlank)
{
    // Beam 1: 0 wide; beam 2: 4 x 2.5; beam 3 typed nowhere, its stale area goes unnamed.
    TextTable sample(kBendingSpecimens, kBendingSampleCols);
    const char *rows[3][4] = {{"1", "0", "5", "25.00"}, {"2", "4", "2.5", "99.00"}, {"3", "", "", "7.00"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            sample.setCell(r, c == 3 ? kAreaCol : c, QString::fromLatin1(rows[r][c]));
    QStringList messages = CalculateSectionAreas(sample, 2);
    EXPECT_EQ(sample.cell(0, kAreaCol), "");
    EXPECT_EQ(sample.cell(1, kAreaCol), "10.00");
    EXPECT_EQ(sample.cell(2, kAreaCol), "");
    EXPECT_EQ(messages,
              (QStringList{"Width(cm), specimen 1 is 0: it must be above 0.",
                           "\"Area (cm^2)\" of specimen 1 is left blank: \"Width(cm)\" is 0: it must be above 0."}));
    // The beam shown is named even with nothing typed.
    messages = CalculateSectionAreas(sample, 3);
    EXPECT_TRUE(messages.contains("Width(cm), specimen 3 is blank.")) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages.contains("\"Area (cm^2)\" of specimen 3 is left blank: \"Width(cm)\" is blank."));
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
