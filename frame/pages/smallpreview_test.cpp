#include "frame/pages/smallpreview.h"

#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include "frame/form/handclicks.h"
#include "frame/pages/reporttesting.h"

#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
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

// The captions and keys of a toolbar's buttons, one "caption:key" a button, drop-down entries in brackets.
QStringList layoutOf(const SmallPreviewToolbar &bar)
{
    QStringList out;
    for (const PreviewButton &b : bar.buttons) {
        QString text = b.caption + u':' + b.key;
        for (const auto &entry : b.menu)
            text += QStringLiteral(" [%1:%2]").arg(entry.first, entry.second);
        out << text;
    }
    return out;
}

TEST(SmallPreviewToolbar, LayoutsCarryTheirCaptionsAndKeys)
{
    const struct {
        const char *name;
        SmallPreviewToolbar bar;
        QStringList buttons;
        QStringList pageOtherPrintClose;
    } layouts[] = {
        {"drop-down",
         menuPreviewToolbar(QStringLiteral("Graph"), {{QStringLiteral("Specimen 1"), QStringLiteral("no1")}}),
         {"Page 1:mn1", "Graph:mn2 [Specimen 1:no1]", "Print:mn3", "Close:mn4"},
         {"mn1", "", "mn3", "mn4"}},
        {"three buttons",
         plainPreviewToolbar(QStringLiteral("Page ")),
         {"Page :mn1", "Print:mn2", "Close:mn3"},
         {"mn1", "", "mn2", "mn3"}},
        {"page menu",
         pageMenuPreviewToolbar(3),
         {"Page :mn1 [Page 1:mnPage1] [Page 2:mnPage2] [Page 3:mnPage3]", "Graph:mn2", "Print:mn3", "Close:mn4"},
         {"", "mn2", "mn3", "mn4"}},
        {"two pages",
         twoPagePreviewToolbar(),
         {"Page 1:mn1", "Page 2:mn2", "Print:mn3", "Close:mn4"},
         {"mn1", "mn2", "mn3", "mn4"}},
        {"two pages, consistency captions",
         twoPagePreviewToolbar(QStringLiteral("Page1"), QStringLiteral("Page2")),
         {"Page1:mn1", "Page2:mn2", "Print:mn3", "Close:mn4"},
         {"mn1", "mn2", "mn3", "mn4"}},
    };
    for (const auto &l : layouts) {
        EXPECT_EQ(layoutOf(l.bar), l.buttons) << l.name;
        EXPECT_EQ((QStringList{l.bar.pageKey, l.bar.otherPageKey, l.bar.printKey, l.bar.closeKey}),
                  l.pageOtherPrintClose)
            << l.name;
    }
    EXPECT_EQ(layoutOf(pageMenuPreviewToolbar(2))[0], QStringLiteral("Page :mn1 [Page 1:mnPage1] [Page 2:mnPage2]"));
}

