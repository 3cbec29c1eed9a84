/*
 * Compares each finished entry with the text remembered for it and, when the value differs, clears
 * the results that depend on it and tells the user. Grid entries pass through entered(), which
 * asks the rules which specimens and results are fed, while watched boxes go to clear() with a
 * fixed specimen and places. Both rely on the remembered texts, which have to be set again after
 * values are loaded by code, or the next entry is judged against old ones. What a result is, and
 * how it is cleared, is left to the rules.
 */
#include "frame/form/staleresults.h"

#include "frame/entry/celleditor.h"
#include "frame/form/formbuild.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QLineEdit>
#include <QStringList>

namespace gv {

// Numbers are compared exactly, without a tolerance. When only one text is a number, the two are
// compared as texts.
bool differs(const QString &a, const QString &b)
{
    const auto x = strictNumber(a), y = strictNumber(b);
    if (x && y)
        return *x != *y;
    return a.trimmed() != b.trimmed();
}

StaleResultsWatch::StaleResultsWatch(QWidget *form, GridCellEditor *sample, GridCellEditor *readings, Rules rules)
    : m_form(form), m_sample(sample), m_readings(readings), m_rules(std::move(rules))
{
    // A cell's text is remembered when it becomes current, so Enter tells a changed value from the same one.
    connect(sample->grid(), &ReadingsGrid::enterCell, this, [this] { m_sampleBefore = m_sample->grid()->text(); });
    connect(readings->grid(), &ReadingsGrid::enterCell, this,
            [this] { m_readingsBefore = m_readings->grid()->text(); });
    // The text the signal carries is ignored, as entered() reads the cell from the grid. The
    // remembered text goes by reference so that entered() can renew it.
    connect(sample, &GridCellEditor::entered, this,
            [this](int row, int col, const QString &) { entered(m_sample, m_sampleBefore, row, col, false); });
    connect(readings, &GridCellEditor::entered, this,
            [this](int row, int col, const QString &) { entered(m_readings, m_readingsBefore, row, col, true); });
}

void StaleResultsWatch::entered(GridCellEditor *editor, QString &before, int row, int col, bool readings)
{
    const QString now = editor->grid()->textMatrix(row, col);
    const bool changed = differs(now, before);
    before = now;
    if (!changed)
        return;
    // Without a sampleFeeds rule an entry in the sample grid feeds no specimen, so nothing is
    // cleared for it.
    const QList<int> fed = readings              ? readingFeeds(col, m_rules.specimens)
                           : m_rules.sampleFeeds ? m_rules.sampleFeeds(row, col)
                                                 : QList<int>();
    if (fed.isEmpty())
        return;
    // An empty list means the whole row, not nothing. A sample cell that no result depends on
    // therefore has to be reported by sampleFeeds returning no specimens.
    const Places results = readings ? (m_rules.readingResults ? m_rules.readingResults(col) : Places())
                                    : (m_rules.sampleResults ? m_rules.sampleResults(row, col) : Places());
    // The heading rows are taken off to number readings from 1: with one fixed row, grid row 3 is
    // reading 3.
    const QString reading =
        readings ? QStringLiteral(" of reading %1").arg(row + 1 - editor->grid()->fixedRows()) : QString();
    clear(fed, results,
          QStringLiteral("\"%1\"%2 is now %3").arg(editor->cellCaption(row, col).simplified(), reading, newValue(now)));
}

QString StaleResultsWatch::newValue(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("blank") : readableText(text);
}

// For three specimens, column 0 gives 1, 2 and 3, column 2 gives only 2, and column 4 gives none.
QList<int> StaleResultsWatch::readingFeeds(int col, int specimens)
{
    QList<int> fed;
    for (int n = 1; n <= specimens; ++n)
        if (col == 0 || col == n)
            fed << n;
    return fed;
}

// The box is held by plain pointer, and remember() reads every box noted here, so it must live as
// long as the watch is in use. Watch a box once only: a second handler would share the remembered
// text and find it already renewed by the first.
void StaleResultsWatch::watchBox(QLineEdit *box, int specimen, const Places &results)
{
    m_boxBefore[box] = box->text();
    connect(box, &QLineEdit::editingFinished, this, [this, box, specimen, results] {
        QString &before = m_boxBefore[box];
        const bool changed = differs(box->text(), before);
        // Noted before the clearing: its message takes the focus, and that leave must find nothing new.
        before = box->text();
        if (changed)
            clear({specimen}, results, QStringLiteral("\"%1\" is now %2").arg(boxCaption(box), newValue(box->text())));
    });
}

// Setting a box's text from code does not emit editingFinished, so without this call after a load
// the next leave would take the loaded text for a change by the user.
void StaleResultsWatch::remember()
{
    m_sampleBefore = m_sample->grid()->text();
    m_readingsBefore = m_readings->grid()->text();
    for (auto it = m_boxBefore.begin(); it != m_boxBefore.end(); ++it)
        it.value() = it.key()->text();
}

void StaleResultsWatch::rememberBox(const QLineEdit *box)
{
    m_boxBefore[box] = box->text();
}

namespace {
// "modulus" becomes "moduli", "stress" becomes "stresses" and "strength" becomes "strengths".
QString plural(const QString &word)
{
    if (word.endsWith(QLatin1String("us")))
        return word.chopped(2) + u'i';
    return word + (word.endsWith(u's') ? QStringLiteral("es") : QStringLiteral("s"));
}
} // namespace

QStringList sharingTheirLastWord(const QStringList &names)
{
    // The two lists run in parallel: said[k] is a shared last word and heads[k] the words that
    // came before it. "yield strength", "elongation", "ultimate strength" give said "strength",
    // "elongation" and heads "yield, ultimate" and "elongation", so groups keep the order of first
    // mention.
    QStringList said;
    QList<QStringList> heads;
    for (const QString &name : names) {
        const qsizetype space = name.lastIndexOf(u' ');
        const QString last = space < 0 ? QString() : name.mid(space + 1);
        qsizetype k = -1;
        for (qsizetype i = 0; k < 0 && !last.isEmpty() && i < said.size(); ++i)
            if (said[i] == last)
                k = i;
        if (k < 0) {
            said << (last.isEmpty() ? name : last);
            heads << QStringList{space < 0 ? name : name.left(space)};
        } else {
            heads[k] << name.left(space);
        }
    }
    QStringList out;
    // A group of one gets its own word back in the singular; a one-word name, stored as both head
    // and word, is not doubled.
    for (qsizetype i = 0; i < said.size(); ++i)
        out << (heads[i].size() == 1 ? heads[i][0] + (heads[i][0] == said[i] ? QString() : u' ' + said[i])
                                     : listed(heads[i]) + u' ' + plural(said[i]));
    return out;
}

QList<int> StaleResultsWatch::clear(const QList<int> &specimens, const Places &results, const QString &changed)
{
    // Specimens that lost the same results are named together: "the X and Y of specimens No.1 and No.2".
    QList<QStringList> lost;
    QList<QStringList> of;
    QList<int> cleared;
    // The places that went (none named: the whole row), so what to do again follows only from them.
    Places went;
    for (int n : specimens) {
        if (!m_rules.held(n, results))
            continue;
        // Has to run before the rules clear the specimen, as afterwards it no longer holds these
        // places.
        for (int place : results)
            if (!went.contains(place) && m_rules.held(n, {place}))
                went << place;
        const QStringList names = m_rules.clear(n, results);
        if (names.isEmpty())
            continue;
        cleared << n;
        // Whole lists are compared, order included, so specimens share a group only when their
        // names come back in the same order.
        const qsizetype k = lost.indexOf(names);
        if (k < 0) {
            lost << names;
            of << QStringList{QStringLiteral("No.%1").arg(n)};
        } else {
            of[k] << QStringLiteral("No.%1").arg(n);
        }
    }
    if (cleared.isEmpty())
        return cleared;
    QStringList groups;
    for (qsizetype k = 0; k < lost.size(); ++k)
        groups << QStringLiteral("the %1 of %2 %3")
                      .arg(listed(sharingTheirLastWord(lost[k])),
                           of[k].size() == 1 ? QStringLiteral("specimen") : QStringLiteral("specimens"), listed(of[k]));
    const QString from = changed.isEmpty() ? QStringLiteral("%1 have changed").arg(m_rules.inputs) : changed;
    // One arg call fills all five markers at once, so a "%2" within a caption or typed text is not
    // taken for a marker. The trim removes the blank left when there is no advice to add.
    Messages::show(m_form,
                   Messages::Box{QStringLiteral("Warning"),
                                 QStringLiteral("%1%2, so %3 %4 cleared. %5")
                                     .arg(from.left(1).toUpper(), from.mid(1), groups.join(QStringLiteral("; ")),
                                          lost.size() == 1 && lost[0].size() == 1 && !lost[0][0].endsWith(u's')
                                              ? QStringLiteral("was")
                                              : QStringLiteral("were"),
                                          m_rules.again ? m_rules.again(went) : QString())
                                     .trimmed(),
                                 Messages::Icon::Exclamation, Messages::Buttons::Ok, nullptr, Messages::kWarningRows,
                                 /*note=*/true});
    return cleared;
}

} // namespace gv
