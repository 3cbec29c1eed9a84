/*
 * Checks page headers by drawing them on a RecordingSurface, which keeps each text, rectangle and
 * picture with its place and font, and comparing those with positions worked out from font widths
 * and line heights in twips. The sample frame and brand feed most of the drawing tests, and
 * options are varied to compare paper, preview and sheet-centred layouts. The last test leaves
 * drawing aside: it builds a project and a brand list in a temporary folder and follows a brand
 * lookup through success and each kind of failure.
 */
#include "frame/pages/pageframe.h"

#include "frame/project/brands.h"
#include "frame/project/projectheader.h"
#include "frame/pages/reporttesting.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// The general data is filled by position, so these texts must follow the field order of
// SoilGeneralData: project, date, sample, then location, tested, boring, then soil, checked,
// depth. All are strings, so a reordered field would still compile and only move the values.
SoilPageFrame sampleFrame()
{
    SoilGeneralData g{QStringLiteral("Alpha project"), QStringLiteral("01/02/2026"), QStringLiteral("S-1"),
                      QStringLiteral("Khon Kaen"),     QStringLiteral("Somchai"),    QStringLiteral("B-2"),
                      QStringLiteral("Clay"),          QStringLiteral("Malee"),      QStringLiteral("1.5")};
    // The first three texts fill the PageTitles base in its order, Thai title, English title,
    // status text; the general data follows as the struct's own member.
    return {QStringLiteral("การทดสอบแรงอัดสามแกน"), QStringLiteral("Triaxial Compression Test"),
            QStringLiteral("Database File is /data/TRIAXIAL_a.mdb"), g};
}

// The name carries two blanks on either side, so tests that find it as "Geo Lab" also prove that
// the page header prints it trimmed.
PageBrand labBrand()
{
    return sampleBrand(QStringLiteral("  Geo Lab  "));
}

TEST(PageFrame, PrintedHeaderPlacesFooterTitlesAndGeneralData)
{
    RecordingSurface s;
    PageFrameOptions opt = PageFrameOptions::forPrint(3);
    // The date defaults to today, so it is set here to make the footer text predictable. Day 14
    // cannot be taken for a month, which pins the day/month order.
    opt.date = QDate(2026, 12, 14);
    DrawSoilPageHeader(s, sampleFrame(), PageBrand{}, opt);

    // The recording sheet is 16840 twips high and the printed footer stands 1000 above its end, at
    // 15840.
    const double footerY = 16840 - 1000;
    const RecordedItem page = textItem(s, QStringLiteral("Page : 3"));
    EXPECT_DOUBLE_EQ(page.p1.y(), footerY);
    // The page text is right-aligned: its left end plus its width in 12 point must come to
    // ScaleWidth - 500, the default when pageTextRight is unset.
    EXPECT_NEAR(page.p1.x() + widthAt(page.text, 12), s.scaleWidth() - 500, 0.01);
    const RecordedItem date = textItem(s, QStringLiteral("Date : 14/12/2026"));
    EXPECT_EQ(date.p1, QPointF(500, footerY));
    const RecordedItem status = textItem(s, sampleFrame().statusText);
    // The status text centres on the full sheet width, at 5950, not on the 5760 that the titles
    // use.
    EXPECT_NEAR(status.p1.x() + widthAt(status.text, 12) / 2, 11900 / 2.0, 0.01);

    const RecordedItem suite = textItem(s, kSuiteLine);
    EXPECT_NEAR(suite.p1.x() + widthAt(kSuiteLine, 16) / 2, 5500, 0.01);
    // The drop is ten widths, not heights, of "D". It is measured in the footer's 12 point because
    // suiteMeasureSize is unset.
    EXPECT_NEAR(suite.p1.y(), widthAt(QStringLiteral("D"), 12) * 10, 0.01);
    for (const QString &title : {sampleFrame().thaiTitle, sampleFrame().englishTitle}) {
        const RecordedItem t = textItem(s, title);
        EXPECT_TRUE(t.font.bold);
        EXPECT_EQ(t.font.size, 16);
        // Half of the default centreWidth: 11520 / 2 = 5760. The width must be taken in bold,
        // since a regular width would shift the expected centre.
        EXPECT_NEAR(t.p1.x() + widthAt(title, 16, true) / 2, 5760, 0.01) << title.toStdString();
    }
    // The title box: filled white, then outlined, from x 500 to the right margin, 3.5 lines high.
    const auto rects = s.rects();
    // Stops the test here on a wrong count, because the lines below index both rectangles. The
    // fill has to come first or it would paint over the inner part of the outline.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].fill, QColor(Qt::white));
    EXPECT_DOUBLE_EQ(rects[1].p1.x(), 500);
    EXPECT_DOUBLE_EQ(rects[1].p2.x(), s.scaleWidth() - 500);
    EXPECT_NEAR(rects[1].p2.y() - rects[1].p1.y(), 3.5 * heightAt(16), 0.01);
    EXPECT_EQ(rects[1].penWidth, 4);

    // General data: labels as stored, values " : " and the box text, rows one 14-point line apart.
    const double boxBottom = rects[1].p2.y();
    // Each column's values stand one template width right of its labels. With the default gaps,
    // the second labels start at 500 + w1 + 4000 and the third at 4500 + w1 + w2 + 2000, which
    // gives the 4500 and 6500 in the table below.
    const double w1 = widthAt(QStringLiteral("Project Name : "), 14);
    const double w2 = widthAt(QStringLiteral("Date of Test : "), 14);
    const double w3 = widthAt(QStringLiteral("Sample No. : "), 14);
    const struct {
        const char *text;
        double x;
        int row;
    } cells[] = {{"Project Name ", 500, 0},          {" : Alpha project", 500 + w1, 0},
                 {"Date of Test ", 4500 + w1, 0},    {" : 01/02/2026", 4500 + w1 + w2, 0},
                 {" : S-1", 6500 + w1 + w2 + w3, 0}, {"Location           ", 500, 1},
                 {" : Somchai", 4500 + w1 + w2, 1},  {"Depth(m) ", 6500 + w1 + w2, 2},
                 {" : 1.5", 6500 + w1 + w2 + w3, 2}};
    for (const auto &c : cells) {
        const RecordedItem item = textItem(s, QString::fromUtf8(c.text));
        EXPECT_NEAR(item.p1.x(), c.x, 0.01) << c.text;
        EXPECT_NEAR(item.p1.y(), boxBottom + 200 + c.row * heightAt(14), 0.01) << c.text;
        EXPECT_FALSE(item.font.bold);
    }
    // The frame was drawn with a default PageBrand, whose blank path means no logo.
    EXPECT_TRUE(s.images().empty());
    // The font and pen left behind are part of the header's contract, as the page body is drawn
    // after it.
    EXPECT_EQ(s.font().size, 14);
    EXPECT_FALSE(s.font().bold);
    EXPECT_EQ(s.drawWidth(), 2);
}

