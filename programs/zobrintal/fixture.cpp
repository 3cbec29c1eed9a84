// The probing fixture projects: all 30 layers down to 6 m counted, soft clay over medium sand over dense sand; and a
// laboratory's largest realistic probing, fill over very soft clay, a peat lens, sands and a gravel band one layer
// thick, the counts rising to 98 blows in the very dense sand.
#include "programs/fixture.h"
#include "programs/zobrintal/calculation.h"
#include "programs/zobrintal/tables.h"

#include <functional>

namespace gv {

namespace {

// The project of 30 layers, the count and description of layer r given by `layer`.
bool writeProbingProject(const QString &programFolder, const QString &path,
                         const std::function<std::pair<QString, QString>(int)> &layer,
                         const ProjectHeaderRecord &general)
{
    ProbingData data(kProbingLayers, 2);
    for (int r = 0; r < kProbingLayers; ++r) {
        const auto [count, soil] = layer(r);
        data.setCell(r, kProbingCountCol, count);
        data.setCell(r, kProbingSoilCol, soil);
    }
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureProbingTables,
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveProbingData(db, g, data); }, general);
}

} // namespace

bool makeZobrintalFixture(const QString &programFolder, const QString &path)
{
    return writeProbingProject(
        programFolder, path,
        [](int r) {
            return std::pair{QString::number(3 + r + (r % 3) * 2), r < 10 ? QStringLiteral("Clay, soft, grey")
                                                                   : r < 20
                                                                       ? QStringLiteral("Sand, medium, brown")
                                                                       : QStringLiteral("Sand, dense, with gravel")};
        },
        fixtureGeneralData());
}

bool makeZobrintalLargeFixture(const QString &programFolder, const QString &path)
{
    // Layers from the top: how many, the description, the counts of its layers in turn.
    const struct {
        int layers;
        const char *soil;
        QList<int> counts;
    } strata[] = {
        {5, "Fill, silty sand with brick fragments, brown", {12, 14, 9, 11, 8}},
        {8, "Clay, very soft, dark grey, with shell fragments", {3, 2, 2, 1, 2, 3, 2, 4}},
        {2, "Peat lens, black, fibrous", {1, 1}},
        {7, "Sand, medium dense, fine to medium, grey", {18, 21, 24, 22, 27, 30, 28}},
        {1, "Gravel band, dense", {55}},
        {7, "Sand, very dense, with gravel, yellowish brown", {62, 68, 75, 81, 88, 94, 98}},
    };
    QList<std::pair<QString, QString>> layers;
    for (const auto &s : strata)
        for (int k = 0; k < s.layers; ++k)
            layers.append({QString::number(s.counts.at(k)), QString::fromLatin1(s.soil)});
    return writeProbingProject(
        programFolder, path, [&](int r) { return layers.at(r); }, largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
