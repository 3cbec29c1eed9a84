// The unconfined compression report: the paging of a specimen sheet (frame bottoms, continuation pages, page
// numbers) with the order of the printed document, the previewed pages numbered as on paper, the repeated brand
// name of the hidden "Print Report", the printed results page read back with pdftotext, and the preview's opening
// rule and page menu from the main form.
#include "programs/unconfined/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/unconfined/form.h"
#include "programs/unconfined/graphs.h"
#include "programs/checks/handtesting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// Specimens with `undisturbed` and `remolded` readings whose dial readings 1001, 1002, ... (2001, ...) are unique
// texts; the remolded specimen is present when it has readings.
UnconfinedReportData report(int undisturbed, int remolded = 0)
{
    UnconfinedReportData d;
    d.frame.statusText = QStringLiteral("Database File is /data/UNCONFINED_a.mdb");
    const int counts[2] = {undisturbed, remolded};
    for (int k = 0; k < 2; ++k) {
        UnconfinedSpecimen &s = d.specimens[k];
        s.k = counts[k] > 0 ? QStringLiteral("0.5") : QStringLiteral("   ");
        s.readings = TextTable(std::max(counts[k], 1) + 1, kUnconfinedCols);
        for (int r = 1; r <= counts[k]; ++r)
            s.readings.setCell(r, ColDial, QString::number((k + 1) * 1000 + r));
    }
    d.results.com = QStringLiteral("1.14");
    d.results.su = QStringLiteral("0.57");
    d.results.sen = QStringLiteral("2.04");
    return d;
}

QString dial(int k, int r)
{
    return QString::number((k + 1) * 1000 + r);
}

// The graph of two specimens of three readings: axis numbers by the scale, a circle per reading, the blue curves
// from the origin; an unplotted graph is its two empty frames.
TEST(UnconfinedGraph, AxesPointsAndCurves)
{
    auto grid = [](const char *const stresses[3]) {
        TextTable t(4, kUnconfinedCols);
        for (int r = 1; r <= 3; ++r) {
            t.setCell(r, ColDial, QString::number(r * 100));
            t.setCell(r, ColStrain, QString::number(r * 1.5));
            t.setCell(r, ColStress, QString::fromLatin1(stresses[r - 1]));
        }
        return t;
    };
    const char *const u[3] = {"0.8", "1.2", "1.1"}, *const m[3] = {"0.3", "0.5", "0.45"};
    UnconfinedResults r;
    const UnconfinedPlot plot = PlotUnconfined(grid(u), grid(m), r).plot;
    // Emax 4.5 + 1 = 5.5 -> 6 divisions (halves to even); Smax 1.2 -> 0.5 a division, 1.2 / 0.5 + 1 = 3.4 -> 3.
    ASSERT_EQ(plot.strainCount, 6);
    ASSERT_EQ(plot.axis.count, 3);
    RecordingSurface s;
    const UnconfinedGraphLayout layout;
    DrawUnconfinedGraph(s, QRectF(QPointF(0, 0), layout.outer), plot);
    for (const char *label :
         {"0.00", "0.50", "1.00", "1.50", "0", " 1 ", " 6 ", "Axial Srain , %", "Vertical Stress , ksc"})
        EXPECT_EQ(countText(s, QString::fromLatin1(label), 0), 1) << label;
    EXPECT_EQ(s.ellipses().size(), 6u);
    int blue = 0;
    for (const RecordedItem &l : s.lines())
        blue += l.color == QColor(0, 0, 255);
    EXPECT_GT(blue, 2 * 300); // two curves in 0.01 % steps from 1.5 to 4.5 %
    RecordingSurface empty;
    DrawUnconfinedGraph(empty, QRectF(QPointF(0, 0), layout.outer), UnconfinedPlot());
    EXPECT_TRUE(empty.texts().empty());
    EXPECT_TRUE(empty.ellipses().empty());
}

