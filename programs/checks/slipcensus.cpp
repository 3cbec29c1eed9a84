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