// Long general data stays inside its place: a value wider than the room before the next label steps down (not below
// 7 point), and one too long even then takes two lines of 7 point within its row; nothing reaches the next label or
// runs past the title box, and every character is printed.
TEST(PageFrame, LongGeneralDataShrinksOrWrapsWithinItsPlace)
{
    SoilPageFrame frame;
    frame.general.project = QStringLiteral("Northern Expressway Interchange Widening Phase 2, Contract 14, Embankment "
                                           "and Bridge Approach Foundations");
    frame.general.location = QStringLiteral("Km 112+350 to Km 114+900, Lampang - Ngao");
    frame.general.date = QStringLiteral("28/12/2026");
    frame.general.sample = QStringLiteral("UD-12A/S3B");
    RecordingSurface s;
    DrawSoilPageHeader(s, frame, PageBrand(), PageFrameOptions::forPrint(1));
    const double row = heightAt(14);
    // Rows are found from the first label's top, so the checks hold wherever the title box ends.
    const double top = textItem(s, QStringLiteral("Project Name ")).p1.y();
    const double dateLabel = textItem(s, QStringLiteral("Date of Test ")).p1.x();
    const double testedLabel = textItem(s, QStringLiteral("Tested by ")).p1.x();
    const double right = s.scaleWidth() - 500;

    // The pieces printed in one row between two x places, joined; each inside its place, 7 point or more.
    const auto printedIn = [&](int r, double from, double to) {
        QString shown;
        for (const RecordedItem &t : s.texts()) {
            if (t.p1.y() < top + r * row - 1 || t.p1.y() >= top + (r + 1) * row - 1 || t.p1.x() <= from ||
                t.p1.x() >= to)
                continue;
            EXPECT_GE(t.font.size, 7) << t.text.toStdString();
            EXPECT_LE(t.box.right(), to) << t.text.toStdString();
            EXPECT_LE(t.box.bottom(), top + (r + 1) * row + 1) << t.text.toStdString();
            shown += t.text;
        }
        // Blanks are dropped on both sides of the comparison, because a blank at a line break need
        // not be printed.
        return shown.remove(u' ');
    };
    const auto whole = [](const QString &value) {
        QString text = QStringLiteral(":") + value;
        return text.remove(u' ');
    };
    EXPECT_EQ(printedIn(0, 500 + 100, dateLabel), whole(frame.general.project));
    EXPECT_EQ(printedIn(1, 500 + 100, testedLabel), whole(frame.general.location));
    EXPECT_EQ(printedIn(0, textItem(s, QStringLiteral("Sample No. ")).p1.x() + 100, right),
              whole(frame.general.sample));
    // A value that fits keeps 14 point.
    EXPECT_EQ(textItem(s, QStringLiteral(" : 28/12/2026")).font.size, 14);
}

