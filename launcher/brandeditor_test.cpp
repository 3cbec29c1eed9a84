#include "launcher/brandeditor.h"

#include "frame/form/formbuild.h"
#include "frame/project/brands.h"
#include "launcher/byhand.h"
#include "launcher/testfolder.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brand List")); // the window says what it is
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

// The brand list worked by hand: keys typed, rows clicked in the grid, the window's own buttons pressed.
class BrandEditorByHand : public BrandEditorTest {
protected:
    void SetUp() override
    {
        window->resize(640, 440);
        window->show();
        byhand::settle();
    }
    void press(const char *name) { byhand::press(window->button(QString::fromLatin1(name))); }
    void fill(const QString &key, const QString &name, const QString &logoPath)
    {
        byhand::type(window->keyBox(), key);
        byhand::type(window->nameBox(), name);
        window->setLogoFile(logoPath); // what "..." does once the user has chosen the picture
    }
    // Rows written straight into the table, as a brand list made before keys were kept apart holds them.
    void insertRow(const char *key, const char *name, const char *logoName, Qt::GlobalColor color)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        image.save(logo(logoName));
        Database db;
        OpenBrandDatabase(db, folder.path());
        db.exec("INSERT INTO BrandList1 (Key_ID, Name, BrandPath) VALUES (?, ?, ?)", {key, name, logoName});
    }
};

// A key is not empty and no other brand's, blanks and case aside; a refused brand copies no logo.
TEST_F(BrandEditorByHand, AKeyIsUniqueAndNotEmpty)
{
    fill("A1", "First", picture("one.png", Qt::red));
    press("cmdSave");
    ASSERT_EQ(brands().size(), 1);
    struct Case {
        const char *key, *name, *says;
    } cases[] = {
        {"A1", "Second", "The key \"A1\" is already the key of the brand \"First\": please type another key."},
        {" a1 ", "Second", "The key \"a1\" is already the key of the brand \"First\": please type another key."},
        {"", "Second", "Please type the key of the brand before."},
        {"   ", "Second", "Please type the key of the brand before."},
        {"B2", "", "Please type the name of the brand before."},
        {"B2", "   ", "Please type the name of the brand before."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        boxes.clear();
        fill(QString::fromLatin1(c.key), c.name, picture("two.png", Qt::blue));
        press("cmdSave");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.says));
        EXPECT_EQ(brands().size(), 1);
        EXPECT_FALSE(QFileInfo::exists(logo("two.png")));
    }
    // Edit may not take another brand's key either, nor leave the key empty.
    fill("B2", "Second", picture("two.png", Qt::blue));
    press("cmdSave");
    ASSERT_EQ(brands().size(), 2);
    byhand::clickCell(window->grid(), 2, 0);
    ASSERT_EQ(window->keyBox()->text(), QStringLiteral("B2"));
    byhand::type(window->keyBox(), "A1");
    boxes.clear();
    press("cmdEdit");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(brands()[1].keyId, QStringLiteral("B2"));
    // Its own key, or a new free one, is accepted.
    byhand::type(window->keyBox(), "C3");
    press("cmdEdit");
    EXPECT_EQ(brands()[1].keyId, QStringLiteral("C3"));
    EXPECT_EQ(brands()[0].keyId, QStringLiteral("A1"));
}

// Two brands left with one key by an older list: Edit and Delete act on the brand clicked, never on both.
TEST_F(BrandEditorByHand, EditAndDeleteActOnTheSelectedBrandOnly)
{
    insertRow("A1", "First", "one.png", Qt::red);
    insertRow("A1", "Second", "two.png", Qt::blue);
    window->FillBrandGrid();
    // Nothing clicked: nothing to act on.
    press("cmdEdit");
    press("cmdDelete");
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select the brand in the list before."));
    EXPECT_EQ(brands().size(), 2);

    byhand::clickCell(window->grid(), 2, 1);
    EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Second"));
    byhand::type(window->nameBox(), "Second, renamed");
    boxes.clear();
    press("cmdEdit");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(brands().size(), 2);
    EXPECT_EQ(brands()[0].name, QStringLiteral("First"));
    EXPECT_EQ(brands()[0].brandPath, QStringLiteral("one.png"));
    EXPECT_EQ(brands()[1].name, QStringLiteral("Second, renamed"));
    EXPECT_EQ(brands()[1].brandPath, QStringLiteral("two.png"));

    byhand::clickCell(window->grid(), 1, 1);
    boxes.queue(Messages::Answer::Yes);
    press("cmdDelete");
    EXPECT_EQ(boxes.last().text, QStringLiteral("Delete the brand with key \"A1\" and its logo?"));
    ASSERT_EQ(brands().size(), 1);
    EXPECT_EQ(brands()[0].name, QStringLiteral("Second, renamed"));
    EXPECT_FALSE(QFileInfo::exists(logo("one.png")));
    EXPECT_TRUE(QFileInfo(logo("two.png")).isFile());
}

