#pragma once
// The relations a program states its results keep (an ultimate strength at least the yield strength, a dry density
// at most the wet one), judged on what a form shows: each pair of places both showing a number, within the rounding
// each is shown with.
#include "frame/form/testform.h"
#include "platform/grid.h"
#include "platform/textnum.h"
#include "programs/checks/typingtesting.h"
#include "programs/programchecks.h"

#include <QLineEdit>
#include <cmath>

namespace gv {

// A place of the form and what it shows: a box (row and column -1) or a grid's cell, with its caption.
struct PlaceText {
    QString name;
    int row = -1, column = -1;
    QString text, caption{};
    QString place() const { return row < 0 ? name : QStringLiteral("%1 (%2, %3)").arg(name).arg(row).arg(column); }
};

// Half a unit of the last decimal a number is written with, of the mantissa's when it has an exponent ("1.5E+05").
inline double halfUnitOf(const QString &text)
{
    const QString upper = text.trimmed().toUpper();
    const QString mantissa = upper.section(u'E', 0, 0);
    const int exponent = upper.contains(u'E') ? upper.section(u'E', 1).toInt() : 0;
    const int decimals = mantissa.contains(u'.') ? int(mantissa.section(u'.', 1).size()) : 0;
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Whether the place lies at `at`, where `own` is the result's place that kSame and kBefore count from.
inline bool liesAt(const PlaceText &p, const At &at, const PlaceText *own = nullptr)
{
    const auto fits = [](int is, int wanted, int owns) {
        return wanted == kAny || (wanted == kSame ? is == owns : wanted == kBefore ? is < owns : is == wanted);
    };
    return p.name == at.name && fits(p.row, at.row, own ? own->row : -1) &&
           fits(p.column, at.column, own ? own->column : -1);
}

// The places at `at` showing a number for the result's place `own`: with kBefore only the nearest before it.
inline QList<const PlaceText *> numbersAt(const QList<PlaceText> &places, const At &at, const PlaceText *own)
{
    QList<const PlaceText *> found;
    for (const PlaceText &p : places)
        if (liesAt(p, at, own) && strictNumber(p.text))
            found << &p;
    if (at.row == kBefore || at.column == kBefore) {
        const bool byRow = at.row == kBefore;
        const PlaceText *nearest = nullptr;
        for (const PlaceText *p : std::as_const(found))
            if (!nearest || (byRow ? p->row > nearest->row : p->column > nearest->column))
                nearest = p;
        found.clear();
        if (nearest)
            found << nearest;
    }
    return found;
}

// Each relation a place breaks, as a check names it: where, what it shows against what, and the relation's reason;
// a place breaking a relation against several others is named once, with the first.
inline QStringList brokenRelations(const QList<Relation> &relations, const QList<PlaceText> &places)
{
    QStringList broken;
    const auto shown = [](const PlaceText *p) {
        return QStringLiteral("%1 \"%2\" %3").arg(p->place(), p->caption.left(60), p->text.trimmed());
    };
    // Half a unit of the last decimal of each number compared, and a little for the sums themselves.
    const auto rounding = [](std::initializer_list<const PlaceText *> compared) {
        double r = 0;
        for (const PlaceText *p : compared)
            r += halfUnitOf(p->text) + 1e-9 * std::abs(*strictNumber(p->text));
        return r;
    };
    for (const Relation &r : relations)
        for (const PlaceText &result : places) {
            if (!liesAt(result, r.result) || !strictNumber(result.text))
                continue;
            const double x = *strictNumber(result.text);
            QString fault;
            if (r.compare == Compare::Within) {
                const PlaceText *low = nullptr, *high = nullptr;
                for (const PlaceText *other : numbersAt(places, r.other, &result)) {
                    if (other == &result)
                        continue;
                    const double y = *strictNumber(other->text);
                    if (!low || y < *strictNumber(low->text))
                        low = other;
                    if (!high || y > *strictNumber(high->text))
                        high = other;
                }
                if (low && x < *strictNumber(low->text) - rounding({&result, low}))
                    fault = QStringLiteral("%1 is below the smallest, %2").arg(shown(&result), shown(low));
                else if (high && x > *strictNumber(high->text) + rounding({&result, high}))
                    fault = QStringLiteral("%1 is above the largest, %2").arg(shown(&result), shown(high));
                if (!fault.isEmpty())
                    broken << QStringLiteral("%1 (%2)").arg(fault, r.why);
                continue;
            }
            if (r.compare == Compare::Is) {
                // The formula's terms: the first number at each place past `other`.
                QList<const PlaceText *> terms;
                for (const At &at : r.terms) {
                    const QList<const PlaceText *> found = numbersAt(places, at, &result);
                    if (found.isEmpty())
                        break;
                    terms << found.front();
                }
                if (terms.size() != r.terms.size() || !r.formula)
                    continue;
                for (const PlaceText *other : numbersAt(places, r.other, &result)) {
                    if (other == &result || !fault.isEmpty())
                        continue;
                    QList<const PlaceText *> shownTerms{other};
                    shownTerms << terms;
                    QList<double> values;
                    for (const PlaceText *t : std::as_const(shownTerms))
                        values << *strictNumber(t->text);
                    const double expected = r.formula(values);
                    if (!std::isfinite(expected))
                        continue;
                    // Each term's rounding carried through the formula, one term at a time, each way.
                    double tolerance = halfUnitOf(result.text) + 1e-9 * std::abs(x);
                    for (qsizetype i = 0; i < values.size(); ++i) {
                        double widest = 0;
                        for (const double sign : {-1.0, 1.0}) {
                            QList<double> moved = values;
                            moved[i] += sign * halfUnitOf(shownTerms[i]->text);
                            if (const double v = r.formula(moved); std::isfinite(v))
                                widest = std::max(widest, std::abs(v - expected));
                        }
                        tolerance += widest;
                    }
                    if (std::abs(x - expected) > tolerance) {
                        QStringList from;
                        for (const PlaceText *t : std::as_const(shownTerms))
                            from << shown(t);
                        fault = QStringLiteral("%1 is not %2, worked from %3")
                                    .arg(shown(&result), plainText(expected), from.join(QStringLiteral(", ")));
                    }
                }
                if (!fault.isEmpty())
                    broken << QStringLiteral("%1 (%2)").arg(fault, r.why);
                continue;
            }
            for (const PlaceText *other : numbersAt(places, r.other, &result)) {
                const double y = *strictNumber(other->text);
                if (other == &result || !fault.isEmpty())
                    continue;
                if (r.compare == Compare::AtLeast && x < y - rounding({&result, other}))
                    fault = QStringLiteral("%1 is below %2").arg(shown(&result), shown(other));
                else if (r.compare == Compare::AtMost && x > y + rounding({&result, other}))
                    fault = QStringLiteral("%1 is above %2").arg(shown(&result), shown(other));
                else if (r.compare == Compare::EqualLess && r.less)
                    for (const PlaceText *less : numbersAt(places, *r.less, &result))
                        if (fault.isEmpty() &&
                            std::abs(x - (y - *strictNumber(less->text))) > rounding({&result, other, less}))
                            fault =
                                QStringLiteral("%1 is not %2 less %3").arg(shown(&result), shown(other), shown(less));
            }
            if (!fault.isEmpty())
                broken << QStringLiteral("%1 (%2)").arg(fault, r.why);
        }
    return broken;
}

// The relations that compare no pair of numbers on what the form shows: a place misnamed, or a fixture that fills
// neither side, so the relation is never checked.
inline QStringList unmetRelations(const QList<Relation> &relations, const QList<PlaceText> &places)
{
    QStringList unmet;
    for (const Relation &r : relations) {
        bool met = false;
        for (const PlaceText &result : places)
            if (!met && liesAt(result, r.result) && strictNumber(result.text))
                for (const PlaceText *other : numbersAt(places, r.other, &result))
                    met = met || other != &result;
        if (!met)
            unmet << QStringLiteral("%1 against %2 (%3)").arg(r.result.name, r.other.name, r.why);
    }
    return unmet;
}

// Every named box of the form and every cell of its grids past their headings, with what each shows: the results and
// the inputs a relation may compare (the project file panel's left out).
inline QList<PlaceText> placeTexts(TestForm &form)
{
    QList<PlaceText> places;
    for (ReadingsGrid *g : form.findChildren<ReadingsGrid *>()) {
        if (insideFilePanel(form, g) || g->objectName().isEmpty())
            continue;
        for (int c = 0; c < g->cols(); ++c) {
            QStringList heading;
            for (int r = 0; r < g->fixedRows(); ++r)
                if (!g->textMatrix(r, c).trimmed().isEmpty())
                    heading << g->textMatrix(r, c).simplified();
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                places << PlaceText{g->objectName(), r, c, g->textMatrix(r, c), heading.join(QStringLiteral(" | "))};
        }
    }
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        if (box->objectName().isEmpty() || box->property("gvCellEditor").toBool() || insideFilePanel(form, box))
            continue;
        bool inGrid = false;
        for (QWidget *p = box->parentWidget(); p && !inGrid; p = p->parentWidget())
            inGrid = qobject_cast<ReadingsGrid *>(p);
        if (!inGrid)
            places << PlaceText{box->objectName(), -1, -1, box->text(), boxCaption(box).simplified()};
    }
    return places;
}

} // namespace gv