// Strengths of hundreds of ksc: 152.72 at the top makes a step of 20 and round(152.72 / 20 + 1) = 9 divisions, so
// the top number is "180.00". On the form and with the plot 50 twips left on the results page, every stress number
// ends short of the plot's frame and clear of the upright caption.
TEST(UnconfinedGraph, StressNumbersOfHundredsStandClearOfThePlotAndTheCaption)
{
    TextTable t(4, kUnconfinedCols);
    const char *const stresses[3] = {"98.40", "152.72", "140.10"};
    for (int r = 1; r <= 3; ++r) {
        t.setCell(r, ColDial, QString::number(r * 100));
        t.setCell(r, ColStrain, QString::number(r * 2));
        t.setCell(r, ColStress, QString::fromLatin1(stresses[r - 1]));
    }
    UnconfinedResults results;
    const UnconfinedPlot plot = PlotUnconfined(t, TextTable(2, kUnconfinedCols), results).plot;
    ASSERT_DOUBLE_EQ(plot.axis.step, 20);
    ASSERT_EQ(plot.axis.count, 9);
    for (const double shift : {0.0, -50.0}) {
        SCOPED_TRACE(shift);
        RecordingSurface s;
        const UnconfinedGraphLayout layout(shift);
        DrawUnconfinedGraph(s, QRectF(QPointF(0, 0), layout.outer), plot, shift);
        const RecordedItem caption = textItem(s, QStringLiteral("Vertical Stress , ksc"));
        for (int i = 0; i <= 9; ++i) {
            const RecordedItem label = textItem(s, Format(i * 20.0, u"#0.00"));
            EXPECT_LT(label.box.right(), layout.plot.left()) << label.text.toStdString();
            EXPECT_GE(label.box.left(), caption.box.right()) << label.text.toStdString();
        }
        EXPECT_GE(caption.box.left(), 0);
    }
}

// A Sample Diameter printed smaller to fit its cell stands on its label's baseline.
TEST(UnconfinedReport, ASampleValuePrintedSmallerStandsOnItsLabelsBaseline)
{
    UnconfinedReportData d = report(3);
    d.specimens[0].sample.setCell(0, 1, QStringLiteral("123456.789"));
    RecordingSurface s;
    DrawUnconfinedSpecimenPage(s, d, Specimen::Undisturbed, PageBrand{}, UnconfinedPageOptions{});
    const auto label = findText(s, QStringLiteral("Sample Diameter"));
    const auto value = findText(s, QStringLiteral("123456.789"));
    ASSERT_TRUE(label && value);
    ASSERT_LT(value->pointSize, label->pointSize);
    EXPECT_NEAR(value->baseline.y(), label->baseline.y(), 1);
}

