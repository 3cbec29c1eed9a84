#pragma once
// The results a form shows, place by place, and the bounds a checking engineer accepts for each quantity a program's
// inventory of results names: held here, apart from the programs' own, so a check of a result never takes its answer
// from the program it checks.
#include "frame/form/formbuild.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/grid.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/typingtesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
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
        return range(-10, 60, "a shrinkage (-10 to 60 %)");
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
