#pragma once
// The launcher's table of tests: tree key, Thai name, title, picture, database prefix, program and header layout.
#include "frame/project/projectheader.h"

#include <QList>
#include <QString>

namespace gv {

struct TestEntry {
    QString key;      // two-letter node key
    QString parent;   // "soil", "material" or a group key
    QString thaiName; // node text and the chosen test's identity
    QString title;    // caption of the general-data frame
    QString picture;  // picture code under "imagefirstshow"
    QString prefix;   // database prefix, ends with "_"
    QString program;  // program file as the catalogue names it ("Name.exe")
    HeadLayout layout;
    bool delivered; // false for the nine programs this suite does not ship
};

// A node of the tree that is no test: a laboratory root or a group.
struct TreeGroup {
    QString key;
    QString parent; // empty for a root
    QString thaiText;
};

// The 32 tests in tree order.
const QList<TestEntry> &testCatalog();
// The two roots and four groups in tree order.
const QList<TreeGroup> &treeGroups();

// The test of a node key; null for a root, a group or an unknown key.
const TestEntry *testByKey(const QString &key);
// The test whose Thai name equals the text exactly; null when none does.
const TestEntry *testByThaiName(const QString &text);
// The test of a project file by its name's prefix (up to its first "_", any case); null when no test has it.
const TestEntry *testOfFile(const QString &fileName);
// The laboratory a tree node belongs to: "soil" or "material" (the key itself for a root); empty when unknown.
QString laboratoryOf(const QString &key);

// File-list pattern of the chosen test's databases; "_.*" (matching no database) when no test is chosen.
QString filePatternFor(const QString &thaiName);
// The executable's file name for a catalogue program ("Triaxial.exe" -> "Triaxial").
QString programFileName(const QString &catalogProgram);
// The picture file of a picture code in a program folder (ending with "/").
QString picturePath(const QString &programFolder, const QString &code);
// The help code of a delivered test: its picture code, except M05 for ts and M15 for st.
QString helpCode(const TestEntry &test);

} // namespace gv
