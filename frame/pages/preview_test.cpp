#include "frame/pages/preview.h"

#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "platform/messages.h"

#include "frame/pages/reporttesting.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace gv {
namespace {

// A program folder with brands and logos, and a project whose page routine prints the brand name it gets.
struct PreviewFixture : reporttest::ReportProject {
    QStringList drawnBrands;
    int drawn = 0;

    explicit PreviewFixture(bool withBrands = true) : ReportProject(QStringLiteral("TRIAXIAL_p.mdb"))
    {
        if (!withBrands)
            return;
        EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("BrandList")));
        QImage logo(10, 10, QImage::Format_RGB32);
        logo.fill(Qt::green);
        EXPECT_TRUE(logo.save(folder + QStringLiteral("BrandList/geo.png")));
        EXPECT_TRUE(logo.save(folder + QStringLiteral("BrandList/obrien.png")));
        EXPECT_EQ(ensureBrandDatabase(folder), QString());
        Database db;
        EXPECT_TRUE(db.open(brandDatabasePath(folder)));
        EXPECT_TRUE(db.execBatch(
            QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
            {{"1", "Geo Lab", "geo.png"}, {"2", "Lost Logo", "lost.png"}, {"3", "O'Brien Lab", "obrien.png"}}));
    }

    std::unique_ptr<PreviewWindow> window(const PageMetrics &page = a4PageMetrics())
    {
        auto w = std::make_unique<PreviewWindow>(
            project, QList<PreviewButton>{{QStringLiteral("Close"), QStringLiteral("mn4"), {}}},
            [this](Surface &s, const PageBrand &brand) {
                ++drawn;
                drawnBrands << brand.name;
                s.setCurrentX(1000);
                s.setCurrentY(1000);
                s.print(QStringLiteral("page"));
            },
            QStringLiteral("Print Preview"), page);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->LoadPreviewBrands();
        return w;
    }
    QString storedBrand() { return project.query(QStringLiteral("SELECT project_brand FROM HEAD"))->values[0][0]; }
};

TEST(PreviewWindow, LoadListsBrandsAndDrawsPageOneAtPrinterSize)
{
    PreviewFixture f;
    const auto w = f.window();
    EXPECT_EQ(w->brandNames(), QStringList({"Geo Lab", "Lost Logo", "O'Brien Lab"}));
    EXPECT_EQ(f.drawn, 1);
    EXPECT_TRUE(w->isFullSize());
    EXPECT_EQ(w->scaleText(), QString());
    // A4 11900 x 16840 twips at 15 twips a pixel; scroll ranges are the page less the 10455 x 6975 viewport.
    EXPECT_EQ(w->pageImage().size(), QSize(793, 1123));
    EXPECT_EQ(w->horizontalMaximum(), 11900 - 10455);
    EXPECT_EQ(w->verticalMaximum(), 16840 - 6975);
    EXPECT_EQ(w->shownPicture(), QRectF(0, 0, 11900, 16840));
    w->setScroll(100, 450);
    EXPECT_EQ(w->shownPicture().topLeft(), QPointF(-100, -450));
}

TEST(PreviewWindow, ScalesAndPlacesThePageAsTheScaleSays)
{
    PreviewFixture f;
    const auto w = f.window();
    const struct {
        int index;
        double w, h, left, top;
        int hMax, vMax;
    } cases[] = {
        // 10 %: 1190 x 1684, centred, no scrolling.
        {0, 1190, 1684, (10455 - 1190) / 2.0, (6975 - 1684) / 2.0, 0, 0},
        // 25 %: 2975 x 4210, centred.
        {1, 2975, 4210, (10455 - 2975) / 2.0, (6975 - 4210) / 2.0, 0, 0},
        // 50 %: 5950 x 8420, at the top, centred across, scrolling down only.
        {2, 5950, 8420, (10455 - 5950) / 2.0, 0, 0, 8420 - 6975},
        // 75 %: 8925 x 12630.
        {3, 8925, 12630, (10455 - 8925) / 2.0, 0, 0, 12630 - 6975},
    };
    for (const auto &c : cases) {
        w->ZoomPreview(c.index);
        EXPECT_FALSE(w->isFullSize());
        EXPECT_EQ(w->shownPicture(), QRectF(c.left, c.top, c.w, c.h)) << c.index;
        EXPECT_EQ(w->horizontalMaximum(), c.hMax) << c.index;
        EXPECT_EQ(w->verticalMaximum(), c.vMax) << c.index;
        EXPECT_EQ(w->scaledImage().size(), QSize(qRound(c.w / 15), qRound(c.h / 15))) << c.index;
    }
    EXPECT_EQ(w->scaleText(), QStringLiteral("75%"));
    EXPECT_EQ(f.drawn, 1); // the scaled page is a copy; the page is not drawn again
    w->setScroll(0, 300);
    EXPECT_EQ(w->shownPicture().topLeft(), QPointF((10455 - 8925) / 2.0, -300));

    // Any page drawn returns to full size with the scale box emptied.
    w->showFirstPage();
    EXPECT_TRUE(w->isFullSize());
    EXPECT_EQ(w->scaleText(), QString());
}

