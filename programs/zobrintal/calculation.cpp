#include "programs/zobrintal/calculation.h"

#include "platform/textnum.h"
#include "frame/graphs/edgemark.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gv {

namespace {

// A capacity below zero shows as "-", judged on its formatted text.
QString capacity(double value)
{
    const QString text = Format(value, u"#0.00");
    return Val(text) < 0 ? QStringLiteral("-") : text;
}

// "0.20 - 0.40 m": the layer as the data grid's From and To show it.
QString layerPlace(int layer)
{
    return QStringLiteral("%1 - %2 m").arg(Format(layer * kProbingLayerDepth, u"#0.00"), layerBottom(layer));
}

} // namespace

bool isBlankCount(const QString &text)
{
    return text.trimmed().isEmpty();
}

int countedDepth(const QStringList &counts)
{
    int end = 0;
    for (int i = 0; i < kProbingLayers && i < counts.size(); ++i)
        if (!isBlankCount(counts[i]))
            end = i + 1;
    return end;
}

QString correctedCount(const QString &count)
{
    const double n = Val(count);
    if (n > 15)
        return QString::number(qint64(std::floor((n - 15) * 0.5 + 15)));
    return count;
}

QString clayCapacity(double correctedN)
{
    return capacity((correctedN + 0.954) * 1.92);
}

QString sandCapacity(double correctedN)
{
    return capacity((correctedN - 3.57) * 1.6);
}

QString layerBottom(int layer)
{
    return Format((layer + 1) * kProbingLayerDepth, u"#0.00");
}

