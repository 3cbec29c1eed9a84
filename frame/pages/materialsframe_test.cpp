// The materials page frame on a recording surface and in a printed PDF.
#include "frame/pages/materialsframe.h"

#include "frame/project/brands.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// Checks the materials page header, its continuation pages and the load-and-readings table by
// drawing them on a RecordingSurface, then reading back the texts, boxes, images and font state it
// kept. weldFrame supplies one fixed set of titles, status text and general data, so expected
// strings come from the same source as the drawn ones. Expected places are worked out anew from
// text widths and heights rather than stored as coordinates, which ties them to the font metrics
// in use. One test instead prints through PrintReportDocument to a PDF, with a brand read from a
// brand database, and searches the page's text.
MaterialsPageFrame weldFrame()
{
    MaterialsPageFrame f;
    f.thaiTitle = QStringLiteral("การทดสอบคุณสมบัติรอยเชื่อมของเหล็กเหนียว");
    f.englishTitle = QStringLiteral("Test for Property of Welds");
    f.statusText = QStringLiteral("Database File is /data/WELDS_a.mdb");
    f.general = {QStringLiteral("Bridge 4"), QStringLiteral("Lampang"), QStringLiteral("Somchai"),
                 QStringLiteral("Malee"), QStringLiteral("01/02/2026")};
    return f;
}

