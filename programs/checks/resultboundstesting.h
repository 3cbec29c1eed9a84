#pragma once
// The results a form shows, place by place, and the bounds a checking engineer accepts for each quantity a program's
// inventory of results names: held here, apart from the programs' own, so a check of a result never takes its answer
// from the program it checks.
#include "frame/form/formbuild.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/grid.h"
#include "platform/recorder.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/typingtesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace gv {

// What a result of the quantity can be in any test of the suite: a wet or dry density of soil is at most 3.0 g/cm3
// (the densest soil minerals), a specific gravity of soil solids lies within 1.2 (peat) and 4.0, water contents and
// limits of soils reach 1000 % at most (bentonite), a brick's strength 200 MPa, steel's 3000 MPa.
struct AcceptedRange {
    double low, high;
    QString what;
};
inline AcceptedRange accepted(Quantity q)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const auto range = [](double low, double high, const char *what) {
        return AcceptedRange{low, high, QString::fromUtf8(what)};
    };
    switch (q) {
    case Quantity::Unbounded:
        return range(-inf, inf, "no bounds");
    case Quantity::Percent:
        return range(-0.005, 100.005, "a part of a whole (0 to 100 %)");
    case Quantity::WaterContent:
        return range(0, 1000, "a water content (0 to 1000 %)");
    case Quantity::Limit:
        return range(0, 1000, "a limit of consistency (0 to 1000 %)");
    case Quantity::PlasticityIndex:
        return range(0, 1000, "a plasticity index (0 to 1000 %)");
    case Quantity::Density:
        return range(0.05, 3.0, "a density of soil (0.05 to 3.0 g/cm3)");
    case Quantity::SpecificGravity:
        return range(1.2, 4.0, "a specific gravity of soil (1.2 to 4.0)");
    case Quantity::VoidRatio:
        return range(0, 15, "a void ratio (0 to 15)");
    case Quantity::RelativeCompaction:
        return range(30, 150, "a relative compaction (30 to 150 %)");
    case Quantity::BearingRatio:
        return range(0, 400, "a bearing ratio (0 to 400 %)");
    case Quantity::Swell:
        return range(-10, 100, "a swell (-10 to 100 %)");
    case Quantity::Shrinkage:
        return range(-25, 60, "a shrinkage (-25 to 60 %)");
    case Quantity::Strain:
        return range(0, 100, "a strain (0 to 100 %)");
    case Quantity::SoilStressKsc:
        return range(0, 200, "a stress of soil (0 to 200 ksc)");
    case Quantity::SoilStressKPa:
        return range(0, 20000, "a stress of soil (0 to 20000 kPa)");
    case Quantity::SoilStressTm2:
        return range(0, 2000, "a stress of soil (0 to 2000 t/m2)");
    case Quantity::FrictionAngle:
        return range(0, 60, "an angle of friction (0 to 60 degrees)");
    case Quantity::Permeability:
        return range(1e-12, 10, "a coefficient of permeability (1E-12 to 10 cm/s)");
    case Quantity::MaterialStressMPa:
        return range(0, 200, "a stress of brick, concrete or mortar (0 to 200 MPa)");
    case Quantity::MaterialStressKsc:
        return range(0, 2000, "a stress of brick, concrete or mortar (0 to 2000 ksc)");
    case Quantity::SteelStressMPa:
        return range(0, 3000, "a stress of steel (0 to 3000 MPa)");
    case Quantity::SteelStressKsc:
        return range(0, 30000, "a stress of steel (0 to 30000 ksc)");
    case Quantity::ModulusMPa:
        return range(0, 400000, "an elastic modulus (0 to 400000 MPa)");
    case Quantity::ModulusKsc:
        return range(0, 4000000, "an elastic modulus (0 to 4000000 ksc)");
    case Quantity::Elongation:
        return range(0, 100, "an elongation (0 to 100 %)");
    case Quantity::Absorption:
        return range(0, 100, "an absorption (0 to 100 %)");
    case Quantity::UnitAbsorption:
        return range(0, 50, "an absorption of a brick, block or tile (0 to 50 %)");
    case Quantity::UnitStrengthMPa:
        return range(0.5, 200, "a compressive strength of a brick or block (0.5 to 200 MPa)");
    case Quantity::SplittingTensionKsc:
        return range(0, 150, "a splitting tensile strength of concrete (0 to 150 ksc)");
    case Quantity::Positive:
        return range(0, inf, "0 or more");
    }
    return range(-inf, inf, "no bounds");
}

