// The bolted joint fixture projects: three specimens of teak with a 3/4 inch bolt loaded across the grain, 50 readings
// each up to 3920 kg, results included; and the large one, three of mai daeng with a 1 inch bolt, 80 readings each up
// to 5925 kg.
#include "platform/textnum.h"
#include "programs/dunvier/tables.h"
#include "programs/fixture.h"

namespace gv {

namespace {

// Slip (mm) of a joint at a load (kg): straight to 1600 kg, then the bolt crushes the wood faster.
double slipAt(double load, double stiffness)
{
    const double over = std::max(0.0, load - 1600) / 100;
    return load / stiffness + 0.01 * over * over;
}

// The results of each specimen as a technician gets them (line through readings 3 and 16, pick at reading 21),
// saved with the data into the project at path.
bool saveJointFixture(const QString &programFolder, const QString &path, const JointTestData &data,
                      const ProjectHeaderRecord &general)
{
    QList<JointResults> results;
    for (int n = 1; n <= kJointSpecimens; ++n) {
        const SpecimenReadings points = jointReadings(data.readings, n);
        const SpecimenScale scale = specimenScale(points, jointAxes(), QSizeF(4575, 3495));
        auto at = [&](int i) { return scale.at(Val(data.readings.cell(i, n)), Val(data.readings.cell(i, 0))); };
        JointResults r;
        if (const auto line = fitReferenceLine(at(2), at(15), scale)) {
            r.a = line->a;
            r.b = line->b;
            r.x1 = line->x1;
            r.x2 = line->x2;
        }
        const JointPick pick = pickJointLoad(scale, at(20));
        r.loadPl = pick.load;
        r.defPl = pick.deformation;
        r.ultimate = data.pmax[n - 1];
        CalculateJointResults(points, data.sample.cell(kThicknessRow, n), data.sample.cell(kBoltRow, n), r);
        results << r;
    }
    return makeFixtureProject(
        programFolder, path, HeadLayout::MaterialHeadLayout, EnsureJointTables,
        [&](Database &db, const ProjectHeaderRecord &head) { return SaveJointTestData(db, head, data, results); },
        general);
}

} // namespace

bool makeDunvierFixture(const QString &programFolder, const QString &path)
{
    JointTestData data;
    const double stiffness[kJointSpecimens] = {350, 340, 360};
    for (int n = 1; n <= kJointSpecimens; ++n) {
        const QStringList column{QStringLiteral("Teak"), QStringLiteral("2"),
                                 QStringLiteral("4"),    QStringLiteral("%1").arg(1480 + 10 * n),
                                 QStringLiteral("1"),    QStringLiteral("3/4"),
                                 QStringLiteral("13/16")};
        for (int r = 0; r < column.size(); ++r)
            data.sample.setCell(r + 1, n, column[r]);
        data.pmax[n - 1] = QStringLiteral("%1").arg(3940 + 15 * n);
    }
    data.readings = TextTable(kJointSeededReadings, kJointReadingCols);
    for (int i = 0; i < kJointSeededReadings; ++i) {
        const double load = 80.0 * i;
        data.readings.setCell(i, 0, Format(load, u"0"));
        for (int n = 1; n <= kJointSpecimens; ++n)
            data.readings.setCell(i, n, Format(slipAt(load, stiffness[n - 1]), u"0.00"));
    }
    return saveJointFixture(programFolder, path, data, fixtureGeneralData());
}

bool makeDunvierLargeFixture(const QString &programFolder, const QString &path)
{
    constexpr int kReadings = 80;
    JointTestData data;
    const double stiffness[kJointSpecimens] = {350, 340, 360};
    for (int n = 1; n <= kJointSpecimens; ++n) {
        const QStringList column{QStringLiteral("Mai Daeng"), QStringLiteral("3.5"),
                                 QStringLiteral("7.25"),      QStringLiteral("%1").arg(12840 + 25 * n),
                                 QStringLiteral("1.5"),       QStringLiteral("1"),
                                 QStringLiteral("1-1/16")};
        for (int r = 0; r < column.size(); ++r)
            data.sample.setCell(r + 1, n, column[r]);
        data.pmax[n - 1] = QStringLiteral("%1").arg(5940 + 15 * n);
    }
    data.readings = TextTable(kReadings, kJointReadingCols);
    for (int i = 0; i < kReadings; ++i) {
        const double load = 75.0 * i;
        data.readings.setCell(i, 0, Format(load, u"0"));
        for (int n = 1; n <= kJointSpecimens; ++n)
            data.readings.setCell(i, n, Format(slipAt(load, stiffness[n - 1]), u"0.00"));
    }
    return saveJointFixture(programFolder, path, data, largeGeneralData(HeadLayout::MaterialHeadLayout));
}

} // namespace gv
