// The face for "MS Sans Serif": within the metrics the forms were laid out with at 8.25 pt, with Thai from a Thai
// family.
#include "platform/fonts.h"

#include "platform/pacetesting.h"
#include "platform/startup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The average advance of English text: letters and the blank weighted by how often they occur (per mille).
double weightedAdvance(const QFont &font)
{
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                    56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    const QFontMetricsF m(font);
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * m.horizontalAdvance(QChar(u'a' + i));
    return (sum + weights[26] * m.horizontalAdvance(QChar(u' '))) / 1000.0;
}

// The forms were laid out for a 13 px line and, as their captions show, an average advance of about 4.6 px at
// 8.25 pt and 96 dpi (11 px em): the stand-in stays within both and comes close to the tighter one.
TEST(Fonts, MsSansSerifStandInKeepsTheFormsLineHeightAndAdvance)
{
    QFont font = gv::makeTwipFont("MS Sans Serif", 8.25);
    font.setPixelSize(qRound(font.pixelSize() / 15.0 * 100)); // 100 times the pixel size, for precision
    const double scale = 100.0;
    const double line = QFontMetricsF(font).lineSpacing() / scale;
    const double advance = weightedAdvance(font) / scale;
    EXPECT_LE(line, 13.05);
    EXPECT_LE(advance, 4.6 * 1.02);
    EXPECT_TRUE(line >= 13 * 0.85 || advance >= 4.6 * 0.95) << "line " << line << ", advance " << advance;
    // The widget font is the same face and size in points.
    const QFont widget = gv::makeFont("MS Sans Serif", 8.25);
    EXPECT_EQ(widget.families(), gv::mapFontFamilies("MS Sans Serif"));
    EXPECT_NEAR(widget.pointSizeF() * 96 / 72, gv::makeTwipFont("MS Sans Serif", 8.25).pixelSize() / 15.0, 0.5);
}

// Thai captions in the form font are drawn from a family that has Thai, with no missing glyph.
TEST(Fonts, ThaiTextInTheFormFontComesFromAThaiFamily)
{
    const QFont font = gv::makeFont("MS Sans Serif", 8.25);
    QTextLayout layout(QString::fromUtf8("ห้องปฏิบัติการทดสอบดินผู้ทดสอบ"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        const QString family = run.rawFont().familyName();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Thai)) << family.toStdString();
        for (quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << "missing glyph in " << family.toStdString();
    }
}

// Fonts are resolved once: asking again for a name gives the same answer in a fraction of the processor time the
// first asking of a name takes (names never asked before, each found and measured).
TEST(Fonts, RepeatedLookupsAreCached)
{
    const QFont first = gv::makeFont("MS Sans Serif", 8.25, true);
    const double again = gv::processorMsOf([&] {
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(gv::makeFont("MS Sans Serif", 8.25, true), first);
    });
    const double fresh = gv::processorMsOf([] {
        for (int i = 0; i < 100; ++i)
            gv::makeFont(QStringLiteral("Face Never Asked %1").arg(i), 8.25, true);
    });
    EXPECT_TRUE(gv::takesAtMostTimes("asking again", again, 0.25, "first askings", fresh));
}

// The programs' own font configuration (read by the test entry point as by every program) still has every face the
// suite maps to, and the generic names the dialogs use find a real face.
TEST(Fonts, OwnConfigurationKeepsTheMappedFacesAndTheGenericNames)
{
    // The install script puts the faces in place, so the configuration must be the suite's own here.
    EXPECT_TRUE(gv::FontConfigWarmUp::ownConfiguration());
    const QStringList families = QFontDatabase::families();
    for (const char *family : {"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Serif", "Loma", "Norasi", "Garuda"})
        EXPECT_TRUE(families.contains(QString::fromLatin1(family), Qt::CaseInsensitive)) << family;
    for (const char *generic : {"Sans Serif", "sans-serif", "serif", "monospace"}) {
        const QString found = QFontInfo(QFont(QString::fromLatin1(generic))).family();
        EXPECT_TRUE(families.contains(found, Qt::CaseInsensitive)) << generic << " -> " << found.toStdString();
    }
    for (const char *program : {"MS Sans Serif", "DilleniaUPC", "Cordia New"})
        EXPECT_TRUE(families.contains(gv::mapFontFamily(QString::fromLatin1(program)), Qt::CaseInsensitive)) << program;
}

} // namespace
