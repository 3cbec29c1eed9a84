#include "programs/welds/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/textnum.h"

#include <cmath>

namespace gv {

namespace {

// The value formatted "#0.00", or blank with a problem naming the inputs it came from (`from`) when it is too wide
// for its column (or beyond a double).
QString shown(double value, const QString &what, const QString &from, const QString &specimen, QStringList &problems)
{
    const QString text = std::isfinite(value) ? Format(value, u"#0.00") : QString();
    if (!text.isEmpty() && text.size() <= kWeldResultWidth)
        return text;
    problems << specimen + QStringLiteral(": the %1 from %2 is too large for its column").arg(what, from);
    return {};
}

// The area of a reduced section typed "a x b", split at its first "x" ("20X10" is the same sign), each size read as
// a number as a whole and above 0; none, with the lines that say why, when the section is blank, has no "x" or a size
// that is blank, reads only in part or is not above 0 (two negative sizes would otherwise give a plausible area).
std::optional<double> reducedArea(const QString &typed, const QString &name, QStringList &problems)
{
    const QString reduced = typed.trimmed();
    const qsizetype p = reduced.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (reduced.isEmpty()) {
        problems << name + QStringLiteral(" is blank.");
        return std::nullopt;
    }
    if (p < 0) {
        problems << name + QStringLiteral(" \"%1\" has no \"x\" between its two sizes.").arg(reduced);
        return std::nullopt;
    }
    std::optional<double> area = 1;
    QStringList lines;
    for (const QString &size : {reduced.left(p).trimmed(), reduced.mid(p + 1).trimmed()}) {
        NoNumber why;
        const std::optional<double> value = strictNumber(size, why);
        QString line;
        if (!value)
            line = why == NoNumber::Blank
                       ? name + QStringLiteral(" \"%1\" has a blank size.").arg(reduced)
                       : name + QStringLiteral(" \"%1\": \"%2\" is not a number.").arg(reduced, size);
        else if (!allows(Allowed::AboveZero, *value))
            line = name + QStringLiteral(" \"%1\": the size \"%2\" must be above 0.").arg(reduced, size);
        if (line.isEmpty()) {
            if (area)
                *area *= *value;
        } else {
            area.reset();
            if (!lines.contains(line))
                lines << line;
        }
    }
    problems << lines;
    return area;
}

} // namespace

const QStringList &weldRowCaptions()
{
    static const QStringList captions{QStringLiteral("Tension Test of Production Welds"),
                                      QStringLiteral("Material"),
                                      QStringLiteral("Type of Welding"),
                                      QStringLiteral("Dimension of Reduced Section (mm)"),
                                      QStringLiteral("Dimension of Rupture Section (mm)"),
                                      QStringLiteral("Maximum Load (kg)"),
                                      QStringLiteral("Type of Failure"),
                                      QStringLiteral("Area of Reduced Section (mm^2)"),
                                      QStringLiteral("Tensile Strength of Production Welds (kg/mm^2)")};
    return captions;
}

const QuantityBounds &weldAreaBounds()
{
    // A 20 mm strip of 3 mm sheet (60 mm^2) to 200 mm of 40 mm plate (8000 mm^2), with room for a wider plate.
    static const QuantityBounds bounds{20, 10000, QStringLiteral("an area of a reduced section of 20 to 10000 mm^2")};
    return bounds;
}

const QuantityBounds &weldStrengthBounds()
{
    // A production weld in structural steel that broke at a flaw takes about 15 kg/mm^2, the weld metal of the
    // strongest structural steels (HT80) about 80.
    static const QuantityBounds bounds{10, 90, QStringLiteral("a weld's tensile strength of 10 to 90 kg/mm^2")};
    return bounds;
}

QStringList CalculateWeldStrength(TextTable &cells)
{
    const QStringList &captions = weldRowCaptions();
    QStringList problems;
    for (int s = 1; s <= kWeldSpecimens; ++s) {
        const QString specimen = QStringLiteral("Specimen No.%1").arg(s);
        bool empty = true;
        for (int r = kMaterialRow; r <= kFailureRow; ++r)
            empty = empty && cells.cell(r, s).trimmed().isEmpty();
        QString area, tensile;
        if (!empty) {
            const auto name = [&](int row) { return specimen + QStringLiteral(": ") + captions[row]; };
            const std::optional<double> section = reducedArea(cells.cell(kReducedRow, s), name(kReducedRow), problems);
            if (section)
                area = shown(*section, QStringLiteral("area"),
                             QStringLiteral("%1 \"%2\"")
                                 .arg(captions[kReducedRow], readableText(cells.cell(kReducedRow, s).trimmed())),
                             specimen, problems);
            // An area no welded plate has comes of a slip in a size: named with the section, and the strength
            // worked from it left blank.
            if (!area.isEmpty() && (Val(area) < weldAreaBounds().low || Val(area) > weldAreaBounds().high)) {
                problems << specimen + QStringLiteral(": %1 \"%2\" gives an area of %3 mm^2, beyond %4")
                                           .arg(captions[kReducedRow],
                                                readableText(cells.cell(kReducedRow, s).trimmed()), area,
                                                weldAreaBounds().what);
                area.clear();
            }
            // The load is read whatever the section gives, so that every input the specimen lacks is named.
            MissingInputs missing;
            const std::optional<double> load =
                missing.read(cells.cell(kMaxLoadRow, s), name(kMaxLoadRow), Allowed::ZeroOrMore);
            problems << missing.lines();
            // The strength divides by the area as shown, rounded to two decimals.
            // An area shown as 0.00 is below the bounds, so the strength never divides by 0.
            if (area.isEmpty() || !load) {
                // already named
            } else {
                const double strength = *load / Val(area);
                const QString from =
                    QStringLiteral("%1 %2 over the area %3 mm^2 of %4 \"%5\"")
                        .arg(captions[kMaxLoadRow], readableText(cells.cell(kMaxLoadRow, s).trimmed()), area,
                             captions[kReducedRow], readableText(cells.cell(kReducedRow, s).trimmed()));
                // A strength no weld in steel reaches, or none at all (a load of 0 is no test), comes of a slip in
                // the load or the sizes; the heading says it is left blank.
                const QuantityBounds &steel = weldStrengthBounds();
                if (std::isfinite(strength) && (strength < steel.low || strength > steel.high))
                    problems << specimen + QStringLiteral(": %1 gives a tensile strength of %2 kg/mm^2, beyond %3")
                                               .arg(from, readableNumber(strength, u"#0.00"), steel.what);
                else
                    tensile = shown(strength, QStringLiteral("tensile strength"), from, specimen, problems);
            }
        }
        cells.setCell(kAreaRow, s, area);
        cells.setCell(kTensileRow, s, tensile);
    }
    if (!problems.isEmpty())
        problems.prepend(QStringLiteral("These results could not be calculated and are left blank:"));
    return problems;
}

} // namespace gv
