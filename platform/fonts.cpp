// Stand-in fonts: Thai-capable families of fonts-thai-tlwg for the Windows fonts the programs name.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>

namespace gv {
namespace {

// One program font name: the installed families to try in order, and the line height to reproduce.
struct FontMapping {
    QStringList names;       // program names (case-insensitive)
    QStringList candidates;  // installed families, best first
    double lineHeightRatio;  // line height as a multiple of the point size; 0 keeps the family's own
};

// The Thai UPC faces had compact lines (about 1.18 x the size): their stand-ins are scaled to that height,
// so the page layouts built on TextHeight keep their proportions (the logo still fits its title-box cell).
const QList<FontMapping> &mappings()
{
    static const QList<FontMapping> table = {
        {{"DilleniaUPC"}, {"Norasi", "Kinnari", "Laksaman", "Garuda", "DejaVu Serif", "Serif"}, 1.18},
        {{"Cordia New", "CordiaUPC"}, {"Garuda", "Waree", "Loma", "Laksaman", "DejaVu Sans", "Sans Serif"}, 1.18},
        {{"MS Sans Serif", "Microsoft Sans Serif"}, {"Garuda", "Waree", "Loma", "DejaVu Sans", "Sans Serif"}, 0},
        {{"TimesNewRoman", "Times New Roman"}, {"Liberation Serif", "Norasi", "DejaVu Serif", "Serif"}, 0},
    };
    return table;
}

const FontMapping *findMapping(const QString &programName)
{
    for (const auto &m : mappings())
        for (const auto &n : m.names)
            if (n.compare(programName.trimmed(), Qt::CaseInsensitive) == 0)
                return &m;
    return nullptr;
}

QString firstInstalled(const QStringList &candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const auto &c : candidates)
        if (installed.contains(c, Qt::CaseInsensitive))
            return c;
    return candidates.isEmpty() ? QString() : candidates.last();
}

// Line height of `family` per pixel of em size, measured once per family.
double lineSpacingPerEm(const QString &family)
{
    static QMutex mutex;
    static QHash<QString, double> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.find(family);
    if (it != cache.end())
        return *it;
    QFont f(family);
    f.setPixelSize(1000);
    f.setHintingPreference(QFont::PreferNoHinting);
    const double ratio = QFontMetricsF(f).lineSpacing() / 1000.0;
    cache.insert(family, ratio > 0 ? ratio : 1.0);
    return cache.value(family);
}

QFont styled(QFont f, bool bold, bool italic, bool underline)
{
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

QString mapFontFamily(const QString &programName)
{
    const FontMapping *m = findMapping(programName);
    return m ? firstInstalled(m->candidates) : programName;
}

double fontSizeFactor(const QString &programName)
{
    const FontMapping *m = findMapping(programName);
    if (!m || m->lineHeightRatio <= 0)
        return 1.0;
    return m->lineHeightRatio / lineSpacingPerEm(firstInstalled(m->candidates));
}

QFont makeFont(const QString &programName, double points, bool bold, bool italic, bool underline)
{
    QFont f(mapFontFamily(programName));
    f.setPointSizeF(qMax(1.0, points * fontSizeFactor(programName)));
    return styled(f, bold, italic, underline);
}

QFont makeTwipFont(const QString &programName, double points, bool bold, bool italic, bool underline)
{
    QFont f(mapFontFamily(programName));
    f.setPixelSize(qMax(1, qRound(points * 20.0 * fontSizeFactor(programName))));
    return styled(f, bold, italic, underline);
}

double pointsForLineHeight(const QString &programName, double twips)
{
    const double perEm = lineSpacingPerEm(mapFontFamily(programName));
    return twips / (20.0 * perEm * fontSizeFactor(programName));
}

} // namespace gv
