#include "programs/investigation/gridrepeat.h"

#include "platform/grid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace gv {

GridRepeatAbove::GridRepeatAbove(GridCellEditor *editor, int sourceColumn)
    : QObject(editor), m_editor(editor), m_column(sourceColumn) {
    // Installed after the editor's own filter, so it sees the keys first.
    editor->editor()->installEventFilter(this);
}

bool GridRepeatAbove::keyDown(int key) {
    QLineEdit *box = m_editor->editor();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && box->text().trimmed() == QLatin1String("/")) {
        ReadingsGrid *grid = m_editor->grid();
        if (grid->row() <= 0) {
            // Nothing above to repeat: the cell keeps its text and the box shows it again.
            box->setText(grid->text());
            m_editor->PlaceCellEditor();
            return true;
        }
        box->setText(grid->textMatrix(grid->row() - 1, m_column));
    }
    return m_editor->GridEditorKeyDown(key);
}

bool GridRepeatAbove::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_editor->editor() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return keyDown(key);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gv
