/*
 * Checks the launcher's test table, the lookups and name helpers built on it, and the files that a
 * built program folder must hold for it. All but the last test work on the table alone; the last
 * one reads the folder named by GV_PROGRAM_FOLDER. The expected keys, programs and patterns are
 * written out here, so a change to one of those rows has to be made here too.
 */
#include "launcher/catalog.h"

#include "platform/builtfoldertesting.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(Catalog, HoldsThirtyTwoTestsWithUniqueKeysInTreeOrder)
{
    const auto &tests = testCatalog();
    // Stops here on a wrong size, since the checks below index entry 15 and take the last entry.
    ASSERT_EQ(tests.size(), 32);
    QSet<QString> keys;
    for (const TestEntry &t : tests) {
        // Equal keys fall together in the set, so 32 left at the end means that none repeats.
        keys.insert(t.key);
        EXPECT_TRUE(t.prefix.endsWith(u'_')) << t.key.toStdString();
    }
    EXPECT_EQ(keys.size(), 32);
    EXPECT_EQ(tests.first().key, QStringLiteral("wt"));
    EXPECT_EQ(tests[15].key, QStringLiteral("tx"));
    EXPECT_EQ(tests.last().key, QStringLiteral("bs"));
}

TEST(Catalog, NineProgramsAreNotDeliveredAndTheRestAreTheSuitesExecutables)
{
    // 22 programs stand for 23 delivered tests, because sc and mc share Compaction.
    const QSet<QString> deliverables{
        "Triaxial",  "Tamsel",     "Vornash",      "Unconfined", "Compaction",    "Sieve",     "Hydrometer", "Varnette",
        "Pemberlin", "Hollisand",  "Permeability", "Marrowick",  "Investigation", "Zobrintal", "Kelpram",    "Welds",
        "Strevanna", "Absorption", "Splitting",    "Dunvier",    "Ospheld",       "Taviscot"};
    QStringList missing;
    QSet<QString> started;
    for (const TestEntry &t : testCatalog()) {
        const QString file = programFileName(t.program);
        EXPECT_EQ(t.delivered, deliverables.contains(file)) << t.key.toStdString();
        if (!t.delivered)
            missing << t.key;
        else
            started.insert(file);
    }
    // A list, not a set: the undelivered keys must also come in table order.
    EXPECT_EQ(missing, QStringList({"cs", "tr", "td", "rs", "lc", "pc", "cc", "fc", "bs"}));
    EXPECT_EQ(started, deliverables); // every test program is reachable from the tree
}

TEST(Catalog, LookupsByKeyAndByExactThaiName)
{
    const TestEntry *tx = testByKey(QStringLiteral("tx"));
    ASSERT_NE(tx, nullptr);
    EXPECT_EQ(tx->title, QStringLiteral("Title of Triaxial Compression Test"));
    // Compares pointers, not contents: both lookups must lead to the same table entry.
    EXPECT_EQ(testByThaiName(QString::fromUtf16(u"การทดสอบแรงอัดสามแกน")), tx);
    // One space too many at the end must make the lookup fail.
    EXPECT_EQ(testByThaiName(QString::fromUtf16(u"การทดสอบแรงอัดสามแกน ")), nullptr);
    EXPECT_EQ(testByKey(QStringLiteral("ps")), nullptr);
    EXPECT_EQ(testByThaiName(QString::fromUtf16(u"การทดสอบหาขนาดดิน")), nullptr); // a group is no test
}

TEST(Catalog, FilePatternsProgramFilesAndCodes)
{
    struct Case {
        const char *key, *pattern, *program, *help;
    };
    // sc and mc differ in pattern but share program and help code; ts and st have help codes that
    // are not their picture codes.
    const Case cases[] = {{"tx", "TRIAXIAL*.mdb", "Triaxial", "S15"},   {"al", "VARNETTE*.mdb", "Varnette", "S07"},
                          {"sc", "COMPACTS*.mdb", "Compaction", "S09"}, {"mc", "COMPACTM*.mdb", "Compaction", "S09"},
                          {"ts", "TENSIONS*.mdb", "Kelpram", "M05"},    {"st", "SPLITTING*.mdb", "Splitting", "M15"}};
    for (const Case &c : cases) {
        const TestEntry *t = testByKey(QString::fromLatin1(c.key));
        // Asserted, because the pointer is followed below.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(filePatternFor(t->thaiName), QString::fromLatin1(c.pattern));
        EXPECT_EQ(programFileName(t->program), QString::fromLatin1(c.program));
        EXPECT_EQ(helpCode(*t), QString::fromLatin1(c.help));
    }
    EXPECT_EQ(filePatternFor(QString()), QStringLiteral("_.*"));
    // These pairs share one picture, which is why helpCode treats ts and st apart.
    EXPECT_EQ(testByKey("ts")->picture, testByKey("rs")->picture);
    EXPECT_EQ(testByKey("st")->picture, testByKey("tr")->picture);
    EXPECT_EQ(picturePath("/p/", "S15"), QStringLiteral("/p/imagefirstshow/S15 ImageShow.jpg"));
}

// The build's program folder carries a picture for every test and a help page for every delivered one.
TEST(Catalog, ProgramFolderHasEveryPictureAndHelpPage)
{
    ASSERT_TRUE(builtProgramFolderKnown());
    // picturePath adds no separator, so the "/" is put on here.
    const QString folder = qEnvironmentVariable("GV_PROGRAM_FOLDER") + u'/';
    for (const TestEntry &t : testCatalog()) {
        // A missing file and one that cannot be decoded both load as a null image.
        const QImage picture(picturePath(folder, t.picture));
        EXPECT_FALSE(picture.isNull()) << t.picture.toStdString();
        if (t.delivered) {
            // Both %1 take the same code: tx needs "TextEdition/S15HelpText/S15HelpTextInput.htm",
            // while ts looks under M05, not under its picture code M06.
            EXPECT_TRUE(
                QFileInfo(folder + QStringLiteral("TextEdition/%1HelpText/%1HelpTextInput.htm").arg(helpCode(t)))
                    .isFile())
                << helpCode(t).toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo(folder + "TextEdition/contactus.htm").isFile());
    EXPECT_TRUE(QFileInfo(folder + "BrandList").isDir());
    EXPECT_TRUE(QFileInfo(folder + "Sample").isDir());
}

} // namespace
} // namespace gv
