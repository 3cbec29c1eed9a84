#pragma once
// The pick list beside a grid's floating cell editor: a short list of entries opened just below the editor's cell;
// a click stores the entry as Enter on the editor does; the list follows its editor and goes when the editor leaves
// its cell or entry stops.
#include <QObject>
#include <QStringList>
#include <functional>

class QListWidget;

namespace gv {

class GridCellEditor;

// What an arrow or Enter does to the list, decided by the form from the cell the key left and the one it reached.
struct PickListStep {
    enum class Action { Keep, Hide, Show };
    Action action = Action::Keep;
    QStringList items{}; // the entries shown, in order (Show; may be empty: the list opens empty)
    static PickListStep keep() { return {}; }
    static PickListStep hide() { return {Action::Hide, {}}; }
    static PickListStep show(QStringList items) { return {Action::Show, std::move(items)}; }
};

// The form's rule: key (Qt key code), the cell before the key and the current cell after it.
using PickListRule = std::function<PickListStep(int key, int fromRow, int fromCol, int row, int col)>;

class GridPickList : public QObject {
    Q_OBJECT
public:
    // The hidden list `name` on the editor's window, `heightTwips` high and as wide as column `widthColumn`; every
    // arrow and Enter the editor handles asks `rule` what to do with it.
    GridPickList(GridCellEditor *editor, const QString &name, int heightTwips, int widthColumn, PickListRule rule);

    QListWidget *list() const { return m_list; }
    // Opens the list just below the editor's cell with these entries.
    void showItems(const QStringList &items);
    void hideList();
    // A click on entry `index`: the editor takes its text and the focus back and stores the text as Enter does
    // (the form's rule decides whether the list stays open).
    void TakePickListChoice(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GridCellEditor *m_editor;
    QListWidget *m_list;
    int m_height, m_widthColumn;
    int m_row = -1, m_col = -1; // the cell the list was opened for
    PickListRule m_rule;
};

} // namespace gv