TEST(MaterialsPageFrame, PrintedHeaderPlacesFooterTitlesGeneralDataAndBrand)
{
    // A surface made without metrics stands for an A4 sheet, 11900 twips wide and 16840 high; the
    // centring checks below use those numbers.
    RecordingSurface s;
    MaterialsFrameOptions opt = MaterialsFrameOptions::forPrint(2);
    // A fixed date keeps the footer text the same on whatever day the test runs, and a day above
    // 12 shows that the day is printed before the month.
    opt.date = QDate(2026, 12, 14);
    DrawMaterialsPageHeader(s, weldFrame(), sampleBrand(QStringLiteral("  Geo Lab  ")), opt);

    // Footer 1000 above the A4 sheet's foot (16840): status centred on the sheet, page text ending at 10700.
    const double footerY = 16840 - 1000;
    const RecordedItem page = textItem(s, QStringLiteral("Page : 2"));
    EXPECT_DOUBLE_EQ(page.p1.y(), footerY);
    EXPECT_NEAR(page.p1.x() + widthAt(page.text, 12), 10700, 0.01);
    EXPECT_EQ(textItem(s, QStringLiteral("Date : 14/12/2026")).p1, QPointF(500, footerY));
    const RecordedItem status = textItem(s, weldFrame().statusText);
    EXPECT_NEAR(status.p1.x() + widthAt(status.text, 12) / 2, 11900 / 2.0, 0.01);
    EXPECT_FALSE(status.font.bold);

    const RecordedItem suite = textItem(s, QStringLiteral("MATERIALS TESTING LABORATORY PROGRAM"));
    // The suite line is centred on the fixed place 5500, not on the sheet's middle, which would be
    // 5950 here.
    EXPECT_NEAR(suite.p1.x() + widthAt(suite.text, 16) / 2, 5500, 0.01);
    // The vertical place is ten widths of a 12-point "D", so a change of font face moves the suite
    // line and the title box that hangs below it.
    EXPECT_NEAR(suite.p1.y(), 10 * widthAt(QStringLiteral("D"), 12), 0.01);
    EXPECT_FALSE(findText(s, kSuiteLine));

    // Title box under the suite line, 3.5 lines of 16 point high; titles bold, centred on the sheet's width.
    const auto rects = s.rects();
    // The count must hold before rects[1] is read; a failed ASSERT ends the test instead of
    // letting the index run past the list.
    ASSERT_EQ(rects.size(), 2u);
    // The box starts one 16-point line below the top of the suite line, that is, where the next
    // line of text would begin.
    const double top = suite.p1.y() + heightAt(16), u = heightAt(16);
    EXPECT_NEAR(rects[1].p1.y(), top, 0.01);
    EXPECT_NEAR(rects[1].p2.y(), top + 3.5 * u, 0.01);
    EXPECT_DOUBLE_EQ(rects[1].p2.x(), s.scaleWidth() - 500);
    const RecordedItem thai = textItem(s, weldFrame().thaiTitle);
    // The Thai title starts one full line plus 100 twips below the box top, which leaves the strip
    // above it free.
    EXPECT_NEAR(thai.p1.y(), top + 100 + u, 0.01);
    for (const QString &title : {weldFrame().thaiTitle, weldFrame().englishTitle}) {
        const RecordedItem t = textItem(s, title);
        EXPECT_TRUE(t.font.bold);
        // The width is taken in bold because the titles are both centred and printed bold; the
        // brand name further down is centred by its regular width instead.
        EXPECT_NEAR(t.p1.x() + widthAt(title, 16, true) / 2, 11900 / 2.0, 0.01) << title.toStdString();
    }

    // General data from 200 below the box, one 14-point line a row, placed by the three width templates.
    const double P = widthAt(QStringLiteral("Project Name : "), 14);
    // Templates measure columns, not the labels in them: "Checked by " stands in the column sized
    // by "Date of Test : ", and "Date of Test " in the one sized by "Sample No. : ".
    const double D = widthAt(QStringLiteral("Date of Test : "), 14);
    const double S = widthAt(QStringLiteral("Sample No. : "), 14);
    // Each x adds up the columns before it. The first label is at 500 and its value at 500 + P; a
    // gap of 3000 puts the second label at 3500 + P, its value D further on, and a gap of 2900
    // puts the third label at 6400 + P + D.
    const struct {
        const char *text;
        double x;
        int row;
    } cells[] = {{"Project Name ", 500, 0},
                 {" : Bridge 4", 500 + P, 0},
                 {"Location           ", 500, 1},
                 {" : Lampang", 500 + P, 1},
                 {"Tested by ", 500, 2},
                 {" : Somchai", 500 + P, 2},
                 {"Checked by ", 3500 + P, 2},
                 {" : Malee", 3500 + P + D, 2},
                 {"Date of Test ", 6400 + P + D, 2},
                 {" : 01/02/2026", 6400 + P + D + S, 2}};
    for (const auto &c : cells) {
        const RecordedItem item = textItem(s, QString::fromUtf8(c.text));
        EXPECT_NEAR(item.p1.x(), c.x, 0.01) << c.text;
        // A value printed smaller is lowered onto its row's baseline (checked below).
        if (item.pointSize == 14) {
            // Row 2, for example, starts two 14-point lines below the first row, which itself
            // stands 200 below the box's bottom edge.
            EXPECT_NEAR(item.p1.y(), top + 3.5 * u + 200 + c.row * heightAt(14), 0.01) << c.text;
        }
        EXPECT_FALSE(item.font.bold) << c.text;
        // The date stands so far right that 14 point would run past the title box: it steps down to fit inside.
        if (QString::fromUtf8(c.text) == QStringLiteral(" : 01/02/2026")) {
            EXPECT_LT(item.font.size, 14);
            EXPECT_GE(item.font.size, 7);
            EXPECT_LE(item.box.right(), s.scaleWidth() - 500);
        } else {
            EXPECT_EQ(item.font.size, 14) << c.text;
        }
    }
    // Only the five labels and values besides the footer, suite line, titles and brand name.
    EXPECT_EQ(s.texts().size(), 3u + 1u + 2u + 10u + 1u);

    // Brand: logo square at (710, 1600), name trimmed, bold, centred on the sheet by its regular width.
    const RecordedItem name = expectHeaderBrand(s, QStringLiteral("Geo Lab"));
    EXPECT_NEAR(name.p1.x(), (11900 - widthAt(QStringLiteral("Geo Lab"), 14)) / 2, 0.01);

    // State left for the page body.
    EXPECT_EQ(s.font().name, QStringLiteral("DilleniaUPC"));
    // The page body starts with whatever font the header leaves, so a size or weight left over
    // from the titles or the brand name would carry into its text.
    EXPECT_EQ(s.font().size, 14);
    EXPECT_FALSE(s.font().bold);
    EXPECT_TRUE(s.fontTransparent());
    EXPECT_EQ(s.drawWidth(), 2);
}

