// A save keeps the rows the form never loaded: in every program whose table loading stops at a blank row, a project
// with a filled row after a blank one opens without it, and the program's own Save button leaves it as it was, while
// a row the form showed and the user cleared through the grid's editor is still reset.
#include "frame/form/handclicks.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/registry.h"
#include "programs/checks/typingtesting.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Indexes of the end columns in a stored row (key first).
QList<int> endIndexes(const Rows &rows, const QStringList &endColumns)
{
    QList<int> ends;
    for (int c = 1; c < rows.columns.size(); ++c)
        if (endColumns.isEmpty() || endColumns.contains(rows.columns[c], Qt::CaseInsensitive))
            ends << c;
    return ends;
}

bool blankRow(const QStringList &row, const QList<int> &ends)
{
    for (int c : ends)
        if (!row.value(c).trimmed().isEmpty())
            return false;
    return true;
}

// What the test put into one table: the hidden row's key number and values, and the last row the form shows.
struct Planted {
    QString table{};
    int hidden = 0;
    QStringList values{};
    int shown = 0;
    QList<int> ends{};                  // end columns in a stored row, the key first
    QStringList last{}, beforeLast{};   // the last two rows the form shows, as stored
};

// Leaves the row after the fixture's last shown one blank and fills the one after it with the first row's values.
Planted plantHiddenRow(Database &db, const EndTable &t)
{
    Planted p{.table = t.table};
    const auto rows = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(p.table));
    EXPECT_TRUE(rows && rows->size() > 1) << p.table.toStdString();
    if (!rows || rows->size() < 2)
        return p;
    const QList<int> ends = endIndexes(*rows, t.endColumns);
    int shown = 0;
    while (shown < rows->size() && !blankRow(rows->values[shown], ends))
        ++shown;
    p.shown = shown;
    p.hidden = shown + 2;
    p.ends = ends;
    if (shown >= 2) {
        p.last = rows->values[shown - 1];
        p.beforeLast = rows->values[shown - 2];
    }
    const QString key = rows->columns.first();
    const bool blankKey = rows->values[0].value(0).startsWith(u' ');
    auto keyOf = [&](int n) { return blankKey ? Str(n) : QString::number(n); };
    QStringList names = rows->columns.mid(1);
    p.values = rows->values[0].mid(1);
    for (int n = shown + 1; n <= p.hidden; ++n) {
        const QStringList values = n == p.hidden ? p.values : QStringList(names.size(), QStringLiteral("   "));
        if (n <= rows->size()) {
            QStringList sets;
            for (const QString &c : names)
                sets << c + QStringLiteral(" = ?");
            EXPECT_TRUE(db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(p.table, sets.join(u','), key),
                                QStringList(values) << rows->values[n - 1].value(0)))
                << db.lastError().toStdString();
        } else {
            EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (%4)")
                                    .arg(p.table, key, names.join(u','),
                                         QStringList(names.size() + 1, QStringLiteral("?")).join(u',')),
                                QStringList{keyOf(n)} << values))
                << db.lastError().toStdString();
        }
    }
    return p;
}

QStringList storedRow(Database &db, const QString &table, int number)
{
    const auto rows = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    return rows && number <= rows->size() ? rows->values[number - 1].mid(1) : QStringList{};
}


bool sameText(const QString &a, const QString &b)
{
    if (a.trimmed() == b.trimmed())
        return true;
    bool okA = false, okB = false;
    const double x = a.trimmed().toDouble(&okA), y = b.trimmed().toDouble(&okB);
    return okA && okB && x == y;
}

// The grid row that shows stored row `values` (its filled end columns, at `ends`), the row before it showing
// `before`: the grid's entry, the row and its input cells that hold something. None when no grid shows it.
struct ShownRow {
    int entry = -1;
    int row = -1;
    QList<int> cols;
};

