#pragma once
// Every place of a program's form the user types into, as one list: the general-data boxes with the HEAD column
// each saves to, every other box bound to a column, every editable combo's box and every input cell of every grid,
// each with the width its editor takes, the caption a refusal names it by and the one table, column and row its save
// stores it in. Read from the live form (its boxes' limits, its grids' input blocks) and the program's own description
// of where it stores what is typed. For tests.
#include "frame/entry/celleditor.h"
#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/form/testform.h"
#include "frame/project/filepanel.h"
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "programs/registry.h"
#include "platform/database.h"
#include "platform/grid.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QStackedWidget>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace gv {

// One place the user types into.
struct TypedPlace {
    QString caption;          // as a refusal note names it
    QLineEdit *box = nullptr; // the box typed into; none for a grid cell
    int entry = -1;           // a grid cell: its grid's entry in TestForm::entryButtons()
    int row = -1, col = -1;   // and the cell
    int width = 0;            // characters its editor takes; 0: no limit
    BoxWidth counts = BoxWidth::AsTyped;
    // Where a save stores it, as the program describes it: "TABLE.column", the stored row (from 0, in key order) and
    // the column's width; no table when the description does not cover the place.
    QString table;
    QString column;
    int storedRow = -1;
    int storedWidth = 0;

    // The place as a message names it: the box's object name, or the grid's with the cell.
    QString name(const TestForm &form) const
    {
        if (box)
            return box->objectName();
        return QStringLiteral("%1 (%2, %3)")
            .arg(form.entryButtons().value(entry).editor->grid()->objectName())
            .arg(row)
            .arg(col);
    }
};

// Whether the box's limit counts its text without its outer blanks: a blank on both sides of a text at the width
// passes its validator.
inline BoxWidth boxWidthCounting(const QLineEdit *box, int width)
{
    const QValidator *v = box->validator();
    if (!v || width <= 0)
        return BoxWidth::AsTyped;
    QString padded = QStringLiteral(" ") + QString(width, u'1') + QStringLiteral(" ");
    int pos = 0;
    return v->validate(padded, pos) == QValidator::Acceptable ? BoxWidth::Trimmed : BoxWidth::AsTyped;
}

// The HEAD column each general-data box saves to, as the panel's layout binds them (the investigation layout keeps
// the soil boxes' names with columns of its own).
inline QHash<QString, QString> generalColumns(const GeneralDataPanel &panel)
{
    GeneralDataLayout layout;
    if (panel.combo(QStringLiteral("cboBlows")) || panel.box(QStringLiteral("txtHeight")))
        layout = compactionGeneralLayout();
    else if (!panel.sample())
        layout = materialsGeneralLayout();
    else if (panel.soil() && boxCaption(panel.soil()).startsWith(QLatin1String("Test")))
        layout = investigationGeneralLayout();
    else
        layout = soilGeneralLayout();
    QHash<QString, QString> columns;
    for (const GeneralDataBox &b : layout)
        columns.insert(b.objectName, b.column);
    return columns;
}

// Whether the user can see the widget on its page: it and every widget up to its page are not hidden.
inline bool shownOnItsPage(const QWidget *w)
{
    for (; w && !qobject_cast<const QStackedWidget *>(w->parentWidget()); w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

// The specimen selector of the materials forms: its digit picks the specimen shown and is stored nowhere.
inline bool picksRatherThanStores(const QLineEdit *box)
{
    return box->objectName() == QLatin1String("txtNo") && boxCaption(box) == QLatin1String("Specimen number");
}

// Every box of the form a user can type into: shown on its page, enabled, not read-only (a box the program works
// out), outside the project file panel and the grids' editors and the date pickers.
inline QList<QLineEdit *> typeableBoxes(const TestForm &form)
{
    QList<QLineEdit *> editors;
    for (const TestForm::EntryButtons &b : form.entryButtons())
        editors << b.editor->editor();
    const auto *files = form.findChild<ProjectFilePanel *>();
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        if (editors.contains(box) || (files && files->isAncestorOf(box)) || box->isReadOnly() || !box->isEnabled())
            continue;
        if (qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()); combo && !combo->isEnabled())
            continue;
        if (shownOnItsPage(box))
            boxes << box;
    }
    return boxes;
}

