#include "programs/checks/workedfrom.h"

namespace gv {
namespace {

At box(const char *name) { return At{QString::fromLatin1(name)}; }
At grid(const char *name, int row = kAny, int column = kAny) { return At{QString::fromLatin1(name), row, column}; }
// A box's name for each of three specimens: "txtRing_1", "txtRing_2", "txtRing_3".
At numbered(const char *name, int n) { return At{QString::fromLatin1(name) + QString::number(n)}; }

QHash<QString, QList<WorkedFrom>> makeTable()
{
    QHash<QString, QList<WorkedFrom>> t;
    // The headings above a grid of readings, a grid of their own that no input changes.
    for (const char *program : {"Dunvier", "Investigation", "Kelpram", "Ospheld", "Permeability", "Zobrintal"})
        for (const char *heading : {"MSHHead", "MSHHead1", "MSHFhead1"})
            t[QString::fromLatin1(program)] << WorkedFrom{grid(heading), {}};
    t[QStringLiteral("Tamsel")] << WorkedFrom{grid("MSHPenetrate"), {}};

    // Water taken up by a brick: (W2 - W1) / W1 of its row.
    t[QStringLiteral("Absorption")] = {
        {grid("MSHAbsorp", kAny, 4), {grid("MSHAbsorp", kSame, 2), grid("MSHAbsorp", kSame, 3)}},
    };

    // Each can's water content from its weights; each point's density from its mold and the mold's size, its water
    // content from the cans; the curve's peak from every point.
    {
        const QList<At> cans{grid("MSHWt")};
        const QList<At> mold{grid("MSHDensity", kAny, kSame), box("txtHeight"), box("txtDia")};
        const QList<At> all{grid("MSHWt"), grid("MSHDensity"), box("txtHeight"), box("txtDia")};
        t[QStringLiteral("Compaction")] = {
            {grid("MSHWt"), {grid("MSHWt", kAny, kSame)}},
            {grid("MSHDensity", 3), cans},
            {grid("MSHDensity", 4), {grid("MSHDensity", kAny, kSame)}},
            {grid("MSHDensity", 5), mold},
            {grid("MSHDensity", 6), mold + cans},
            {grid("MSHData", kAny, 0), cans},
            {grid("MSHData", kAny, 1), all},
            {box("txtOMC"), all},
            {box("txtDmax"), all},
        };
    }

    // A ring's water content from its can's weights, its densities from its own size and weights and the water.
    t[QStringLiteral("Hollisand")] = {
        {grid("MSHWt"), {grid("MSHWt", kAny, kSame)}},
        {grid("MSHWt1"), {grid("MSHWt1", kAny, kSame), grid("MSHWt")}},
    };

    // The calibration's depths from the bulb's lengths and the jar; each reading's results from its own reading,
    // time and temperature, the corrections, the soil and the calibration.
    {
        const QList<At> jar{box("txtV1"), box("txtV2"), box("txtDia")};
        const QList<At> curves = QList<At>{grid("MSHCalibrate")} + jar;
        // Rc = Cm + R + Ct - Cd; the depth H from Rc on the curve the row's time takes; D from H, K and the time.
        const QList<At> reading{grid("MSHSize", kSame)};
        const QList<At> corrected = reading + QList<At>{box("txtCm"), box("txtCt"), box("txtCd")};
        const QList<At> depth = corrected + curves;
        const QList<At> finer = corrected + QList<At>{box("txtGs"), box("txtWsoil")};
        t[QStringLiteral("Hydrometer")] = {
            {grid("MSHCalibrate", kAny, 3), {grid("MSHCalibrate", kSame, 0)}},
            {grid("MSHCalibrate", kAny, 4), {grid("MSHCalibrate", kSame)}},
            {grid("MSHCalibrate", kAny, 5), QList<At>{grid("MSHCalibrate", kSame)} + jar},
            // Each line's equation, shown with its intercept and slope.
            {box("txtCA"), {grid("MSHCalibrate")}},
            {box("txtplus"), {grid("MSHCalibrate")}},
            {box("txtx0"), {grid("MSHCalibrate")}},
            {box("txta0"), {grid("MSHCalibrate")}},
            {box("txtb0"), {grid("MSHCalibrate")}},
            {box("txtCB"), curves},
            {box("txtplus1"), curves},
            {box("txtx1"), curves},
            {box("txta1"), curves},
            {box("txtb1"), curves},
            {box("txtsec"), {box("txtDia")}},
            {box("txtV"), {box("txtV1"), box("txtV2")}},
            {box("txtV2A"), jar},
            // The 151H's reading r and its R = 1000 (r - 1), blank for the 152H.
            {grid("MSHSize", kAny, 3), reading},
            {grid("MSHSize", kAny, 4), reading},
            {grid("MSHSize", kAny, 7), corrected},
            {grid("MSHSize", kAny, 8), finer},
            {grid("MSHSize", kAny, 9), depth},
            {grid("MSHSize", kAny, 10), reading + QList<At>{box("txtGs")}},
            {grid("MSHSize", kAny, 11), depth + QList<At>{box("txtGs")}},
            {grid("MSHSize", kAny, 12), finer + QList<At>{box("txtF200")}},
        };
    }

    // Sand-cone density in the field: the cone's sand, the sand's density in the mold, each hole's volume and soil,
    // its water content and the laboratory's maximum dry density for the relative compaction.
    {
        const QList<At> sand{grid("MSHWsand"), grid("MSHDsand"), box("txtDiameter"), box("txtHeight")};
        const QList<At> hole = sand + QList<At>{grid("MSHVolume", kAny, kSame)};
        t[QStringLiteral("Marrowick")] = {
            {grid("MSHWsand"), {grid("MSHWsand")}},
            {grid("MSHDsand"), {grid("MSHDsand"), box("txtDiameter"), box("txtHeight")}},
            {grid("MSHWsoil"), {grid("MSHWsoil", kAny, kSame)}},
            {grid("MSHVolume"), hole},
            {grid("MSHWater"), {grid("MSHWater", kAny, kSame)}},
            {grid("MSHSummary"), hole + QList<At>{grid("MSHWsoil", kAny, kSame), grid("MSHWater", kAny, kSame),
                                                   grid("MSHSummary", kAny, kSame)}},
        };
    }

    // Each flask's water from the calibration curve at its temperature, its Gs from its own weights.
    t[QStringLiteral("Pemberlin")] = {
        {grid("MSHSpecific"), {grid("MSHSpecific", kAny, kSame), grid("MSHCalibration")}},
        // The average Gs of the flasks.
        {grid("MSHSpecific", 10), {grid("MSHSpecific"), grid("MSHCalibration")}},
        {box("txtFormula"), {grid("MSHCalibration")}},
    };

    // Each head's coefficient from its own row and the sample's area (and the burette's for a falling head); the
    // viscosity ratio from its temperature; the sample's densities from its size, masses, water content and Gs.
    {
        const QList<At> size{box("txtDia"), box("txtHeight")};
        const QList<At> masses{box("txtIWSP"), box("txtFWSP")};
        const QList<At> wet = size + masses;
        t[QStringLiteral("Permeability")] += {
            {grid("MSHChead", kAny, 6), {grid("MSHChead", kSame), box("txtDia")}},
            {grid("MSHChead", kAny, 7), {grid("MSHChead", kSame, 2)}},
            {grid("MSHChead", kAny, 8), {grid("MSHChead", kSame), box("txtDia")}},
            {grid("MSHFhead", kAny, 6), {grid("MSHFhead", kSame), box("txtDia"), box("txtDiaBurette")}},
            {grid("MSHFhead", kAny, 7), {grid("MSHFhead", kSame, 2)}},
            {grid("MSHFhead", kAny, 8), {grid("MSHFhead", kSame), box("txtDia"), box("txtDiaBurette")}},
            {box("txtBurette"), {box("txtDiaBurette")}},
            {box("txtArea"), {box("txtDia")}},
            {box("txtVolume"), size},
            {box("txtWSC"), masses},
            {box("txtWU"), wet},
            {box("txtDUW"), wet + QList<At>{box("txtWcontent")}},
            {box("txte"), wet + QList<At>{box("txtWcontent"), box("txtGs")}},
        };
    }

    // Each sieve's retained soil from its weights; the cumulative and the passing from every sieve above it and the
    // sample; the sizes D10 to D60 and their ratios from the curve; the washing loss from the sample before and
    // after prewashing.
    {
        const QList<At> curve{grid("MSHSieve"), box("txtGsoil"), box("txtDwp")};
        t[QStringLiteral("Sieve")] = {
            {grid("MSHSieve", kAny, 0), {}},
            {grid("MSHSieve", kAny, 1), {}},
            {grid("MSHSieve", kAny, 4), {grid("MSHSieve", kSame), box("txtGsoil"), box("txtDwp")}},
            {grid("MSHSieve", kAny, 5), curve},
            {grid("MSHSieve", kAny, 6), curve},
            {grid("MSHSieve", kAny, 7), curve},
            {box("txtCu"), curve},
            {box("txtCc"), curve},
            {box("txtD60"), curve},
            {box("txtD30"), curve},
            {box("txtD10"), curve},
            {box("Text6"), curve},
            {box("txtErr"), curve},
            {box("txtWl"), {box("txtGsoil"), box("txtDwp")}},
        };
    }

    // A cylinder's splitting strength 2P / (pi D L) from its own row.
    t[QStringLiteral("Splitting")] = {
        {grid("MSHCompress", kAny, 5), {grid("MSHCompress", kSame, 1), grid("MSHCompress", kSame, 2),
                                        grid("MSHCompress", kSame, 4)}},
    };

    // A brick's area from its size, its strength from its load over that area.
    t[QStringLiteral("Strevanna")] = {
        {grid("MSHCompress", kAny, 3), {grid("MSHCompress", kSame, 0), grid("MSHCompress", kSame, 1)}},
        {grid("MSHCompress", kAny, 4), {grid("MSHCompress", kSame)}},
    };

    // Each container's water content from its weights; each mold's densities from its own weights and volume and
    // the water; swells from the dial readings and the sample's height; penetration loads from the dial and the
    // ring; the summary and the design value from all of it.
    {
        const QList<At> all{grid("MSHWater"),      grid("MSHCompaction"), grid("MSHSwell"),
                            grid("MSHPenetrate1"), box("txtK"),           box("txtWeight"),
                            box("txtH0"),          box("txtDenmax"),      box("txtPdenmax")};
        t[QStringLiteral("Tamsel")] += {
            {grid("MSHWater", 5), {grid("MSHWater", kAny, kSame)}},
            // The average water content of the containers before or after soaking.
            {grid("MSHWater", 6), {grid("MSHWater")}},
            {grid("MSHCompaction"), {grid("MSHCompaction", kAny, kSame), grid("MSHWater")}},
            {grid("MSHSwell"), {grid("MSHSwell"), box("txtH0")}},
            {grid("MSHHswell"), {}},
            {grid("MSHPenetrate1"), {grid("MSHPenetrate1", kSame), box("txtK")}},
            {grid("MSHSummary"), all},
            {box("txtMethod"), {}},
            {box("txtHammer"), {}},
            {box("txtHeight"), {}},
            {box("txtLayer"), {}},
            {box("txtTamsel"), all},
        };
    }

    // Each timber's shrinkages and moisture from its own sizes and weights before and after the oven.
    t[QStringLiteral("Taviscot")] = {
        {grid("MSHCalculate", kAny, 0), {grid("MSHMoisture", kAny, 0)}},
        {grid("MSHCalculate", kAny, 1), {grid("MSHMoisture", kAny, 1), grid("MSHMoisture", kAny, 5)}},
        {grid("MSHCalculate", kAny, 2), {grid("MSHMoisture", kAny, 2), grid("MSHMoisture", kAny, 6)}},
        {grid("MSHCalculate", kAny, 3), {grid("MSHMoisture", kAny, 3), grid("MSHMoisture", kAny, 7)}},
        {grid("MSHCalculate", kAny, 4), {grid("MSHMoisture", kAny, 4), grid("MSHMoisture", kAny, 8)}},
    };

    // Each specimen's readings from its own row, ring, size and pressures; its peak from its readings; the envelope
    // from the three specimens' peaks.
    {
        QList<At> everySpecimen;
        QList<WorkedFrom> triaxial;
        for (int n = 1; n <= 3; ++n) {
            const QString data = QStringLiteral("MSHData%1").arg(n);
            const QList<At> specimen{At{data, kSame},          numbered("txtRing_", n),  numbered("txtCell_", n),
                                     numbered("txtSamdia_", n), numbered("txtSamhei_", n), numbered("txtInvol_", n)};
            const QList<At> peak{At{data},                    numbered("txtRing_", n),  numbered("txtCell_", n),
                                 numbered("txtSamdia_", n), numbered("txtSamhei_", n), numbered("txtInvol_", n)};
            everySpecimen += peak;
            triaxial << WorkedFrom{At{data}, specimen} << WorkedFrom{numbered("txtE", n), {numbered("txtCell_", n)}}
                     << WorkedFrom{numbered("txtM", n), peak} << WorkedFrom{numbered("txtS", n), peak};
        }
        for (const char *envelope : {"txta", "txtAffa", "txtc", "txtFee"})
            triaxial << WorkedFrom{box(envelope), everySpecimen};
        t[QStringLiteral("Triaxial")] = triaxial;
    }

    // Each sample's area and unit weights from its size, weight and water content; each reading's strain, area and
    // stress from its dial readings, the sample's size and the ring; the strength from the readings; the
    // sensitivity from both samples.
    {
        QList<WorkedFrom> unconfined;
        QList<At> both;
        for (const QString &n : {QString(), QStringLiteral("1")}) {
            const QString sample = QStringLiteral("MSHSdata") + n, readings = QStringLiteral("MSHUnconfined") + n;
            const At ring{QStringLiteral("txtK") + n};
            const QList<At> size{At{sample, 0, 1}, At{sample, 1, 1}};
            const QList<At> strength{At{sample}, At{readings}, ring};
            both += strength;
            unconfined << WorkedFrom{At{sample, kAny, 0}, {}} << WorkedFrom{At{sample, kAny, 2}, {}}
                       << WorkedFrom{At{sample, 2, 1}, size} << WorkedFrom{At{sample, 3, 1}, size}
                       << WorkedFrom{At{sample, 2, 3}, {At{sample}}} << WorkedFrom{At{sample, 3, 3}, {At{sample}}}
                       << WorkedFrom{At{readings, kAny, 2}, {At{readings, kSame, 0}}}
                       << WorkedFrom{At{readings, kAny, 3}, {At{readings, kSame, 0}, At{sample, 1, 1}}}
                       << WorkedFrom{At{readings, kAny, 4}, QList<At>{At{readings, kSame, 0}} + size}
                       << WorkedFrom{At{readings, kAny, 5}, {At{readings, kSame, 1}, ring}}
                       << WorkedFrom{At{readings, kAny, 6}, QList<At>{At{readings, kSame}, ring} + size}
                       << WorkedFrom{At{QStringLiteral("txtCom") + n}, strength}
                       << WorkedFrom{At{QStringLiteral("txtSu") + n}, strength}
                       << WorkedFrom{At{QStringLiteral("txtFailure") + n}, strength};
        }
        unconfined << WorkedFrom{box("txtSen"), both};
        t[QStringLiteral("Unconfined")] = unconfined;
    }

    // Each can's water and water content from its weights; the limits from their cans (the liquid limit from the
    // flow curve over the blows); the indices from the limits and the natural water content; the shrinkage dish's
    // results from its own weights.
    t[QStringLiteral("Varnette")] = {
        {grid("MSHShrinkage"), {grid("MSHShrinkage", kAny, kSame)}},
        // The average of the dishes.
        {grid("MSHShrinkage", 15), {grid("MSHShrinkage")}},
        {grid("MSHLL"), {grid("MSHLL", kAny, kSame)}},
        {grid("MSHPL"), {grid("MSHPL")}},
        {box("txtLL"), {grid("MSHLL")}},
        {box("txtPL"), {grid("MSHPL")}},
        {box("txtPI"), {grid("MSHLL"), grid("MSHPL")}},
        {box("txtFI"), {grid("MSHLL")}},
        {box("txtTI"), {grid("MSHLL"), grid("MSHPL")}},
        {box("txtLI"), {grid("MSHLL"), grid("MSHPL"), box("txtWn")}},
    };

    // Each reading's shear force from its ring reading and the ring's constant, its stress over the box's area;
    // the box's densities from its size and weights and the water; each container's water content from its weights
    // and each normal stress from its load over the area.
    {
        const At area = grid("MSHSdata", 0, 1);
        t[QStringLiteral("Vornash")] = {
            {grid("MSHPenetration", kAny, 7), {grid("MSHPenetration", kSame, 4), box("txtK")}},
            {grid("MSHPenetration", kAny, 8), {grid("MSHPenetration", kSame, 5), box("txtK")}},
            {grid("MSHPenetration", kAny, 9), {grid("MSHPenetration", kSame, 6), box("txtK")}},
            {grid("MSHPenetration", kAny, 10), {grid("MSHPenetration", kSame, 4), box("txtK"), area}},
            {grid("MSHPenetration", kAny, 11), {grid("MSHPenetration", kSame, 5), box("txtK"), area}},
            {grid("MSHPenetration", kAny, 12), {grid("MSHPenetration", kSame, 6), box("txtK"), area}},
            {grid("MSHSdata", kAny, 0), {}},
            {grid("MSHSdata", kAny, 2), {}},
            {grid("MSHSdata", kAny, 1), {grid("MSHSdata")}},
            {grid("MSHSdata", kAny, 3), {grid("MSHSdata", kAny, kSame), area}},
            {grid("MSHSdata", kAny, 4), {grid("MSHSdata", kAny, kSame), area}},
            {grid("MSHSdata", kAny, 5), {grid("MSHSdata", kAny, kSame), area}},
            // The average water content of the containers, shown under each.
            {grid("MSHSdata", 9, 3), {grid("MSHSdata")}},
            {grid("MSHSdata", 9, 4), {grid("MSHSdata")}},
            {grid("MSHSdata", 9, 5), {grid("MSHSdata")}},
        };
    }

    // A weld's reduced section from its sizes, its strength from its load over that section.
    t[QStringLiteral("Welds")] = {
        {grid("MSHWelds"), {grid("MSHWelds", kAny, kSame)}},
    };

    // The depths of the log from the row; each layer's counts and bearing from the blows; the averages from all.
    t[QStringLiteral("Zobrintal")] += {
        {grid("MSHDataZobrintal", kAny, 0), {}},
        {grid("MSHDataZobrintal", kAny, 1), {}},
        {grid("MSHResult"), {grid("MSHDataZobrintal")}},
        {box("txtSand"), {grid("MSHDataZobrintal")}},
        {box("txtClay"), {grid("MSHDataZobrintal")}},
    };

    // The materials forms show one specimen's results in their boxes (the one the specimen number picks) and hold
    // the others'; each specimen's from its own column of sizes, its readings and its loads, a pick and its line from
    // the readings of its graph.
    {
        const QList<At> graph{grid("MSHJoint", kAny, 0), grid("MSHJoint", kAny, 1), box("txtNo")};
        const QList<At> bearing{grid("MSHSdata", 2, 1), grid("MSHSdata", 6, 1), grid("MSHJoint", kAny, 0),
                                grid("MSHJoint", kAny, 1), box("txtNo")};
        t[QStringLiteral("Dunvier")] += {
            {grid("heldResults"),
             {grid("MSHSdata"), grid("MSHJoint"), box("txtPmax1"), box("txtPmax2"), box("txtPmax3")}},
            {box("txtBearingPL"), bearing},
            {box("txtMaxload"), graph},
            {box("txtPL"), graph},
            {box("txtDef"), graph},
            {box("txtUltimate"), {box("txtPmax1"), box("txtNo")}},
            {box("txtA"), graph},
            {box("txtB"), graph},
            {box("txtX1"), graph},
            {box("txtX2"), graph},
        };
    }
    {
        const At area = grid("MSHSdata", 3, 1), areaAfter = grid("MSHSdata", 4, 1), gauge = grid("MSHSdata", 5, 1),
                 elongation = grid("MSHSdata", 6, 1), no = box("txtNo");
        const QList<At> graph{grid("MSHTension", kAny, 0), grid("MSHTension", kAny, 1), no};
        const QList<At> curve = graph + QList<At>{area, gauge};
        QList<WorkedFrom> kelpram{
            {grid("heldResults"),
             {grid("MSHSdata"), grid("MSHTension"), box("txtLoady1"), box("txtLoady2"), box("txtLoady3"),
              box("txtLoadm1"), box("txtLoadm2"), box("txtLoadm3")}},
            {box("txtStrengthpl"), curve},
            {box("txtYield"), {box("txtLoady1"), area, no}},
            {box("txtUltimate"), {box("txtLoadm1"), area, no}},
            {box("txtElong"), {gauge, elongation, no}},
            {box("txtReduction"), {area, areaAfter, no}},
            {box("txtModulus"), curve},
            {box("txtResilience"), curve},
            // The load at the proportional limit is picked on the stress-strain curve.
            {box("txtPL"), curve},
            {box("txtStrengthy"), {box("txtLoady1"), no}},
            {box("txtDef"), curve},
            {box("txtA"), curve},
            {box("txtB"), curve},
            {box("txtX1"), curve},
            {box("txtX2"), curve},
        };
        // Stress and strain of each reading, a pair of columns for each specimen.
        for (int n = 1; n <= 3; ++n) {
            const QList<At> specimen{grid("MSHTension", kSame, 0), grid("MSHTension", kSame, n),
                                     grid("MSHSdata", 3, n), grid("MSHSdata", 5, n)};
            kelpram << WorkedFrom{grid("MSHTension", kAny, 2 + 2 * n), specimen}
                    << WorkedFrom{grid("MSHTension", kAny, 3 + 2 * n), specimen};
        }
        t[QStringLiteral("Kelpram")] += kelpram;
    }
    {
        // A specimen a row of sizes: width, depth, length, weights before and after, the maximum load.
        const At width = grid("MSHSdata", 0, 1), depth = grid("MSHSdata", 0, 2), length = grid("MSHSdata", 0, 3),
                 before = grid("MSHSdata", 0, 5), after = grid("MSHSdata", 0, 6), load = grid("MSHSdata", 0, 7),
                 no = box("txtNo");
        const QList<At> graph{grid("MSHOspheld", kAny, 0), grid("MSHOspheld", kAny, 1), no};
        const QList<At> beam{width, depth, length, no};
        const QList<At> atPL = graph + beam;
        t[QStringLiteral("Ospheld")] += {
            {grid("MSHSdata", kAny, 0), {}},
            {grid("MSHSdata", kAny, 4), {grid("MSHSdata", kSame, 1), grid("MSHSdata", kSame, 2)}},
            // Spare columns of the readings, never filled.
            {grid("MSHOspheld", kAny, 4), {}},
            {grid("MSHOspheld", kAny, 5), {}},
            {grid("MSHOspheld", kAny, 6), {}},
            {grid("heldResults"), {grid("MSHSdata"), grid("MSHOspheld")}},
            {box("txtStressPL"), atPL},
            {box("txtRupture"), beam + QList<At>{load}},
            {box("txtEs"), atPL},
            {box("txtResilience"), atPL},
            {box("txtShearing"), {width, depth, load, no}},
            {box("txtAverage"), {grid("MSHSdata"), grid("MSHOspheld")}},
            {box("txtMoisture"), {before, after, no}},
            {box("txtPL"), graph},
            {box("txtDef"), graph},
            {box("txtA"), graph},
            {box("txtB"), graph},
            {box("txtX1"), graph},
            {box("txtX2"), graph},
        };
    }
    return t;
}

bool fits(int at, int own, int wanted) { return wanted == kAny || (wanted == kSame ? at == own : at == wanted); }

} // namespace

const QList<WorkedFrom> &workedFromOf(const QString &program)
{
    static const QHash<QString, QList<WorkedFrom>> table = makeTable();
    static const QList<WorkedFrom> none;
    const auto it = table.constFind(program);
    return it == table.cend() ? none : *it;
}

WorkedFromAnswer workedFrom(const QList<WorkedFrom> &list, const QString &name, int row, int column,
                            const QString &input, int inputRow, int inputColumn)
{
    WorkedFromAnswer answer;
    for (const WorkedFrom &w : list) {
        if (w.result.name != name || !fits(row, row, w.result.row) || !fits(column, column, w.result.column))
            continue;
        answer.listed = true;
        for (const At &in : w.from)
            answer.from = answer.from ||
                          (in.name == input && fits(inputRow, row, in.row) && fits(inputColumn, column, in.column));
    }
    return answer;
}

} // namespace gv