// Turns the wheel by `delta` (120 a notch) over a widget, as the system delivers it.
void turnWheel(QWidget *over, QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
}

// A key as the user types it: to whichever widget has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

struct ShownPreview {
    PreviewFixture f;
    std::unique_ptr<PreviewWindow> w = f.window();
    QWidget *viewport = w->findChild<QWidget *>(QStringLiteral("Picture1"));
    QComboBox *scale = w->findChild<QComboBox *>(QStringLiteral("cboScale"));
    QComboBox *brands = w->findChild<QComboBox *>(QStringLiteral("imgcbList"));
    ShownPreview()
    {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    QPoint scroll() const
    {
        return {w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->value(),
                w->findChild<QScrollBar *>(QStringLiteral("VScroll1"))->value()};
    }
};

TEST(PreviewWindow, KeysAndWheelScrollThePage)
{
    ShownPreview p;
    ASSERT_EQ(QApplication::focusWidget(), p.viewport); // the page has the keys from the start
    // A4 at full size scrolls 0..1445 across and 0..9865 down; a line is 20 px (300 twips), a page the viewport.
    const int notch = QApplication::wheelScrollLines() * 300;
    const QString brandBefore = p.f.storedBrand();
    const struct {
        const char *what;
        QPoint from;
        std::function<void()> act;
        QPoint to;
    } cases[] = {
        {"PgDn", {0, 0}, [] { press(Qt::Key_PageDown); }, {0, 6975}},
        {"PgDn at the end", {0, 6975}, [] { press(Qt::Key_PageDown); }, {0, 9865}},
        {"PgUp", {0, 9865}, [] { press(Qt::Key_PageUp); }, {0, 9865 - 6975}},
        {"Down", {0, 1000}, [] { press(Qt::Key_Down); }, {0, 1300}},
        {"Up", {0, 1000}, [] { press(Qt::Key_Up); }, {0, 700}},
        {"Right", {0, 1000}, [] { press(Qt::Key_Right); }, {300, 1000}},
        {"Left at the edge", {100, 1000}, [] { press(Qt::Key_Left); }, {0, 1000}},
        {"End", {500, 0}, [] { press(Qt::Key_End); }, {500, 9865}},
        {"Home", {500, 5000}, [] { press(Qt::Key_Home); }, {500, 0}},
        {"Ctrl+End", {0, 0}, [] { press(Qt::Key_End, Qt::ControlModifier); }, {1445, 9865}},
        {"Ctrl+Home", {700, 5000}, [] { press(Qt::Key_Home, Qt::ControlModifier); }, {0, 0}},
        {"wheel down a notch",
         {0, 0},
         [&p] {
             turnWheel(p.viewport, {0, -120});
         },
         {0, notch}},
        {"wheel up a notch",
         {0, 5000},
         [&p] {
             turnWheel(p.viewport, {0, 120});
         },
         {0, 5000 - notch}},
        {"half a notch",
         {0, 0},
         [&p] {
             turnWheel(p.viewport, {0, -60});
         },
         {0, notch / 2}},
        {"shift+wheel across",
         {0, 0},
         [&p] {
             turnWheel(p.viewport, {0, -120}, Qt::ShiftModifier);
         },
         {notch, 0}},
        {"sideways wheel",
         {1000, 0},
         [&p] {
             turnWheel(p.viewport, {120, 0});
         },
         {1000 - notch, 0}},
        {"wheel over the page picture",
         {0, 0},
         [&p] {
             turnWheel(p.w->findChild<QWidget *>(QStringLiteral("picView")), {0, -120});
         },
         {0, notch}},
        {"wheel over the unfocused scale box",
         {0, 0},
         [&p] {
             turnWheel(p.scale, {0, -120});
         },
         {0, notch}},
        {"wheel over the unfocused brand box",
         {0, 0},
         [&p] {
             turnWheel(p.brands, {0, -120});
         },
         {0, notch}},
    };
    for (const auto &c : cases) {
        p.w->setScroll(c.from.x(), c.from.y());
        c.act();
        EXPECT_EQ(p.scroll(), c.to) << c.what;
        EXPECT_EQ(p.w->shownPicture().topLeft(), QPointF(-c.to.x(), -c.to.y())) << c.what;
    }
    // Neither box changed on the way: no scale chosen, no brand stored.
    EXPECT_TRUE(p.w->isFullSize());
    EXPECT_EQ(p.brands->currentIndex(), -1);
    EXPECT_EQ(p.f.storedBrand(), brandBefore);
    EXPECT_EQ(p.f.drawn, 1);
}

TEST(PreviewWindow, TroughClickMovesAScreenful)
{
    ShownPreview p;
    auto *bar = p.w->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
    EXPECT_EQ(p.scroll(), QPoint(0, 6975));
    auto *across = p.w->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 30, across->height() / 2));
    EXPECT_EQ(p.scroll(), QPoint(1445, 6975)); // a screenful is more than is left
}

