#include "programs/zobrintal/calculation.h"

#include "platform/textnum.h"

#include <cmath>

namespace gv {

namespace {

// A capacity below zero shows as "-", judged on its formatted text.
QString capacity(double value) {
    const QString text = Format(value, u"#0.00");
    return Val(text) < 0 ? QStringLiteral("-") : text;
}

} // namespace

bool isBlankCount(const QString &text) {
    return text.trimmed().isEmpty();
}

QString correctedCount(const QString &count) {
    const double n = Val(count);
    if (n > 15)
        return QString::number(qint64(std::floor((n - 15) * 0.5 + 15)));
    return count;
}

QString clayCapacity(double correctedN) {
    return capacity((correctedN + 0.954) * 1.92);
}

QString sandCapacity(double correctedN) {
    return capacity((correctedN - 3.57) * 1.6);
}

QString layerBottom(int layer) {
    return Format((layer + 1) * kProbingLayerDepth, u"#0.00");
}

BearingResults CalculateBearingCapacity(const QStringList &counts, const QString &from, const QString &to) {
    BearingResults r;
    for (int i = 0; i < kProbingLayers; ++i)
        r.rows.setCell(i, 0, layerBottom(i));
    for (int i = 0; i < kProbingLayers && i < counts.size() && !isBlankCount(counts[i]); ++i) {
        r.rows.setCell(i, 1, counts[i]);
        r.rows.setCell(i, 2, correctedCount(counts[i]));
        const double corrected = Val(r.rows.cell(i, 2));
        r.rows.setCell(i, 4, sandCapacity(corrected));
        r.rows.setCell(i, 3, clayCapacity(corrected));
        r.layers = i + 1;
    }

    const double fromDepth = Val(from), toDepth = Val(to);
    const long long s = roundHalfEven(fromDepth / kProbingLayerDepth);
    const double e = toDepth / kProbingLayerDepth;
    int first = 0, last = r.layers - 1; // the computed layers averaged
    if (fromDepth < 0) {
        r.refusal = QStringLiteral("The depth \"From\" cannot lie above the ground (below 0 m).");
    } else if (!(s == 0 && e == 0)) {
        first = int(std::min<long long>(s, kProbingLayers));
        last = first - 1;
        // Bottoms compared within half a centimetre: depths are typed to the centimetre.
        while (last + 1 < r.layers && (last + 2) * kProbingLayerDepth <= toDepth + 0.005)
            ++last;
    }
    if (r.refusal.isEmpty() && last < first)
        r.refusal = QStringLiteral("No layer with a blow count lies between \"From\" and \"To\": type a depth range "
                                   "that holds counted layers, or leave both boxes empty to average every counted "
                                   "layer.");
    if (!r.refusal.isEmpty())
        return r;
    // Sums in single precision, as the averages have always been summed.
    float clay = 0, sand = 0;
    for (int i = first; i <= last; ++i) {
        clay += float(Val(r.rows.cell(i, 3)));
        sand += float(Val(r.rows.cell(i, 4)));
    }
    const int n = last - first + 1;
    r.clay = Format(clay / n / 2.5, u"#0.00");
    r.sand = Format(sand / n / 2.5, u"#0.00");
    return r;
}

} // namespace gv
