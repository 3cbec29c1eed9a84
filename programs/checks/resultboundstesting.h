#pragma once
// The results a form shows, place by place, the one list every walk reads (boxes, grid cells and the numbers its
// graphs print as text), and the numbers its preview pages print; the physical range of each place is the checks' own
// table's (physicalbounds.h), never the program's.
#include "frame/form/formbuild.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "frame/graphs/picturebox.h"
#include "platform/grid.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/typingtesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace gv {

// A result the form shows: a read-only box (row and column -1), a grid's cell that takes no input, with the captions
// above and beside it, or a number a graph of the form prints as text ("Internal Friction Angle = 26.565 degree"),
// by the picture or label that shows it and the caption the text gives it.
struct ShownResult {
    QString name;
    int row = -1, column = -1;
    QString caption, text;
    bool onGraph = false;
    QString place() const
    {
        if (onGraph)
            return QStringLiteral("%1 \"%2\"").arg(name, caption);
        return row < 0 ? name : QStringLiteral("%1 (%2, %3)").arg(name).arg(row).arg(column);
    }
};

// The number a graph's text gives after its caption, "Cohesion = 0.350 ksc" or "Cohesion" and "= 0.350 ksc" apart:
// the caption before the "=" and the first number after it; none when the text holds no "=" with a number after.
struct GraphTextNumber {
    QString caption, number;
};
inline std::optional<GraphTextNumber> graphTextNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    const QRegularExpressionMatch m = number.match(text, eq + 1);
    if (!m.hasMatch() || !text.mid(eq + 1, m.capturedStart() - eq - 1).trimmed().isEmpty())
        return std::nullopt;
    return GraphTextNumber{text.left(eq).simplified(), m.captured()};
}

// Every number the graphs of the form print as text, on every tab: the labels standing on a picture ("Cohesion  "
// beside "= 0.350 ksc") and the texts its drawing prints ("qu = 1.23 ksc"); a label left blank too when blanksToo.
inline QList<ShownResult> graphTextResults(TestForm &form, bool blanksToo)
{
    QList<ShownResult> shown;
    for (PictureBox *picture : form.findChildren<PictureBox *>()) {
        if (insideFilePanel(form, picture))
            continue;
        const QList<QLabel *> labels = picture->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            const QString text = label->text().simplified();
            std::optional<GraphTextNumber> n = graphTextNumber(text);
            if (!n && !(blanksToo && text.isEmpty()))
                continue;
            // A label beside a caption's label ("Cohesion  ", "= 0.350 ksc") takes that caption, blank or filled.
            const QLabel *left = nullptr;
            for (QLabel *other : labels)
                if (other != label && other->parentWidget() == label->parentWidget() &&
                    qAbs(other->y() - label->y()) < 4 && other->geometry().right() <= label->x() + 4 &&
                    !other->text().trimmed().isEmpty() && (!left || other->x() > left->x()))
                    left = other;
            const QString caption = left ? left->text().simplified() : n ? n->caption : QString();
            if (caption.isEmpty() || strictNumber(caption))
                continue;
            shown << ShownResult{label->objectName(), -1, -1, caption, n ? n->number : QString(), true};
        }
        if (!picture->drawing())
            continue;
        RecordingSurface drawn;
        picture->drawing()(drawn, QRectF(QPointF(0, 0), picture->twips()));
        for (const RecordedItem &item : drawn.texts())
            if (const std::optional<GraphTextNumber> n = graphTextNumber(item.text.simplified());
                n && !n->caption.isEmpty())
                shown << ShownResult{picture->objectName(), -1, -1, n->caption, n->number, true};
    }
    return shown;
}

// Whether the widget is kept out of sight on its tab page (hidden itself or inside something hidden), as a grid holding
// the specimens' results the form does not show is; a tab page not shown, or the form's window closed, is no hiding.
inline bool outOfSight(const QWidget *w)
{
    for (; w && !w->isWindow() && !qobject_cast<QStackedWidget *>(w->parentWidget()); w = w->parentWidget())
        if (w->isHidden())
            return true;
    return false;
}

// The result places of a form, the one list every walk reads: each grid's cells past its headings that take no input
// (a grid no editor types into is all results), each read-only box, the project file panel's left out, and with
// graphTexts the numbers its graphs print as text; blank ones too when blanksToo, so the places are checked on what the
// form can show, not on what one fixture fills; those kept out of sight (results held for the specimens not shown)
// unless outOfSightToo is false.
inline QList<ShownResult> shownResultPlaces(TestForm &form, bool blanksToo = false, bool graphTexts = true,
                                            bool outOfSightToo = true)
{
    QList<ShownResult> shown;
    QHash<const ReadingsGrid *, const GridCellEditor *> editors;
    for (const TestForm::EntryButtons &b : form.entryButtons())
        editors.insert(b.editor->grid(), b.editor);
    for (ReadingsGrid *g : form.findChildren<ReadingsGrid *>()) {
        if (insideFilePanel(form, g) || (!outOfSightToo && outOfSight(g)))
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
        if (!box->isReadOnly() || insideFilePanel(form, box) || (!outOfSightToo && outOfSight(box)))
            continue;
        bool inGrid = false;
        for (QWidget *p = box->parentWidget(); p && !inGrid; p = p->parentWidget())
            inGrid = qobject_cast<ReadingsGrid *>(p);
        if (inGrid || (box->text().trimmed().isEmpty() && !blanksToo))
            continue;
        shown << ShownResult{box->objectName(), -1, -1, boxCaption(box).simplified(), box->text().trimmed()};
    }
    if (graphTexts)
        shown << graphTextResults(form, blanksToo);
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

// The numbers of printedNumbers, where a number printed with its unit after it ("16.23  MPa") counts as its number.
inline QList<PrintedNumber> printedNumbersWithUnits(std::vector<RecordedItem> items, int page, double pageWidth)
{
    static const QRegularExpression withUnit(QStringLiteral("^\\s*(\\S+)\\s+[^\\s0-9.+\\-][^0-9]*$"));
    for (RecordedItem &i : items)
        if (const QRegularExpressionMatch m = withUnit.match(i.text); m.hasMatch() && strictNumber(m.captured(1)))
            i.text = m.captured(1);
    return printedNumbers(items, page, pageWidth);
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
