// Stand-in fonts: installed families, chosen and sized by their measured metrics, for the Windows fonts the programs
// name.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>

namespace gv {
namespace {

// One program font name: the installed families to try in order, the Thai family its glyphs fall back to, and the
// metrics the form layouts were measured with, per pixel of em size (0: keep the installed face's own).
struct FontMapping {
    QStringList names;      // program names (case-insensitive)
    QStringList candidates; // installed families, best first
    QString thai;           // family for the Thai glyphs the stand-in lacks (empty: it has them)
    double lineHeightRatio; // line height as a multiple of the em size
    double advanceRatio;    // weighted average advance of Latin text as a multiple of the em size
};

// The Thai UPC faces had compact lines (about 1.18 x the size): their stand-ins are scaled to that height, so the
// page layouts built on TextHeight keep their proportions (the logo still fits its title-box cell).
// "MS Sans Serif" 8.25 pt was a bitmap face of 11 px em at 96 dpi with a 13 px line and an average character width
// of 5 px (weighted by letter frequency, as the average width of a face is defined): 1.182 and 0.455 of the em. The
// forms' geometry was laid out for it, so its stand-in is sized to stay within both: DejaVu Sans Condensed matches
// them nearly as it is (12.8 px line, 5.02 px average at 11 px), and its Thai comes from Loma, the most compact
// Thai sans face.
const QList<FontMapping> &mappings()
{
    static const QList<FontMapping> table = {
        {{"DilleniaUPC"}, {"Norasi", "Kinnari", "Laksaman", "Garuda", "DejaVu Serif", "Serif"}, {}, 1.18, 0},
        {{"Cordia New", "CordiaUPC"},
         {"Garuda", "Waree", "Loma", "Laksaman", "DejaVu Sans", "Sans Serif"},
         {},
         1.18,
         0},
        {{"MS Sans Serif", "Microsoft Sans Serif"},
         {"DejaVu Sans Condensed", "DejaVu Sans", "Loma", "Garuda", "Sans Serif"},
         QStringLiteral("Loma"),
         13.0 / 11.0,
         4.6 / 11.0},
        {{"TimesNewRoman", "Times New Roman"}, {"Liberation Serif", "Norasi", "DejaVu Serif", "Serif"}, {}, 0, 0},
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

// Frequency of each letter a to z and of the blank in English text, per mille: the weights of a face's average
// character width.
constexpr int kLetterWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                    56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};

// A family's own metrics per pixel of em size.
struct FaceMetrics {
    double lineSpacing = 1.0;
    double advance = 0.5;
};

FaceMetrics measureFace(const QString &family)
{
    QFont f(family);
    f.setPixelSize(1000);
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF m(f);
    double weighted = 0;
    for (int i = 0; i < 26; ++i)
        weighted += kLetterWeights[i] * m.horizontalAdvance(QChar(u'a' + i));
    weighted += kLetterWeights[26] * m.horizontalAdvance(QChar(u' '));
    FaceMetrics metrics;
    if (m.lineSpacing() > 0)
        metrics.lineSpacing = m.lineSpacing() / 1000.0;
    if (weighted > 0)
        metrics.advance = weighted / 1000.0 / 1000.0;
    return metrics;
}

// What a program font name resolves to: looked up and measured once, since every label and cell asks for it.
struct Resolved {
    QString family;
    QStringList families; // the family, then the Thai fallback
    double factor = 1.0;  // on the point size
    FaceMetrics metrics;
};

Resolved resolve(const QString &programName)
{
    static QMutex mutex;
    static QHash<QString, Resolved> cache;
    const QString key = programName.trimmed().toLower();
    QMutexLocker lock(&mutex);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    Resolved r;
    const FontMapping *m = findMapping(programName);
    r.family = m ? firstInstalled(m->candidates) : programName;
    r.families = {r.family};
    if (m && !m->thai.isEmpty() && m->thai.compare(r.family, Qt::CaseInsensitive) != 0)
        r.families << m->thai;
    r.metrics = measureFace(r.family);
    if (m) {
        // The largest size at which neither the line height nor the average advance exceeds the measured metrics.
        double factor = 0;
        if (m->lineHeightRatio > 0)
            factor = m->lineHeightRatio / r.metrics.lineSpacing;
        if (m->advanceRatio > 0) {
            const double byAdvance = m->advanceRatio / r.metrics.advance;
            factor = factor > 0 ? qMin(factor, byAdvance) : byAdvance;
        }
        if (factor > 0)
            r.factor = factor;
    }
    return *cache.insert(key, r);
}

QFont styled(QFont f, const Resolved &r, bool bold, bool italic, bool underline)
{
    f.setFamilies(r.families);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Latin text is drawn without the face's optional shaping rules, so captions keep the widths the forms were laid
    // out for; Thai, which needs them, is still shaped.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

} // namespace

QString mapFontFamily(const QString &programName)
{
    return resolve(programName).family;
}

QStringList mapFontFamilies(const QString &programName)
{
    return resolve(programName).families;
}

double fontSizeFactor(const QString &programName)
{
    return resolve(programName).factor;
}

QFont makeFont(const QString &programName, double points, bool bold, bool italic, bool underline)
{
    const Resolved r = resolve(programName);
    QFont f;
    f.setPointSizeF(qMax(1.0, points * r.factor));
    return styled(f, r, bold, italic, underline);
}

QFont makeTwipFont(const QString &programName, double points, bool bold, bool italic, bool underline)
{
    const Resolved r = resolve(programName);
    QFont f;
    f.setPixelSize(qMax(1, qRound(points * 20.0 * r.factor)));
    return styled(f, r, bold, italic, underline);
}

double pointsForLineHeight(const QString &programName, double twips)
{
    const Resolved r = resolve(programName);
    return twips / (20.0 * r.metrics.lineSpacing * r.factor);
}

} // namespace gv