// Where the program's description puts grid `grid`'s cell (row, col): the place gets its table, column, row and the
// column's width; false when no table of the grid holds the cell.
inline bool describeCell(const StoredPlaces &stored, const QString &grid, int row, int col, TypedPlace &p)
{
    for (const StoredGrid &g : stored.grids) {
        if (g.grid != grid)
            continue;
        const int at = g.layout.transposed ? col - g.layout.first : row - g.layout.first;
        const int c = int(g.layout.cells.indexOf(g.layout.transposed ? row : col));
        if (at < 0 || (g.count >= 0 && at >= g.count) || c < 0 || c >= g.table.columns.size())
            continue;
        p.table = g.table.name;
        p.column = g.table.name + u'.' + g.table.columns[c].name;
        p.storedRow = g.firstRow + at;
        p.storedWidth = g.table.columns[c].width;
        return true;
    }
    return false;
}

// Where the program's description puts box `box` (a line, its editable combo's line, or a date box): the general
// data's HEAD column, or the table, column and row of a box outside it; false when neither holds it.
inline bool describeBox(const TestForm &form, const ProgramEntry &program, const StoredPlaces &stored,
                        const QWidget *box, TypedPlace &p)
{
    const QWidget *named = qobject_cast<QComboBox *>(box->parentWidget()) ? box->parentWidget() : box;
    const auto *panel = form.findChild<GeneralDataPanel *>();
    if (panel && panel->isAncestorOf(box)) {
        const QHash<QString, QString> general = generalColumns(*panel);
        if (general.contains(named->objectName())) {
            const QString column = general.value(named->objectName());
            p.table = QStringLiteral("HEAD");
            p.column = QStringLiteral("HEAD.") + column;
            p.storedRow = 0;
            for (const HeadColumn &c : headColumns(program.layout))
                if (c.name == column)
                    p.storedWidth = c.width;
            return true;
        }
    }
    for (const StoredBox &b : stored.boxes)
        if (b.box == named->objectName()) {
            p.table = b.table;
            p.column = b.table + u'.' + b.column;
            p.storedRow = b.row;
            p.storedWidth = b.width;
            return true;
        }
    return false;
}

// The inventory: every typeable box bound to a column (a limit set on it) and every input cell of every grid, with
// the width its editor takes there and where the program says its save stores it: the general data's HEAD column, or
// the table, column and row of the program's description. A box that picks rather than stores (the specimen selector,
// its own validator in place of a width) is left out. Moves the grids' current cells to read the cells' widths, and
// puts them back.
inline QList<TypedPlace> typedPlaces(TestForm &form, const ProgramEntry &program)
{
    QList<TypedPlace> places;
    const StoredPlaces stored = program.storedPlaces ? program.storedPlaces() : StoredPlaces{};
    for (QLineEdit *box : typeableBoxes(form)) {
        if (picksRatherThanStores(box))
            continue;
        const int width = boxLengthLimit(box);
        if (width <= 0)
            continue;
        TypedPlace p;
        p.caption = boxCaption(box);
        p.box = box;
        p.width = width;
        p.counts = boxWidthCounting(box, width);
        describeBox(form, program, stored, box, p);
        places << p;
    }
    for (int e = 0; e < form.entryButtons().size(); ++e) {
        GridCellEditor *editor = form.entryButtons()[e].editor;
        ReadingsGrid *grid = editor->grid();
        const int atRow = grid->row(), atCol = grid->col();
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c) {
                if (!editor->isInputCell(r, c))
                    continue;
                // A cell's width is set on its editor as the cell becomes current: another cell first, where it is.
                if (grid->row() == r && grid->col() == c)
                    grid->setCurrentCell(r, c > 0 ? c - 1 : std::min(c + 1, grid->cols() - 1));
                grid->setCurrentCell(r, c);
                TypedPlace p;
                p.caption = editor->cellCaption(r, c);
                p.entry = e;
                p.row = r;
                p.col = c;
                p.width = boxLengthLimit(editor->editor());
                p.counts = boxWidthCounting(editor->editor(), p.width);
                describeCell(stored, grid->objectName(), r, c, p);
                places << p;
            }
        grid->setCurrentCell(atRow, atCol);
    }
    return places;
}

