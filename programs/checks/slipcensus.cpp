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
    return {
        mayPass(R"(^MSHData[123] \(\d+, 11\) "Volume Change)", "*",
                "the burette reads the water a specimen takes in or gives out: from hundredths of a cc in an undrained "
                "stage to a few percent of its 100 to 600 cc in a drained one"),
        mayPass(R"(^MSHData[123] \(1, 0\) "Deform)", "/10 /100 digit-dropped",
                "the second reading is taken as the load takes hold, at any small deformation: it still lies between "
                "the first and the third"),
        mayPass(R"(^MSHData[123] \(1, 3\) "Load Reading)", "neighbour",
                "the ring still reads 0 at the second reading while the piston seats on the top cap"),
        mayPass(
            R"(^txtSamdia_[123] "Sample Diameter)", "digit-dropped",
            "7.12 cm is as much a 71 mm specimen's diameter as 7.112: trimming leaves it within a few tenths of a mm"),
        mayPass(R"(^txtRing_[123] "Ring Constant)", "/10 digit-dropped",
                "a soft clay is sheared through a ring of a few hundredths of a kg/div, a stiff one through one of "
                "about 0.5: each constant is a ring's, and the stresses it gives a clay's"),
        mayPass(R"(^txtStrain_[123] "Loading Rate)", "*",
                "a drained stage on a plastic clay runs at 0.0001 to 0.001 mm/min, an undrained one up to about 1.5: "
                "each of these is a rate the press is set to"),
        mayPass(R"(^txtInvol_[123] "Back Pressure)", "/10 /100 digit-dropped",
                "a back pressure of 0 (none) to a few tens of t/m2 saturates a specimen as well as 250"),
        mayPass(R"(^MSHData[123] \(1, 12\) "Excess Pore)", "neighbour digit-dropped x10",
                "at the second reading the pore pressure of a soft clay is anywhere from 0 to a tenth of its cell "
                "pressure, as it starts to build"),
    };
}

QList<SlipThatMayPass> vornashSlips()
{
    return {};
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
    return {};
}

QList<SlipThatMayPass> dunvierSlips()
{
    return {};
}

QList<SlipThatMayPass> unconfinedSlips()
{
    return {
        mayPass(R"(^MSHSdata1? \(1, 3\) "Water Content)", "/10 /100 digit-dropped",
                "a clay core dried in the store or a soil-cement core holds 0.2 to 2 % of water, as a dry sand does"),
        mayPass(R"(^MSHSdata1? \(1, 3\) "Water Content)", "x10",
                "a soft organic clay or peat specimen holds 150 to 450 % of water: its dry unit weight stays a clay's"),
        mayPass(
            R"(^MSHUnconfined1? \(2, 0\) "Deformation Dial)", "/10 digit-dropped",
            "the second dial reading is taken as the load takes hold, at 2 or 2.5 div as readily as at the routine's "
            "25: it still lies between the first and the third"),
        mayPass(R"(^MSHUnconfined1? \(2, 1\) "Load Proving Ring)", "neighbour",
                "the ring still reads 0 at the second reading while the piston seats on the specimen's cap"),
        mayPass(R"(^txtK1? "Proving Ring Constant)", "digit-dropped",
                "a ring of 2 kg/div is as much a proving ring as one of 2.5: only its calibration tells them apart"),
        mayPass(R"(^txtK1 "Proving Ring Constant)", "/10",
                "the remolded specimen, a fraction of the undisturbed one's strength, is loaded on a lighter ring of "
                "about a tenth of the constant"),
    };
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
