// The splitting fixture projects, fs computed: 50 cylinders measured, weighed and broken, and a laboratory's largest
// realistic project of 60 high-strength cylinders.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/splitting/tables.h"

#include <functional>

namespace gv {

namespace {

// The project of `count` specimens numbered 1 on, diameter, length, weight and Pmax of row i given by `specimen`.
bool writeSplittingProject(const QString &programFolder, const QString &path, int count,
                           const std::function<QStringList(int)> &specimen, const ProjectHeaderRecord &general)
{
    TextTable rows(count, kSplittingCols);
    for (int i = 0; i < count; ++i) {
        rows.setCell(i, kSpecimenCol, QString::number(i + 1));
        const QStringList cells = specimen(i);
        for (int c = kDiaCol; c <= kPmaxCol; ++c)
            rows.setCell(i, c, cells.value(c - kDiaCol));
    }
    CalculateSplittingStrength(rows);
    return makeFixtureProject(
        programFolder, path, HeadLayout::MaterialHeadLayout, EnsureSplittingTable,
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveSplittingData(db, g, rows); }, general);
}

} // namespace

bool makeSplittingFixture(const QString &programFolder, const QString &path)
{
    return writeSplittingProject(
        programFolder, path, kSplittingSeededRows,
        [](int i) {
            return QStringList{Format(15 + 0.05 * (i % 3), u"0.00"), Format(30 + 0.1 * (i % 4), u"0.0"),
                               Format(12.4 + 0.05 * (i % 5), u"0.00"), Format(14000 + 250 * (i % 7), u"0")};
        },
        fixtureGeneralData());
}

// 60 cylinders of 15 x 30 cm broken at 45 to 52 tonnes, fs above 60 ksc.
bool makeSplittingLargeFixture(const QString &programFolder, const QString &path)
{
    return writeSplittingProject(
        programFolder, path, 60,
        [](int i) {
            return QStringList{Format(15.25 - 0.05 * (i % 4), u"0.00"), Format(30.55 - 0.05 * (i % 5), u"0.00"),
                               Format(13.125 + 0.045 * (i % 7), u"0.000"), Format(45250 + 675 * (i % 11), u"0")};
        },
        largeGeneralData(HeadLayout::MaterialHeadLayout));
}

} // namespace gv