// "Date of Test" stands at the frame's right side, where its value takes a smaller size: it stays on the line its
// label stands on.
TEST(MaterialsPageFrame, AValuePrintedSmallerStandsOnItsLabelsBaseline)
{
    RecordingSurface s;
    DrawMaterialsPageHeader(s, weldFrame(), PageBrand(), MaterialsFrameOptions::forPrint(1));
    const RecordedItem label = textItem(s, QStringLiteral("Date of Test "));
    const RecordedItem value = textItem(s, QStringLiteral(" : 01/02/2026"));
    // Without a real difference in size the baseline check would pass for two texts with equal
    // tops, so the test stops here if the value did not shrink.
    ASSERT_LT(value.pointSize, label.pointSize);
    const auto ascentAt = [](const RecordedItem &item) {
        // Measuring on a surface of its own keeps the font changes away from the recorded page.
        RecordingSurface m;
        m.setFont(item.font);
        m.setFontSize(item.pointSize);
        return m.textAscent();
    };
    // Recorded places are the tops of texts, so the baseline is the top plus the ascent. With
    // ascents of 200 and 150, say, the smaller value's top must be 50 lower than its label's.
    EXPECT_NEAR(value.p1.y() + ascentAt(value), label.p1.y() + ascentAt(label), 0.5);
}

TEST(MaterialsPageFrame, ProgramVariantsDifferInPageNumberLogoAndBrandCentre)
{
    // US Letter (12240 wide): what is centred on the page width moves, the fixed places stay.
    const PageMetrics letter{12240, 15840, 11760, 15360};
    // Each row gives what one kind of program may change; what the loop checks without using a
    // field of the row must come out the same for all four.
    const struct {
        const char *variant;
        MaterialsFrameOptions opt;
        const char *page;
        double logoX, brandCentre;
    } cases[] = {
        {"steel tension, page 3", MaterialsFrameOptions::forPrint(3, 720), "Page : 3", 720, 12240},
        {"wood programs", MaterialsFrameOptions::forPrint(1), "Page : 1", 710, 12240},
        {"welds, bricks, splitting", MaterialsFrameOptions::forPrintOn11520(1), "Page : 1", 710, 11520},
        {"preview", MaterialsFrameOptions::forPreview(), "Page : 1", 720, 12240},
    };
    for (const auto &c : cases) {
        RecordingSurface s(letter);
        DrawMaterialsPageHeader(s, weldFrame(), sampleBrand(), c.opt);
        const auto page = findText(s, QString::fromLatin1(c.page));
        // The optional must hold a text before it is dereferenced below.
        ASSERT_TRUE(page) << c.variant;
        EXPECT_DOUBLE_EQ(page->p1.y(), 15840 - 1000) << c.variant;
        // The right end stays at 10700 on Letter too; it does not follow the printable width,
        // which less 500 would give 11260.
        EXPECT_NEAR(page->p1.x() + widthAt(page->text, 12), 10700, 0.01) << c.variant;
        ASSERT_EQ(s.images().size(), 1u) << c.variant;
        EXPECT_EQ(s.images()[0].p1, QPointF(c.logoX, 1600)) << c.variant;
        const RecordedItem name = textItem(s, QStringLiteral("Geo Lab"));
        // A centre width of 12240 puts the name's middle at 6120, while 11520 puts it at 5760, so
        // a mixed-up variant misses by 360 twips.
        EXPECT_NEAR(name.p1.x(), (c.brandCentre - widthAt(name.text, 14)) / 2, 0.01) << c.variant;
        const RecordedItem english = textItem(s, weldFrame().englishTitle);
        // The titles are centred on the full 12240 even in the variant whose brand name uses
        // 11520; the two centre widths are separate.
        EXPECT_NEAR(english.p1.x(), (12240 - widthAt(english.text, 16, true)) / 2, 0.01) << c.variant;
        const RecordedItem suite = textItem(s, kMaterialsSuiteLine);
        EXPECT_NEAR(suite.p1.x(), (11000 - widthAt(suite.text, 16)) / 2, 0.01) << c.variant;
        EXPECT_DOUBLE_EQ(s.rects()[1].p2.x(), 11760 - 500) << c.variant;
    }
}

