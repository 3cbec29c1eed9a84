// The brick absorption fixture projects, absorptions computed: 50 specimens of both brick types weighed twice, and
// a laboratory's largest realistic project of 60 full-size bricks of up to 3.6 kg.
#include "programs/fixture.h"
#include "frame/pages/bricksheet.h"
#include "platform/textnum.h"
#include "programs/absorption/tables.h"

#include <functional>

namespace gv {

namespace {

// The project of `count` specimens alternating brick types 1 and 2 through their listed sizes, W1 and W2 of row i
// given by `weights` (its type and the position in the cycle).
bool writeAbsorptionProject(const QString &programFolder, const QString &path, int count,
                            const std::function<QStringList(int type, int i)> &weights,
                            const ProjectHeaderRecord &general)
{
    TextTable rows(count, kAbsorptionCols);
    for (int i = 0; i < rows.rows(); ++i) {
        const int type = 1 + i % 2;
        const QStringList sizes = brickSizesOfType(QString::number(type));
        rows.setCell(i, kAbsorbTypeCol, QString::number(type));
        rows.setCell(i, kAbsorbSizeCol, sizes[i % sizes.size()]);
        const QStringList w = weights(type, i);
        rows.setCell(i, kW1Col, w.value(0));
        rows.setCell(i, kW2Col, w.value(1));
    }
    CalculateBrickAbsorption(rows);
    return makeFixtureProject(
        programFolder, path, HeadLayout::MaterialHeadLayout, EnsureAbsorptionTable,
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveAbsorptionData(db, g, rows); }, general);
}

} // namespace

bool makeAbsorptionFixture(const QString &programFolder, const QString &path)
{
    return writeAbsorptionProject(
        programFolder, path, kAbsorptionSeededRows,
        [](int, int i) {
            return QStringList{Format(1800 + 5.5 * (i % 7), u"0.0"), Format(2010 + 7.5 * (i % 5), u"0.0")};
        },
        fixtureGeneralData());
}

// 60 specimens, 30 of each type: dry weights of 1.9 kg (type 1) and 3.1 kg (type 2) to the hundredth of a gram,
// absorbing 10 to 15 percent.
bool makeAbsorptionLargeFixture(const QString &programFolder, const QString &path)
{
    return writeAbsorptionProject(
        programFolder, path, 60,
        [](int type, int i) {
            const int k = i % 11;
            const double w1 = (type == 1 ? 1895.25 : 3105.75) + 12.35 * k;
            return QStringList{Format(w1, u"0.00"), Format(w1 * (1.112 + 0.0045 * k), u"0.00")};
        },
        largeGeneralData(HeadLayout::MaterialHeadLayout));
}

} // namespace gv