// A brand another program changed since the list showed it: Delete asks about the changed file first; told to go on,
// it deletes nothing, says so by the brand's name as shown, and the list is read again.
TEST_F(BrandEditorByHand, DeleteLeavesABrandChangedUnderIt)
{
    insertRow("Z9", "Zeta", "zeta.png", Qt::red);
    window->FillBrandGrid();
    byhand::clickCell(window->grid(), 1, 1);
    ASSERT_EQ(window->nameBox()->text(), QStringLiteral("Zeta"));
    {
        Database program;
        ASSERT_TRUE(OpenBrandDatabase(program, folder.path()));
        ASSERT_TRUE(program.exec("UPDATE BrandList1 SET Name = ? WHERE Key_ID = ?", {"Acme2", "Z9"}));
    }
    boxes.queue(Messages::Answer::Yes); // go on with the file as it is now: the brand itself is checked still
    press("cmdDelete");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(
        QStringLiteral("The brand list file \"%1\" was changed by another program since this window read it.")
            .arg(QDir::toNativeSeparators(folder.path() + "BrandList.mdb"))))
        << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(boxes.last().text, QStringLiteral("The brand \"Zeta\" was changed or deleted by another program since "
                                                "the list showed it: nothing was deleted. The list now shows the "
                                                "brands as they are."));
    ASSERT_EQ(brands().size(), 1);
    EXPECT_EQ(brands()[0].name, QStringLiteral("Acme2"));
    EXPECT_EQ(window->grid()->textMatrix(1, 1), QStringLiteral("Acme2"));
    EXPECT_TRUE(QFileInfo(logo("zeta.png")).isFile());
}

