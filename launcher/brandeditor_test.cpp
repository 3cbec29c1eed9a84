#include "launcher/brandeditor.h"

#include "frame/brands.h"
#include "launcher/testfolder.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

class BrandEditorTest : public ::testing::Test {
protected:
    // A picture outside the program folder, as chosen with "...".
    QString picture(const char *name, Qt::GlobalColor color)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        const QString path = outside.filePath(QString::fromLatin1(name));
        image.save(path);
        return path;
    }
    QString logo(const char *name) const { return folder.path() + "BrandList/" + QString::fromLatin1(name); }
    void add(const char *key, const char *name, const QString &picturePath)
    {
        window->keyBox()->setText(QString::fromUtf8(key));
        window->nameBox()->setText(QString::fromUtf8(name));
        window->setLogoFile(picturePath);
        window->saveBrand();
    }
    QList<BrandRecord> brands()
    {
        Database db;
        OpenBrandDatabase(db, folder.path());
        return listBrands(db).value_or(QList<BrandRecord>());
    }

    TestProgramFolder folder;
    QTemporaryDir outside;
    MessageCapture boxes;
    std::unique_ptr<BrandListWindow> window = std::make_unique<BrandListWindow>();
};

TEST_F(BrandEditorTest, EmptyListShowsHeaderAndOneEmptyRow)
{
    EXPECT_TRUE(QFileInfo(folder.path() + "BrandList.mdb").isFile());
    EXPECT_TRUE(window->isConnected());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form1"));
    ASSERT_EQ(window->grid()->rows(), 2);
    EXPECT_EQ(window->grid()->textMatrix(0, 0), QStringLiteral("Key"));
    EXPECT_EQ(window->grid()->textMatrix(0, 2), QStringLiteral("Address"));
    window->keyBox()->setText("x");
    window->gridClick(1);
    EXPECT_EQ(window->keyBox()->text(), QString());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BrandEditorTest, SaveCopiesTheLogoIntoTheFolderAndKeepsItsBareName)
{
    const QString source = picture("lab logo.png", Qt::red);
    add("K1", "Lab's Own Testing", source); // an apostrophe in the name
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(brands().size(), 1);
    EXPECT_EQ(brands()[0].name, QStringLiteral("Lab's Own Testing"));
    EXPECT_EQ(brands()[0].brandPath, QStringLiteral("lab logo.png"));
    EXPECT_TRUE(QFileInfo(logo("lab logo.png")).isFile());
    EXPECT_TRUE(QFileInfo(source).isFile());
    EXPECT_EQ(window->grid()->textMatrix(1, 2), logo("lab logo.png"));
    EXPECT_EQ(window->keyBox()->text(), QString());
    EXPECT_FALSE(window->picture()->pixmap().isNull()); // the last logo stays shown
    // The name column widened to fit.
    EXPECT_GT(window->grid()->colWidth(1), 100);
}

TEST_F(BrandEditorTest, EditChangesTheKeyedBrandAndKeepsItsOwnLogo)
{
    add("K1", "First", picture("one.png", Qt::red));
    add("K2", "Second", picture("two.png", Qt::blue));
    window->gridClick(1);
    EXPECT_EQ(window->symbolBox()->text(), logo("one.png"));
    window->nameBox()->setText("First, renamed");
    window->editBrand(); // the logo already in the folder is kept as it is
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(brands()[0].name, QStringLiteral("First, renamed"));
    EXPECT_EQ(brands()[0].brandPath, QStringLiteral("one.png"));
    EXPECT_TRUE(QFileInfo(logo("one.png")).isFile());
}

TEST_F(BrandEditorTest, NeverReplacesTheLogoOfAnotherBrand)
{
    add("K1", "First", picture("same.png", Qt::red));
    QTemporaryDir elsewhere;
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    blue.save(elsewhere.filePath("same.png"));
    add("K2", "Second", elsewhere.filePath("same.png"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(brands().size(), 1);
    EXPECT_EQ(QImage(logo("same.png")).pixel(0, 0), QColor(Qt::red).rgb());
}

TEST_F(BrandEditorTest, DeleteAsksAndRemovesOnlyAnUnsharedLogoInsideTheFolder)
{
    add("K1", "First", picture("one.png", Qt::red));
    add("K2", "Second", picture("two.png", Qt::blue));
    {
        // A third brand shares the second one's logo.
        Database db;
        OpenBrandDatabase(db, folder.path());
        db.exec("INSERT INTO BrandList1 (Key_ID, Name, BrandPath) VALUES (?, ?, ?)", {"K3", "Third", "two.png"});
    }
    window->FillBrandGrid();
    window->gridClick(1);
    boxes.queue(Messages::Answer::No);
    window->deleteBrand();
    EXPECT_EQ(brands().size(), 3);
    // A path box pointing outside the folder never decides what is deleted.
    const QString foreign = picture("foreign.png", Qt::green);
    window->gridClick(1);
    window->symbolBox()->setText(foreign);
    boxes.queue(Messages::Answer::Yes);
    window->deleteBrand();
    EXPECT_EQ(brands().size(), 2);
    EXPECT_TRUE(QFileInfo(foreign).isFile());
    EXPECT_FALSE(QFileInfo(logo("one.png")).exists());
    EXPECT_TRUE(window->picture()->pixmap().isNull());
    // K2's logo is still K3's: the row goes, the file stays.
    window->gridClick(1);
    EXPECT_EQ(window->keyBox()->text(), QStringLiteral("K2"));
    boxes.queue(Messages::Answer::Yes);
    window->deleteBrand();
    EXPECT_EQ(brands().size(), 1);
    EXPECT_TRUE(QFileInfo(logo("two.png")).isFile());
}

TEST_F(BrandEditorTest, CloseReleasesTheDatabase)
{
    window->closeWindow();
    EXPECT_FALSE(window->isConnected());
}

} // namespace
} // namespace gv