TEST(PreviewWindow, TheScaleBoxChangesOnlyWithTheFocus)
{
    ShownPreview p;
    press(Qt::Key_Down);
    EXPECT_TRUE(p.w->isFullSize());
    p.scale->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(p.w->scaleText(), QStringLiteral("10%"));
    turnWheel(p.scale, {0, -120});
    EXPECT_EQ(p.w->scaleText(), QStringLiteral("25%"));
    // A click on the page gives the keys back to it.
    QTest::mouseClick(p.viewport, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), p.viewport);
}

TEST(PreviewWindow, WidePageTakesTheHeightForItsWidth)
{
    PreviewFixture f;
    const auto w = f.window(a4PageMetrics(Orientation::Landscape));
    w->ZoomPreview(3); // 16840 x 11900 page: 75 % gives 8925 wide and 12630 high
    EXPECT_EQ(w->shownPicture().size(), QSizeF(8925, 12630));
}

TEST(PreviewWindow, BrandChoiceStoresItsLogoNameAndRedrawsPageOne)
{
    PreviewFixture f;
    MessageCapture messages;
    const auto w = f.window();
    w->ZoomPreview(2);
    w->SelectReportBrand(2); // a name with an apostrophe is looked up safely
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(f.storedBrand(), QStringLiteral("obrien.png"));
    EXPECT_EQ(f.drawn, 2);
    EXPECT_EQ(f.drawnBrands.last(), QStringLiteral("O'Brien Lab"));
    EXPECT_TRUE(w->isFullSize());

    // A brand whose logo cannot be loaded stores nothing and says why.
    w->SelectReportBrand(1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Can't update this file."));
    EXPECT_EQ(messages.last().icon, Messages::Icon::Information);
    EXPECT_EQ(f.storedBrand(), QStringLiteral("obrien.png"));
    EXPECT_EQ(f.drawn, 2);
}

// The brand box shows the brand the pages carry: the project's own when the preview opens, the one chosen, and
// after a choice that is refused (its logo missing) the brand still in force.
TEST(PreviewWindow, TheBrandBoxShowsTheBrandThePagesCarry)
{
    PreviewFixture f;
    MessageCapture messages;
    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("geo.png")));
    const auto w = f.window();
    auto *box = w->findChild<QComboBox *>(QStringLiteral("imgcbList"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentText(), QStringLiteral("Geo Lab"));
    EXPECT_EQ(f.drawnBrands.last(), QStringLiteral("Geo Lab"));
    w->show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down); // "Lost Logo": its logo file is missing
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("cannot be loaded")))
        << messages.last().text.toStdString();
    EXPECT_EQ(box->currentText(), QStringLiteral("Geo Lab"));
    EXPECT_EQ(f.storedBrand(), QStringLiteral("geo.png"));
    QTest::keyClick(box, Qt::Key_End); // "O'Brien Lab"
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(box->currentText(), QStringLiteral("O'Brien Lab"));
    EXPECT_EQ(f.storedBrand(), QStringLiteral("obrien.png"));
    EXPECT_EQ(f.drawnBrands.last(), QStringLiteral("O'Brien Lab"));
}