// A value that two lines of 7 point in its place cannot hold starts right after its label and fills two lines
// there, whole and inside its row; the value before it keeps its place.
TEST(PageFrame, AValueTooLongForItsPlaceStartsRightAfterItsLabel)
{
    // The 85 blanks widen the second template and push its values far to the right, leaving little
    // room before the box edge. Only the job text differs between the two blocks.
    const auto block = [](const QString &job) {
        return PageGeneralData{{{QStringLiteral("Date of Test : "), 1000},
                                {QStringLiteral("Job No.") + QString(85, u' ') + QStringLiteral(": "), 0}},
                               {{QStringLiteral("Date of Test "), QStringLiteral("07/03/2026"), 0, 0},
                                {QStringLiteral("Job No. "), job, 0, 1}}};
    };
    const QString job = QStringLiteral("JOB 2026 NEXP INTERCHANGE PH2 C14 GEOTECH");
    RecordingSurface a, b;
    // The short job number shows where a value of this column normally starts; the long one is
    // compared with that place.
    DrawPageGeneralData(a, block(QStringLiteral("J-77")), 3000);
    DrawPageGeneralData(b, block(job), 3000);
    const RecordedItem label = textItem(b, QStringLiteral("Job No. "));
    const double place = textItem(a, QStringLiteral(" : J-77")).p1.x();
    QString shown;
    // Starts beyond any page position, so if no piece is found the comparison with the normal
    // place fails instead of passing unnoticed.
    double leftmost = 1e9;
    for (const RecordedItem &t : b.texts())
        if (t.p1.x() > label.p1.x() && t.box.top() >= label.box.top() - 1 && t.box.bottom() <= label.box.bottom() + 1) {
            EXPECT_GE(t.font.size, 7) << t.text.toStdString();
            EXPECT_LE(t.box.right(), b.scaleWidth() - 500) << t.text.toStdString();
            EXPECT_GE(t.box.left(), label.box.right()) << t.text.toStdString();
            leftmost = std::min(leftmost, t.p1.x());
            shown += t.text;
        }
    EXPECT_LT(leftmost, place);
    // U+2026 is the ellipsis: the value must not be cut short to fit.
    EXPECT_FALSE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(shown.remove(u' '), QStringLiteral(":JOB2026NEXPINTERCHANGEPH2C14GEOTECH"));
    EXPECT_EQ(textItem(b, QStringLiteral(" : 07/03/2026")).box, textItem(a, QStringLiteral(" : 07/03/2026")).box);
}

TEST(PageFrame, PreviewDiffersOnlyInFooterCentringAndLogo)
{
    RecordingSurface paper, picture;
    PageFrameOptions print = PageFrameOptions::forPrint(1);
    PageFrameOptions preview = PageFrameOptions::forPreview(2, picture.width());
    print.date = preview.date = QDate(2026, 1, 5);
    DrawSoilPageHeader(paper, sampleFrame(), labBrand(), print);
    DrawSoilPageHeader(picture, sampleFrame(), labBrand(), preview);

    const RecordedItem page = textItem(picture, QStringLiteral("Page : 2"));
    // The preview's default footer offset is 1400, so its footer stands at 15440, 400 twips above
    // the printed one.
    EXPECT_DOUBLE_EQ(page.p1.y(), 16840 - 1400);
    EXPECT_NEAR(page.p1.x() + widthAt(page.text, 12), 10700, 0.01);
    const RecordedItem english = textItem(picture, QStringLiteral("Triaxial Compression Test"));
    // The preview centres on half the picture width it was given, 5950 here, against 5760 on
    // paper.
    EXPECT_NEAR(english.p1.x() + widthAt(english.text, 16, true) / 2, 11900 / 2.0, 0.01);
    EXPECT_DOUBLE_EQ(picture.images()[0].p1.x(), 720);
    EXPECT_DOUBLE_EQ(paper.images()[0].p1.x(), 710);

    // Everything else stands in the same place.
    const RecordedItem name = textItem(picture, QStringLiteral("Geo Lab"));
    EXPECT_NEAR(name.p1.x() + widthAt(name.text, 14) / 2, 11900 / 2.0, 0.01);
    // Only the height is compared, since the two names are centred on different widths.
    EXPECT_EQ(name.p1.y(), textItem(paper, QStringLiteral("Geo Lab")).p1.y());
    // The suite line belongs in this list because its centre at 5500 does not follow centreWidth.
    for (const char *same : {"Project Name ", " : Clay", "Checked by ", "SOIL MECHANICS LABORATORY PROGRAM"})
        EXPECT_EQ(textItem(paper, QString::fromUtf8(same)).p1, textItem(picture, QString::fromUtf8(same)).p1) << same;
}

