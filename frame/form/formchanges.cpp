/*
 * Tells whether the user altered a form by comparing two maps from widget to displayed text: the
 * saved picture and one read on the spot. state() builds both, so a widget it leaves out never
 * counts as a change. After construction or loadStarted() the picture is pending; the
 * application-wide event filter, or a question asked sooner, takes it through markSaved().
 */
#include "frame/form/formchanges.h"

#include "platform/grid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace gv {

FormChanges::FormChanges(QWidget *root) : QObject(root), m_root(root)
{
    qApp->installEventFilter(this);
}

void FormChanges::loadStarted()
{
    m_pending = true;
    m_saved.clear();
}

void FormChanges::markSaved()
{
    m_pending = false;
    m_saved = state();
}

void FormChanges::addNewWidgets()
{
    // A pending picture will take in the new widgets by itself. Otherwise known widgets keep their
    // saved text, so an edit made before the page was built still counts.
    if (m_pending)
        return;
    const auto now = state();
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!m_saved.contains(it.key()))
            m_saved.insert(it.key(), it.value());
}

bool FormChanges::changed()
{
    return changedUnder(nullptr);
}

bool FormChanges::changedUnder(const QWidget *part)
{
    // Asked before the first key or click, the form is compared with itself and the answer is
    // false.
    if (m_pending)
        markSaved();
    const auto now = state();
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (part && it.key() != part && !part->isAncestorOf(it.key()))
            continue;
        // A widget missing from the picture reports no change until addNewWidgets() or markSaved()
        // takes it in.
        const auto was = m_saved.constFind(it.key());
        if (was != m_saved.constEnd() && *was != it.value())
            return true;
    }
    return false;
}

bool FormChanges::eventFilter(QObject *watched, QEvent *event)
{
    // Nothing changes the data between the end of a load and the user's first key or click.
    if (m_pending) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
        case QEvent::Wheel:
            // The filter runs before the widget receives the event, so the picture does not yet
            // hold what this key or click does.
            markSaved();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

QHash<QWidget *, QString> FormChanges::state() const
{
    QHash<QWidget *, QString> texts;
    const QList<QWidget *> widgets = m_root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (m_skip && (w == m_skip || m_skip->isAncestorOf(w)))
            continue;
        // A window the form opened (a preview with its brand and scale lists) holds none of the test's data.
        if (w->window() != m_root->window())
            continue;
        if (auto *grid = qobject_cast<ReadingsGrid *>(w)) {
            // The row count tells 2 x 3 blank cells from 3 x 2, and the separator tells "1", "23"
            // from "12", "3".
            QString all = QString::number(grid->rows()) + u'\x1f';
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c)
                    all += grid->textMatrix(r, c) + u'\x1f';
            texts.insert(w, all);
        } else if (auto *box = qobject_cast<QLineEdit *>(w)) {
            // The line edit inside a combo or spin box is left out because its parent is recorded
            // below.
            if (!box->property("gvCellEditor").toBool() && !qobject_cast<QComboBox *>(box->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
                texts.insert(w, box->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            texts.insert(w, combo->currentText());
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            texts.insert(w, spin->text());
        } else if (auto *check = qobject_cast<QAbstractButton *>(w)) {
            if (check->isCheckable())
                texts.insert(w, check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (auto *text = qobject_cast<QPlainTextEdit *>(w)) {
            texts.insert(w, text->toPlainText());
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            if (!rich->isReadOnly())
                texts.insert(w, rich->toPlainText());
        }
    }
    return texts;
}

} // namespace gv