// What is wrong with a place's line in the inventory: a place the program's description does not cover, or a width
// other than its column's; empty when it is sound.
inline QString inventoryFault(const TypedPlace &p)
{
    if (p.table.isEmpty())
        return QStringLiteral(
                   "takes %1 characters but the program's description of its stored places does not cover it")
            .arg(p.width);
    if (p.width != p.storedWidth)
        return QStringLiteral("takes %1 characters where %2 keeps %3").arg(p.width).arg(p.column).arg(p.storedWidth);
    return {};
}

// One place of each field: a box, or a cell of each caption of a grid (a column, or a row of a grid that holds one
// trial per column), its second input cell where it has one: a grid's first row may be the start of the test.
inline QList<TypedPlace> oneCellOfEachField(const QList<TypedPlace> &places)
{
    QList<TypedPlace> picked;
    QHash<QString, int> at, seen; // a field's place in `picked`, and the cells of it met
    for (const TypedPlace &p : places) {
        if (p.box) {
            picked << p;
            continue;
        }
        const QString key = QString::number(p.entry) + u'|' + p.caption + u'|' + QString::number(p.width);
        const int count = ++seen[key];
        if (count == 1) {
            at.insert(key, int(picked.size()));
            picked << p;
        } else if (count == 2) {
            picked[at.value(key)] = p;
        }
    }
    return picked;
}

// One cell of a stored table whose text changed: "TABLE.column", its row from 0 in key order, and the new text.
struct StoredChange {
    QString column;
    int row = 0;
    QString text;
};

// Every table of the database file with its rows, in key order: "TABLE" -> rows.
inline QHash<QString, Rows> storedContents(const QString &path)
{
    QHash<QString, Rows> contents;
    Database db;
    if (!db.open(path, Database::Access::ReadOnly))
        return contents;
    const auto names = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!names)
        return contents;
    for (const QStringList &n : names->values) {
        // The names come from the file's own catalogue, quoted as identifiers; no value is put into the statement.
        QString quoted = n.value(0);
        quoted.replace(u'"', QStringLiteral("\"\""));
        if (const auto rows = db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(quoted)))
            contents.insert(n.value(0), *rows);
    }
    return contents;
}

// The text a file read by storedContents holds at the place's table, column and row; none when it lacks them.
inline std::optional<QString> storedText(const QHash<QString, Rows> &contents, const TypedPlace &p)
{
    const Rows rows = contents.value(p.table);
    const int c = rows.column(QStringView(p.column).mid(p.table.size() + 1));
    if (c < 0 || p.storedRow < 0 || p.storedRow >= rows.size())
        return std::nullopt;
    return rows.values[p.storedRow].value(c);
}

// The cells whose text differs between two readings of a file.
inline QList<StoredChange> storedChanges(const QHash<QString, Rows> &before, const QHash<QString, Rows> &after)
{
    QList<StoredChange> changes;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const Rows was = before.value(it.key());
        for (int r = 0; r < it->size(); ++r)
            for (int c = 0; c < it->columns.size(); ++c) {
                const QString now = it->values[r].value(c);
                const int wc = was.column(it->columns[c]);
                const QString old = r < was.size() && wc >= 0 ? was.values[r].value(wc) : QString();
                if (now != old)
                    changes.push_back({it.key() + u'.' + it->columns[c], r, now});
            }
    }
    return changes;
}

// What went wrong with the stored text of the place after a save: `kept` must stand in its column, in its row.
inline QString storedFault(const TypedPlace &p, const QList<StoredChange> &changes, const QString &kept)
{
    QStringList reached;
    QString own;
    for (const StoredChange &c : changes) {
        const bool there = c.column == p.column && c.row == p.storedRow;
        if (c.text.trimmed() == kept.trimmed()) {
            if (there)
                return {};
            reached << QStringLiteral("%1 row %2").arg(c.column).arg(c.row);
        } else if (there) {
            own = c.text;
        }
    }
    const QString place = QStringLiteral("%1 row %2").arg(p.column).arg(p.storedRow);
    if (!own.isNull())
        return QStringLiteral("\"%1\" was saved as \"%2\" into %3").arg(kept, own, place);
    if (!reached.isEmpty())
        return QStringLiteral("\"%1\" was saved into %2, not into %3")
            .arg(kept, reached.join(QStringLiteral(", ")), place);
    return QStringLiteral("Save wrote \"%1\" nowhere (its place is %2)").arg(kept, place);
}

} // namespace gv
