/*
 * Checks the small preview and the printing of a report with a real window and a project in a
 * program folder. The fixture's page routines log their names and its print routine counts, so a
 * test can read from drawn and prints what a key has done. Clicks are made by emitting the
 * window's signals. A closed window is deleted later through the event queue, so the tests send
 * the deferred deletes before they expect the pointer to be null.
 */
#include "frame/smallpreview.h"

#include "frame/brands.h"
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "frame/reportprint.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include "frame/reporttesting.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

// A program folder with a project; each page routine prints its own name so the shown page can be told.
struct SmallPreviewFixture : reporttest::ReportProject {
    QStringList drawn;
    int prints = 0;

    SmallPreviewFixture() : ReportProject(QStringLiteral("DIRECT_p.mdb")) {}

    PreviewWindow::PageRoutine page(const QString &name)
    {
        // The routine holds a pointer to the fixture, so the fixture has to outlive the window
        // that calls it.
        return [this, name](Surface &s, const PageBrand &) {
            drawn << name;
            s.setCurrentX(1000);
            s.setCurrentY(1000);
            s.print(name);
        };
    }
    SmallPreviewPages pages()
    {
        return {page(QStringLiteral("one")),
                {{QStringLiteral("no1"), page(QStringLiteral("specimen 1"))},
                 {QStringLiteral("no2"), page(QStringLiteral("specimen 2"))}},
                [this] { ++prints; }};
    }
};

TEST(SmallPreviewToolbar, LayoutsCarryTheirCaptionsAndKeys)
{
    const SmallPreviewToolbar four = menuPreviewToolbar(
        QStringLiteral("Graph"), {{QStringLiteral("Specimen 1"), QStringLiteral("no1")}});
    // Asserted rather than expected: on a shorter list the indexing below would run past the end.
    ASSERT_EQ(four.buttons.size(), 4);
    const QStringList captions{four.buttons[0].caption, four.buttons[1].caption, four.buttons[2].caption,
                               four.buttons[3].caption};
    EXPECT_EQ(captions, QStringList({"Page 1", "Graph", "Print", "Close"}));
    EXPECT_EQ(four.buttons[1].key, QStringLiteral("mn2"));
    EXPECT_EQ(four.buttons[1].menu.size(), 1);
    EXPECT_EQ((QStringList{four.pageKey, four.printKey, four.closeKey}), QStringList({"mn1", "mn3", "mn4"}));

    const SmallPreviewToolbar three = plainPreviewToolbar(QStringLiteral("Page "));
    ASSERT_EQ(three.buttons.size(), 3);
    EXPECT_EQ(three.buttons[0].caption, QStringLiteral("Page "));
    EXPECT_EQ((QStringList{three.pageKey, three.printKey, three.closeKey}), QStringList({"mn1", "mn2", "mn3"}));
}

