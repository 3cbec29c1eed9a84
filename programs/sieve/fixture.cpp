// The sieve analysis fixture projects: an unwashed sample of 1000 g over eight sieves and the pan, calculated, all of
// it retained (an error of 0 %) and 8.6 % passing the finest sieve so the curve reaches D10; and a laboratory's largest
// realistic sieving, a prewashed 12.5 kg gravelly sand over nine sieves from 1 in and the pan, every row filled.
#include "programs/fixture.h"
#include "programs/sieve/tables.h"

namespace gv {

namespace {

// One row of a fixture: list item, sieve weight, sieve with soil.
struct SieveRow {
    int item;
    const char *empty, *full;
};

// The project of the rows (the rest of the ten stay blank) and the sample, calculated.
bool writeSieveProject(const QString &programFolder, const QString &path, const QList<SieveRow> &rows,
                       SieveHeadValues head, const ProjectHeaderRecord &general)
{
    SieveTestData data;
    for (int i = 0; i < rows.size(); ++i) {
        writeSieveChoice(data.grid, i + 1, SieveSizeTable().at(rows[i].item).listText);
        data.grid.setCell(i + 1, SieveWeight, QString::fromLatin1(rows[i].empty));
        data.grid.setCell(i + 1, SieveWithSoil, QString::fromLatin1(rows[i].full));
    }
    for (int r = int(rows.size()) + 1; r <= kSieveRows; ++r)
        for (int c = 0; c < kSieveGridCols; ++c)
            data.grid.setCell(r, c, QStringLiteral("   "));
    if (head.prewashed)
        head.loss = washingLoss(head.original, head.washed);
    head.error = CalculateSieve(data.grid, {head.prewashed, head.original, head.washed, head.loss}).error;
    data.head = head;
    return makeFixtureProject(
        programFolder, path, HeadLayout::SieveHeadLayout, EnsureSieveTables,
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveSieveTestData(db, g, data); }, general);
}

} // namespace

bool makeSieveFixture(const QString &programFolder, const QString &path)
{
    SieveHeadValues head;
    head.original = QStringLiteral("1000");
    return writeSieveProject(programFolder, path,
                             {{0, "520.5", "540.5"},
                              {2, "505.0", "585.0"},
                              {4, "480.2", "630.2"},
                              {5, "470.0", "640.0"},
                              {6, "455.5", "595.5"},
                              {7, "440.0", "560.0"},
                              {9, "430.0", "520.0"},
                              {11, "420.0", "564.0"},
                              {12, "400.0", "486.0"}},
                             head, fixtureGeneralData());
}

// 12500.0 g before washing, 625.5 g washed out; retained 625.0 to 1875.0 g a sieve on 300 mm sieves of up to
// 1250 g, so the percents passing fall 95 - 85 - 70 - 62 - 50 - 37 - 23 - 13 - 7 and D60 is some 9 mm.
bool makeSieveLargeFixture(const QString &programFolder, const QString &path)
{
    SieveHeadValues head;
    head.prewashed = true;
    head.original = QStringLiteral("12500.0");
    head.washed = QStringLiteral("11874.5");
    return writeSieveProject(programFolder, path,
                             {{0, "1250.5", "1875.5"},
                              {1, "1215.0", "2465.5"},
                              {2, "1180.5", "3055.5"},
                              {3, "1150.0", "2150.0"},
                              {4, "1105.5", "2605.5"},
                              {5, "1080.0", "2705.0"},
                              {7, "1045.5", "2795.5"},
                              {9, "1020.0", "2270.0"},
                              {11, "995.5", "1745.5"},
                              {12, "960.0", "1209.0"}},
                             head, largeGeneralData(HeadLayout::SieveHeadLayout));
}

} // namespace gv