TEST(PageFrame, BrandLogoAndNameOnlyWhenChosen)
{
    RecordingSurface s;
    DrawSoilPageHeader(s, sampleFrame(), labBrand(), PageFrameOptions::forPrint(1));
    const RecordedItem name = expectHeaderBrand(s, QStringLiteral("Geo Lab"));
    EXPECT_NEAR(name.p1.x() + widthAt(name.text, 14) / 2, 5760, 0.01); // centred by its regular width
    EXPECT_FALSE(s.font().bold);

    RecordingSurface blank;
    PageBrand blanks = labBrand();
    // Name and logo stay filled in, so this shows that the stored path alone decides, and that a
    // path of blanks counts as no brand.
    blanks.brandPath = QStringLiteral("    ");
    DrawSoilPageHeader(blank, sampleFrame(), blanks, PageFrameOptions::forPrint(1));
    EXPECT_TRUE(blank.images().empty());
    EXPECT_FALSE(findText(blank, QStringLiteral("Geo Lab")));
}

// The repeated name is centred by the font in effect (size 14 after a header) or by its own bold 16 point;
// either way it stands 6.8 lines of size 14 down, as stored, and leaves 14 point regular.
TEST(PageFrame, RepeatedBrandNameCentredByTheChosenFont)
{
    // The leading blank tells printing from measuring: the text is printed with it, but the
    // expected widths below are those of the trimmed name.
    const PageBrand brand = sampleBrand(QStringLiteral(" Geo Lab"));
    const struct {
        BrandNameMeasure measure;
        double width;
    } cases[] = {{BrandNameMeasure::EntryFont, widthAt(QStringLiteral("Geo Lab"), 14)},
                 {BrandNameMeasure::PrintedFont, widthAt(QStringLiteral("Geo Lab"), 16, true)}};
    for (const auto &c : cases) {
        RecordingSurface s;
        s.setFontName(QStringLiteral("DilleniaUPC"));
        s.setFontSize(14);
        // Taken before the call, while 14 point regular is in effect, as the name itself is
        // printed in bold 16 point.
        const double line = s.textHeight(QStringLiteral("n"));
        DrawRepeatedBrandName(s, brand, c.measure);
        ASSERT_EQ(s.texts().size(), 1u);
        const RecordedItem name = s.texts().front();
        EXPECT_EQ(name.text, QStringLiteral(" Geo Lab"));
        // With EntryFont the 14 point regular width places a text printed in bold 16 point, so the
        // two cases give different left ends for the same name.
        EXPECT_NEAR(name.p1.x(), (11520 - c.width) / 2, 0.01);
        EXPECT_NEAR(name.p1.y(), 6.8 * line, 0.01);
        EXPECT_TRUE(name.font.bold);
        EXPECT_EQ(name.font.size, 16);
        EXPECT_FALSE(s.font().bold);
        EXPECT_EQ(s.font().size, 14);
    }
}

