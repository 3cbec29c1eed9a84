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
    return {mayPass(R"re(^MSHCompress .*"Max\. Load \(MN\)"$)re", "digit-dropped",
                    "a load read to the ten-thousandth of a meganewton with its first decimal dropped (0.3275 as "
                    "0.275) is a fifth lower, still a load its type's bricks break at: bricks of one lot scatter by "
                    "about a fifth about their mean"),
            mayPass(R"re(^MSHCompress .*"Area \(m\^2\)"$)re", "neighbour",
                    "the bed faces of one lot of unlisted bricks differ by a millimetre in length: the neighbour's "
                    "typed area, some tenths of a percent off, is one this brick's bed face has")};
}

QList<SlipThatMayPass> absorptionSlips()
{
    return {};
}

QList<SlipThatMayPass> splittingSlips()
{
    return {mayPass(R"re(^MSHCompress .*"Specimen"$)re", "*",
                    "a specimen's number only tells the cylinders apart: no size, weight or load of the test is read "
                    "from it"),
            mayPass(R"re(^MSHCompress .*"(Diameter|Length|Weight|Pmax) \((cm|kg)\)"$)re", "neighbour",
                    "cylinders cast from one batch in one mould size differ by a millimetre in size, some grams in "
                    "weight and a few percent in load: the neighbour's value is one this cylinder can have")};
}

QList<SlipThatMayPass> weldsSlips()
{
    return {mayPass(R"re(^MSHWelds .*"Maximum Load \(kg\)"$)re", "neighbour",
                    "the three specimens of one order are cut from plates of like grade to like sections and break "
                    "at loads within about a fifth of each other: the neighbour's load over this section is still a "
                    "weld's strength in steel")};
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