TEST(UnconfinedReport, SheetPagingAndPageNumbers)
{
    const double h = heightAt(12.5), h13 = heightAt(13);
    const struct {
        int readings, sheetPages, frameBottom;
    } cases[] = {{1, 1, 11}, {22, 1, 32}, {23, 1, 34}, {24, 2, 34}, {25, 2, 34}, {55, 3, 34}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.readings);
        EXPECT_EQ(specimenPageCount(c.readings), c.sheetPages);
        EXPECT_EQ(sheetFrameBottom(c.readings), c.frameBottom);
        RecordingSurface s;
        DrawUnconfinedReport(s, report(c.readings), PageBrand(), false, QDate(2026, 12, 14));
        // The undisturbed sheet, its continuation pages, then the results page (no remolded page: K reads 0).
        ASSERT_EQ(s.page(), c.sheetPages + 1);
        for (int page = 1; page <= s.page(); ++page)
            EXPECT_EQ(countText(s, QStringLiteral("Page : %1").arg(page), page), 1) << page;
        EXPECT_EQ(countText(s, QStringLiteral("Unconfined Compression Test"), s.page()), 1);
        EXPECT_EQ(countText(s, QStringLiteral("Unconfined Compressive Test"), 1), 1);
        EXPECT_EQ(countText(s, QStringLiteral("Penetration Test(Continue)"), 0), c.sheetPages - 1);
        // The first page's frame: from line 7 to its bottom line.
        bool frame = false;
        for (const RecordedItem &r : s.rects())
            if (r.page == 1 && std::abs(r.p1.y() - (4400 + 7 * h)) < 0.01)
                frame = std::abs(r.p2.y() - (4400 + c.frameBottom * h)) < 0.01;
        EXPECT_TRUE(frame);
        // Readings 1-24 on lines 10-33 of page 1; the rest 30 a page from line 4, regular.
        for (int r = 1; r <= c.readings; ++r) {
            const auto t = findText(s, dial(0, r), 0);
            ASSERT_TRUE(t) << r;
            const int page = r <= 24 ? 1 : 2 + (r - 25) / 30;
            const double y = r <= 24 ? 4400 + (r + 9) * h : 4400 + (4 + (r - 25) % 30) * h13;
            EXPECT_EQ(t->page, page) << r;
            EXPECT_NEAR(t->p1.y(), y, 0.01) << r;
            EXPECT_FALSE(t->font.bold);
        }
    }
    // With the remolded specimen present: undisturbed 1-2, remolded 3, results 4.
    RecordingSurface s;
    DrawUnconfinedReport(s, report(25, 3), PageBrand(), false, QDate(2026, 12, 14));
    ASSERT_EQ(s.page(), 4);
    EXPECT_EQ(countText(s, QStringLiteral("Remolded Sample"), 3), 1);
    EXPECT_EQ(findText(s, dial(1, 3), 0)->page, 3);
    EXPECT_EQ(countText(s, QStringLiteral("Page : 4"), 4), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Sensitivity"), 4), 1);
    EXPECT_EQ(countText(s, QStringLiteral("2.04"), 4), 1);
}

// Readings kept after a blank dial reading are printed where they were typed: reading 4's dial reading cleared, 5 and
// 6 typed, and a 7th with only its ring reading; the sheet runs to reading 7, each on its own line.
TEST(UnconfinedReport, ReadingsKeptAfterABlankDialReadingArePrinted)
{
    UnconfinedReportData d = report(6);
    d.specimens[0].readings.setRows(9);
    d.specimens[0].readings.setCell(4, ColDial, QStringLiteral("   "));
    d.specimens[0].readings.setCell(7, ColRing, QStringLiteral("7777"));
    EXPECT_EQ(sheetRows(d.specimens[0]), 7);
    RecordingSurface s;
    DrawUnconfinedReport(s, d, PageBrand(), false, QDate(2026, 12, 14));
    const double h = heightAt(12.5);
    for (const auto &[text, r] :
         {std::pair{dial(0, 3), 3}, {dial(0, 5), 5}, {dial(0, 6), 6}, {QStringLiteral("7777"), 7}}) {
        const auto t = findText(s, text, 1);
        ASSERT_TRUE(t) << text.toStdString();
        EXPECT_NEAR(t->p1.y(), 4400 + (r + 9) * h, 0.01) << text.toStdString();
    }
    EXPECT_FALSE(findText(s, dial(0, 4), 1));
}

TEST(UnconfinedReport, PreviewedPagesAreNumberedAsOnPaper)
{
    const UnconfinedReportData d = report(25, 3);
    const QList<PreviewWindow::PageRoutine> pages = unconfinedPreviewPages([d] { return d; });
    ASSERT_EQ(pages.size(), 3);
    RecordingSurface p1, p2, p3;
    pages[0](p1, PageBrand());
    pages[1](p2, PageBrand());
    pages[2](p3, PageBrand());
    EXPECT_EQ(countText(p1, QStringLiteral("Page : 1"), 0), 1);
    EXPECT_EQ(countText(p2, QStringLiteral("Page : 3"), 0), 1); // after the undisturbed sheet's two pages
    EXPECT_EQ(countText(p3, QStringLiteral("Page : 4"), 0), 1);
    EXPECT_EQ(countText(p1, QStringLiteral("Unconfined Compression Test"), 0), 1);
    // The preview shows readings 1-24 only, bold; nothing runs on.
    EXPECT_EQ(p1.page(), 1);
    const auto r24 = findText(p1, dial(0, 24), 0);
    ASSERT_TRUE(r24);
    EXPECT_TRUE(r24->font.bold);
    EXPECT_NEAR(r24->p1.y(), 4400 + 33 * heightAt(13), 0.01);
    EXPECT_FALSE(findText(p1, dial(0, 25), 0));
    EXPECT_TRUE(findText(p2, QStringLiteral("Remolded Sample"), 0));
}