// Another launcher's brand list changes or deletes the brand this one is editing. Yes ("go on with Edit on the brand
// list as it is now") writes what was typed over the other's change, or, the brand gone, says so and keeps the
// typing; only No drops what was typed, as its question says.
TEST_F(BrandEditorByHand, EditAfterAnotherLauncherChangedTheBrandKeepsWhatWasTyped)
{
    const QString newLogo = picture("new.png", Qt::green);
    const struct Case {
        const char *name;
        bool deleted;            // the other launcher deletes the brand, else renames it "Acme2"
        Messages::Answer answer; // to the question about the changed file
    } cases[] = {{"renamed, Yes", false, Messages::Answer::Yes},
                 {"deleted, Yes", true, Messages::Answer::Yes},
                 {"renamed, No", false, Messages::Answer::No}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            Database db;
            ASSERT_TRUE(OpenBrandDatabase(db, folder.path()));
            ASSERT_TRUE(db.exec("DELETE FROM BrandList1"));
        }
        QFile::remove(logo("new.png"));
        insertRow("Z9", "Zeta", "zeta.png", Qt::red);
        window->FillBrandGrid();
        byhand::clickCell(window->grid(), 1, 1);
        ASSERT_EQ(window->nameBox()->text(), QStringLiteral("Zeta"));
        byhand::type(window->nameBox(), "Zeta Labs");
        window->setLogoFile(newLogo);
        {
            BrandListWindow other;
            other.resize(640, 440);
            other.show();
            byhand::settle();
            byhand::clickCell(other.grid(), 1, 1);
            ASSERT_EQ(other.nameBox()->text(), QStringLiteral("Zeta"));
            if (c.deleted) {
                boxes.queue(Messages::Answer::Yes);
                byhand::press(other.button("cmdDelete"));
            } else {
                byhand::type(other.nameBox(), "Acme2");
                byhand::press(other.button("cmdEdit"));
            }
            ASSERT_EQ(brands().size(), c.deleted ? 0 : 1);
        }
        boxes.clear();
        boxes.queue(c.answer);
        press("cmdEdit");
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(
            boxes.boxes()[0].text.contains(QStringLiteral("Yes: go on with Edit on the brand list as it is now")))
            << boxes.boxes()[0].text.toStdString();
        if (c.answer == Messages::Answer::No) {
            EXPECT_EQ(boxes.count(), 1);
            EXPECT_EQ(brands()[0].name, QStringLiteral("Acme2"));
            EXPECT_EQ(window->nameBox()->text(), QString()); // dropped, as No said
            continue;
        }
        if (c.deleted) {
            ASSERT_EQ(boxes.count(), 2);
            EXPECT_EQ(boxes.last().text,
                      QStringLiteral("The brand \"Zeta\" was deleted by another program since the list showed it: "
                                     "nothing was changed. The list now shows the brands as they are; Save adds what "
                                     "the boxes hold as a new brand."));
            EXPECT_TRUE(brands().isEmpty());
            EXPECT_EQ(window->keyBox()->text(), QStringLiteral("Z9"));
            EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Zeta Labs"));
            EXPECT_EQ(window->symbolBox()->text(), newLogo);
            EXPECT_FALSE(QFileInfo::exists(logo("new.png")));
            continue;
        }
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
        ASSERT_EQ(brands().size(), 1);
        EXPECT_EQ(brands()[0].keyId, QStringLiteral("Z9"));
        EXPECT_EQ(brands()[0].name, QStringLiteral("Zeta Labs"));
        EXPECT_EQ(brands()[0].brandPath, QStringLiteral("new.png"));
        EXPECT_EQ(window->grid()->textMatrix(1, 1), QStringLiteral("Zeta Labs"));
    }
}

// The name and key boxes take at most the characters their columns keep (the key counted without its blanks): a key
// past the width is refused as typed, with a note naming the box by its label, on every press; "Save" then adds the
// brand as the boxes hold it.
TEST_F(BrandEditorByHand, EveryBoxRefusesAsTypedWhatItsColumnCannotKeep)
{
    struct Case {
        const char *object, *label;
        int width; // the column's width in BrandList1
    };
    const Case cases[] = {{"txtName", "Name of Brand", 100}, {"txtKey", "Key", 10}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ++n;
        fill(QStringLiteral("K%1").arg(n), QStringLiteral("N%1").arg(n), picture(n == 1 ? "1.png" : "2.png", Qt::red));
        auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(c.object));
        const QString note = QStringLiteral("%1: at most %2 characters").arg(QString::fromLatin1(c.label)).arg(c.width);
        const QString full(c.width, u'x');
        clearInputNote();
        byhand::type(box, full + "xx");
        EXPECT_EQ(box->text(), full);
        EXPECT_EQ(inputNote(), note);
        clearInputNote();
        QTest::keyClick(box, Qt::Key_Y);
        EXPECT_EQ(inputNote(), note);
        EXPECT_EQ(box->text(), full);
        boxes.clear();
        press("cmdSave");
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        ASSERT_EQ(brands().size(), n);
        EXPECT_EQ(QByteArray(c.object) == "txtName" ? brands().last().name : brands().last().keyId, full);
    }
    // Blanks around a key of 10 are no part of its width.
    fill(" " + QString(10, u'k') + " ", "Spaced", picture("3.png", Qt::blue));
    EXPECT_EQ(window->keyBox()->text(), " " + QString(10, u'k') + " ");
    press("cmdSave");
    ASSERT_EQ(brands().size(), 3);
    EXPECT_EQ(brands().last().keyId, QString(10, u'k'));
}

TEST_F(BrandEditorTest, CloseReleasesTheDatabase)
{
    window->closeWindow();
    EXPECT_FALSE(window->isConnected());
}

} // namespace
} // namespace gv
