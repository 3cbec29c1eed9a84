#include "frame/preview.h"

#include "frame/brands.h"
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "platform/messages.h"

#include "frame/reporttesting.h"

#include <QDir>
#include <QTemporaryDir>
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
        EXPECT_TRUE(db.execBatch(QStringLiteral("INSERT INTO BrandList1 VALUES (?, ?, ?)"),
                                 {{"1", "Geo Lab", "geo.png"}, {"2", "Lost Logo", "lost.png"},
                                  {"3", "O'Brien Lab", "obrien.png"}}));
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

TEST(PreviewWindow, OpensWithoutABrandWhenTheBrandCannotBeDrawn)
{
    // No "BrandList.mdb" at all: an empty one is made and the page is drawn without a brand.
    PreviewFixture bare(false);
    ASSERT_TRUE(storeBrand(bare.project, QStringLiteral("geo.png")));
    {
        const auto w = bare.window();
        EXPECT_TRUE(w->brandNames().isEmpty());
        EXPECT_EQ(bare.drawn, 1);
        EXPECT_EQ(bare.drawnBrands.last(), QString());
        EXPECT_FALSE(w->brandProblem().isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(brandDatabasePath(bare.folder)));

    // A brand deleted after it was chosen.
    PreviewFixture f;
    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("deleted.png")));
    const auto w = f.window();
    EXPECT_EQ(f.drawnBrands.last(), QString());
    EXPECT_FALSE(w->brandProblem().isEmpty());
}

} // namespace
} // namespace gv
