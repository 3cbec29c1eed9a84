#include "frame/entry/picklist.h"

#include "frame/entry/celleditor.h"
#include "frame/form/formbuild.h"
#include "platform/grid.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

namespace gv {

GridPickList::GridPickList(GridCellEditor *editor, const QString &name, int heightTwips, int widthColumn,
                           PickListRule rule)
    : QObject(editor),
      m_editor(editor),
      m_list(new QListWidget(editor->grid()->window())),
      m_height(heightTwips),
      m_widthColumn(widthColumn),
      m_rule(std::move(rule))
{
    m_list->setObjectName(name);
    m_list->setAutoFillBackground(true);
    setColors(m_list, kComputedCell);
    m_list->hide();
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { TakePickListChoice(m_list->row(item)); });
    connect(editor, &GridCellEditor::keyDone, this, [this](int key, int fromRow, int fromCol) {
        if (!m_rule)
            return;
        const PickListStep step = m_rule(key, fromRow, fromCol, m_editor->grid()->row(), m_editor->grid()->col());
        if (step.action == PickListStep::Action::Show)
            showItems(step.items);
        else if (step.action == PickListStep::Action::Hide)
            hideList();
    });
    // "Stop" hides the editor; the list goes with it.
    editor->editor()->installEventFilter(this);
}

void GridPickList::showItems(const QStringList &items)
{
    QLineEdit *box = m_editor->editor();
    QWidget *window = m_list->parentWidget();
    const QPoint below = box->mapTo(window, QPoint(0, box->height()));
    const int width = m_editor->grid()->colWidth(m_widthColumn) / kTwipsPerPixel;
    m_list->clear();
    m_list->addItems(items);
    m_list->setGeometry(below.x(), below.y(), width, m_height / kTwipsPerPixel);
    m_row = m_editor->grid()->row();
    m_col = m_editor->grid()->col();
    m_list->show();
    m_list->raise();
}

void GridPickList::hideList()
{
    m_list->hide();
}

void GridPickList::TakePickListChoice(int index)
{
    if (QListWidgetItem *item = m_list->item(index)) {
        m_list->setCurrentRow(index);
        m_editor->editor()->setText(item->text());
    }
    m_editor->editor()->setFocus();
    // The pick is stored as Enter stores it: a save, a calculation or closing the window keeps it.
    m_editor->pressEnter();
}

bool GridPickList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor->editor() && event->type() == QEvent::Hide && !event->spontaneous())
        hideList();
    // The list goes with its editor: it closes when the editor leaves the cell it was opened for (a key that moves
    // the editor asks the form's rule again right after) or the cell scrolls out of view, and follows it otherwise.
    if (watched == m_editor->editor() && event->type() == QEvent::Move && m_list->isVisible()) {
        QLineEdit *box = m_editor->editor();
        const ReadingsGrid *grid = m_editor->grid();
        if (grid->row() != m_row || grid->col() != m_col || !box->geometry().intersects(grid->viewport()->rect()))
            hideList();
        else
            m_list->move(box->mapTo(m_list->parentWidget(), QPoint(0, box->height())));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gv