TEST(MaterialsPageFrame, NoBrandChosenLeavesTheLogoCellEmptyAndTheRestComplete)
{
    RecordingSurface s;
    PageBrand blanks = sampleBrand();
    // Only the path is blanked, while the sample's name and logo stay in place. A path of nothing
    // but blanks must therefore count as no brand.
    blanks.brandPath = QStringLiteral("    ");
    MaterialsPageFrame frame = weldFrame();
    frame.general = {};
    DrawMaterialsPageHeader(s, frame, blanks, MaterialsFrameOptions::forPreview());
    EXPECT_TRUE(s.images().empty());
    EXPECT_FALSE(findText(s, QStringLiteral("Geo Lab ")));
    EXPECT_TRUE(findText(s, QStringLiteral("Page : 1")));
    EXPECT_TRUE(findText(s, frame.englishTitle));
    EXPECT_EQ(countText(s, QStringLiteral(" : "), 1), 5); // empty boxes print their label and " : " alone
    // In DrawPageHeader the return to 14-point regular after the brand name runs only when a brand
    // is set, so without one the general data itself has to leave that font.
    EXPECT_EQ(s.font().size, 14);
    EXPECT_FALSE(s.font().bold);
    EXPECT_EQ(s.drawWidth(), 2);
}

TEST(MaterialsPageFrame, GeneralDataComesFromTheMaterialsHeadColumns)
{
    ProjectHeaderRecord head;
    // Each column gets its own name without the eight characters of "project_" as its value, so
    // project_location holds "location". Since the values all differ, two swapped columns would
    // show. The soil and sample columns are filled too, but no checked field may take their
    // values.
    for (const char *c : {"project_name", "project_location", "project_test", "project_check", "project_date",
                          "project_soil", "project_sample"})
        head.setValue(QString::fromLatin1(c), QString::fromLatin1(c).mid(8));
    const MaterialsGeneralData g = materialsGeneralData(head);
    EXPECT_EQ(g.project, "name");
    EXPECT_EQ(g.location, "location");
    EXPECT_EQ(g.tested, "test");
    EXPECT_EQ(g.checked, "check");
    EXPECT_EQ(g.date, "date");
}

