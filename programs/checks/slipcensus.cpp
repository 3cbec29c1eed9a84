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
    return {
        mayPass(
            "\"Elongation after Test", "neighbour",
            "plates cut from one plate of steel stretch alike: the next specimen's elongation is one this one gives"),
        mayPass("\"Load \\(kg\\)\"", "neighbour",
                "the grips seat under the first pull: a first reading of no load, the load of the one before it, is a "
                "reading of this test"),
        mayPass(
            "\"Deformation \\(mm\\) No\\.\\d\"", "neighbour",
            "plates of one steel stretch alike under one load, and the dial stands still under the first pull while "
            "the grips seat"),
    };
}

QList<SlipThatMayPass> tamselSlips()
{
    return {};
}

QList<SlipThatMayPass> dunvierSlips()
{
    return {
        mayPass("\"Thickness of Specimen \\(inch\\)\"", "digit-dropped",
                "joint members are sawn 1 1/2 to 4 inches thick: 3 inches for 3.5 is a member of this test, and the "
                "bolt fits it"),
        mayPass("\"Width of Specimen \\(inch\\)\"", "digit-dropped",
                "joint members are sawn 3 1/2 to 11 inches wide: 7.5 for 7.25 is a member of this test"),
        mayPass("\"Thickness of Splice Plated \\(inch\\)\"", "digit-dropped",
                "splice plates are 1/4 inch steel to 2 inch timber: 1 inch for 1.5 is a plate of this test"),
        mayPass("\"Weight of Specimen \\(g\\)\"", "/10 neighbour digit-dropped",
                "a specimen's length is not typed and runs 20 to 100 cm: a tenth of its weight, another specimen's or "
                "a digit fewer is a specimen as short of a light wood"),
    };
}

QList<SlipThatMayPass> unconfinedSlips()
{
    return {};
}

QList<SlipThatMayPass> ospheldSlips()
{
    return {
        mayPass("\"Dimension (Width|Depth)\\(cm\\)\"", "digit-dropped",
                "the standard 5 cm section is sawn to within some millimetres: a beam 5.2 or 5.4 cm across is a beam "
                "of this test"),
        mayPass("\"Weight \\(g\\) (Before|After)\"", "neighbour",
                "beams sawn from one board to one size weigh within some percent of each other"),
        mayPass("\"Max\\. Load \\(kg\\)\"", "neighbour",
                "beams of one board break within some percent of each other's load"),
        mayPass("\"Max\\. Def\\. \\(cm\\)\"", "digit-dropped",
                "beams of one wood deflect at failure within some tenths of a centimetre of each other"),
        mayPass("\"Center Deformation \\(cm\\) No\\.\\d\"", "neighbour",
                "beams of one board deflect alike under one load, and a beam seats on its supports under the first "
                "load with no deflection read"),
    };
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
