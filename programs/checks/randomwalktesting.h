#pragma once
// A test worked out as a user works it, with the form's own buttons pressed by hand, and the rows a save writes: for
// comparing what a form saved with what a fresh form opened on the saved inputs saves. And a line of typing as a
// walk of keys follows it from its own keys, for telling what a cell or box must hold after them.
#include "frame/form/testform.h"
#include "platform/database.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/registry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace gv {

// Every table of a project file, row by row, for telling two saves apart.
inline QStringList projectRows(const QString &path)
{
    Database db;
    if (!db.open(path, Database::Access::ReadOnly))
        return {QStringLiteral("cannot open ") + path};
    QStringList lines;
    const std::optional<Rows> tables =
        db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QStringList &table : tables ? tables->values : QList<QStringList>()) {
        const std::optional<Rows> rows = db.query(QStringLiteral("SELECT * FROM \"%1\"").arg(table.value(0)));
        int k = 0;
        for (const QStringList &row : rows ? rows->values : QList<QStringList>())
            lines << QStringLiteral("%1 row %2: %3").arg(table.value(0)).arg(++k).arg(row.join(QStringLiteral(" | ")));
    }
    return lines;
}

// Every value of every table of a project file, the blanks around it left out.
inline QStringList projectValues(const QString &path)
{
    Database db;
    if (!db.open(path, Database::Access::ReadOnly))
        return {};
    QStringList values;
    const std::optional<Rows> tables =
        db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QStringList &table : tables ? tables->values : QList<QStringList>()) {
        const std::optional<Rows> rows = db.query(QStringLiteral("SELECT * FROM \"%1\"").arg(table.value(0)));
        for (const QStringList &row : rows ? rows->values : QList<QStringList>())
            for (const QString &value : row)
                values << value.trimmed();
    }
    return values;
}

// True when a stored value is the typed text: the same characters but for blanks around them, or the same number (a
// number column keeps 7.10 as 7.1).
inline bool storedAs(const QString &stored, const QString &typed)
{
    const QString a = stored.trimmed(), b = typed.trimmed();
    if (a == b)
        return true;
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB && (x == y || std::abs(x - y) <= 1e-12 * std::max(std::abs(x), std::abs(y)));
}

// One line of typing as a walk follows it from its own keys: its text, where the cursor stands, whether all of it is
// selected, and whether the walk knows the text at all (one it never typed is not known); `typed` while the line
// holds typing not yet stored.
struct TypedLine {
    QString place;
    QString text;
    qsizetype cursor = 0;
    bool all = false;
    bool known = false;
    bool typed = false;

    // A line arriving on a place holding `held` (nothing known: `known` false), all of it selected or the cursor at
    // its end.
    static TypedLine arrive(const QString &place, const std::optional<QString> &held, bool selectAll)
    {
        TypedLine l;
        l.place = place;
        l.known = held.has_value();
        l.text = held.value_or(QString());
        l.cursor = l.text.size();
        l.all = selectAll;
        return l;
    }
    // A character typed over the selection, else at the cursor (one the place refused aloud is not typed).
    void type(QChar ch)
    {
        typed = true;
        if (!all && !known)
            return;
        if (all) {
            text.clear();
            cursor = 0;
        }
        text.insert(cursor++, ch);
        all = false;
        known = true;
    }
    // Home, End, the arrows across, Delete and Backspace as a single-line box takes them (an arrow with all selected
    // moves from the cursor at its end, the selection let go).
    void key(Qt::Key k)
    {
        if (k == Qt::Key_Left || k == Qt::Key_Right) {
            cursor = std::clamp<qsizetype>(cursor + (k == Qt::Key_Left ? -1 : 1), 0, text.size());
            all = false;
        } else if (k == Qt::Key_Home || k == Qt::Key_End) {
            cursor = k == Qt::Key_Home ? 0 : text.size();
            all = false;
        } else if (all && (!known || !text.isEmpty())) {
            text.clear();
            cursor = 0;
            all = false;
            known = typed = true;
        } else if (!known) {
            typed = true;
        } else if (k == Qt::Key_Backspace && cursor > 0) {
            text.remove(--cursor, 1);
            typed = true;
        } else if (k == Qt::Key_Delete && cursor < text.size()) {
            text.remove(cursor, 1);
            typed = true;
        }
        all = false;
    }
};

// Where two lists first part: the line of `got` and the line of `want` there.
inline std::string firstDifference(const QStringList &got, const QStringList &want)
{
    int k = 0;
    while (k < got.size() && k < want.size() && got[k] == want[k])
        ++k;
    if (k == got.size() && k == want.size())
        return "none";
    return QStringLiteral("line %1 of %2:\n  \"%3\"\nwhere the fresh form gives\n  \"%4\"")
        .arg(k + 1)
        .arg(want.size())
        .arg(got.value(k, QStringLiteral("(nothing)")), want.value(k, QStringLiteral("(nothing)")))
        .toStdString();
}

// The buttons a user presses to work a test out, by program, as each program's entry states them.
inline const QMap<QString, HandSteps> &handSteps()
{
    static const QMap<QString, HandSteps> steps = [] {
        QMap<QString, HandSteps> stated;
        for (const ProgramEntry &p : programEntries())
            if (p.checks.handSteps)
                stated.insert(p.name, *p.checks.handSteps);
        return stated;
    }();
    return steps;
}

// The test worked out on `form` of `program` as a user works it, with the form's own buttons pressed by hand
// (handSteps): for a test whose results are worked per shown specimen, each specimen stepped to in turn with the up
// arrow and its steps pressed, then the first specimen stepped back to. A button greyed at its turn fails the test,
// or, on inputs a step refuses (`refusedInputs`), is passed over as the user passes it.
inline void workTestByHand(TestForm &form, const QString &program, bool refusedInputs = false)
{
    const std::string name = program.toStdString();
    ASSERT_TRUE(handSteps().contains(program)) << statesNo(program, "hand steps");
    const HandSteps steps = handSteps().value(program);
    auto press = [&](const QString &button) {
        auto *b = form.findChild<QAbstractButton *>(button);
        ASSERT_TRUE(b) << name << " has no button " << button.toStdString();
        if (refusedInputs && !b->isEnabled())
            return;
        EXPECT_TRUE(b->isEnabled()) << name << " " << button.toStdString() << " is greyed at its turn";
        handClickShown(b);
        settleTyping();
        closeOtherWindows(&form);
    };
    for (const QString &button : steps.once)
        press(button);
    if (steps.eachSpecimen.isEmpty())
        return;
    auto *number = form.findChild<QLineEdit *>(QStringLiteral("txtNo"));
    ASSERT_TRUE(number) << name << " has no specimen number";
    ASSERT_EQ(number->text(), QStringLiteral("1")) << name << " opens on another specimen than the first";
    for (int specimen = 1; specimen <= 9; ++specimen) {
        for (const QString &button : steps.eachSpecimen)
            press(button);
        press(QStringLiteral("UpDown1Up"));
        if (number->text() == QString::number(specimen))
            break;
    }
    for (int step = 0; step < 9 && number->text() != u"1"; ++step)
        press(QStringLiteral("UpDown1Down"));
    EXPECT_EQ(number->text(), QStringLiteral("1")) << name << ": the down arrow does not reach specimen 1";
}

} // namespace gv