// Brands added to the brand list while the preview is open (the launcher's Brand List) are offered as soon as the
// user comes to the box, and the one the box shows stays shown.
TEST(PreviewWindow, TheBrandBoxOffersBrandsAddedSinceItOpened)
{
    PreviewFixture f;
    MessageCapture messages;
    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("geo.png")));
    const auto w = f.window();
    w->show();
    auto *box = w->findChild<QComboBox *>(QStringLiteral("imgcbList"));
    ASSERT_TRUE(box);
    {
        QImage logo(10, 10, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        ASSERT_TRUE(logo.save(f.folder + QStringLiteral("BrandList/new.png")));
        Database db;
        ASSERT_TRUE(db.open(brandDatabasePath(f.folder)));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
                            {QStringLiteral("4"), QStringLiteral("New Lab"), QStringLiteral("new.png")}));
    }
    QTest::mousePress(box, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseRelease(box, Qt::LeftButton);
    EXPECT_EQ(w->brandNames(), QStringList({"Geo Lab", "Lost Logo", "O'Brien Lab", "New Lab"}));
    EXPECT_EQ(box->currentText(), QStringLiteral("Geo Lab"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(box->currentText(), QStringLiteral("New Lab"));
    EXPECT_EQ(f.storedBrand(), QStringLiteral("new.png"));
}

TEST(PreviewWindow, OpensWithoutABrandWhenTheBrandCannotBeDrawn)
{
    // No "BrandList.mdb" at all: an empty one is made and the page is drawn without a brand.
    // Either way the window says so once, naming the brand, and a page drawn later says nothing more.
    MessageCapture messages;
    PreviewFixture bare(false);
    ASSERT_TRUE(storeBrand(bare.project, QStringLiteral("geo.png")));
    {
        const auto w = bare.window();
        EXPECT_TRUE(w->brandNames().isEmpty());
        EXPECT_EQ(bare.drawn, 1);
        EXPECT_EQ(bare.drawnBrands.last(), QString());
        EXPECT_FALSE(w->brandProblem().isEmpty());
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, QStringLiteral("The brand \"geo.png\" is not in the brand list. The report is "
                                                       "shown and printed without its logo."));
        EXPECT_EQ(messages.last().icon, Messages::Icon::Information);
        w->showFirstPage();
        EXPECT_EQ(messages.count(), 1);
    }
    EXPECT_TRUE(QFileInfo::exists(brandDatabasePath(bare.folder)));

    // A brand deleted after it was chosen.
    PreviewFixture f;
    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("deleted.png")));
    const auto w = f.window();
    EXPECT_EQ(f.drawnBrands.last(), QString());
    EXPECT_FALSE(w->brandProblem().isEmpty());
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The brand \"deleted.png\" is not in the brand list.")));
}

// A chosen brand the pages cannot carry is said in sentences, each ended before the next: the reason (a logo file
// missing, a damaged brand list, named), then that the report goes without its logo.
TEST(PreviewWindow, ABrandLeftOffIsSaidInSentences)
{
    const QString outcome = QStringLiteral(" The report is shown and printed without its logo.");
    const struct {
        const char *name;
        std::function<void(PreviewFixture &)> spoil;
        std::function<QString(const PreviewFixture &)> reason;
    } cases[] = {
        {"its logo file missing",
         [](PreviewFixture &f) { ASSERT_TRUE(storeBrand(f.project, QStringLiteral("lost.png"))); },
         [](const PreviewFixture &f) {
             return QStringLiteral("The logo file \"%1BrandList/lost.png\" cannot be loaded: File not found.")
                 .arg(f.folder);
         }},
        {"the brand list damaged",
         [](PreviewFixture &f) {
             ASSERT_TRUE(storeBrand(f.project, QStringLiteral("geo.png")));
             // The brand table's page overwritten: the list's header still reads, its rows do not.
             QFile file(brandDatabasePath(f.folder));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_GE(file.size(), 8192);
             ASSERT_TRUE(file.seek(4096));
             ASSERT_EQ(file.write(QByteArray(4096, '\xff')), 4096);
         },
         [](const PreviewFixture &f) {
             return QStringLiteral("The brand list \"%1\" cannot be read: database disk image is malformed.")
                 .arg(brandDatabasePath(f.folder));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PreviewFixture f;
        ASSERT_NO_FATAL_FAILURE(c.spoil(f));
        MessageCapture messages;
        const auto w = f.window();
        EXPECT_EQ(f.drawnBrands.last(), QString());
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.reason(f) + outcome);
    }
}

// Without a form behind it, the preview still refuses to store a brand into a project file that is gone, in a
// sentence of its own: the file named, nothing said of typing, no file made.
TEST(PreviewWindow, ABrandChoiceOnAFileGoneIsRefusedInASentence)
{
    PreviewFixture f;
    MessageCapture messages;
    const auto w = f.window();
    w->show();
    const QString file = f.project.path();
    ASSERT_TRUE(QFile::remove(file));
    auto *box = w->findChild<QComboBox *>(QStringLiteral("imgcbList"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down); // "Geo Lab"
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("The brand \"Geo Lab\" could not be stored: the project file \"%1\" "
                                                   "is no longer there (or was replaced). Nothing was saved.")
                                        .arg(file));
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
} // namespace gv
