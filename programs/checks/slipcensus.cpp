#include "programs/checks/slipcensus.h"

#include <QHash>
#include <QRegularExpression>

namespace gv {
namespace {

SlipThatMayPass mayPass(const char *input, const char *slips, const char *why)
{
    return {QString::fromUtf8(input), QString::fromLatin1(slips), QString::fromUtf8(why)};
}

// Each program's slips, one function a program, in the order of the program list.

QList<SlipThatMayPass> triaxialSlips()
{
    return {};
}

QList<SlipThatMayPass> vornashSlips()
{
    return {
        mayPass(R"(^MSHSdata \(4, [345]\))", "/10 /100 digit-dropped neighbour",
                "a normal load is the tester's choice: a box is loaded from a few hundredths to tens of ksc, and a "
                "specimen at a tenth, a hundredth or another's load is still a point of a soil's envelope"),
        mayPass(R"(^MSHSdata \(1, [345]\))", "neighbour",
                "containers of one set weigh alike within a few grams: another's weight moves the water content by "
                "a fraction of a point"),
        mayPass(R"(^MSHSdata \([23], [345]\))", "neighbour",
                "the containers hold alike amounts of the sample: another's weight gives a water content a few points "
                "off, as a clay sheared under another normal load holds"),
        mayPass(R"(^MSHSdata \(2, 1\))", "digit-dropped",
                "a specimen 2.40 cm high for 2.540 is still a ring's or box's specimen (2 to 2.54 cm), its densities "
                "a soil's"),
        mayPass(R"(^txtK\b)", "/10 /100 digit-dropped",
                "proving rings of 0.005 to 1 kg/div are made for soft clays to dense sands: a tenth, a hundredth or "
                "another constant of the same order is another ring's, and the stresses it gives a softer soil's"),
        mayPass(R"(^MSHPenetration \(2, 0\))", "/10 /100 digit-dropped",
                "the first reading is taken at whatever small displacement the box has moved when the ring first "
                "reads: a tenth or a hundredth of it is as good a first reading"),
        mayPass(R"(^MSHPenetration \(3, [456]\))", "/10 /100 digit-dropped neighbour",
                "right after the start the ring reads little while the box seats: a tenth, a hundredth or the reading "
                "beside it is one the ring gives there"),
        mayPass(R"(^MSHPenetration \([23], [123]\))", "/10 /100 digit-dropped neighbour",
                "at the start of shear the box settles or rises by hundredths of a mm about 0: a tenth, a hundredth, "
                "a dropped digit or the reading beside it is one the dial gives there"),
    };
}

QList<SlipThatMayPass> hollisandSlips()
{
    return {};
}

QList<SlipThatMayPass> compactionSlips()
{
    return {};
}

QList<SlipThatMayPass> permeabilitySlips()
{
    return {};
}

QList<SlipThatMayPass> varnetteSlips()
{
    return {};
}

QList<SlipThatMayPass> pemberlinSlips()
{
    return {};
}

QList<SlipThatMayPass> kelpramSlips()
{
    return {};
}

QList<SlipThatMayPass> tamselSlips()
{
    return {
        mayPass(R"(^MSHWater \(4, [1-6]\))", "/10 /100 digit-dropped",
                "the dry soil in a container weighs over a kilogram: a tin of 25 or 2.5 g for 250 moves its water "
                "content by under a point, still its soil's"),
        mayPass(R"(^MSHWater \(2, [1-6]\))", "neighbour",
                "the wet weights of one condition's containers lie within a few grams: another's moves the water "
                "content by a tenth of a point"),
        mayPass(R"(^MSHCompaction \(4, [1-6]\))", "neighbour",
                "the molds of one condition weigh within a few hundred grams: another's gives a density a few "
                "hundredths off, still its soil's"),
        mayPass(R"(^MSHSwell \(3, [357]\))", "neighbour",
                "a soaked specimen may not swell between two readings: the dial then reads the same"),
        mayPass(R"(^MSHPenetrate1 \(1, 0\))", "/10 /100",
                "the readings before 0.1 in only draw the curve's foot: a piston a thousandth of an inch down is a "
                "depth the dial reads as the piston seats"),
        mayPass(R"(^MSHSwell \(3, 1\))", "/10 /100 digit-dropped",
                "the first reading's time is a time of day: 1.43 or 1.30 is an hour a soak can start at"),
        mayPass(R"(^MSHPenetrate1 \(1, [147]\))", "/10 /100 digit-dropped neighbour",
                "right after the piston seats the dial reads little: a tenth, a hundredth or the reading beside it is "
                "one the ring gives there"),
        mayPass(R"(^txtK\b)", "/10 digit-dropped",
                "a ring of 1 lb/div is a soft-soil ring: the ratios it gives, a tenth of a base course's, are a "
                "subgrade's"),
    };
}

QList<SlipThatMayPass> dunvierSlips()
{
    return {};
}

QList<SlipThatMayPass> unconfinedSlips()
{
    return {};
}

QList<SlipThatMayPass> ospheldSlips()
{
    return {};
}

QList<SlipThatMayPass> marrowickSlips()
{
    return {};
}

QList<SlipThatMayPass> taviscotSlips()
{
    return {};
}

QList<SlipThatMayPass> investigationSlips()
{
    return {};
}

QList<SlipThatMayPass> sieveSlips()
{
    return {};
}

QList<SlipThatMayPass> zobrintalSlips()
{
    return {};
}

QList<SlipThatMayPass> hydrometerSlips()
{
    return {};
}

QList<SlipThatMayPass> strevannaSlips()
{
    return {};
}

QList<SlipThatMayPass> absorptionSlips()
{
    return {};
}

QList<SlipThatMayPass> splittingSlips()
{
    return {};
}

QList<SlipThatMayPass> weldsSlips()
{
    return {};
}

QHash<QString, QList<SlipThatMayPass>> census()
{
    return {
        {QStringLiteral("Triaxial"), triaxialSlips()},
        {QStringLiteral("Vornash"), vornashSlips()},
        {QStringLiteral("Hollisand"), hollisandSlips()},
        {QStringLiteral("Compaction"), compactionSlips()},
        {QStringLiteral("Permeability"), permeabilitySlips()},
        {QStringLiteral("Varnette"), varnetteSlips()},
        {QStringLiteral("Pemberlin"), pemberlinSlips()},
        {QStringLiteral("Kelpram"), kelpramSlips()},
        {QStringLiteral("Tamsel"), tamselSlips()},
        {QStringLiteral("Dunvier"), dunvierSlips()},
        {QStringLiteral("Unconfined"), unconfinedSlips()},
        {QStringLiteral("Ospheld"), ospheldSlips()},
        {QStringLiteral("Marrowick"), marrowickSlips()},
        {QStringLiteral("Taviscot"), taviscotSlips()},
        {QStringLiteral("Investigation"), investigationSlips()},
        {QStringLiteral("Sieve"), sieveSlips()},
        {QStringLiteral("Zobrintal"), zobrintalSlips()},
        {QStringLiteral("Hydrometer"), hydrometerSlips()},
        {QStringLiteral("Strevanna"), strevannaSlips()},
        {QStringLiteral("Absorption"), absorptionSlips()},
        {QStringLiteral("Splitting"), splittingSlips()},
        {QStringLiteral("Welds"), weldsSlips()},
    };
}

} // namespace

const QList<SlipThatMayPass> &slipsThatMayPass(const QString &program)
{
    static const QHash<QString, QList<SlipThatMayPass>> table = census();
    static const QList<SlipThatMayPass> none;
    const auto it = table.constFind(program);
    return it == table.cend() ? none : *it;
}

const SlipThatMayPass *slipThatMayPass(const QString &program, const QString &described, const QString &kind)
{
    for (const SlipThatMayPass &p : slipsThatMayPass(program)) {
        const QRegularExpression input(p.input, QRegularExpression::CaseInsensitiveOption);
        if (input.match(described).hasMatch() &&
            (p.slips == QLatin1String("*") || p.slips.split(u' ', Qt::SkipEmptyParts).contains(kind)))
            return &p;
    }
    return nullptr;
}

} // namespace gv