TEST(MaterialsPageFrame, PrintedToPdfWithTheBrandOfTheProject)
{
    ReportProject f(QStringLiteral("WELDS_pdf.mdb"));
    ASSERT_TRUE(QDir(f.folder).mkdir(QStringLiteral("BrandList")));
    QImage logo(12, 12, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(f.folder + QStringLiteral("BrandList/geo.png")));
    // An empty text means that no error was reported.
    ASSERT_EQ(ensureBrandDatabase(f.folder), QString());
    {
        // The inner block ends this connection's life before the brand is stored and looked up for
        // printing.
        Database brands;
        ASSERT_TRUE(brands.open(brandDatabasePath(f.folder)));
        ASSERT_TRUE(brands.execBatch(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
                                     {{"1", "Khon Kaen Materials Lab", "geo.png"}}));
    }
    // The same "geo.png" names the image file, fills the last column of the brand row and is
    // stored in the project. lookupPageBrand uses the stored path to find both the row and the
    // logo, so the three must agree.
    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("geo.png")));

    MessageCapture messages;
    const QString pdf = f.folder + QStringLiteral("WELDS_pdf.pdf");
    // The brand arrives as an argument, so the callback draws what the printing code found for the
    // project instead of building a brand itself.
    const auto draw = [](Surface &s, const PageBrand &brand) {
        DrawMaterialsPageHeader(s, weldFrame(), brand, MaterialsFrameOptions::forPrintOn11520(1));
    };
    ASSERT_TRUE(PrintReportDocument(nullptr, f.project, pdf, draw, PrintTo::Pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = pdfPageText(pdf, 1);
    for (const char *v : {"MATERIALS TESTING LABORATORY PROGRAM", "Test for Property of Welds",
                          "Khon Kaen Materials Lab", "Page : 1", "Bridge 4", "Checked by", "01/02/2026"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(v))) << v << "\n" << text.toStdString();
}

TEST(MaterialsDataPages, ContinuationPagesRepeatTheWholeHeaderOrTheShortOne)
{
    // The body starts two continuation pages; the project name (" : Bridge 4") stands only in the whole header's
    // general data.
    for (const bool full : {false, true}) {
        RecordingSurface s;
        DrawMaterialsDataPages(s, weldFrame(), PageBrand(), QDate(2026, 12, 14), 710, full,
                               [](const std::function<void()> &nextPage) {
                                   // Starting on page 1, two calls lead to pages 2 and 3; the
                                   // second shows that the page number keeps counting.
                                   nextPage();
                                   nextPage();
                               });
        EXPECT_EQ(s.page(), 3) << full;
        // The first page carries the whole header whichever form the continuation pages take.
        EXPECT_TRUE(findText(s, QStringLiteral(" : Bridge 4"), 1)) << full;
        for (int page = 2; page <= 3; ++page) {
            EXPECT_TRUE(findText(s, QStringLiteral("Page : %1").arg(page), page)) << full << page;
            EXPECT_TRUE(findText(s, QStringLiteral("Test for Property of Welds"), page)) << full << page;
            // Comparing with the flag checks both ways: the general data must be there when the
            // whole header is asked for and absent when the short one is.
            EXPECT_EQ(findText(s, QStringLiteral(" : Bridge 4"), page).has_value(), full) << full << page;
        }
    }
}

TEST(LoadAndThreeReadings, HeadingsAndValuesStandCentredInTheirQuartersAndAWideValueShrinksOnlyWhenFitted)
{
    TextTable readings(2, 4);
    // Thirty digits without a blank are wider than a quarter of the table at 13 point and offer no
    // place to break between words.
    const QString wide = QStringLiteral("123456789012345678901234567890");
    const QStringList rows[2] = {
        {QStringLiteral("250"), QStringLiteral("1.20"), QStringLiteral("1.35"), QStringLiteral("1.50")},
        {QStringLiteral("500"), QStringLiteral("2.40"), QStringLiteral("2.70"), wide}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            readings.setCell(r, c, rows[r][c]);
    for (const bool fit : {false, true}) {
        RecordingSurface s;
        // The table is drawn in the font the caller has set, so face and size are chosen before
        // the call.
        s.setFontName(QStringLiteral("DilleniaUPC"));
        s.setFontSize(13);
        DrawLoadAndThreeReadings(s, readings, 0, 2, 0, 4400, QStringLiteral("Deformation (mm)"), fit);
        // Four equal columns between 500 and the width less 500: column c spans 500 + c W / 4 to 500 + (c + 1) W / 4.
        const double W = s.scaleWidth() - 1000;
        auto centreOf = [&](const QString &text) { return textItem(s, text).box.center().x(); };
        EXPECT_NEAR(centreOf(QStringLiteral("Load")), 500 + W / 8, 20) << fit;
        // This heading spans the three reading columns, from W / 4 to W, with its middle at 5 W /
        // 8. That is also the middle of the third column, from W / 2 to 3 W / 4, so "No. 2" and
        // "2.70" share the expected place.
        EXPECT_NEAR(centreOf(QStringLiteral("Deformation (mm)")), 500 + 5 * W / 8, 20) << fit;
        EXPECT_NEAR(centreOf(QStringLiteral("No. 2")), 500 + 5 * W / 8, 20) << fit;
        EXPECT_NEAR(centreOf(QStringLiteral("2.70")), 500 + 5 * W / 8, 20) << fit;
        // The heading rows take rows 0 and 1, the readings rows 2 and 3, each as high as an "n".
        const double n = s.textHeight(QStringLiteral("n"));
        // "500" is the load of the second reading: two heading rows and one reading row stand
        // above it, hence three row heights below 4400.
        EXPECT_NEAR(textItem(s, QStringLiteral("500")).p1.y(), 4400 + 3 * n, 1) << fit;
        const RecordedItem w = textItem(s, wide);
        // Comparing with fit also proves the unfitted case: there the value must really run wider
        // than its column and keep its 13 points.
        EXPECT_EQ(w.box.width() <= W / 4, fit) << fit;
        EXPECT_EQ(w.pointSize < 13, fit) << fit;
        // This value shares the last column with the wide one, so its size shows that shrinking
        // applies to a single value and not to the column.
        EXPECT_DOUBLE_EQ(textItem(s, QStringLiteral("1.50")).pointSize, 13) << fit;
    }
}

} // namespace
} // namespace gv
