#include "frame/form/staleresults.h"

#include "frame/entry/celleditor.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QLineEdit>
#include <QStringList>

namespace gv {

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
    if (!changed || col < (readings ? 0 : 1) || col > m_rules.specimens)
        return;
    if (readings && col == 0) {
        QList<int> all;
        for (int n = 1; n <= m_rules.specimens; ++n)
            all << n;
        clear(all);
    } else if (readings || (m_rules.sampleRowFeeds && m_rules.sampleRowFeeds(row))) {
        clear({col});
    }
}

void StaleResultsWatch::watchBox(QLineEdit *box, int specimen)
{
    m_boxBefore[box] = box->text();
    connect(box, &QLineEdit::editingFinished, this, [this, box, specimen] {
        QString &before = m_boxBefore[box];
        const bool changed = differs(box->text(), before);
        // Noted before the clearing: its message takes the focus, and that leave must find nothing new.
        before = box->text();
        if (changed)
            clear({specimen});
    });
}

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

QList<int> StaleResultsWatch::clear(const QList<int> &specimens)
{
    QList<int> cleared;
    QStringList names;
    for (int n : specimens) {
        if (!m_rules.held(n))
            continue;
        m_rules.clear(n);
        cleared << n;
        names << QStringLiteral("No.%1").arg(n);
    }
    if (!cleared.isEmpty())
        Messages::show(
            m_form, QStringLiteral("Warning"),
            QStringLiteral("The results of %1 %2 were cleared: %3 they were worked out from have changed. %4")
                .arg(cleared.size() == 1 ? QStringLiteral("specimen") : QStringLiteral("specimens"),
                     names.join(QStringLiteral(", ")), m_rules.inputs, m_rules.again),
            Messages::Icon::Exclamation);
    return cleared;
}

} // namespace gv