TEST(SmallPreviewToolbar, KeysRedrawPageOnePrintOrCloseAndMenuEntriesSwitchPages)
{
    SmallPreviewFixture f;
    QPointer<PreviewWindow> window;
    const SmallPreviewToolbar bar = menuPreviewToolbar(
        QStringLiteral("Graph"), {{QStringLiteral("Specimen 1"), QStringLiteral("no1")},
                                  {QStringLiteral("Specimen 2"), QStringLiteral("no2")}});
    PreviewWindow *w = ShowSmallPreview(window, f.project, bar, f.pages(), nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    // Opening the window draws page 1 by itself, and only once.
    EXPECT_EQ(f.drawn, QStringList({"one"}));
    // No pages are passed here; the open window keeps the routines of the first call, as the
    // clicks further down show.
    EXPECT_EQ(ShowSmallPreview(window, f.project, bar, {}, nullptr), w); // brought up, not loaded again
    EXPECT_EQ(f.drawn.size(), 1);

    // The drop-down button itself, keys off by case or blanks, and unknown entries do nothing.
    for (const char *key : {"mn2", "MN1", "mn1 ", " mn3", "Mn4", "no3"}) {
        // Each key goes through both signals, because buttons and menu entries are looked up in
        // different places.
        emit w->buttonClicked(QString::fromLatin1(key));
        emit w->menuClicked(QString::fromLatin1(key));
    }
    EXPECT_EQ(f.drawn.size(), 1);
    EXPECT_EQ(f.prints, 0);

    // A menu entry shows its page; printing leaves it shown; the page key returns to page 1 at full size.
    emit w->menuClicked(QStringLiteral("no2"));
    EXPECT_EQ(f.drawn.last(), QStringLiteral("specimen 2"));
    // Kept to compare after the print: an equal image and still two drawings mean that printing
    // left the shown page alone.
    const QImage second = w->pageImage();
    emit w->buttonClicked(QStringLiteral("mn3"));
    EXPECT_EQ(f.prints, 1);
    EXPECT_EQ(w->pageImage(), second);
    EXPECT_EQ(f.drawn.size(), 2);
    // The zoom gives the first click a full size to restore, and the second click shows that page
    // 1 is drawn again even when it is already shown. "one", "specimen 2" and these two clicks
    // make four drawings.
    w->ZoomPreview(2);
    for (int i = 0; i < 2; ++i) {
        emit w->buttonClicked(QStringLiteral("mn1"));
        EXPECT_EQ(f.drawn.last(), QStringLiteral("one"));
        EXPECT_TRUE(w->isFullSize());
        EXPECT_EQ(w->scaleText(), QString());
    }
    EXPECT_EQ(f.drawn.size(), 4);

    // The toolbar's menu entry reaches the same page through the widget.
    auto *dropDown = w->findChild<QToolButton *>(QStringLiteral("mn2"));
    ASSERT_TRUE(dropDown && dropDown->menu());
    dropDown->menu()->actions().at(0)->trigger();
    EXPECT_EQ(f.drawn.last(), QStringLiteral("specimen 1"));

    emit w->buttonClicked(QStringLiteral("mn4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(SmallPreviewToolbar, ThreeButtonLayoutPrintsWithItsOwnKey)
{
    SmallPreviewFixture f;
    QPointer<PreviewWindow> window;
    PreviewWindow *w = ShowSmallPreview(window, f.project, plainPreviewToolbar(), f.pages(), nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    emit w->buttonClicked(QStringLiteral("mn3")); // the close key here, not print
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(f.prints, 0);

    // The pointer went null with the closed window, so this call opens a second window on the same
    // fixture.
    w = ShowSmallPreview(window, f.project, plainPreviewToolbar(), f.pages(), nullptr, a4PageMetrics());
    emit w->buttonClicked(QStringLiteral("mn2"));
    EXPECT_EQ(f.prints, 1);
    EXPECT_FALSE(window.isNull());
    // Without a parent nothing else deletes this window, and its routines point into the fixture,
    // so it goes before the fixture does.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ReportDocument, BrandProblemsAbortBeforeTheFirstPageAndTheResultGoesBesideTheProject)
{
    SmallPreviewFixture f;
    // Captures the message boxes, so that their number, icon and text can be checked.
    MessageCapture messages;
    int drawn = 0;
    const ReportDocument draw = [&](Surface &s, const PageBrand &) {
        ++drawn;
        s.print(QStringLiteral("one page"));
    };
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Vornash"));
    // The fixture's folder ends in a slash and is the program folder too, so the two names differ
    // only in their base: the project's, or the program's when there is no project path.
    EXPECT_EQ(pdf, f.folder + QStringLiteral("DIRECT_p.pdf"));
    EXPECT_EQ(reportPdfFile(QString(), QStringLiteral("Vornash")), f.folder + QStringLiteral("Vornash.pdf"));

    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("gone.png")));
    EXPECT_FALSE(PrintReportDocument(nullptr, f.project, pdf, draw, PrintTo::Pdf));
    // No page drawn and no file written: the brand lookup ended the print before the job was made.
    EXPECT_EQ(drawn, 0);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().icon, Messages::Icon::Critical);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The report was not printed: ")));

    // A brand of blanks alone is no problem: the report prints, and the second box names the file
    // that was written.
    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("    ")));
    EXPECT_TRUE(PrintReportDocument(nullptr, f.project, pdf, draw, PrintTo::Pdf));
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().text.contains(pdf));
}

} // namespace
} // namespace gv