// A result the form shows: a read-only box (row and column -1) or a grid's cell that takes no input, with the
// captions above and beside it.
struct ShownResult {
    QString name;
    int row = -1, column = -1;
    QString caption, text;
    QString place() const { return row < 0 ? name : QStringLiteral("%1 (%2, %3)").arg(name).arg(row).arg(column); }
};

// Every result the form holds, on every page: each grid's cells past its headings that take no input (a grid no
// editor types into is all results) and each read-only box, the project file panel's left out; blank ones too, so an
// inventory is checked on what the form can show, not on what one fixture fills.
inline QList<ShownResult> shownResultPlaces(TestForm &form, bool blanksToo = false)
{
    QList<ShownResult> shown;
    QHash<const ReadingsGrid *, const GridCellEditor *> editors;
    for (const TestForm::EntryButtons &b : form.entryButtons())
        editors.insert(b.editor->grid(), b.editor);
    for (ReadingsGrid *g : form.findChildren<ReadingsGrid *>()) {
        if (insideFilePanel(form, g))
            continue;
        const GridCellEditor *editor = editors.value(g);
        for (int c = g->fixedCols(); c < g->cols(); ++c) {
            QStringList heading;
            for (int r = 0; r < g->fixedRows(); ++r)
                if (!g->textMatrix(r, c).trimmed().isEmpty())
                    heading << g->textMatrix(r, c).simplified();
            for (int r = g->fixedRows(); r < g->rows(); ++r) {
                if (editor && editor->isInputCell(r, c))
                    continue;
                const QString text = g->textMatrix(r, c).trimmed();
                if (text.isEmpty() && !blanksToo)
                    continue;
                QStringList row;
                for (int k = 0; k < g->fixedCols(); ++k)
                    row << g->textMatrix(r, k).simplified();
                shown << ShownResult{g->objectName(), r, c, (heading + row).join(QStringLiteral(" | ")), text};
            }
        }
    }
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        if (!box->isReadOnly() || insideFilePanel(form, box))
            continue;
        bool inGrid = false;
        for (QWidget *p = box->parentWidget(); p && !inGrid; p = p->parentWidget())
            inGrid = qobject_cast<ReadingsGrid *>(p);
        if (inGrid || (box->text().trimmed().isEmpty() && !blanksToo))
            continue;
        shown << ShownResult{box->objectName(), -1, -1, boxCaption(box).simplified(), box->text().trimmed()};
    }
    return shown;
}

// A number a preview page prints: where ("preview page 2 (1440, 3600)"), the caption it stands under or beside, and
// its text. A number under a heading and beside a caption is listed under each.
struct PrintedNumber {
    QString place, caption, text;
};

// Every number the form shows: in a box, a pick list or a grid's cell, typed or worked out.
inline QList<double> numbersTheFormShows(TestForm &form)
{
    QList<double> shown;
    const auto add = [&](const QString &text) {
        if (const std::optional<double> v = strictNumber(text.trimmed()))
            shown << *v;
    };
    for (QLineEdit *box : form.findChildren<QLineEdit *>())
        add(box->text());
    for (QComboBox *list : form.findChildren<QComboBox *>())
        add(list->currentText());
    for (ReadingsGrid *g : form.findChildren<ReadingsGrid *>())
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                add(g->textMatrix(r, c));
    return shown;
}