BearingResults CalculateBearingCapacity(const QStringList &counts, const QString &from, const QString &to,
                                        const QStringList &soils)
{
    BearingResults r;
    MissingInputs missing;
    QStringList blankLayers, tooLarge, beyondPlaces, beyondCounts, overPlaces, overCounts, partPlaces, partCounts;
    bool worked[kProbingLayers] = {};
    // A count beyond the log's scale gives results no probing gives: shown, but left out of the averages.
    bool beyond[kProbingLayers] = {};
    for (int i = 0; i < kProbingLayers; ++i)
        r.rows.setCell(i, 0, layerBottom(i));
    r.layers = countedDepth(counts);
    for (int i = 0; i < r.layers; ++i) {
        const QString layer = layerPlace(i);
        const std::optional<double> n =
            missing.read(counts[i], QStringLiteral("Blows per 20 cm, layer ") + layer, Allowed::ZeroOrMore);
        if (!n || std::abs(*n) >= kLargestProbingCount) {
            // A count too large to work is named by the input with its value, as a missing one is.
            if (n)
                tooLarge << QStringLiteral("Blows per 20 cm, layer %1 is %2: it is too large to work.")
                                .arg(layer, readableText(counts[i]));
            blankLayers << layer;
            continue;
        }
        // Blows are counted whole: a part of a blow is a count slipped (1.2 for 12), named and its layer left blank.
        if (*n != std::floor(*n)) {
            partPlaces << layer;
            partCounts << readableText(counts[i].trimmed());
            continue;
        }
        // A count past any a crew keeps driving to is a count mistyped: named, and the layer left blank.
        if (*n > kMostProbingCount) {
            overPlaces << layer;
            overCounts << readableText(counts[i].trimmed());
            continue;
        }
        if (*n > kProbingScaleTop) {
            beyond[i] = true;
            beyondPlaces << layer;
            beyondCounts << readableText(counts[i].trimmed());
        }
        r.rows.setCell(i, 1, counts[i]);
        r.rows.setCell(i, 2, correctedCount(counts[i]));
        const double corrected = Val(r.rows.cell(i, 2));
        r.rows.setCell(i, 4, sandCapacity(corrected));
        r.rows.setCell(i, 3, clayCapacity(corrected));
        worked[i] = true;
    }

    // Both boxes empty, or both 0: no range. Otherwise each must be a number.
    NoNumber fromWhy, toWhy;
    const std::optional<double> fromDepth = strictNumber(from, fromWhy), toDepth = strictNumber(to, toWhy);
    const bool noRange = (from.trimmed().isEmpty() && to.trimmed().isEmpty()) ||
                         (fromDepth && toDepth && *fromDepth == 0 && *toDepth == 0);
    int first = 0, last = r.layers - 1; // the layers averaged
    if (noRange) {
        // every counted layer from the top
    } else if (!fromDepth || !toDepth) {
        if (!fromDepth)
            missing.note(QStringLiteral("From"), fromWhy, from);
        if (!toDepth)
            missing.note(QStringLiteral("To"), toWhy, to);
        r.refusal = QStringLiteral("The averages are left blank: type a depth range in both \"From\" and \"To\", or "
                                   "leave both boxes empty to average every counted layer.");
    } else if (*fromDepth < 0) {
        r.refusal = QStringLiteral("The depth \"From\" cannot lie above the ground (below 0 m).");
    } else if (const double bottom = r.layers * kProbingLayerDepth; *fromDepth<bottom && * toDepth> bottom + 0.005) {
        // An average says what the soil gives down to To: below the last count nothing was probed. (A From below it
        // too holds no counted layer, said as such.)
        r.refusal = QStringLiteral("\"To\" %1 m lies below the probing, counted down to %2 m: the averages are left "
                                   "blank; type a To within the counted layers.")
                        .arg(readableText(to.trimmed()), Format(bottom, u"#0.00"));
    } else {
        // A From past the last layer starts below every layer (and never overflows the rounding).
        const long long s = roundHalfEven(std::min(*fromDepth / kProbingLayerDepth, double(kProbingLayers)));
        first = int(std::min<long long>(s, kProbingLayers));
        last = first - 1;
        // Bottoms compared within half a centimetre: depths are typed to the centimetre.
        while (last + 1 < r.layers && (last + 2) * kProbingLayerDepth <= *toDepth + 0.005)
            ++last;
    }
    r.messages = missing.lines() + tooLarge;
    // A layer described below the last count lost its count: it is named, never dropped unseen.
    QStringList uncounted;
    for (int i = r.layers; i < kProbingLayers && i < soils.size(); ++i)
        if (!soils[i].trimmed().isEmpty())
            uncounted << layerPlace(i);
    if (!uncounted.isEmpty())
        r.messages << QStringLiteral("Blows per 20 cm, layer%1 %2: the soil is described but the count is blank, so "
                                     "the layer is left out of the results.")
                          .arg(uncounted.size() > 1 ? QStringLiteral("s") : QString(),
                               uncounted.join(QStringLiteral(", ")));
    if (!beyondPlaces.isEmpty())
        r.messages << beyondScaleNote(QStringLiteral("Blows per 20 cm, layer") +
                                          (beyondPlaces.size() > 1 ? QStringLiteral("s") : QString()),
                                      beyondPlaces, beyondCounts,
                                      QStringLiteral("the log's scale of 0 to %1 blows").arg(kProbingScaleTop)) +
                          (beyondPlaces.size() > 1 ? QStringLiteral(" Their results are left out of the averages.")
                                                   : QStringLiteral(" Its results are left out of the averages."));
    if (!overPlaces.isEmpty()) {
        const bool many = overPlaces.size() > 1;
        r.messages << QStringLiteral("Blows per 20 cm, layer%1 %2 %3 %4, beyond %5: no probing counts so many; %6 "
                                     "results are left blank.")
                          .arg(many ? QStringLiteral("s") : QString(), overPlaces.join(QStringLiteral(", ")),
                               many ? QStringLiteral("are") : QStringLiteral("is"),
                               overCounts.join(QStringLiteral(", ")), kProbingCountBounds.what,
                               many ? QStringLiteral("their") : QStringLiteral("its"));
    }
    if (!partPlaces.isEmpty()) {
        const bool many = partPlaces.size() > 1;
        r.messages << QStringLiteral("Blows per 20 cm, layer%1 %2 %3 %4: blows are counted whole; %5 results are left "
                                     "blank.")
                          .arg(many ? QStringLiteral("s") : QString(), partPlaces.join(QStringLiteral(", ")),
                               many ? QStringLiteral("are") : QStringLiteral("is"),
                               partCounts.join(QStringLiteral(", ")),
                               many ? QStringLiteral("their") : QStringLiteral("its"));
    }
    if (!blankLayers.isEmpty())
        r.messages << QStringLiteral("The results of layer%1 %2 are left blank.")
                          .arg(blankLayers.size() > 1 ? QStringLiteral("s") : QString(),
                               blankLayers.join(QStringLiteral(", ")));
    // Each layer with results counts once; a layer left blank does not count.
    int n = 0, left = 0;
    for (int i = first; i <= last; ++i) {
        n += worked[i] && !beyond[i];
        left += beyond[i];
    }
    if (r.refusal.isEmpty() && n == 0 && left > 0)
        r.refusal = QStringLiteral("Every counted layer between \"From\" and \"To\" is beyond the log's scale: the "
                                   "averages are left blank.");
    else if (r.refusal.isEmpty() && n == 0)
        r.refusal = QStringLiteral("No layer with a blow count lies between \"From\" and \"To\": type a depth range "
                                   "that holds counted layers, or leave both boxes empty to average every counted "
                                   "layer.");
    if (!r.refusal.isEmpty())
        return r;
    // Sums in single precision, as the averages have always been summed; a sand "-" counts as 0.
    float clay = 0, sand = 0;
    for (int i = first; i <= last; ++i)
        if (worked[i] && !beyond[i]) {
            clay += float(Val(r.rows.cell(i, 3)));
            sand += float(Val(r.rows.cell(i, 4)));
        }
    r.clay = Format(clay / n / 2.5, u"#0.00");
    r.sand = Format(sand / n / 2.5, u"#0.00");
    return r;
}

} // namespace gv
