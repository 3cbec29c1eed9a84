/*
 * Holds the launcher's fixed tables of laboratory tests and tree groups and answers lookups on
 * them. Both tables are built on first use and then stay unchanged, so the lookups can hand out
 * pointers into the test table. A test's key ties it to the tree, its Thai name to the user's
 * choice and its prefix to its database files. Parent keys link tests to groups and groups to
 * roots, which is the path laboratoryOf climbs. The remaining helpers derive file patterns,
 * program names, picture paths and help codes from a row's fields.
 */
#include "launcher/catalog.h"

namespace gv {

namespace {

// Builds one table row from literals. The Thai name comes as UTF-16, since Latin-1 has no Thai
// letters. A row that ends without a flag counts as delivered.
TestEntry row(const char *key, const char *parent, const char16_t *thai, const char *title, const char *picture,
              const char *prefix, const char *program, HeadLayout layout, bool delivered = true)
{
    // The braces fill TestEntry by position and seven of its fields are strings, so a swapped pair
    // would still compile: keep this order equal to the struct's.
    return {QString::fromLatin1(key),
            QString::fromLatin1(parent),
            QString::fromUtf16(thai),
            QString::fromLatin1(title),
            QString::fromLatin1(picture),
            QString::fromLatin1(prefix),
            QString::fromLatin1(program),
            layout,
            delivered};
}

} // namespace

// The list is made at the first call and lives, unchanged, until the program ends. That is what
// lets testByKey, testByThaiName and testOfFile return plain pointers to its entries.
const QList<TestEntry> &testCatalog()
{
    using L = HeadLayout;
    // Keys, Thai names and prefixes must each stay unique, because the lookups stop at the first
    // match. Programs and picture codes may repeat: sc and mc share Compaction.exe and S09, and
    // their files are told apart by COMPACTS_ and COMPACTM_. A prefix has its single "_" at the
    // end, since testOfFile cuts a file name after the first one.
    static const QList<TestEntry> rows{
        row("wt", "soil", u"การทดสอบหาปริมาณความชื้นและหน่วยน้ำหนักในดิน", "Title of Water Content", "S01", "WATER_",
            "Hollisand.exe", L::SoilHeadLayout),
        row("gs", "soil", u"การทดสอบหาความถ่วงจำเพาะของดิน", "Title of Specific Gravity", "S02", "SPECIFIC_",
            "Pemberlin.exe", L::SoilHeadLayout),
        row("si", "soil", u"การทดสอบการเจาะสำรวจดิน", "Title of Soil Investigation", "S03", "INVEST_",
            "Investigation.exe", L::InvestigationHeadLayout),
        row("kz", "soil", u"การทดสอบการเจาะหยั่งแบบเบา", "Title of Zobrintal Test", "S04", "ZOBRINTAL_", "Zobrintal.exe",
            L::SoilHeadLayout),
        row("sv", "ps", u"การทดสอบหาขนาดของดินโดยวิธีผ่านตะแกรง", "Title of Sieve Analysis", "S05", "SIEVE_", "Sieve.exe",
            L::SieveHeadLayout),
        row("hm", "ps", u"การทดสอบหาขนาดของดินโดยวิธีไฮโดรมิเตอร์", "Title of Hydrometer Analysis", "S06", "HYDRO_",
            "Hydrometer.exe", L::SoilHeadLayout),
        row("al", "soil", u"การทดสอบหาขีดจำกัดสถานะภาพของดิน", "Title of Consistency Limit", "S07", "VARNETTE_",
            "Varnette.exe", L::SoilHeadLayout),
        row("pm", "soil", u"การทดสอบความซึมผ่านของน้ำในดิน", "Title of Permealbility", "S08", "PERMEA_", "Permeability.exe",
            L::SoilHeadLayout),
        row("sc", "cp", u"การทดสอบการบดอัดดินแบบมาตรฐาน", "Title of standard compaction Test", "S09", "COMPACTS_",
            "Compaction.exe", L::CompactionHeadLayout),
        row("mc", "cp", u"การทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน", "Title of modified compaction Test", "S09", "COMPACTM_",
            "Compaction.exe", L::CompactionHeadLayout),
        row("cr", "soil", u"การทดสอบหาค่า ซี.บี.อาร์. ของดิน", "Title of California Bearing Ratio", "S10", "TAMSEL_",
            "Tamsel.exe", L::SoilHeadLayout),
        row("fd", "soil", u"การทดสอบหาความหนาแน่นของดินในสนาม", "Title of Field Density", "S11", "DENSITY_",
            "Marrowick.exe", L::DensityHeadLayout),
        row("cs", "soil", u"การทดสอบการอัดตัวคายน้ำของดิน", "Title of Consolidation Test", "S12", "CONSOLIDATE_",
            "Consolidation.exe", L::SoilHeadLayout, false),
        row("ds", "soil", u"การทดสอบแรงต้านทานแรงเฉือนโดยวิธีแรงเฉือนโดยตรง", "Title of Direct Shear Test", "S13", "DIRECT_",
            "Vornash.exe", L::SoilHeadLayout),
        row("uc", "soil", u"การทดสอบแรงอัดของดินโดยปราศจากแรงด้านข้าง", "Title of Unconfied Compression Test", "S14",
            "UNCONFINED_", "Unconfined.exe", L::SoilHeadLayout),
        row("tx", "soil", u"การทดสอบแรงอัดสามแกน", "Title of Triaxial Compression Test", "S15", "TRIAXIAL_",
            "Triaxial.exe", L::SoilHeadLayout),
        row("ab", "material", u"การทดสอบหาค่าการดูดซึมน้ำของอิฐที่ใช้ในงานก่อสร้าง", "Title of Absorption Test of Bricks", "M01",
            "ABSORP_", "Absorption.exe", L::MaterialHeadLayout),
        row("cb", "material", u"การทดสอบหาค่าแรงอัดของอิฐที่ใช้ในงานก่อสร้าง", "Title of Compression Test of Bricks", "M02",
            "STREVANNA_", "Strevanna.exe", L::MaterialHeadLayout),
        row("tr", "tn", u"การทดสอบกำลังต้านทานแรงดึงของเหล็กเส้นกลมผิวเรียบ",
            "Title of Tension Test of Reinforcement Bars(Round Bars)", "M03", "CADRELOW_", "Cadrelow.exe",
            L::WideMaterialHeadLayout, false),
        row("td", "tn", u"การทดสอบกำลังต้านทานแรงดึงของเหล็กเส้นกลมข้ออ้อย",
            "Title of Tension Test of Reinforcement Bars(Deform Bars)", "M04", "FENWISTLE_", "Fenwistle.exe",
            L::WideMaterialHeadLayout, false),
        row("ts", "material", u"การทดสอบกำลังต้านทานแรงดึงของเหล็กรูปพรรณ", "Title of Tensile Test of Steel", "M06",
            "TENSIONS_", "Kelpram.exe", L::WideMaterialHeadLayout),
        row("rs", "material", u"การทดสอบกำลังต้านทานแรงเฉือนของเหล็กเสริม", "Title of Direct Shear Test of Steel", "M06",
            "SHEAR_", "Gorrimand.exe", L::MaterialHeadLayout, false),
        row("wd", "material", u"การทดสอบคุณสมบัติรอยเชื่อมของเหล็กเหนียว", "Title of Tension Test of Properity of Welds",
            "M07", "WELDS_", "Welds.exe", L::WideMaterialHeadLayout),
        row("ww", "material", u"การทดสอบหาความชื้นของไม้", "Title of Moisture Content of Wood", "M08", "MOISTURE_",
            "Taviscot.exe", L::MaterialHeadLayout),
        row("lc", "tw", u"การทดสอบกำลังต้านทานแรงอัดของไม้ในแนวขนานกับเสี้ยนไม้",
            "Title of Compression Parellel to Grain Test of Wood", "M09", "COMPARALL_", "Yelvaston.exe",
            L::WideMaterialHeadLayout, false),
        row("pc", "tw", u"การทดสอบกำลังต้านทานแรงอัดของไม้ในแนวตั้งฉากกับเสี้ยนไม้",
            "Title of Compression Perpendicular to Grain Test of Wood", "M10", "COMPERPEN_", "Ibbenrath.exe",
            L::WideMaterialHeadLayout, false),
        row("bc", "material", u"การทดสอบกำลังต้านทานแรงดัดของไม้", "Title of Bending Test of Wood", "M11", "BENDING_",
            "Ospheld.exe", L::MaterialHeadLayout),
        row("jw", "material", u"การทดสอบจุดต่อไม้ยึดด้วยสลักเกลียวแนวตั้งฉากเสี้ยน",
            "Title of Test of Timber Bolted Joint Perpendicular to Grain", "M12", "JOINT_", "Dunvier.exe",
            L::MaterialHeadLayout),
        row("cc", "material", u"การทดสอบกำลังต้านทานแรงอัดของคอนกรีต", "Title of Compression Strength Test of Concrete",
            "M13", "NORQUELL_", "Norquell.exe", L::WideMaterialHeadLayout, false),
        row("fc", "material", u"การทดสอบกำลังต้านทานแรงดัดของคอนกรีต", "Title of Flexural Strength Test of Concrete", "M14",
            "FLEXURAL_", "Plimsarra.exe", L::MaterialHeadLayout, false),
        row("st", "material", u"การทดสอบกำลังต้านทานแรงดึงของคอนกรีต",
            "Title of Tension Test of Concrete by Splitting Method", "M03", "SPLITTING_", "Splitting.exe",
            L::MaterialHeadLayout),
        row("bs", "material", u"การทดสอบแรงยึดเหนี่ยวของคอนกรีตกับเหล็กเสริม", "Title of Bond Pull Out Test", "M16", "BOND_",
            "Ardenvosk.exe", L::MaterialHeadLayout, false),
    };
    return rows;
}

// Group keys must differ from the test keys: laboratoryOf looks a key up among the tests first, so
// a group named like a test would be hidden there.
const QList<TreeGroup> &treeGroups()
{
    // A parent stands before its children: the two roots come first, with an empty parent.
    static const QList<TreeGroup> groups{
        {QStringLiteral("soil"), QString(), QString::fromUtf16(u"ปฏิบัติการปฐพีกลศาสตร์")},
        {QStringLiteral("material"), QString(), QString::fromUtf16(u"วัสดุก่อสร้างและการทดสอบ")},
        {QStringLiteral("ps"), QStringLiteral("soil"), QString::fromUtf16(u"การทดสอบหาขนาดดิน")},
        {QStringLiteral("cp"), QStringLiteral("soil"), QString::fromUtf16(u"การทดสอบการบดอัดดิน")},
        {QStringLiteral("tn"), QStringLiteral("material"),
         QString::fromUtf16(u"การทดสอบกำลังต้านทานแรงดึงของเหล็กเส้นเสริม")},
        {QStringLiteral("tw"), QStringLiteral("material"), QString::fromUtf16(u"การทดสอบกำลังต้านทานแรงอัดของไม้")},
    };
    return groups;
}

const TestEntry *testByKey(const QString &key)
{
    // Taken by reference: the returned pointer must lead into the table, not to a copy that ends
    // with the loop.
    for (const TestEntry &t : testCatalog())
        if (t.key == key)
            return &t;
    return nullptr;
}

// The comparison is exact, so a trailing space or a group's text finds nothing. Callers must
// expect null, as filePatternFor does.
const TestEntry *testByThaiName(const QString &text)
{
    for (const TestEntry &t : testCatalog())
        if (t.thaiName == text)
            return &t;
    return nullptr;
}

// Compares the name up to and including its first "_" with the whole prefix: "triaxial_Dam_2.mdb"
// gives "triaxial_", which finds tx. A name without "_" belongs to no test.
const TestEntry *testOfFile(const QString &fileName)
{
    const qsizetype underscore = fileName.indexOf(u'_');
    if (underscore < 0)
        return nullptr;
    // The "_" stays in the piece because the table's prefixes end with it.
    const QString prefix = fileName.left(underscore + 1);
    for (const TestEntry &t : testCatalog())
        if (t.prefix.compare(prefix, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Climbs from a node to its root: "sv" leads to "ps", that to "soil", and the third pass finds
// "soil" without a parent and returns it.
QString laboratoryOf(const QString &key)
{
    // The longest path in the tables takes three passes, so the limit of four is enough, and it
    // would also end the climb if parents ever formed a ring.
    QString at = key;
    // Up the tree: a test's parent, a group's parent, until a root.
    for (int depth = 0; depth < 4 && !at.isEmpty(); ++depth) {
        // A test is no root, so it only hands on its parent's key for the next pass to look up.
        if (const TestEntry *t = testByKey(at)) {
            at = t->parent;
            continue;
        }
        const TreeGroup *group = nullptr;
        for (const TreeGroup &g : treeGroups())
            if (g.key == at)
                group = &g;
        // Neither a test nor a group: the key is unknown, and so is its laboratory.
        if (!group)
            return QString();
        if (group->parent.isEmpty())
            return group->key;
        at = group->parent;
    }
    // Reached with an empty key, or when four passes met no root.
    return QString();
}

QString filePatternFor(const QString &thaiName)
{
    // A text that names no test is treated like no choice at all. For tx the prefix "TRIAXIAL_"
    // leads to "TRIAXIAL*.mdb".
    const TestEntry *t = testByThaiName(thaiName);
    return t ? projectFilePattern(t->prefix) : QStringLiteral("_.*");
}

QString programFileName(const QString &catalogProgram)
{
    // Cuts the four characters of ".exe", in whatever case they are written; a name without that
    // ending comes back as it is.
    return catalogProgram.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? catalogProgram.chopped(4)
                                                                                : catalogProgram;
}

QString picturePath(const QString &programFolder, const QString &code)
{
    // No separator is added after the folder, so it must bring its own "/": "/p/" and "S15" give
    // "/p/imagefirstshow/S15 ImageShow.jpg".
    return programFolder + QStringLiteral("imagefirstshow/") + code + QStringLiteral(" ImageShow.jpg");
}

// The two exceptions share their picture code with another test, ts with rs (M06) and st with tr
// (M03), so that code does not single out their help page.
QString helpCode(const TestEntry &test)
{
    if (test.key == QStringLiteral("ts"))
        return QStringLiteral("M05");
    if (test.key == QStringLiteral("st"))
        return QStringLiteral("M15");
    return test.picture;
}

} // namespace gv