// Whether a printed number is one of the form's, as the page rounds it to its decimals.
inline bool theFormShows(const QList<double> &shown, const QString &printed)
{
    const std::optional<double> v = strictNumber(printed);
    if (!v)
        return false;
    // Half a unit of the last decimal printed, of the mantissa's when the number has an exponent ("1.5E+05").
    const QString upper = printed.toUpper();
    const QString mantissa = upper.section(u'E', 0, 0);
    const int exponent = upper.contains(u'E') ? upper.section(u'E', 1).toInt() : 0;
    const int decimals = mantissa.contains(u'.') ? int(mantissa.section(u'.', 1).size()) : 0;
    const double half = 0.5 * std::pow(10.0, exponent - decimals);
    return std::any_of(shown.begin(), shown.end(), [&](double s) { return std::abs(s - *v) <= half * (1 + 1e-9); });
}

// Every number a preview page prints, under the texts it stands beneath in its column (the nearest three, a
// table's heading) and beside the text left of it on its line (a caption and its value).
inline QList<PrintedNumber> printedNumbers(const std::vector<RecordedItem> &items, int page, double pageWidth)
{
    QList<const RecordedItem *> texts;
    QSet<const RecordedItem *> numbers;
    for (const RecordedItem &item : items)
        if (item.kind == RecordedItem::Kind::Text && !item.text.trimmed().isEmpty() && item.angle == 0) {
            texts << &item;
            if (strictNumber(item.text))
                numbers << &item;
        }
    QList<PrintedNumber> printed;
    for (const RecordedItem *n : texts) {
        if (!numbers.contains(n))
            continue;
        const double x = n->box.center().x();
        // The texts above in its column, nearest first: the numbers above it in its column, then its heading, the
        // texts right above those with no wide gap between.
        QList<const RecordedItem *> above;
        const RecordedItem *left = nullptr;
        for (const RecordedItem *t : texts) {
            if (t == n)
                continue;
            if (t->box.bottom() <= n->box.top() + 1 && t->box.left() <= x && x <= t->box.right() &&
                t->box.width() < pageWidth / 3)
                above << t;
            if (!numbers.contains(t) && qAbs(t->baseline.y() - n->baseline.y()) < 1 &&
                t->box.right() <= n->box.left() + 1 && (!left || t->box.right() > left->box.right()))
                left = t;
        }
        std::sort(above.begin(), above.end(),
                  [](const RecordedItem *a, const RecordedItem *b) { return a->box.bottom() > b->box.bottom(); });
        QStringList heading;
        double top = n->box.top();
        for (const RecordedItem *t : std::as_const(above)) {
            const bool number = numbers.contains(t);
            const double gap = heading.isEmpty() ? 2 * n->box.height() : 0.6 * n->box.height();
            if (top - t->box.bottom() > gap || (number && !heading.isEmpty()) || heading.size() == 3)
                break;
            if (!number)
                heading.prepend(t->text.simplified());
            top = t->box.top();
        }
        const QString place =
            QStringLiteral("preview page %1 (%2, %3)").arg(page).arg(qRound(n->p1.x())).arg(qRound(n->p1.y()));
        if (!heading.isEmpty())
            printed << PrintedNumber{place, heading.join(QStringLiteral(" | ")), n->text.trimmed()};
        if (left)
            printed << PrintedNumber{place, left->text.simplified(), n->text.trimmed()};
    }
    return printed;
}

// The form's chain as the user presses it: "Calculate", then the graph buttons in the form's order, each box it
// raises closed.
inline void pressTheChain(TestForm &form)
{
    QList<QPushButton *> presses;
    for (QPushButton *b : form.findChildren<QPushButton *>()) {
        const QString caption = b->text().remove(u'&');
        if (caption == QLatin1String("Calculate"))
            presses.prepend(b);
        else if (caption.startsWith(QLatin1String("Calculate")) || caption.startsWith(QLatin1String("Plot")) ||
                 caption.endsWith(QLatin1String("/Plot")) || caption == QLatin1String("Graphic"))
            presses.append(b);
    }
    for (QPushButton *b : presses) {
        // A hand reaches it when nothing around it up to its tab page is hidden.
        bool reachable = true;
        for (QWidget *w = b; w && reachable && !qobject_cast<QStackedWidget *>(w->parentWidget());
             w = w->parentWidget())
            reachable = !w->isHidden();
        if (!reachable || !b->isEnabled())
            continue;
        handClickShown(b);
        closeOtherWindows(&form);
    }
}

} // namespace gv