// On the sheet's width: the titles centre on the sheet, the brand name still on 11520.
TEST(PageFrame, TitlesOnTheSheetWidthWhileTheBrandNameStaysOn11520)
{
    RecordingSurface s;
    // The extra 0.6 checks that the sheet width is cut to whole twips: 11900.6 must centre at
    // 5950, while rounding up to 11901 would give 5950.5 and miss the 0.01 tolerance.
    DrawSoilPageHeader(s, sampleFrame(), labBrand(), PageFrameOptions::forPrintOnSheet(1, s.width() + 0.6));
    for (const QString &title : {sampleFrame().thaiTitle, sampleFrame().englishTitle}) {
        const RecordedItem t = textItem(s, title);
        EXPECT_NEAR(t.p1.x() + widthAt(title, 16, true) / 2, 11900 / 2.0, 0.01) << title.toStdString();
    }
    const RecordedItem name = textItem(s, QStringLiteral("Geo Lab"));
    EXPECT_NEAR(name.p1.x() + widthAt(name.text, 14) / 2, 5760, 0.01);
    EXPECT_DOUBLE_EQ(s.images()[0].p1.x(), 710);
}

// A program folder with "BrandList.mdb", one logo and a project whose HEAD names a brand.
struct BrandFixture {
    // Declared first because the folder path is built from it. Members are destroyed in reverse
    // order, so both databases go before the directory is removed.
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    Database project;
    Database brands;

    // Leaves the brand list database out, so a test can look up a brand before it exists. The
    // checks are EXPECT because ASSERT returns from the function and cannot be used in a
    // constructor.
    BrandFixture()
    {
        const QString path = folder + QStringLiteral("TRIAXIAL_t.mdb");
        EXPECT_EQ(createProjectDatabase(path, HeadLayout::SoilHeadLayout), QString());
        EXPECT_TRUE(project.open(path));
        EXPECT_TRUE(insertHeader(project, HeadLayout::SoilHeadLayout, headerFromBoxes({})));
        EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("BrandList")));
        QImage logo(10, 10, QImage::Format_RGB32);
        logo.fill(Qt::green);
        EXPECT_TRUE(logo.save(folder + QStringLiteral("BrandList/geo.png")));
    }
    // Works through a connection of its own, leaving the fixture's brands connection for the
    // lookup to open. The second row names a picture that is not on disk.
    void addBrands()
    {
        EXPECT_EQ(ensureBrandDatabase(folder), QString());
        Database db;
        EXPECT_TRUE(db.open(brandDatabasePath(folder)));
        EXPECT_TRUE(db.execBatch(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
                                 {{"1", "Geo Lab", "geo.png"}, {"2", "Lost Logo", "lost.png"}}));
    }
};

TEST(PageFrame, LookupReadsTheChosenBrandOrSaysWhyNot)
{
    BrandFixture f;
    // No brand chosen: nothing to draw, nothing opened.
    BrandLookup none = lookupPageBrand(f.project, f.brands, f.folder, true);
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.brand.isSet());
    EXPECT_FALSE(f.brands.isOpen());

    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("geo.png")));
    EXPECT_FALSE(lookupPageBrand(f.project, f.brands, f.folder, true).ok()); // no BrandList.mdb
    f.addBrands();
    // Reopening is needed here, as no earlier lookup had a brand database to open; the lookups
    // below pass false and reuse this connection.
    const BrandLookup good = lookupPageBrand(f.project, f.brands, f.folder, true);
    ASSERT_TRUE(good.ok()) << good.error.toStdString();
    EXPECT_EQ(good.brand.name, QStringLiteral("Geo Lab"));
    EXPECT_EQ(good.brand.logo.size(), QSize(10, 10));

    const struct {
        const char *stored;
    } failing[] = {{"lost.png"}, {"deleted.png"}, {"../BrandList/geo.png"}};
    // The three cases are a listed brand without its picture, a name that is not in the list, and
    // a path that leads to an existing picture but is not a listed name. Each must return an error
    // and an empty brand, so the page can still be drawn without one.
    for (const auto &c : failing) {
        ASSERT_TRUE(storeBrand(f.project, QString::fromLatin1(c.stored)));
        const BrandLookup bad = lookupPageBrand(f.project, f.brands, f.folder, false);
        EXPECT_FALSE(bad.ok()) << c.stored;
        EXPECT_FALSE(bad.brand.isSet()) << c.stored;
    }
    // The project still names the last failing brand, yet its header can be read, so a brand
    // failure must not be reported as an unread project.
    EXPECT_FALSE(lookupPageBrand(f.project, f.brands, f.folder, false).projectUnread);
    // Removes the header row itself, which is the other kind of failure: here no report can be
    // made at all.
    ASSERT_TRUE(f.project.exec(QStringLiteral("DELETE FROM HEAD")));
    const BrandLookup unread = lookupPageBrand(f.project, f.brands, f.folder, false);
    EXPECT_FALSE(unread.ok());
    EXPECT_TRUE(unread.projectUnread);
}

} // namespace
} // namespace gv
