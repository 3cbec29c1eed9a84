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
    return {
        mayPass(R"re(^(MSHLL|MSHPL) .*"Wt\. of can \+ (wet|dry) soil \(g\)")re", "neighbour",
                "one soil's trials are weighed in like cans with like amounts of soil: the next can's weighing lies "
                "within a gram and moves the water content by about 1 %, within the scatter of the flow curve and of "
                "the threads"),
        mayPass(R"re(^MSHShrinkage .*"Wt\. of (wet soil|mercury) \+ (dish|tray), g")re", "neighbour",
                "one soil's pats are moulded in like dishes and weighed alike: the next pat's weighing lies within a "
                "gram or two and moves the shrinkage limit by less than the pats' own spread"),
        mayPass(R"re("Natural Water Content\(%\)")re", "/10 /100 digit-dropped",
                "a clay near the surface of a dry region holds from about 1 % of water in a desiccated crust upward: "
                "a natural water content a tenth or a hundredth as large is one such a soil has"),
    };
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
    return {
        mayPass(R"re("(Before|After) Oven (Width|Thickness|Length) \(mm\)")re", "neighbour",
                "the specimens of one lot are sawn to one size: the next specimen's width, thickness or length lies "
                "within a millimetre or so of this one's and gives a shrinkage within the lot's own spread"),
        mayPass(R"re("(Before|After) Oven Weight \(gm\)")re", "neighbour",
                "specimens of one lot and size weigh within a few tenths of a percent of each other: the next "
                "specimen's weight moves the moisture content by less than the lot's own spread"),
    };
}

QList<SlipThatMayPass> investigationSlips()
{
    return {
        mayPass(R"re(^MSHDatainvest .*"Depth\(m\) From")re", "/10 /100",
                "a tube is pushed from any depth above its foot: a sample taken from near the surface down to its To "
                "is a sample of the boring, and its recovery is judged against that length"),
        mayPass(R"re(^MSHDatainvest .*"Depth\(m\) To")re", "digit-dropped",
                "a shorter push of the tube (0.5 for 0.75 m) is still a sample deeper than its From, its recovery "
                "judged against the shorter length"),
        mayPass(R"re(^MSHData1 .*"Depth\(m\) To")re", "/10 /100 digit-dropped",
                "a boring's strata are drawn where they were seen: a layer's foot above the next layer's top leaves "
                "a depth no sample came up from undescribed, as a log may"),
        mayPass(R"re("Water Content \(%\)")re", "/10 /100 digit-dropped neighbour",
                "above the water table a sand or a dried crust holds a few percent of water, and air-dry soil "
                "down to a few tenths: such a sample is one of the boring; the next sample's water content is that "
                "of the same stratum"),
        mayPass(R"re("Varnette Limit\(%\) [LP]\.L\.")re", "neighbour",
                "the next sample's limits are those of a like soil of the same stratum, below the U-line and the "
                "liquid limit above the plastic"),
        mayPass(R"re("Wet Unit Weight \(t/m\^3\)")re", "digit-dropped neighbour",
                "a soft organic clay weighs about 1.5 t/m3 and the next sample one of its stratum: both lie among the "
                "0.9 to 2.6 t/m3 soils weigh, with no more water than a cubic metre holds"),
        mayPass(R"re("Shear Strength Su\(t/m\^2\)")re", "x10 /10 digit-dropped neighbour",
                "a boring's clays run from very soft, about 0.3 t/m2, to hard, about 30 t/m2: a strength ten times "
                "as large or small, or the next sample's, is one its samples hold"),
        mayPass(R"re("SPT")re", "digit-dropped neighbour",
                "a very soft clay gives N of 1 or 2 blows, and the next spoon's count is one of the same stratum"),
        mayPass(R"re("Recovery Length \(m\)")re", "/10 /100 digit-dropped neighbour",
                "a sample may come up with any part of its length, down to none from a loose sand that runs out of "
                "the tube: any recovery up to the sample's length is a reading"),
    };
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
