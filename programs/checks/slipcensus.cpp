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
    return {
        mayPass(R"re(^MSHCalibration .*"Flask \+ Water \(g\)")re", "neighbour",
                "a neighbouring calibration point of one flask weighs within about a gram of it (water's density "
                "changes by 0.1 % from 4 to 15 degrees Celsius): the point stays within its curve's spread and the "
                "trials' specific gravities move by under 0.02"),
        mayPass(R"re(^MSHCalibration .*"Temperature \(celsius\)")re", "/10 /100",
                "water from 0 to 4 degrees Celsius is within 0.02 % of its densest, so a point weighed at 0.4 "
                "degrees lies on the flask's curve as at 4; a warmer point typed a tenth is heavier than its flask "
                "can be and is named"),
        mayPass(R"re("1\. Temperature \(Degree Celsius\)")re", "/10 /100 digit-dropped neighbour",
                "a trial's water may stand at any temperature the flask was calibrated over, from its densest at 4 "
                "degrees to 40: the flask + water is read from the calibration there and the trial's Gs moves by "
                "less than the 0.06 two trials of one soil may differ by"),
        mayPass(R"re("(3\. Flask \+ Water \+ Soil|5\. Dry Soil \+ Container|6\. Weight of Container) \(g\)")re",
                "neighbour",
                "one soil's trials are weighed in like flasks and containers with like amounts of soil: the next "
                "trial's weighing lies within a few grams and moves the Gs by less than the 0.06 two trials may "
                "differ by, which the trials' agreement judges"),
    };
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
    return {
        mayPass(R"re("Blows per 20 cm")re", "digit-dropped neighbour",
                "a probe's count changes from one 20 cm to the next by a few blows as the soil changes, and a very "
                "soft clay or a peat lens takes a single blow: the next layer's count or one blow is a count of this "
                "probing"),
    };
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
