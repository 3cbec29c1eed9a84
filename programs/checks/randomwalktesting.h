#pragma once
// A test worked out as a user works it, with the form's own buttons pressed by hand, and the rows a save writes: for
// comparing what a form saved with what a fresh form opened on the saved inputs saves. And a line of typing as a
// walk of keys follows it from its own keys, for telling what a cell or box must hold after them.
#include "frame/form/testform.h"
#include "platform/database.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/typedplacestesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/registry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QSet>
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

// A stored place as a fault names it: "TABLE.column row r".
inline QString storedAt(const TypedPlace &p)
{
    return QStringLiteral("%1 row %2").arg(p.column).arg(p.storedRow);
}

// What a walk's account says a save must store: each text it follows in the place the program's description stores
// it in, the whole tokens it typed, the stored places it typed into without following what they hold, the columns
// the save copies, and the text of every typed place it never reached, as the opened file held it.
struct SaveAccount {
    struct Typed {
        QString place; // as the walk names it
        TypedPlace where;
        QString text;
    };
    QList<Typed> typed;
    QSet<QString> tokens;
    QSet<QString> unfollowed; // "TABLE.column row r"
    QList<StoredCopy> copies;
    QList<std::pair<TypedPlace, QString>> unreached;
};

// What a saved file holds otherwise than the account says, at most `most` faults: a followed text not in its own
// column and row (moved, swapped, cut, lost), a whole token typed in a stored place that is neither one the account
// puts it in nor one typed into unfollowed (nor the copy of either), and a place never reached that changed.
inline QStringList savedPlacesFaults(const QHash<QString, Rows> &file, const SaveAccount &account, int most = 4)
{
    QStringList faults;
    auto shown = [](const std::optional<QString> &text) {
        return text ? u'"' + *text + u'"' : QStringLiteral("nothing");
    };
    QHash<QString, QSet<QString>> own; // by text, the stored places the account puts it in
    for (const SaveAccount::Typed &t : account.typed) {
        own[t.text.trimmed()] << storedAt(t.where);
        const std::optional<QString> stored = storedText(file, t.where);
        if ((stored && storedAs(*stored, t.text)) || faults.size() >= most)
            continue;
        faults << QStringLiteral("the saved file holds %1 in %2 where the walk left \"%3\" in %4")
                      .arg(shown(stored), storedAt(t.where), t.text, t.place);
    }
    for (auto t = file.cbegin(); t != file.cend(); ++t)
        for (int r = 0; r < t->size(); ++r)
            for (int c = 0; c < t->columns.size(); ++c) {
                const QString text = t->values[r].value(c).trimmed();
                if (!account.tokens.contains(text) || faults.size() >= most)
                    continue;
                // The place itself, or the one the save copies there.
                const QString column = t.key() + u'.' + t->columns[c];
                QStringList from{QStringLiteral("%1 row %2").arg(column).arg(r)};
                for (const StoredCopy &copy : account.copies)
                    if (copy.to == column)
                        from << QStringLiteral("%1 row %2").arg(copy.from).arg(copy.fromRow < 0 ? r : copy.fromRow);
                if (std::any_of(from.begin(), from.end(), [&](const QString &f) {
                        return own.value(text).contains(f) || account.unfollowed.contains(f);
                    }))
                    continue;
                QStringList left(own.value(text).values());
                left.sort();
                faults << QStringLiteral("the saved file holds \"%1\" in %2, where the walk left it %3")
                              .arg(text, from.first(),
                                   left.isEmpty() ? QStringLiteral("nowhere")
                                                  : QStringLiteral("in ") + left.join(QStringLiteral(", ")));
            }
    for (const auto &[place, text] : account.unreached) {
        const std::optional<QString> stored = storedText(file, place);
        if (stored == text || faults.size() >= most)
            continue;
        faults << QStringLiteral("the saved file holds %1 in %2 where the opened file held \"%3\" and the walk never "
                                 "typed there")
                      .arg(shown(stored), storedAt(place), text);
    }
    return faults;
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