ShownRow findShownRow(TestForm &form, const QStringList &values, const QStringList &before, const QList<int> &ends)
{
    const auto &entries = form.entryButtons();
    for (int e = 0; e < entries.size(); ++e) {
        const GridCellEditor *editor = entries[e].editor;
        const ReadingsGrid *grid = editor->grid();
        auto holds = [&](int r, const QStringList &row, QList<int> *cols) {
            QList<int> used;
            for (int c : ends) {
                const QString v = row.value(c);
                if (v.trimmed().isEmpty())
                    continue;
                int found = -1;
                for (int g = 0; g < grid->cols() && found < 0; ++g)
                    if (!used.contains(g) && sameText(grid->textMatrix(r, g), v))
                        found = g;
                if (found < 0)
                    return false;
                used << found;
            }
            // The user clears the row: every input cell that holds something.
            if (cols)
                for (int g = 0; g < grid->cols(); ++g)
                    if (editor->isInputCell(r, g) && !grid->textMatrix(r, g).trimmed().isEmpty())
                        *cols << g;
            return !used.isEmpty();
        };
        for (int r = grid->rows() - 1; r > 0; --r) {
            ShownRow shown{e, r, {}};
            if (holds(r, values, &shown.cols) && holds(r - 1, before, nullptr))
                return shown;
        }
    }
    return {};
}

class SavedRows : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(SavedRows, ASaveKeepsTheRowsAfterABlankOneAndResetsAClearedOne)
{
    const ProgramEntry *entry = &GetParam();
    ASSERT_TRUE(entry->checks.savedRows) << statesNo(entry->name, "saved rows");
    const QList<EndTable> &tables = *entry->checks.savedRows;
    if (tables.isEmpty())
        GTEST_SKIP() << entry->name.toStdString() << " has no table whose load ends at a blank row";
    const std::string program = entry->name.toStdString();
    QTemporaryDir folder, data;
    setProgramFolder(folder.path());
    const QString path = QDir(data.path()).filePath(entry->prefix + QStringLiteral("Hidden.mdb"));
    ASSERT_TRUE(entry->makeFixture(ProgramFolder(), path));
    QList<Planted> planted;
    {
        Database db;
        ASSERT_TRUE(db.open(path));
        for (const EndTable &t : tables)
            planted << plantHiddenRow(db, t);
    }

    MessageCapture boxes;
    std::unique_ptr<TestForm> form = entry->makeForm();
    form->Form_Load();
    ASSERT_EQ(form->projectPath(), path);
    showWindow(form.get());
    // The last row the form shows cleared by the user, in each table where it is typed.
    QList<Planted> cleared;
    for (int i = 0; i < planted.size(); ++i) {
        const Planted &p = planted[i];
        if (!tables[i].cleared || p.shown < 2)
            continue;
        const ShownRow at = findShownRow(*form, p.last, p.beforeLast, p.ends);
        ASSERT_GE(at.entry, 0) << program << " " << p.table.toStdString() << ": no grid shows row " << p.shown;
        for (int col : at.cols)
            ASSERT_EQ(clearCell(*form, form->entryButtons()[at.entry], at.row, col), QString())
                << program << " " << p.table.toStdString() << " row " << at.row << " column " << col;
        cleared << p;
    }
    boxes.clear();
    clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    closeOtherWindows(form.get());

    Database db;
    ASSERT_TRUE(db.open(path));
    for (const Planted &p : planted) {
        const std::string where = program + " " + p.table.toStdString();
        EXPECT_EQ(storedRow(db, p.table, p.hidden), p.values) << where << ": the row after a blank one was changed";
        for (const QString &cell : storedRow(db, p.table, p.hidden - 1))
            EXPECT_EQ(cell.trimmed(), QString()) << where << ": the blank row was filled";
    }
    for (const Planted &p : cleared) {
        const QStringList row = QStringList{QString()} << storedRow(db, p.table, p.shown);
        for (int e : p.ends)
            EXPECT_EQ(row.value(e).trimmed(), QString())
                << program << " " << p.table.toStdString() << ": the cleared row " << p.shown << " was kept";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgramWhoseLoadEndsAtABlankRow, SavedRows, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
