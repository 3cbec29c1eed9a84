#pragma once
// The "/" repeat of a floating grid editor: Enter on a lone "/" stores the given column of the row above into the
// current cell, whatever its column. On the first row there is no row above and nothing is stored.
#include "frame/celleditor.h"

#include <QObject>

namespace gv {

class GridRepeatAbove : public QObject {
    Q_OBJECT
public:
    // Watches the editor's keys ahead of its own handler; `sourceColumn` is the column repeated.
    GridRepeatAbove(GridCellEditor *editor, int sourceColumn);

    // The editor's key handling with the repeat in front of it; true when the key was used.
    bool keyDown(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GridCellEditor *m_editor;
    int m_column;
};

} // namespace gv