TEST(SmallPreviewToolbar, KeysRedrawPageOnePrintOrCloseAndMenuEntriesSwitchPages)
{
    SmallPreviewFixture f;
    QPointer<PreviewWindow> window;
    const SmallPreviewToolbar bar =
        menuPreviewToolbar(QStringLiteral("Graph"), {{QStringLiteral("Specimen 1"), QStringLiteral("no1")},
                                                     {QStringLiteral("Specimen 2"), QStringLiteral("no2")}});
    PreviewWindow *w = ShowSmallPreview(window, f.project, bar, f.pages(), nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    EXPECT_EQ(f.drawn, QStringList({"one"}));
    // Brought up, not loaded again: the page shown is drawn anew from what it reads now.
    EXPECT_EQ(ShowSmallPreview(window, f.project, bar, {}, nullptr), w);
    EXPECT_EQ(f.drawn, QStringList({"one", "one"}));

    // The drop-down button itself, keys off by case or blanks, and unknown entries do nothing; the unknown ones, which
    // no hand can press, are sent as the toolbar's signals.
    clickToolbarKey(w, QStringLiteral("mn2"));
    for (const char *key : {"MN1", "mn1 ", " mn3", "Mn4", "no3"})
        emit w->buttonClicked(QString::fromLatin1(key));
    for (const char *key : {"mn2", "MN1", "mn1 ", " mn3", "Mn4", "no3"})
        emit w->menuClicked(QString::fromLatin1(key));
    EXPECT_EQ(f.drawn.size(), 2);
    EXPECT_EQ(f.prints, 0);

    // A menu entry shows its page; printing leaves it shown; the page key returns to page 1 at full size.
    chooseToolbarEntry(w, QStringLiteral("no2"));
    EXPECT_EQ(f.drawn.last(), QStringLiteral("specimen 2"));
    const QImage second = w->pageImage();
    clickToolbarKey(w, QStringLiteral("mn3"));
    EXPECT_EQ(f.prints, 1);
    EXPECT_EQ(w->pageImage(), second);
    EXPECT_EQ(f.drawn.size(), 3);
    w->ZoomPreview(2);
    for (int i = 0; i < 2; ++i) {
        clickToolbarKey(w, QStringLiteral("mn1"));
        EXPECT_EQ(f.drawn.last(), QStringLiteral("one"));
        EXPECT_TRUE(w->isFullSize());
        EXPECT_EQ(w->scaleText(), QString());
    }
    EXPECT_EQ(f.drawn.size(), 5);

    // The first entry of the "Graph" drop-down.
    auto *dropDown = w->findChild<QToolButton *>(QStringLiteral("mn2"));
    ASSERT_TRUE(dropDown && dropDown->menu());
    ASSERT_EQ(dropDown->menu()->actions().at(0)->objectName(), QStringLiteral("no1"));
    chooseToolbarEntry(w, QStringLiteral("no1"));
    EXPECT_EQ(f.drawn.last(), QStringLiteral("specimen 1"));

    clickToolbarKey(w, QStringLiteral("mn4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(SmallPreviewToolbar, ThreeButtonLayoutPrintsWithItsOwnKey)
{
    SmallPreviewFixture f;
    QPointer<PreviewWindow> window;
    PreviewWindow *w = ShowSmallPreview(window, f.project, plainPreviewToolbar(), f.pages(), nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    clickToolbarKey(w, QStringLiteral("mn3")); // the close key here, not print
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(f.prints, 0);

    w = ShowSmallPreview(window, f.project, plainPreviewToolbar(), f.pages(), nullptr, a4PageMetrics());
    clickToolbarKey(w, QStringLiteral("mn2"));
    EXPECT_EQ(f.prints, 1);
    EXPECT_FALSE(window.isNull());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One click of a table of toolbar clicks and what it must do: the page it draws (none: the shown page stays),
// whether it prints and whether it closes the window.
struct Click {
    bool menu;
    const char *key;
    const char *draws;
    bool prints = false;
    bool closes = false;
};

// Opens the preview on `bar` and `pages`, then runs the clicks on its toolbar in order; a click that
// closes the window is followed by opening it again.
void runClicks(SmallPreviewFixture &f, const SmallPreviewToolbar &bar, const SmallPreviewPages &pages,
               const std::vector<Click> &clicks)
{
    QPointer<PreviewWindow> window;
    PreviewWindow *w = ShowSmallPreview(window, f.project, bar, pages, nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    ASSERT_EQ(f.drawn, QStringList({"page 1"}));
    // The toolbar's own keys and entries are pressed by hand; any other is sent as the toolbar's signal.
    QStringList buttonKeys, menuKeys;
    for (const PreviewButton &b : bar.buttons) {
        buttonKeys << b.key;
        for (const auto &entry : b.menu)
            menuKeys << entry.second;
    }
    for (const Click &c : clicks) {
        const QString key = QString::fromLatin1(c.key);
        const QString what = (c.menu ? QStringLiteral("menu ") : QStringLiteral("button ")) + u'"' + key + u'"';
        const qsizetype drawnBefore = f.drawn.size();
        const int printsBefore = f.prints;
        const QImage shown = w->pageImage();
        w->ZoomPreview(1);
        if (c.menu && menuKeys.contains(key))
            chooseToolbarEntry(w, key);
        else if (!c.menu && buttonKeys.contains(key))
            clickToolbarKey(w, key);
        else if (c.menu) // an unknown entry, which no hand can choose
            emit w->menuClicked(key);
        else // an unknown key, which no hand can press
            emit w->buttonClicked(key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(f.prints, printsBefore + (c.prints ? 1 : 0)) << what.toStdString();
        EXPECT_EQ(window.isNull(), c.closes) << what.toStdString();
        if (c.closes) {
            w = ShowSmallPreview(window, f.project, bar, pages, nullptr, a4PageMetrics());
            EXPECT_EQ(f.drawn.last(), QStringLiteral("page 1")) << "opened again on page 1";
            continue;
        }
        if (c.draws) {
            ASSERT_EQ(f.drawn.size(), drawnBefore + 1) << what.toStdString();
            EXPECT_EQ(f.drawn.last(), QString::fromUtf8(c.draws)) << what.toStdString();
            EXPECT_TRUE(w->isFullSize()) << what.toStdString();
            EXPECT_EQ(w->scaleText(), QString()) << what.toStdString();
        } else {
            // Nothing drawn: the same page stays, still scaled as chosen.
            EXPECT_EQ(f.drawn.size(), drawnBefore) << what.toStdString();
            EXPECT_EQ(w->pageImage(), shown) << what.toStdString();
            EXPECT_FALSE(w->isFullSize()) << what.toStdString();
        }
    }
    if (window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(SmallPreviewToolbar, PageMenuToolbarKeys)
{
    SmallPreviewFixture f;
    SmallPreviewPages pages;
    pages.firstPage = f.page(QStringLiteral("page 1"));
    for (int k = 1; k <= 3; ++k)
        pages.menuPages.append({QStringLiteral("mnPage%1").arg(k), f.page(QStringLiteral("page %1").arg(k))});
    pages.otherPage = f.page(QStringLiteral("graph"));
    pages.print = [&f] { ++f.prints; };

    runClicks(f, pageMenuPreviewToolbar(3), pages,
              {{false, "mn1", nullptr}, // the "Page " button itself
               {false, "mn2", "graph"},
               {true, "mnPage2", "page 2"},
               {true, "mnPage3", "page 3"},
               {false, "mn3", nullptr, true}, // printing keeps the page shown
               {true, "mnPage1", "page 1"},
               {false, "mn2", "graph"}, // again: drawn anew
               {true, "mnPage4", nullptr},
               {true, "mnpage1", nullptr},
               {true, "mn2", nullptr},
               {false, "mnPage1", nullptr},
               {false, "MN2", nullptr},
               {false, "mn3 ", nullptr},
               {false, "Mn4", nullptr},
               {false, "mn4", nullptr, false, true}});
    EXPECT_EQ(f.prints, 1);
}

TEST(SmallPreviewToolbar, TwoPageToolbarKeys)
{
    SmallPreviewFixture f;
    SmallPreviewPages pages;
    pages.firstPage = f.page(QStringLiteral("page 1"));
    pages.otherPage = f.page(QStringLiteral("page 2"));
    pages.print = [&f] { ++f.prints; };

    runClicks(f, twoPagePreviewToolbar(QStringLiteral("Page1"), QStringLiteral("Page2")), pages,
              {{false, "mn2", "page 2"},
               {false, "mn2", "page 2"},
               {false, "mn3", nullptr, true},
               {false, "mn1", "page 1"},
               {false, "mn3", nullptr, true},
               {true, "mn1", nullptr},
               {false, "mn5", nullptr},
               {false, " mn2", nullptr},
               {false, "MN1", nullptr},
               {false, "mn4", nullptr, false, true},
               {false, "mn2", "page 2"}});
    EXPECT_EQ(f.prints, 2);
}

TEST(SmallPreviewToolbar, AMenuEntryThatMayNotDrawLeavesTheShownPage)
{
    // The remolded specimen's page is offered only while its proving ring constant is not 0.
    SmallPreviewFixture f;
    bool remolded = false;
    SmallPreviewPages pages;
    pages.firstPage = f.page(QStringLiteral("page 1"));
    pages.menuPages = {
        {QStringLiteral("mnPage1"), f.page(QStringLiteral("page 1"))},
        {QStringLiteral("mnPage2"), f.page(QStringLiteral("remolded")), [&remolded] { return remolded; }}};
    pages.otherPage = f.page(QStringLiteral("results"));

    QPointer<PreviewWindow> window;
    PreviewWindow *w = ShowSmallPreview(window, f.project, pageMenuPreviewToolbar(2), pages, nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    EXPECT_EQ(PreviewToolbarClick(*w, pageMenuPreviewToolbar(2), pages, QStringLiteral("mn2")),
              PreviewAction::OtherPage);
    const QImage results = w->pageImage();
    EXPECT_EQ(PreviewMenuClick(*w, pages, QStringLiteral("mnPage2")), PreviewAction::Nothing);
    EXPECT_EQ(w->pageImage(), results);
    remolded = true;
    EXPECT_EQ(PreviewMenuClick(*w, pages, QStringLiteral("mnPage2")), PreviewAction::MenuPage);
    EXPECT_EQ(f.drawn, QStringList({"page 1", "results", "remolded"}));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SmallPreviewToolbar, APreviewBroughtForwardAgainShowsWhatItsPageReadsNow)
{
    // Page 2 shows a value of the form; the form changes it while the preview stands, and "Print Preview" brings the
    // preview forward again: page 2 is drawn anew at the scale the user chose, at the same place.
    SmallPreviewFixture f;
    QString value = QStringLiteral("15.31");
    SmallPreviewPages pages;
    pages.firstPage = f.page(QStringLiteral("page 1"));
    pages.otherPage = [&f, &value](Surface &s, const PageBrand &) {
        f.drawn << value;
        s.setCurrentX(1000);
        s.setCurrentY(1000);
        s.print(value);
    };
    QPointer<PreviewWindow> window;
    PreviewWindow *w =
        ShowSmallPreview(window, f.project, twoPagePreviewToolbar(), pages, nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    PreviewToolbarClick(*w, twoPagePreviewToolbar(), pages, QStringLiteral("mn2"));
    w->ZoomPreview(3);
    w->setScroll(0, w->verticalMaximum() / 2);
    const QString scale = w->scaleText();
    const QRectF place = w->shownPicture();
    const QImage before = w->scaledImage();

    value = QStringLiteral("25.00");
    EXPECT_EQ(ShowSmallPreview(window, f.project, twoPagePreviewToolbar(), pages, nullptr, a4PageMetrics()), w);
    EXPECT_EQ(f.drawn, QStringList({"page 1", "15.31", "25.00"}));
    EXPECT_EQ(w->scaleText(), scale);
    EXPECT_EQ(w->shownPicture(), place);
    EXPECT_NE(w->scaledImage(), before);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A maximised preview opened from a form does not stay above it: the form activated comes in front (the preview is
// not the form's transient window), and the preview still goes with the form.
TEST(SmallPreviewToolbar, TheFormComesInFrontOfItsOpenPreview)
{
    SmallPreviewFixture f;
    auto form = std::make_unique<QWidget>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QPointer<PreviewWindow> window;
    PreviewWindow *w = ShowSmallPreview(window, f.project, plainPreviewToolbar(), f.pages(), form.get(),
                                        a4PageMetrics());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(w->isMaximized());
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), nullptr);
    // Hidden and shown again (minimised and restored), it is still a window of its own.
    w->hide();
    w->show();
    EXPECT_EQ(w->windowHandle()->transientParent(), nullptr);
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(w->isVisible());
    form.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull());
}

TEST(SmallPreviewToolbar, OpeningPageByTheProgramsRuleWithItsCaption)
{
    // The window opens on the page the rule picks, or on none.
    SmallPreviewFixture f;
    for (const bool remoldedOnly : {true, false}) {
        f.drawn.clear();
        SmallPreviewPages pages;
        pages.firstPage = f.page(QStringLiteral("page 1"));
        pages.opening = [&f, remoldedOnly]() -> PreviewWindow::PageRoutine {
            return remoldedOnly ? f.page(QStringLiteral("remolded")) : PreviewWindow::PageRoutine();
        };
        QPointer<PreviewWindow> window;
        PreviewWindow *w = ShowSmallPreview(window, f.project, pageMenuPreviewToolbar(2), pages, nullptr,
                                            a4PageMetrics(), QStringLiteral("Field Density"));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Field Density"));
        EXPECT_EQ(f.drawn, remoldedOnly ? QStringList({"remolded"}) : QStringList());
        EXPECT_EQ(w->pageImage().isNull(), !remoldedOnly);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ReportDocument, ABrandProblemIsSaidOnceAndTheReportGoesWithoutItBesideTheProject)
{
    SmallPreviewFixture f;
    MessageCapture messages;
    int drawn = 0;
    const ReportDocument draw = [&](Surface &s, const PageBrand &) {
        ++drawn;
        s.print(QStringLiteral("one page"));
    };
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Vornash"));
    EXPECT_EQ(pdf, f.folder + QStringLiteral("DIRECT_p.pdf"));
    EXPECT_EQ(reportPdfFile(QString(), QStringLiteral("Vornash")), f.folder + QStringLiteral("Vornash.pdf"));

    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("gone.png")));
    EXPECT_TRUE(PrintReportDocument(
        nullptr, f.project, pdf,
        [&](Surface &s, const PageBrand &brand) {
            EXPECT_FALSE(brand.isSet());
            draw(s, brand);
        },
        PrintTo::Pdf));
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.boxes()[0].icon, Messages::Icon::Information);
    EXPECT_TRUE(messages.boxes()[0].text.contains(QStringLiteral("\"gone.png\"")));
    EXPECT_TRUE(messages.last().text.contains(pdf));
    QFile::remove(pdf);

    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("    ")));
    EXPECT_TRUE(PrintReportDocument(nullptr, f.project, pdf, draw, PrintTo::Pdf));
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(messages.count(), 3);
    EXPECT_TRUE(messages.last().text.contains(pdf));
}

} // namespace
} // namespace gv