TEST(UnconfinedReport, HiddenPrintReportRepeatsTheBrandNameOnEachSpecimen)
{
    RecordingSurface s;
    DrawUnconfinedReport(s, report(3, 3), sampleBrand(), true);
    for (int page : {1, 2}) {
        const auto again = findText(s, QStringLiteral("Geo Lab "), page); // as stored, bold 16
        ASSERT_TRUE(again) << page;
        EXPECT_EQ(again->font.size, 16);
        EXPECT_TRUE(again->font.bold);
        // Centred on 11520 by its own bold 16-point width.
        EXPECT_NEAR(again->p1.x(), (11520 - widthAt(QStringLiteral("Geo Lab"), 16, true)) / 2, 0.5);
    }
    EXPECT_EQ(countText(s, QStringLiteral("Geo Lab "), 3), 0);
}

// On the results page (page 5 after two sheets of two pages each) every value prints at one size, the page's own
// when it fits, and a unit stands at least a blank of that size after its value, inside the value's half of the table.
TEST(UnconfinedReport, ResultValuesShareOneSizeWithABlankBeforeTheirUnit)
{
    const struct {
        const char *name, *com, *su, *failure, *com1, *su1, *failure1, *sen;
    } cases[] = {
        {"short", "1.14", "0.57", "4.12", "0.56", "0.28", "6.00", "2.04"},
        {"wide and narrow", "12345.68", "6172.84", "4.12", "0.56", "0.28", "15.00", "22046.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UnconfinedReportData d = report(25, 25);
        UnconfinedResults &r = d.results;
        r.com = QString::fromLatin1(c.com), r.su = QString::fromLatin1(c.su),
        r.failure = QString::fromLatin1(c.failure);
        r.com1 = QString::fromLatin1(c.com1), r.su1 = QString::fromLatin1(c.su1);
        r.failure1 = QString::fromLatin1(c.failure1), r.sen = QString::fromLatin1(c.sen);
        RecordingSurface s;
        DrawUnconfinedReport(s, d, sampleBrand(), false);
        ASSERT_EQ(s.page(), 5);
        const double half = (s.scaleWidth() - 1000) / 2;
        const RecordedItem label = textItem(s, QStringLiteral("Undrained Shear Strength"));
        std::optional<double> size;
        for (const char *v : {c.com, c.su, c.failure, c.com1, c.su1, c.failure1, c.sen}) {
            SCOPED_TRACE(v);
            const auto value = findText(s, QString::fromLatin1(v), 5);
            ASSERT_TRUE(value);
            if (!size)
                size = value->font.size;
            EXPECT_EQ(value->font.size, *size);
            EXPECT_GE(value->font.size, 7);
            const double left = value->box.left() < 500 + half ? 500 : 500 + half;
            EXPECT_LE(value->box.right(), left + half);
            if (v == c.sen)
                continue;
            std::optional<RecordedItem> unit;
            for (const RecordedItem &t : s.texts())
                if (t.page == 5 && (t.text == QStringLiteral("ksc") || t.text == QStringLiteral("%")) &&
                    t.p1.y() == value->p1.y() && t.box.left() > value->box.left() && t.box.right() <= left + half)
                    unit = t;
            ASSERT_TRUE(unit);
            EXPECT_EQ(unit->font.size, *size);
            EXPECT_GE(unit->box.left() - value->box.right(), widthAt(QStringLiteral(" "), *size) - 0.5);
        }
        // Short values print at the size of the labels.
        if (std::string(c.name) == "short") {
            EXPECT_EQ(*size, label.font.size);
        }
    }
}

TEST(UnconfinedReport, PrintedResultsPageReadsBack)
{
    ReportProject f(QStringLiteral("UNCONFINED_pdf.mdb"));
    MessageCapture messages;
    UnconfinedReportData d = report(5, 4);
    d.results.com1 = QStringLiteral("0.56");
    d.results.failure = QStringLiteral("4.12");
    ASSERT_TRUE(PrintUnconfinedReport(nullptr, d, f.project, f.path, false, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("UNCONFINED_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page1 = pdfPageText(pdf, 1).simplified();
    for (const char *v : {"Undisturbed Sample", "Proving Ring Constant(K)", "Penetration Test", "Page : 1"})
        EXPECT_TRUE(page1.contains(QString::fromLatin1(v))) << v << "\n" << page1.toStdString();
    const QString page3 = pdfPageText(pdf, 3).simplified();
    for (const char *v :
         {"Unconfined Compression Test", "Unconfined Compressive Strength", "1.14", "0.56", "Undrained Shear Strength",
          "0.57", "Strain at Failure", "4.12", "Sensitivity", "2.04", "Page : 3"})
        EXPECT_TRUE(page3.contains(QString::fromLatin1(v))) << v << "\n" << page3.toStdString();
    EXPECT_TRUE(pdfPageText(pdf, 4).trimmed().isEmpty());
}

// The form's preview: the opening page by the ring constants, the page menu only for a present specimen,
// "Graph" the results page, "Close" closes.
TEST(UnconfinedPreview, OpeningRuleAndPageMenu)
{
    ReportProject f(QStringLiteral("UNCONFINED_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    UnconfinedForm form;
    form.Form_Load();
    auto *k = form.findChild<QLineEdit *>(QStringLiteral("txtK"));
    auto *k1 = form.findChild<QLineEdit *>(QStringLiteral("txtK1"));

    // Both constants 0: no page on opening, neither menu entry draws; "Graph" does.
    k->setText(QStringLiteral("0.0"));
    k1->clear();
    form.ShowPreview();
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    const QImage none = w->pageImage();
    chooseToolbarEntry(w, QStringLiteral("mnPage1"));
    chooseToolbarEntry(w, QStringLiteral("mnPage2"));
    EXPECT_EQ(w->pageImage(), none);
    clickToolbarKey(w, QStringLiteral("mn2"));
    const QImage graph = w->pageImage();
    EXPECT_NE(graph, none);
    QPointer<PreviewWindow> guard(w);
    clickToolbarKey(w, QStringLiteral("mn4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    // Only the remolded constant: the window opens on the remolded sheet; "Page 1" leaves it.
    k1->setText(QStringLiteral("1.5"));
    form.ShowPreview();
    w = form.previewWindow();
    ASSERT_TRUE(w);
    const QImage remolded = w->pageImage();
    EXPECT_NE(remolded, none);
    chooseToolbarEntry(w, QStringLiteral("mnPage1"));
    EXPECT_EQ(w->pageImage(), remolded);
    clickToolbarKey(w, QStringLiteral("mn1")); // the drop-down button itself draws nothing
    EXPECT_EQ(w->pageImage(), remolded);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "12 letters" reads 12: the undisturbed sheet opens; "Page 2" switches, "Page 1" comes back.
    k->setText(QStringLiteral("12abc"));
    form.ShowPreview();
    w = form.previewWindow();
    ASSERT_TRUE(w);
    const QImage undisturbed = w->pageImage();
    EXPECT_NE(undisturbed, remolded);
    chooseToolbarEntry(w, QStringLiteral("mnPage2"));
    EXPECT_EQ(w->pageImage(), remolded);
    chooseToolbarEntry(w, QStringLiteral("mnPage1"));
    EXPECT_EQ(w->pageImage(), undisturbed);
    w->close();
}

} // namespace
} // namespace gv
